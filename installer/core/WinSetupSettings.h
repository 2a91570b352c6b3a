// The settings store on the real system: it owns the system view and the
// log's file store that the store works with, and loads under the wait
// cursor.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/core/WinSetupSystem.h"
#include "installer/files/WinTextFileStore.h"

#include <windows.h>

#include <memory>

namespace setup {

// The wait cursor while it lives; the previous cursor comes back after.
class WaitCursor {
public:
    WaitCursor() noexcept : previous_(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { ::SetCursor(previous_); }

private:
    HCURSOR previous_;
};

class WinSetupSettings {
public:
    // Loads as SetupSettings does; raises its FileException.
    WinSetupSettings();
    // The store keeps references to the system view and the file store
    // below: a copy or a move would leave it pointing at the old ones.
    WinSetupSettings(const WinSetupSettings&) = delete;
    WinSetupSettings& operator=(const WinSetupSettings&) = delete;
    WinSetupSettings(WinSetupSettings&&) = delete;
    WinSetupSettings& operator=(WinSetupSettings&&) = delete;

    SetupSettings& settings() noexcept { return *settings_; }

private:
    WinSetupSystem system_;
    WinTextFileStore logFiles_;
    std::unique_ptr<SetupSettings> settings_;
};

// The font description as a LOGFONT; the face is cut to the 31 characters a
// LOGFONT holds, never in the middle of a double-byte character.
LOGFONTA toLogFont(const FontDescription& font);
inline LOGFONTA getLogFont(SetupSettings& settings, std::string_view name) {
    return toLogFont(settings.getFont(name));
}

// The script's programs, run as the program runner runs them.
bool runBeforeInstall(SetupSettings& settings);
void runAfterInstall(SetupSettings& settings);

}  // namespace setup
