/*
 * Implements the test helpers that drive real windows under Wine. A polling wait keeps this
 * thread's message queue drained between checks. A window search carries its criteria through
 * EnumWindows in a FindRequest and stops at the first match. ChildProcess owns the handle of the
 * program it started and terminates it if it is still running at destruction. ScreenPixels copies
 * a screen rectangle once into a top-down BGRA buffer that at and count then read in screen
 * coordinates, and saveScreenshot repacks that buffer as RGB for encodePng before writing it into
 * the folder named by NORVANE_SCREENSHOT_DIR.
 */
#include "testsupport/GuiTest.h"

#include "testsupport/PngEncoder.h"

#include <cstdio>
#include <thread>
#include <vector>

namespace testsupport {

// Reads in 4096-byte chunks until ReadFile fails or reports zero bytes at end of file, so a read
// error midway returns the part already read rather than nothing.
std::string readFile(const std::wstring& path) {
    // Sharing write access as well as read lets it open a file that another process still holds
    // open for writing.
    win32::UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                               OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string data;
    char buffer[4096];
    DWORD n = 0;
    while (::ReadFile(file.get(), buffer, sizeof buffer, &n, nullptr) && n > 0) data.append(buffer, n);
    return data;
}

// CREATE_ALWAYS truncates any existing file, and a short write counts as failure; with no sharing,
// other opens of the file fail while it is being written.
bool writeFile(const std::wstring& path, const std::string& bytes) {
    win32::UniqueFileHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// Any attributes count, so a folder of that name also gives true.
bool fileExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The condition is tested before the deadline, so a zero timeout still tests it once. Between
// tests every queued message of this thread is dispatched, then it sleeps for at most 10 ms or
// until new input arrives, so windows this thread owns keep responding while it waits.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

namespace {
// Carries the criteria into matchTopLevel and the result back out; the pointers refer to the
// caller's strings, which live through the whole EnumWindows call.
struct FindRequest {
    DWORD processId;
    const std::wstring* className;
    const std::wstring* title;
    HWND found;
};

// Returning FALSE stops the enumeration, so when several windows match, the first one enumerated
// is returned.
BOOL CALLBACK matchTopLevel(HWND window, LPARAM param) {
    auto* req = reinterpret_cast<FindRequest*>(param);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(window, &pid);
    if (pid != req->processId) return TRUE;
    if (!req->className->empty()) {
        // A class name longer than 255 characters is cut by the buffer and then never equals the
        // requested one.
        wchar_t cls[256] = {};
        ::GetClassNameW(window, cls, 256);
        if (*req->className != cls) return TRUE;
    }
    if (!req->title->empty() && windowText(window) != *req->title) return TRUE;
    req->found = window;
    return FALSE;
}
}  // namespace

// Visibility is not checked; found stays NULL when no window matches.
HWND findTopLevelWindow(DWORD processId, const std::wstring& className, const std::wstring& title) {
    FindRequest req{processId, &className, &title, nullptr};
    ::EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&req));
    return req.found;
}

std::wstring windowText(HWND window) {
    // WM_GETTEXT works across processes for standard controls.
    int length = static_cast<int>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // The buffer holds the reported length plus the terminator, and the string is then cut to the
    // count WM_GETTEXT says it copied, so text that shrank in between comes back shorter instead
    // of padded with zeros.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    int copied = static_cast<int>(
        ::SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring moduleFolder() {
    wchar_t path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    // Keeps everything up to and including the last slash or backslash, e.g. C:\tests\gui.exe
    // gives C:\tests\; with no separator, npos + 1 wraps to 0 and the result is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

ChildProcess::ChildProcess(const std::wstring& exePath, const std::wstring& arguments,
                           const std::wstring& workingFolder) {
    // The executable is quoted as the command line's first word so that a path with spaces stays
    // one argument. The line sits in a writable local string because CreateProcessW may modify its
    // buffer. On failure started() stays false and id() stays 0.
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (::CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                         workingFolder.empty() ? nullptr : workingFolder.c_str(), &si, &pi)) {
        ::CloseHandle(pi.hThread);
        // WaitForInputIdle gives the child up to 10 seconds to reach an idle message loop; its
        // result is ignored, so a slow start still counts as started.
        process_.reset(pi.hProcess);
        id_ = pi.dwProcessId;
        ::WaitForInputIdle(pi.hProcess, 10000);
    }
}

// Terminates with exit code 1, then waits up to 5 seconds so the process has ended before process_
// releases its handle.
ChildProcess::~ChildProcess() {
    if (running()) {
        ::TerminateProcess(process_.get(), 1);
        ::WaitForSingleObject(process_.get(), 5000);
    }
}

bool ChildProcess::running() const {
    // A zero-timeout wait: WAIT_TIMEOUT means the process is not yet signalled, i.e. still
    // running; a failed wait reads as not running.
    return process_ && ::WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

DWORD ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    // STILL_ACTIVE also comes back when nothing was started and when the wait times out or fails.
    if (!process_) return STILL_ACTIVE;
    if (::WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(process_.get(), &code);
    return code;
}

ScreenPixels::ScreenPixels(const RECT& area)
    : left_(area.left), top_(area.top), width_(area.right - area.left), height_(area.bottom - area.top) {
    // An empty or inverted rectangle leaves a 0 by 0 copy with an empty buffer, so every at()
    // gives CLR_INVALID.
    if (width_ <= 0 || height_ <= 0) {
        width_ = height_ = 0;
        return;
    }
    // Copied from the screen rather than asking a window to paint itself:
    // this is what a person would see.
    win32::WindowDc screen(nullptr);
    win32::UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width_;
    bi.bmiHeader.biHeight = -height_;  // top-down rows
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    win32::UniqueBitmap bitmap(::CreateDIBSection(screen.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Any missing GDI object leaves the same empty copy.
    if (!memory || !bitmap || !bits) {
        width_ = height_ = 0;
        return;
    }
    {
        // Only the part on the screen: a copy reaching past its edge (a
        // maximised window's frame) may fail as a whole.
        const RECT desktop{::GetSystemMetrics(SM_XVIRTUALSCREEN), ::GetSystemMetrics(SM_YVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_XVIRTUALSCREEN) + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                           ::GetSystemMetrics(SM_YVIRTUALSCREEN) + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
        RECT visible{};
        win32::SelectScope select(memory.get(), bitmap.get());
        // The offsets put the visible part at its own place in the buffer: with the area starting
        // at x = -10 and the desktop at 0, copying starts at column 10. Parts off the screen are
        // not drawn. GdiFlush makes sure the drawing has reached the bits before they are copied
        // out below.
        if (::IntersectRect(&visible, &area, &desktop))
            ::BitBlt(memory.get(), visible.left - left_, visible.top - top_, visible.right - visible.left,
                     visible.bottom - visible.top, screen.get(), visible.left, visible.top, SRCCOPY);
        ::GdiFlush();
    }
    const auto* bgra = static_cast<const std::uint8_t*>(bits);
    // Four bytes per pixel with rows packed back to back, as 32-bit rows need no padding.
    bgra_.assign(bgra, bgra + static_cast<size_t>(width_) * height_ * 4);
}

// Converts screen coordinates to buffer ones: with the copy starting at (100, 50), at(103, 52)
// reads byte offset (2 * width + 3) * 4. The bytes are stored blue, green, red and are reordered
// into an RGB value.
COLORREF ScreenPixels::at(int x, int y) const {
    x -= left_;
    y -= top_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const std::uint8_t* p = &bgra_[(static_cast<size_t>(y) * width_ + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

// Points of the area outside the copy read as CLR_INVALID, so they are counted only when colour is
// CLR_INVALID itself.
int ScreenPixels::count(const RECT& area, COLORREF colour) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (at(x, y) == colour) ++n;
    return n;
}

std::wstring saveScreenshot(HWND window, const std::wstring& name) {
    wchar_t dir[MAX_PATH] = {};
    // Nothing is written unless the variable is set; the folder is created when missing (an
    // existing one is fine), but its parents are not.
    if (!::GetEnvironmentVariableW(L"NORVANE_SCREENSHOT_DIR", dir, MAX_PATH)) return {};
    ::CreateDirectoryW(dir, nullptr);

    RECT r{};
    if (!::GetWindowRect(window, &r)) return {};
    // The window rectangle includes the frame and caption, and the copy shows whatever the screen
    // has there, including any window in front.
    ScreenPixels pixels(r);
    const int width = pixels.width(), height = pixels.height();
    if (width <= 0 || height <= 0) return {};
    // Three bytes per pixel in row order for the encoder; the fourth byte of each BGRA pixel is
    // dropped.
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF c = pixels.at(r.left + x, r.top + y);
            size_t i = (static_cast<size_t>(y) * width + x) * 3;
            rgb[i] = GetRValue(c);
            rgb[i + 1] = GetGValue(c);
            rgb[i + 2] = GetBValue(c);
        }
    std::string png = encodePng(width, height, rgb);

    // A forward slash joins folder and name, which Windows accepts; a name containing separators
    // writes into a subfolder that must already exist.
    std::wstring path = std::wstring(dir) + L"/" + name + L".png";
    win32::UniqueFileHandle file(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    DWORD written = 0;
    if (!::WriteFile(file.get(), png.data(), static_cast<DWORD>(png.size()), &written, nullptr) ||
        written != png.size())
        return {};
    return path;
}

}  // namespace testsupport
