/*
 * Builds the settings store on the real Windows system view and log file store. It also converts
 * font settings to a `LOGFONTA` and runs the script's before- and after-install programs through
 * the program runner.
 */
#include "installer/core/WinSetupSettings.h"

#include "installer/core/ProgramRunner.h"

#include <cstring>

namespace setup {

WinSetupSettings::WinSetupSettings() {
    // The wait cursor is restored when the constructor ends, including when the load throws.
    WaitCursor wait;
    // `system_` and `logFiles_` are declared before `settings_`, so they exist when the store is
    // built and are destroyed after it.
    settings_ = std::make_unique<SetupSettings>(system_, logFiles_);
}

LOGFONTA toLogFont(const FontDescription& font) {
    LOGFONTA out;
    std::memset(&out, 0, sizeof out);
    out.lfHeight = font.height;
    out.lfWeight = font.weight;
    out.lfItalic = font.italic;
    out.lfUnderline = font.underline;
    out.lfStrikeOut = font.strikeOut;
    out.lfCharSet = font.charSet;
    out.lfQuality = font.quality;
    // 31 bytes leave room for the terminator that the `memset` already wrote.
    const std::size_t room = sizeof out.lfFaceName - 1;
    std::size_t length = 0;
    while (length < font.face.size() && font.face[length] != '\0') {
        // A lead byte followed by a trail byte advances by 2; if the pair would pass `room`, the
        // loop stops before it. A lead byte in the last position counts as one byte.
        const bool lead = ::IsDBCSLeadByte(static_cast<BYTE>(font.face[length])) && length + 1 < font.face.size();
        const std::size_t step = lead ? 2 : 1;
        if (length + step > room) break;
        length += step;
    }
    std::memcpy(out.lfFaceName, font.face.data(), length);
    return out;
}

bool runBeforeInstall(SetupSettings& settings) { return setup::runBeforeInstall(settings.beforeInstallProgram()); }

void runAfterInstall(SetupSettings& settings) {
    if (const auto command = settings.afterInstallCommand()) setup::runAfterInstall(settings.expanded(*command));
}

}  // namespace setup
