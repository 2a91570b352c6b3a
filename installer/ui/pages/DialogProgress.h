// The installation's progress shown in the Process dialog, called from the
// worker's thread. Nothing here waits for the dialog's thread: the bars are
// fed (ProgressBarFeed), each status text is queued and the dialog is told
// by a command to show the next one, and the final report is posted. The
// bars' changes and the status commands are sent, so the dialog takes them
// in the order they were made and before the posted final report.
#pragma once

#include "installer/engine/progress/InstallProgress.h"
#include "installer/ui/pages/ProgressBarFeed.h"

#include <windows.h>

#include <deque>
#include <mutex>
#include <string>

namespace setup {

class DialogProgress final : public InstallProgress {
public:
    // The command that asks the dialog to show the next status text.
    static constexpr int showStatusCommand = 32001;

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

    // On the dialog's thread, for showStatusCommand: the oldest text waiting.
    void showNextStatus();

private:
    // Whatever the dialog is told next comes after the bars' last changes.
    void flushBars();

    HWND dialog_;
    ProgressBarFeed overall_;
    ProgressBarFeed section_;
    HWND statusText_;
    std::mutex statusLock_;
    std::deque<std::string> statusTexts_;
};

}  // namespace setup
