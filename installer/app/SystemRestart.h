// Restarts the machine to finish an installation whose files wait for it.
#pragma once

namespace setup {

// Enables the shutdown privilege in the process's token and asks for a
// restart. Failures are not reported.
void requestSystemRestart() noexcept;

}  // namespace setup
