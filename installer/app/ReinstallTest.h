// The reinstall test before the main window: when the script's marker key
// holds "DeployaAppDir", the user chooses between removing the earlier
// installation first, installing over it, or leaving.
#pragma once

namespace setup {

class SetupSettings;

enum class ReinstallOutcome {
    goOn,  // install (over the earlier one, or there was none)
    stop,  // the uninstaller was started, or the user left: exit with 0
};

ReinstallOutcome runReinstallTest(SetupSettings& settings);

}  // namespace setup
