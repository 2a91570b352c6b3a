/*
 * Carries out the planned removals on Windows: files and folders, registry values and keys under
 * four named roots, ini keys, fonts and their registry values, shared-library counts,
 * unregistration through regsvr32, logged commands, deletion at restart and the start of the
 * self-removal helper. Each method stands alone and keeps no state besides the log writer. The
 * methods that return a DeleteResult or ContainerState map Win32 errors onto missing, in use,
 * failed, empty or not empty. A not-found error maps to missing, so a caller can tell an item that
 * is already gone from one that could not be removed. Paths arrive in UTF-8 and are widened, while
 * commands go to the installer's ANSI runner.
 */
#include "uninstaller/app/WinRemovals.h"

#include "common/win32/Handles.h"
#include "installer/core/ProgramRunner.h"
#include "installer/core/SystemKeys.h"
#include "uninstaller/app/AnsiText.h"
#include "uninstaller/app/SelfRemoval.h"

#include <windows.h>

namespace uninstall {
namespace {

std::wstring sharedCountsKey() { return wide(setup::sharedLibrariesKey); }

// Only the four root names the log uses are known; any other gives null. openKey turns that into
// ERROR_INVALID_HANDLE, so deleteRegistryValue reports failed and registryKeyState reports
// notEmpty, never missing.
HKEY rootKey(const std::string& root) {
    if (root == "HKCR") return HKEY_CLASSES_ROOT;
    if (root == "HKCU") return HKEY_CURRENT_USER;
    if (root == "HKLM") return HKEY_LOCAL_MACHINE;
    if (root == "HKU") return HKEY_USERS;
    return nullptr;
}

// "(Default)" is the key's unnamed value, as the installer wrote it.
std::wstring valueName(const std::string& name) { return name == "(Default)" ? std::wstring() : wide(name); }

// error gets the Win32 result even on success. The handle is reset on failure, so callers only
// test it for truth.
win32::UniqueRegKey openKey(HKEY root, const std::wstring& key, REGSAM access, LONG* error = nullptr) {
    win32::UniqueRegKey opened;
    const LONG result = root ? ::RegOpenKeyExW(root, key.c_str(), 0, access, opened.put()) : ERROR_INVALID_HANDLE;
    if (error) *error = result;
    if (result != ERROR_SUCCESS) opened.reset();
    return opened;
}

// The first code is a missing file or value, the second a missing folder or path on the way to it.
bool isNotFound(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

std::wstring fontsKey() { return wide(setup::fontsKeyPath(setup::runningWindowsFamily())); }

// n counts characters without the terminator; 0, or a length the buffer can't hold, gives an empty
// string.
std::wstring systemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    return n && n < MAX_PATH ? std::wstring(folder, n) : std::wstring();
}

}  // namespace

// The logged line is converted to the ANSI code page and parsed as a RunAppRecord; the result is
// whatever runProgram reports for it.
bool WinRemovals::runCommand(const std::string& command) {
    return setup::runProgram(setup::RunAppRecord::parse(ansiFromUtf8(command)));
}

// A library that is already gone counts as unregistered. regsvr32 runs hidden with /u /s on the
// quoted path, and takeExitCode makes its exit code count.
bool WinRemovals::unregisterLibrary(const std::string& path) {
    if (::GetFileAttributesW(wide(path).c_str()) == INVALID_FILE_ATTRIBUTES) return true;  // nothing to unregister
    setup::RunAppRecord regsvr32;
    regsvr32.path = ansiFromUtf8(utf8(systemFolder() + L"\\regsvr32.exe"));
    regsvr32.parameters = "/u /s \"" + ansiFromUtf8(path) + "\"";
    regsvr32.showCommand = SW_HIDE;
    regsvr32.flags = setup::RunAppRecord::takeExitCode;
    return setup::runProgram(regsvr32);
}

// The checks run in this order. Not found gives missing, a sharing or lock violation gives inUse,
// and any error other than access denied gives failed. Access denied on a folder, or when the
// attributes can't be read, gives failed. On a read-only file the flag is cleared once and the
// delete retried. A second denial, or one on a writable file, gives inUse.
DeleteResult WinRemovals::deleteFile(const std::string& path) {
    const std::wstring file = wide(path);
    // Deleted first and looked at only when that fails: one call per file
    // in the common case (Wine makes each a round trip to its server).
    for (bool madeWritable = false;;) {
        if (::DeleteFileW(file.c_str())) return DeleteResult::removed;
        const DWORD error = ::GetLastError();
        if (isNotFound(error)) return DeleteResult::missing;
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return DeleteResult::inUse;
        if (error != ERROR_ACCESS_DENIED) return DeleteResult::failed;
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteResult::failed;
        // The installer may have made it read-only (flag 16).
        if (!madeWritable && (attributes & FILE_ATTRIBUTE_READONLY)) {
            madeWritable = true;
            ::SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
            continue;
        }
        return DeleteResult::inUse;  // a running program's image
    }
}

// A null target with MOVEFILE_DELAY_UNTIL_REBOOT records a deletion at the next start; the tests
// find it in PendingFileRenameOperations.
bool WinRemovals::scheduleDeletion(const std::string& path) {
    return ::MoveFileExW(wide(path).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

// The font is unloaded from the session whatever the registry holds; its result isn't checked.
void WinRemovals::unloadFont(const std::string& path, const std::string& value) {
    const std::wstring file = wide(path);
    ::RemoveFontResourceW(file.c_str());
    // The value goes only when it still names this file: another product may
    // have put its own font under the same face since.
    win32::UniqueRegKey key = openKey(HKEY_LOCAL_MACHINE, fontsKey(), KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!key) return;
    const std::wstring name = wide(value);
    // The size passed leaves out the last element, so the zeroed final wchar_t keeps the text
    // terminated even when the stored data has no terminator.
    wchar_t data[MAX_PATH + 1] = {};
    DWORD size = sizeof data - sizeof(wchar_t), type = 0;
    if (::RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size) !=
        ERROR_SUCCESS)
        return;
    const std::wstring named = data;
    // When the path has no backslash, npos + 1 wraps to 0 and fileName is the whole path. The
    // value may hold a bare name or a full path, and either match removes it. For example, value
    // "x.ttf" and path "C:\Windows\Fonts\x.ttf" match the first comparison.
    const std::wstring fileName = file.substr(file.find_last_of(L'\\') + 1);
    if (::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, named.c_str(), -1, fileName.c_str(), -1) == CSTR_EQUAL ||
        ::CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, named.c_str(), -1, file.c_str(), -1) == CSTR_EQUAL)
        ::RegDeleteValueW(key.get(), name.c_str());
}

// SMTO_ABORTIFHUNG returns at once for a hung window instead of waiting out the timeout on it.
void WinRemovals::broadcastFontChange() {
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, fontChangeTimeoutMs, &ignored);
}

// A missing key, a missing value or a value that isn't a DWORD all read as no count, and the
// caller can't tell them apart.
std::optional<std::uint32_t> WinRemovals::sharedCount(const std::string& path) {
    win32::UniqueRegKey key = openKey(HKEY_LOCAL_MACHINE, sharedCountsKey(), KEY_QUERY_VALUE);
    if (!key) return std::nullopt;
    DWORD count = 0, size = sizeof count, type = 0;
    if (::RegQueryValueExW(key.get(), wide(path).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&count), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return count;
}

// When the key can't be opened nothing is written and the key isn't created.
void WinRemovals::setSharedCount(const std::string& path, std::uint32_t count) {
    win32::UniqueRegKey key = openKey(HKEY_LOCAL_MACHINE, sharedCountsKey(), KEY_SET_VALUE);
    const DWORD value = count;
    if (key)
        ::RegSetValueExW(key.get(), wide(path).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                         sizeof value);
}

void WinRemovals::deleteSharedCount(const std::string& path) {
    win32::UniqueRegKey key = openKey(HKEY_LOCAL_MACHINE, sharedCountsKey(), KEY_SET_VALUE);
    if (key) ::RegDeleteValueW(key.get(), wide(path).c_str());
}

// An 8-character buffer is enough: only a comparison with the two-character default matters, and a
// real value cut short never equals it. A missing file or section also returns the default, so it
// reads as missing. A null value makes WritePrivateProfileStringW delete the key.
DeleteResult WinRemovals::deleteIniKey(const std::string& file, const std::string& section, const std::string& key) {
    const std::wstring f = wide(file), s = wide(section), k = wide(key);
    // A default no file holds tells a missing key from an empty one.
    const wchar_t* const absent = L"\x01\x02";
    wchar_t value[8] = {};
    ::GetPrivateProfileStringW(s.c_str(), k.c_str(), absent, value, 8, f.c_str());
    if (std::wstring_view(value) == absent) return DeleteResult::missing;
    return ::WritePrivateProfileStringW(s.c_str(), k.c_str(), nullptr, f.c_str()) ? DeleteResult::removed
                                                                                   : DeleteResult::failed;
}

// A name of "(Default)" tests the key's unnamed value.
bool WinRemovals::registryValueExists(const std::string& root, const std::string& key, const std::string& name) {
    win32::UniqueRegKey opened = openKey(rootKey(root), wide(key), KEY_QUERY_VALUE);
    return opened && ::RegQueryValueExW(opened.get(), valueName(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
                         ERROR_SUCCESS;
}

// A key that isn't found makes its value missing too, and so does the value's own not-found error.
DeleteResult WinRemovals::deleteRegistryValue(const std::string& root, const std::string& key, const std::string& name) {
    LONG error = 0;
    win32::UniqueRegKey opened = openKey(rootKey(root), wide(key), KEY_SET_VALUE, &error);
    if (!opened) return isNotFound(static_cast<DWORD>(error)) ? DeleteResult::missing : DeleteResult::failed;
    const LONG result = ::RegDeleteValueW(opened.get(), valueName(name).c_str());
    if (result == ERROR_SUCCESS) return DeleteResult::removed;
    return isNotFound(static_cast<DWORD>(result)) ? DeleteResult::missing : DeleteResult::failed;
}

// Opening or querying that fails for any reason other than not found reports notEmpty, so the key
// is kept. For example, a key with no subkeys and only an unnamed value is empty. One holding the
// unnamed value and another value counts 2 and is notEmpty.
ContainerState WinRemovals::registryKeyState(const std::string& root, const std::string& key) {
    LONG error = 0;
    win32::UniqueRegKey opened = openKey(rootKey(root), wide(key), KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, &error);
    if (!opened) return isNotFound(static_cast<DWORD>(error)) ? ContainerState::missing : ContainerState::notEmpty;
    DWORD subKeys = 0, values = 0;
    if (::RegQueryInfoKeyW(opened.get(), nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values, nullptr,
                           nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return ContainerState::notEmpty;
    if (subKeys != 0) return ContainerState::notEmpty;
    // The unnamed value belongs to the key: the installer sets it with the
    // key it creates (file types) and logs only the key.
    if (values == 1 && ::RegQueryValueExW(opened.get(), L"", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
        values = 0;
    return values == 0 ? ContainerState::empty : ContainerState::notEmpty;
}

// RegDeleteKeyW fails on a key that still has subkeys, and an unknown root is a failure.
bool WinRemovals::deleteRegistryKey(const std::string& root, const std::string& key) {
    HKEY base = rootKey(root);
    return base && ::RegDeleteKeyW(base, wide(key).c_str()) == ERROR_SUCCESS;
}

// Unreadable attributes other than not found, a file in the folder's place or a failed enumeration
// all give notEmpty, so the folder stays. The scan stops at the first entry other than "." and
// "..".
ContainerState WinRemovals::folderState(const std::string& path) {
    const std::wstring folder = wide(path);
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return isNotFound(::GetLastError()) ? ContainerState::missing : ContainerState::notEmpty;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ContainerState::notEmpty;  // a file of that name: not ours
    WIN32_FIND_DATAW found{};
    win32::UniqueFindHandle find(::FindFirstFileW((folder + L"\\*").c_str(), &found));
    if (!find) return ContainerState::notEmpty;
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") return ContainerState::notEmpty;
    } while (::FindNextFileW(find.get(), &found));
    return ContainerState::empty;
}

// RemoveDirectoryW removes only an empty folder.
bool WinRemovals::deleteFolder(const std::string& path) { return ::RemoveDirectoryW(wide(path).c_str()) != 0; }

// The path and folders are widened and handed to startSelfRemoval, which starts the removal of the
// program after it ends; its bool is the result.
bool WinRemovals::removeSelfAfterExit(const std::string& path, const std::vector<std::string>& folders) {
    std::vector<std::wstring> wideFolders;
    for (const auto& folder : folders) wideFolders.push_back(wide(folder));
    return startSelfRemoval(wide(path), wideFolders);
}

}  // namespace uninstall
