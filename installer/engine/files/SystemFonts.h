// The fonts Windows knows: the fonts key of the running family of Windows, the
// fonts Windows has loaded, and the news of a change sent to every
// top-level window.
#pragma once

#include "installer/core/WindowsFamily.h"

#include <string>
#include <string_view>

namespace setup {

class SystemFonts {
public:
    // Each top-level window gets this long to take the font-change news; a
    // window that does not answer in time, or is known to hang, is passed by.
    static constexpr unsigned fontChangeTimeoutMs = 2000;

    explicit SystemFonts(WindowsFamily family = runningWindowsFamily());

    // Below HKEY_LOCAL_MACHINE: "...\Windows NT\CurrentVersion\Fonts" on the
    // NT family, "...\Windows\CurrentVersion\Fonts" otherwise.
    const std::string& keyPath() const noexcept { return keyPath_; }
    // "<face> (TrueType)".
    static std::string valueNameOf(std::string_view faceName);

    // The key holds a value of that name as a string, an expandable string or
    // a double word.
    bool lists(const std::string& valueName) const;
    // Writes the value (the font file's name without its folder), creating the
    // key when needed, adds the font to those Windows has loaded and tells every top-level
    // window. Failures are silent.
    void add(const std::string& valueName, const std::string& fontPath) const;

private:
    std::string keyPath_;
};

}  // namespace setup
