// How long Setup.exe takes from its process start to its first page on the
// screen, splash off: the median of several runs, each started from outside
// in a folder of its own with a Setup.ini, a language file and setup.zip.
//   setup_startup_benchmark [RUNS]     (default 9)
#include "installer/app/tests/SetupFixture.h"
#include "testsupport/GuiTest.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <vector>

using namespace setup::testing;

namespace {

// One start: the time to the first page visible, or a negative figure when
// no page came.
double timeToFirstPage(const SetupFolder& folder) {
    const auto started = std::chrono::steady_clock::now();
    SetupProcess setup(folder.path() + L"Setup.exe", L"", folder.path());
    if (!setup.started()) return -1;
    HWND page = setup.waitForDialog(L"Welcome", std::chrono::seconds(30));
    const auto visible = std::chrono::steady_clock::now();
    if (!page) return -1;
    // Leave: Cancel, then Exit Setup in the confirmation.
    click(page, IDCANCEL);
    HWND confirm = setup.waitForDialog(L"Exit", std::chrono::seconds(10));
    if (confirm) click(confirm, 1001);
    setup.exitCode(std::chrono::seconds(10));
    return std::chrono::duration<double, std::milli>(visible - started).count();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int runs = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 9;
    SetupFolder folder(L"startup-benchmark");
    folder.copy(wide(SETUP_EXE), L"Setup.exe");
    folder.copy(wide(SETUP_ZIP), L"setup.zip");
    folder.put(L"Setup.ini", crlf({"[GENERAL_INFO]", "ProductName=Acme Tool", "[SETUP_INFO]",
                                   "DefaultInstallationPath=C:\\Acme\\Tool", "[SYSTEM_REQUIREMENTS]",
                                   "AnyWindows=Yes", "[DIALOGS]", "SplashWindow=No", "SetupWindow=Yes",
                                   "WelcomeDialog=Yes", "[SETUP_WINDOW]", "GradientFill=Yes", "ColorFrom=FF0000",
                                   "ColorTo=000000", "Heading=Acme Tool"}));
    folder.put(L"English.dat", crlf({"[WELCOME_DIALOG]", "Dialog_Title=Welcome", "Static1=Welcome to Acme Tool.",
                                     "[EXIT_SETUP_DIALOG]", "Dialog_Title=Exit", "Exit=E&xit Setup"}));

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = timeToFirstPage(folder);
        if (ms < 0) {
            std::printf("run %d: no page\n", i + 1);
            return 1;
        }
        std::printf("run %d: %.1f ms\n", i + 1, ms);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times[times.size() / 2]
                                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("process start to first page visible, splash off: median %.1f ms of %d runs (min %.1f, max %.1f)\n",
                median, runs, times.front(), times.back());
    return 0;
}
