// What an installation may change, recorded so that a test can compare the
// system before the installation with the system after the uninstallation:
// registry trees (every key, every value with its type and data) and folder
// trees (every file and folder name).
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace cdtest {

class SystemSnapshot {
public:
    // Every key below root\path, and every value, by its full name.
    void addRegistry(HKEY root, const std::wstring& rootName, const std::wstring& path);
    // Every file and folder below the folder (which need not exist).
    void addFolder(const std::wstring& folder);
    // Leaves out everything below this name: what the system itself keeps
    // changing there is no one's installation.
    void ignore(const std::wstring& name);

    // "+ name" for what is here and not in the earlier snapshot, "- name" for
    // what was there and is gone, "* name" for a value whose data changed.
    std::vector<std::wstring> changesSince(const SystemSnapshot& earlier) const;

private:
    void walkKey(HKEY key, const std::wstring& name);
    void walkFolder(const std::wstring& folder);
    bool ignores(const std::wstring& name) const;

    std::map<std::wstring, std::wstring> entries_;
    std::vector<std::wstring> ignored_;
};

}  // namespace cdtest
