// What an installation shows while it runs: the two progress bars, the status
// text and the end. The driver and the file installer report here; the
// Process dialog turns the calls into messages to its controls, and tests
// record them.
#pragma once

#include <cstdint>
#include <string_view>

namespace setup {

class InstallProgress {
public:
    virtual ~InstallProgress() = default;
    // The upper bar: all records of the installation.
    virtual void setOverallRange(std::uint32_t total, std::uint32_t step) = 0;
    virtual void stepOverall() = 0;
    // The lower bar: the records of one section, or the bytes of one file.
    virtual void setSectionRange(std::uint32_t total, std::uint32_t step) = 0;
    virtual void stepSection() = 0;
    // The text above the bars; empty clears it.
    virtual void setStatus(std::string_view text) = 0;
    // The dialog is hidden at a normal end, before the after-install command.
    virtual void hide() = 0;
    // The final report: the installation ended (normally or by an error), or
    // it was stopped by the user's Abort.
    virtual void finished() = 0;
    virtual void stopped() = 0;
};

}  // namespace setup
