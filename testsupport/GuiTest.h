// Helpers for tests that drive real windows under Wine: wait on a condition
// (never on a fixed sleep), find windows, start and stop a program under test,
// and save screenshots for a person to look at.
#pragma once

#include "common/win32/Handles.h"

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// The whole file, read while others may still have it open; empty when it
// cannot be opened.
std::string readFile(const std::wstring& path);
// The file made anew with exactly these bytes; false when it cannot be.
bool writeFile(const std::wstring& path, const std::string& bytes);
bool fileExists(const std::wstring& path);

// Polls the condition, pumping this thread's messages in between, until it
// holds or the timeout passes. Returns whether it held.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(20));

// A top-level window of the given process with this class (or any class when
// empty) and this exact title (or any title when empty); NULL when none.
HWND findTopLevelWindow(DWORD processId, const std::wstring& className, const std::wstring& title);

// The text of a window or control.
std::wstring windowText(HWND window);

// Folder of the test executable, with a trailing backslash.
std::wstring moduleFolder();

// A program under test, started with CreateProcess. Terminated if still
// running when the object is destroyed, so a failing test leaves nothing behind.
class ChildProcess {
public:
    ChildProcess(const std::wstring& exePath, const std::wstring& arguments, const std::wstring& workingFolder = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    bool started() const { return static_cast<bool>(process_); }
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_.get(); }
    bool running() const;
    // Waits for the process to end; returns its exit code, or STILL_ACTIVE on timeout.
    DWORD waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));

private:
    win32::UniqueKernelHandle process_;
    DWORD id_ = 0;
};

// A copy of what the screen shows in a rectangle, read pixel by pixel in
// screen coordinates.
class ScreenPixels {
public:
    explicit ScreenPixels(const RECT& area);
    int width() const { return width_; }
    int height() const { return height_; }
    // CLR_INVALID outside the copied rectangle.
    COLORREF at(int x, int y) const;
    // How many pixels of the area (screen coordinates) have this colour.
    int count(const RECT& area, COLORREF colour) const;

private:
    int left_, top_, width_, height_;
    std::vector<std::uint8_t> bgra_;
};

// Writes <NORVANE_SCREENSHOT_DIR>/<name>.png with what the screen shows of the
// window. Returns the path written, or an empty text on failure.
std::wstring saveScreenshot(HWND window, const std::wstring& name);

}  // namespace testsupport
