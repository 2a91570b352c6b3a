// The Exit Setup confirmation behind every page's Cancel: Exit Setup, Esc
// and the close box end it with SM_QUIT, Resume with SM_RESUME.
#pragma once

#include <windows.h>

namespace setup {

class SetupSettings;

// The confirmation behind a page's Cancel, owned by the page: true when the
// user chose to leave Setup (Exit Setup, Esc or the close box), false for
// Resume (and when the confirmation could not be shown).
bool confirmExit(HWND pageDialog, SetupSettings& settings);

}  // namespace setup
