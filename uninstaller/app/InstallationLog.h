// setup.log beside the program: read (text or complemented), and written
// anew, in the form it was found, when only the items that stay are listed.
#pragma once

#include "uninstaller/plan/UninstallLog.h"

#include <optional>
#include <string>

namespace uninstall {

class InstallationLog {
public:
    enum class State { sound, missing, damaged };

    // "<folder>\setup.log", the folder being the running program's.
    static std::wstring besideProgram();

    explicit InstallationLog(std::wstring path);

    State state() const noexcept { return state_; }
    // Only when sound.
    const UninstallLog& log() const { return *log_; }
    const std::wstring& path() const noexcept { return path_; }

    // The text (UTF-8) in the log's code page, complemented when the log was.
    bool rewrite(const std::string& text) const;

private:
    std::wstring path_;
    State state_ = State::missing;
    bool complemented_ = false;
    std::optional<UninstallLog> log_;
};

}  // namespace uninstall
