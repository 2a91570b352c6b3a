// The question the installation worker asks when a file it must replace is
// in use: Retry (SM_INUSE_RETRY), Cancel, Esc or the close box
// (SM_INUSE_CANCEL), Abort (SM_INUSE_ABORT). Run on the worker's thread
// with no owner window; InUseFilePathname names the file.
#pragma once

namespace setup {

class SetupSettings;

// Runs it and returns its answer, one of the three numbers above (a dialog
// that cannot be shown gives up on the file, as Cancel does).
unsigned askFileInUse(SetupSettings& settings);

}  // namespace setup
