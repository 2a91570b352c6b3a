// The installation's progress shown in the Process dialog, called from the
// worker's thread: the bars and the status text get their messages sent
// (the dialog's thread serves them from its modal loop), the final report is
// posted to the dialog as a command, which hands control back to it.
#pragma once

#include "installer/engine/progress/InstallProgress.h"
#include "installer/ui/pages/ProgressBarFeed.h"

#include <windows.h>

namespace setup {

class DialogProgress final : public InstallProgress {
public:
    // The dialog and its upper bar, lower bar and status text.
    DialogProgress(HWND dialog, HWND overallBar, HWND sectionBar, HWND statusText) noexcept
        : dialog_(dialog), overall_(overallBar), section_(sectionBar), statusText_(statusText) {}

    void setOverallRange(std::uint32_t total, std::uint32_t step) override { overall_.setRange(total, step); }
    void stepOverall() override { overall_.step(); }
    void setSectionRange(std::uint32_t total, std::uint32_t step) override { section_.setRange(total, step); }
    void stepSection() override { section_.step(); }
    // An ANSI text, as the script's paths are.
    void setStatus(std::string_view text) override;
    void hide() override;
    // WM_COMMAND 1053 and 1054, posted.
    void finished() override;
    void stopped() override;

private:
    // Whatever the dialog is told next comes after the bars' last changes.
    void flushBars();

    HWND dialog_;
    ProgressBarFeed overall_;
    ProgressBarFeed section_;
    HWND statusText_;
};

}  // namespace setup
