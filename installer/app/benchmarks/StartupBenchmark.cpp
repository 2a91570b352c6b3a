// How long Setup.exe takes from its process start to its first page drawn
// on the screen (its side picture painted), splash off: the language page,
// and the Welcome page when the language page is off. The median of several
// runs each, every run started from outside in a folder of its own with a
// Setup.ini, a language file and setup.zip.
//   setup_startup_benchmark [RUNS]     (default 9)
#include "installer/app/tests/SetupFixture.h"
#include "installer/resources/SetupResourceIds.h"
#include "testsupport/GuiTest.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <vector>

using namespace setup::testing;

namespace {

// The side picture has painted: its control shows more than one colour.
bool pictureDrawn(HWND page) {
    RECT picture{};
    if (!::GetWindowRect(::GetDlgItem(page, IDC_PICTURE), &picture))
        return false;
    const testsupport::ScreenPixels pixels(picture);
    const COLORREF corner = pixels.at(picture.left, picture.top);
    return pixels.count(picture, corner) < (picture.right - picture.left) * (picture.bottom - picture.top);
}

// One start: the time to the first page drawn, or a negative figure when
// no page came.
double timeToFirstPage(const SetupFolder& folder, const wchar_t* title) {
    const auto started = std::chrono::steady_clock::now();
    SetupProcess setup(folder.path() + L"Setup.exe", L"", folder.path());
    if (!setup.started()) return -1;
    HWND page = setup.waitForDialog(title, std::chrono::seconds(30));
    if (!page || !testsupport::waitFor([&] { return pictureDrawn(page); }, std::chrono::seconds(10))) return -1;
    const auto drawn = std::chrono::steady_clock::now();
    // Leave: Cancel, then Exit Setup in the confirmation.
    click(page, IDCANCEL);
    HWND confirm = setup.waitForDialog(L"Exit", std::chrono::seconds(10));
    if (confirm) click(confirm, IDC_EXIT_SETUP);
    setup.exitCode(std::chrono::seconds(10));
    return std::chrono::duration<double, std::milli>(drawn - started).count();
}

void writeScript(const SetupFolder& folder, bool languagePage) {
    folder.put(L"Setup.ini", crlf({"[GENERAL_INFO]", "ProductName=Acme Tool", "[SETUP_INFO]",
                                   "DefaultInstallationPath=C:\\Acme\\Tool", "SetupLanguages=English,Deutsch",
                                   "[SYSTEM_REQUIREMENTS]", "AnyWindows=Yes", "[DIALOGS]", "SplashWindow=No",
                                   "SetupWindow=Yes", languagePage ? "LanguageDialog=Yes" : "LanguageDialog=No",
                                   "WelcomeDialog=Yes", "[SETUP_WINDOW]", "GradientFill=Yes", "ColorFrom=FF0000",
                                   "ColorTo=000000", "Heading=Acme Tool"}));
}

// The median of the runs, printed with the first page's name; false when
// a run showed no page.
bool measure(const SetupFolder& folder, int runs, const wchar_t* title, const char* what) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = timeToFirstPage(folder, title);
        if (ms < 0) {
            std::printf("%s, run %d: no page\n", what, i + 1);
            return false;
        }
        std::printf("%s, run %d: %.1f ms\n", what, i + 1, ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("process start to the %s drawn, splash off: median %.1f ms of %d runs (min %.1f, max %.1f)\n",
                what, median, runs, times.front(), times.back());
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 9;
    SetupFolder folder(L"startup-benchmark");
    folder.copy(wide(SETUP_EXE), L"Setup.exe");
    folder.copy(wide(SETUP_ZIP), L"setup.zip");
    folder.put(L"English.dat", crlf({"[LANGUAGE_DIALOG]", "Dialog_Title=Language", "Static1=Choose a language.",
                                     "[WELCOME_DIALOG]", "Dialog_Title=Welcome", "Static1=Welcome to Acme Tool.",
                                     "[EXIT_SETUP_DIALOG]", "Dialog_Title=Exit", "Exit=E&xit Setup"}));
    writeScript(folder, true);
    if (!measure(folder, runs, L"Language", "language page")) return 1;
    writeScript(folder, false);
    return measure(folder, runs, L"Welcome", "Welcome page (language page off)") ? 0 : 1;
}
