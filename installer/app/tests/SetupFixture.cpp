/*
 * Implements the helpers the GUI tests share: conversions between UTF-8, UTF-16 and an ANSI code
 * page, a per-process scratch folder, searches for a child process's windows, an HKLM key that
 * lives as long as its object, and one-colour BMP bytes. Every conversion passes through UTF-16,
 * so ANSI text is made by decoding the UTF-8 and encoding it again. SetupFolder and MachineKey
 * each remove what they made in their destructors. Most Win32 results here are ignored; only
 * MachineKey reports whether its key was made and whether a value was written.
 */
#include "installer/app/tests/SetupFixture.h"

#include "common/win32/Handles.h"
#include "common/win32/WideText.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <vector>

namespace setup::testing {

std::string utf8(const std::wstring& text) { return win32::fromWide(text); }

std::wstring wide(const std::string& utf8Text) { return win32::toWide(utf8Text); }

// Goes by way of UTF-16: with 936 a Chinese UTF-8 text comes back as GBK bytes, and with CP_ACP it
// comes back in the running system's ANSI page.
std::string inCodePage(const std::string& utf8Text, UINT codePage) {
    return win32::fromWide(win32::toWide(utf8Text), codePage);
}

namespace {

// The result is used as a prefix that a folder name is appended to directly, with no separator
// added.
std::wstring temporaryFolder() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    return temp;
}

// Deletes the folder together with everything below it; the result is ignored, so a folder that
// does not exist is no error to the caller.
void removeTree(const std::wstring& folder) {
    // SHFileOperation wants a double-zero-terminated list.
    std::wstring from = folder;
    // path_ keeps a trailing backslash; it is dropped here so that the entry names the folder
    // itself.
    if (!from.empty() && from.back() == L'\\') from.pop_back();
    // This embedded zero ends the single entry; the terminator that c_str() supplies then ends the
    // list.
    from.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // No confirmation, no error box and no progress window, so a test run never waits on a prompt.
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationW(&operation);
}

}  // namespace

// Worked example: process 4120 and the name PagesInSequenceWithTheirTexts give
// "<temp>setup-test-4120-PagesInSequenceWithTheirTexts\"; the process id keeps test processes that
// run at the same time apart.
SetupFolder::SetupFolder(const std::wstring& name)
    : path_(temporaryFolder() + L"setup-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + name + L"\\") {
    // Clears anything left by an earlier run with the same id and name, so every test starts in an
    // empty folder; a failure to create it is not reported.
    removeTree(path_);
    ::CreateDirectoryW(path_.c_str(), nullptr);
}

// Removes every file and subfolder the test put there, including those made through subfolder().
SetupFolder::~SetupFolder() { removeTree(path_); }

// Keeps the trailing backslash, so scripts append file names to it directly.
std::string SetupFolder::ansiPath() const { return inCodePage(utf8(path_), CP_ACP); }

// path_ already ends with a backslash, so name is joined without a separator.
void SetupFolder::put(const std::wstring& name, const std::string& bytes) const { writeFile(path_ + name, bytes); }

// FALSE overwrites a file of that name that is already there; a failed copy is not reported.
void SetupFolder::copy(const std::wstring& from, const std::wstring& name) const {
    ::CopyFileW(from.c_str(), (path_ + name).c_str(), FALSE);
}

// Creating a folder that already exists only fails quietly, so calling this twice with one name
// returns the same path.
std::wstring SetupFolder::subfolder(const std::wstring& name) const {
    const std::wstring folder = path_ + name + L"\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// Both dialogs and message boxes have the class "#32770", so a title alone picks either kind.
HWND SetupProcess::waitForDialog(const std::wstring& title, std::chrono::milliseconds timeout) {
    return testsupport::waitForVisibleWindow(id(), L"#32770", title, timeout);
}

// The empty title leaves the process and the class to pick the window.
HWND SetupProcess::waitForWindowOfClass(const std::wstring& className, std::chrono::milliseconds timeout) {
    return testsupport::waitForVisibleWindow(id(), className, L"", timeout);
}

namespace {

// Shared with the callback through EnumWindows' LPARAM; found stays true once it is set.
struct VisibleSearch {
    DWORD processId;
    bool found;
};

// Returning FALSE after the first hit ends the enumeration early.
BOOL CALLBACK findAnyVisible(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<VisibleSearch*>(parameter);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && ::IsWindowVisible(window)) search->found = true;
    return !search->found;
}

}  // namespace

// EnumWindows visits top-level windows only, so the controls inside a visible dialog are not
// counted on their own.
bool hasVisibleWindow(DWORD processId) {
    VisibleSearch search{processId, false};
    ::EnumWindows(findAnyVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// RegCreateKeyExA opens a key that already exists as well, so created_ is true in that case too.
MachineKey::MachineKey(std::string path) : path_(std::move(path)) {
    win32::UniqueRegKey key;
    created_ = ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(),
                                 nullptr) == ERROR_SUCCESS;
}

// SHDeleteKeyA removes the key's subkeys and values; it runs even when the constructor failed, and
// its result is ignored.
MachineKey::~MachineKey() { ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, path_.c_str()); }

// Opens the key again for each write with set-value access only; the length includes the
// terminating zero, so "1" writes 2 bytes, and an empty name sets the key's default value.
bool MachineKey::setText(const char* name, const std::string& value) const {
    win32::UniqueRegKey key;
    return ::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path_.c_str(), 0, KEY_SET_VALUE, key.put()) == ERROR_SUCCESS &&
           ::RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

std::wstring messageBoxText(HWND box) { return itemText(box, 0xFFFF); }

std::string solidBitmap(int width, int height, BYTE r, BYTE g, BYTE b) {
    // Each row is padded to a multiple of 4 bytes: width 40 gives 120 bytes, width 2 gives 6
    // rounded up to 8.
    const int stride = (width * 3 + 3) & ~3;
    const DWORD pixelBytes = static_cast<DWORD>(stride * height);
    BITMAPFILEHEADER file{};
    // bfType takes the signature that BMP readers check.
    file.bfType = 0x4D42;
    // The pixels follow both headers at once; a 24-bit image has no colour table.
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + pixelBytes;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height stores the rows bottom-up, which makes no difference here since every row
    // is the same.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = pixelBytes;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    std::string row(static_cast<size_t>(stride), '\0');
    // Pixels are stored blue, green, red; the padding bytes at the end of the row stay zero.
    for (int x = 0; x < width; ++x) {
        row[static_cast<size_t>(x * 3)] = static_cast<char>(b);
        row[static_cast<size_t>(x * 3 + 1)] = static_cast<char>(g);
        row[static_cast<size_t>(x * 3 + 2)] = static_cast<char>(r);
    }
    // The same row is repeated height times.
    for (int y = 0; y < height; ++y) bytes += row;
    return bytes;
}

}  // namespace setup::testing
