// The prefix the Windows tests run in: Windows XP, the default code page, no
// crash dialog, unmanaged X11 windows.
#include "common/win32/Handles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// GetVersionExW reports the version the prefix claims: the NT platform with major version 5.
TEST(WineEnvironment, ReportsWindowsXp) {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    ASSERT_TRUE(::GetVersionExW(&version));
    EXPECT_EQ(version.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_EQ(version.dwMajorVersion, 5u);
#ifdef _WIN64
    EXPECT_EQ(version.dwMinorVersion, 2u);  // XP's 64-bit edition
#else
    EXPECT_EQ(version.dwMinorVersion, 1u);
#endif
}

TEST(WineEnvironment, RunsUnderTheWesternCodePageUnlessATestAsksForAnother) {
    // The ANSI code page is the one that every CP_ACP conversion and A function of the process
    // uses.
    EXPECT_EQ(::GetACP(), 1252u);
}

// Reads a value under HKEY_CURRENT_USER into a 64-character buffer and renders it as text: a DWORD
// as its decimal number, anything else as the stored string. A missing key or value comes back as
// a marker text that fails the comparison visibly, and a value over 128 bytes fails the query and
// reads as missing.
std::wstring userValue(const wchar_t* key, const wchar_t* name, DWORD& type) {
    wchar_t data[64] = {};
    DWORD size = sizeof data;
    type = REG_NONE;
    win32::UniqueRegKey opened;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, opened.put()) != ERROR_SUCCESS) return L"<no key>";
    if (::RegQueryValueExW(opened.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
        return L"<no value>";
    if (type == REG_DWORD) {
        DWORD number = 0;
        std::memcpy(&number, data, sizeof number);
        return std::to_wstring(number);
    }
    return data;
}

TEST(WineEnvironment, CrashesEndAtOnceAndWindowsAreUnmanaged) {
    DWORD type = REG_NONE;
    EXPECT_EQ(userValue(L"Software\\Wine\\WineDbg", L"ShowCrashDialog", type), L"0");
    // The crash setting has to be the DWORD 0, not the string "0", hence the type check.
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(userValue(L"Software\\Wine\\X11 Driver", L"Managed", type), L"N");
}

}  // namespace
