// The desktop composition's frame rendering, asked of the system's own
// dwmapi.dll found at run time.
#include "client/ui/DesktopComposition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool systemHasDwmApi() {
    wchar_t system[MAX_PATH] = {};
    UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
    return n && ::GetFileAttributesW((std::wstring(system, n) + L"\\dwmapi.dll").c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(DesktopCompositionTest, FrameRenderingIsTurnedOffAndOnThroughTheSystemsLibrary) {
    HWND window = ::CreateWindowExW(0, L"STATIC", L"framed", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(window);
    // Where the system has the library (every system since Vista, and Wine),
    // its function is found and called; on Windows XP there is none and
    // nothing is asked.
    const bool expected = systemHasDwmApi();
    EXPECT_EQ(ui::setSystemFrameRendering(window, false), expected);
    EXPECT_EQ(ui::setSystemFrameRendering(window, true), expected);
    ::DestroyWindow(window);
}

}  // namespace
