// A folder that Setup.exe runs from, made by the test: the program, its
// Setup.ini and language files, setup.zip, and programs of the tests' own.
// Removed with everything in it when the test ends.
#pragma once

#include "testsupport/DialogDriver.h"
#include "testsupport/CrlfText.h"
#include "testsupport/GuiTest.h"

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace setup::testing {

std::string utf8(const std::wstring& text);
std::wstring wide(const std::string& utf8Text);
// UTF-8 text in the given ANSI code page's bytes.
std::string inCodePage(const std::string& utf8Text, UINT codePage);
using testsupport::readFile;
using testsupport::writeFile;
using testsupport::fileExists;

using testsupport::crlf;

class SetupFolder {
public:
    // A new folder below the temporary folder; the name may hold blanks.
    explicit SetupFolder(const std::wstring& name);
    SetupFolder(const SetupFolder&) = delete;
    SetupFolder& operator=(const SetupFolder&) = delete;
    ~SetupFolder();

    // Ends with a backslash.
    const std::wstring& path() const { return path_; }
    // The folder's path in the ANSI code page, for texts of the script.
    std::string ansiPath() const;
    // Puts a file (bytes as given) into the folder.
    void put(const std::wstring& name, const std::string& bytes) const;
    // Copies a built program into the folder.
    void copy(const std::wstring& from, const std::wstring& name) const;
    std::wstring subfolder(const std::wstring& name) const;

private:
    std::wstring path_;
};

// A running Setup.exe or dialog probe, and what the tests read of it.
class SetupProcess {
public:
    SetupProcess(const std::wstring& exe, const std::wstring& arguments, const std::wstring& workingFolder)
        : process_(exe, arguments, workingFolder) {}
    bool started() const { return process_.started(); }
    DWORD id() const { return process_.id(); }
    bool running() const { return process_.running(); }
    DWORD exitCode(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        return process_.waitForExit(timeout);
    }
    // A visible dialog or message box of the process with this title.
    HWND waitForDialog(const std::wstring& title, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Any visible window of the process with this class.
    HWND waitForWindowOfClass(const std::wstring& className,
                              std::chrono::milliseconds timeout = std::chrono::seconds(20));

private:
    testsupport::ChildProcess process_;
};

// Whether the process has any visible top-level window.
bool hasVisibleWindow(DWORD processId);

// A registry key of the test under HKLM, deleted with everything below it
// when the test ends.
class MachineKey {
public:
    explicit MachineKey(std::string path);
    MachineKey(const MachineKey&) = delete;
    MachineKey& operator=(const MachineKey&) = delete;
    ~MachineKey();
    const std::string& path() const { return path_; }
    // The key was made (or was there already).
    bool created() const { return created_; }
    // True when the value was written.
    [[nodiscard]] bool setText(const char* name, const std::string& value) const;

private:
    std::string path_;
    bool created_ = false;
};

// Driving a dialog of another process.
using testsupport::click;
using testsupport::itemText;
using testsupport::pressEscape;
using testsupport::waitGone;
// The text of a message box.
std::wstring messageBoxText(HWND box);
// Raises the window until nothing covers it, lets it repaint, and writes
// its screenshot; the path written, or empty.
inline std::wstring screenshot(HWND window, const std::wstring& name) {
    return testsupport::screenshotUncovered(window, name);
}
// A 24-bit BMP file of one colour (r, g, b).
std::string solidBitmap(int width, int height, BYTE r, BYTE g, BYTE b);

}  // namespace setup::testing
