// The folders no log may make the uninstaller remove: Windows, its system
// folder and fonts, Program Files and Common Files, the profiles and the
// shell's folders of the user and of all users (desktop, Start menu and its
// Programs and Startup, Quick Launch, documents, application data).
#pragma once

#include <string>
#include <vector>

namespace uninstall {

// UTF-8, as the plan compares them; folders the system does not know are left out.
std::vector<std::string> protectedFolders();

}  // namespace uninstall
