/*
 * Answers the uninstaller's dialog, which is found by its caption in any process. It checks the
 * question, clicks the button, then waits up to two minutes for the message control to show the
 * end text. It closes the dialog and collects the exit code, then waits for the application folder
 * to vanish.
 */
#include "cd/tests/UninstallerRun.h"

#include "cd/tests/WindowsOfAnyProcess.h"
#include "common/win32/WideText.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/GuiTest.h"
#include "uninstaller/app/UninstallIds.h"

#include <gtest/gtest.h>

namespace cdtest {

DWORD uninstallThroughWindow(HANDLE process, const std::wstring& appDir, const std::wstring& shotPrefix) {
    HWND window = waitWindow(uninstallerTitle, L"#32770");
    EXPECT_TRUE(window) << "no uninstaller window";
    // STILL_ACTIVE matches what exitCodeAfterEnd returns for a process that did not end.
    if (!window) return STILL_ACTIVE;
    using testsupport::itemText;
    EXPECT_EQ(itemText(window, IDC_MESSAGE), L"确实要从您的计算机上完全删除Norvane Publisher及其所有组件吗？");
    EXPECT_EQ(itemText(window, IDOK), L"卸载(&U)");
    EXPECT_FALSE(testsupport::screenshotUncovered(window, shotPrefix + L"question").empty());
    testsupport::click(window, IDOK);
    // The same control's text changes when removal ends; on a timeout, its last text is reported.
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return itemText(window, IDC_MESSAGE) == L"Norvane Publisher已经从您的计算机上完全删除。"; },
        std::chrono::seconds(120)))
        << win32::fromWide(itemText(window, IDC_MESSAGE));
    EXPECT_EQ(itemText(window, IDOK), L"关闭");
    EXPECT_FALSE(testsupport::screenshotUncovered(window, shotPrefix + L"done").empty());
    testsupport::click(window, IDOK);
    const DWORD code = exitCodeAfterEnd(process);
    // It removes its own program file once it has ended, from a copy of itself.
    EXPECT_TRUE(testsupport::waitFor([&] { return !testsupport::fileExists(appDir); }, std::chrono::seconds(30)));
    return code;
}

}  // namespace cdtest
