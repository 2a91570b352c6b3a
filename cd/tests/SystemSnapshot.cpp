/*
 * Records registry and folder trees as one ordered map from a full path name to a short
 * description, so that two snapshots can be compared name by name. addRegistry and addFolder hand
 * their starting point to walkKey and walkFolder, which recurse and fill entries_. ignore stores
 * name prefixes that ignores checks. changesSince, called on the later snapshot with the earlier
 * one, applies the same ignored prefixes to both sides.
 */
#include "cd/tests/SystemSnapshot.h"

#include "common/win32/Handles.h"

#include <cstdio>

namespace cdtest {

void SystemSnapshot::addRegistry(HKEY root, const std::wstring& rootName, const std::wstring& path) {
    HKEY opened = nullptr;
    // A key that cannot be opened, such as one that does not exist, adds nothing, so a key that is
    // absent both before and after compares equal.
    if (::RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return;
    win32::UniqueRegKey key(opened);
    walkKey(key.get(), rootName + L"\\" + path);
}

void SystemSnapshot::walkKey(HKEY key, const std::wstring& name) {
    // The key itself is an entry, so an empty key that appears or disappears is still reported.
    entries_[name] = L"(key)";
    for (DWORD i = 0;; ++i) {
        wchar_t valueName[16384];
        DWORD nameLength = 16384, type = 0, size = 0;
        // This first call passes no data buffer and only learns the data size; ERROR_NO_MORE_ITEMS
        // ends the loop.
        if (::RegEnumValueW(key, i, valueName, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
        std::vector<BYTE> data(size + 2);
        // The first call overwrote nameLength with the name's length, so the buffer's capacity is
        // set again before the second call.
        nameLength = 16384;
        ::RegEnumValueW(key, i, valueName, &nameLength, nullptr, &type, data.data(), &size);
        // The type is followed by every data byte in hex; a REG_DWORD (type 4) holding 1 becomes
        // "type 4:01000000".
        std::wstring shown = L"type " + std::to_wstring(type) + L":";
        for (DWORD b = 0; b < size; ++b) {
            wchar_t hex[4];
            std::swprintf(hex, 4, L"%02x", data[b]);
            shown += hex;
        }
        // The value name is bracketed after the key's path, which keeps it apart from a subkey of
        // the same name.
        entries_[name + L"\\[" + valueName + L"]"] = shown;
    }
    for (DWORD i = 0;; ++i) {
        wchar_t subName[256];
        DWORD length = 256;
        if (::RegEnumKeyExW(key, i, subName, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        HKEY opened = nullptr;
        if (::RegOpenKeyExW(key, subName, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
            // A subkey that cannot be opened is still recorded, so its appearance or removal is
            // seen.
            entries_[name + L"\\" + subName] = L"(key, unreadable)";
            continue;
        }
        win32::UniqueRegKey sub(opened);
        walkKey(sub.get(), name + L"\\" + subName);
    }
}

void SystemSnapshot::addFolder(const std::wstring& folder) { walkFolder(folder); }

void SystemSnapshot::walkFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    // When the folder does not exist, the search fails and nothing is added.
    win32::UniqueFindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!find) return;
    do {
        const std::wstring name = found.cFileName;
        // Skipping these entries keeps the recursion from revisiting the same folder or its
        // parent.
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entries_[path] = isFolder ? L"(folder)" : L"(file)";
        if (isFolder) walkFolder(path);
    } while (::FindNextFileW(find.get(), &found));
}

void SystemSnapshot::ignore(const std::wstring& name) { ignored_.push_back(name); }

// Matches only at a path boundary: ignoring "A\\B" covers "A\\B" and "A\\B\\[v]" but not "A\\BC".
bool SystemSnapshot::ignores(const std::wstring& name) const {
    for (const std::wstring& below : ignored_)
        if (name.compare(0, below.size(), below) == 0 && (name.size() == below.size() || name[below.size()] == L'\\'))
            return true;
    return false;
}

// Additions and changed descriptions come first, in map order, and removals follow.
std::vector<std::wstring> SystemSnapshot::changesSince(const SystemSnapshot& earlier) const {
    std::vector<std::wstring> changes;
    for (const auto& [name, value] : entries_) {
        if (ignores(name)) continue;
        const auto before = earlier.entries_.find(name);
        if (before == earlier.entries_.end())
            changes.push_back(L"+ " + name);
        else if (before->second != value)
            changes.push_back(L"* " + name);
    }
    // A second pass over the earlier entries finds the names that are gone.
    for (const auto& [name, value] : earlier.entries_)
        if (!ignores(name) && !entries_.count(name)) changes.push_back(L"- " + name);
    return changes;
}

}  // namespace cdtest
