// The question start-up asks when an earlier installation is found: Yes
// (SM_REINSTALL_UNINSTALL), No (SM_REINSTALL_OVER), Cancel, Esc or the close
// box (SM_REINSTALL_CANCEL). Shown before any window of the installer exists.
#pragma once

namespace setup {

class SetupSettings;

// Runs it with no owner and returns its answer, one of the three numbers
// above (a dialog that cannot be shown counts as Cancel).
unsigned askReinstall(SetupSettings& settings);

}  // namespace setup
