#include "installer/app/SetupProgram.h"

#include "common/win32/ComPtr.h"
#include "common/win32/EventTrace.h"
#include "common/win32/Handles.h"
#include "common/win32/WideText.h"
#include "installer/app/ReinstallTest.h"
#include "installer/app/SetupRun.h"
#include "installer/core/WinSetupSettings.h"
#include "installer/core/startup/CommandLine.h"
#include "installer/core/startup/RaiseWinException.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/FailureGuard.h"
#include "installer/ui/windows/SetupWindow.h"

#include <commctrl.h>

#include <new>
#include <string>
#include <vector>

namespace setup {
namespace {

// What a failed allocation throws: a std::bad_alloc, as operator new must,
// that is also the WinException "Out of memory".
class OutOfMemory final : public std::bad_alloc, public WinException {
public:
    OutOfMemory() : WinException("Out of memory", ::GetLastError()) {}
};

void outOfMemory() { throw OutOfMemory(); }

WindowsVersion readWindowsVersion(bool& windows95) {
    OSVERSIONINFOEXA info{};
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA);
    if (!::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info))) {
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (!::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&info)))
            raiseWinException("Couldn't check Windows version");
    }
    windows95 = info.dwPlatformId == 1 && info.dwMajorVersion == 4 && info.dwMinorVersion == 0;
    return {info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion};
}

void initCommonControls(bool windows95) {
    if (windows95) {
        ::InitCommonControls();
        return;
    }
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES;
    ::InitCommonControlsEx(&controls);
}

// Arguments in the ANSI code page, as the store keeps its texts.
std::vector<std::string> argumentsAfterProgram(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(win32::fromWide(argv[i], CP_ACP));
    return arguments;
}

void registerMainWindowClass(HINSTANCE instance) {
    // Shared: the system owns the icons, which live as long as the class.
    const auto icon = [instance](int metricX, int metricY) {
        return static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(IDI_SETUP), IMAGE_ICON,
                                               ::GetSystemMetrics(metricX), ::GetSystemMetrics(metricY), LR_SHARED));
    };
    if (!registerWindowClass(setupWindowClassName, icon(SM_CXICON, SM_CYICON), icon(SM_CXSMICON, SM_CYSMICON)))
        raiseWinException("RegisterClassEx");
}

// Get, translate, dispatch until the quit message: its code, or -1 when
// getting a message failed.
int runMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got == -1) return -1;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

// Steps 3 to 14 of the start, with the store loaded.
int runWithSettings(HINSTANCE instance, SetupSettings& settings, int argc, wchar_t** argv) {
    // COM for the run: anything but S_OK is a failure (an S_FALSE, COM
    // already there, is still undone when the apartment goes).
    win32::traceMark("script and language read");
    const win32::ComApartment com;
    if (com.result() != S_OK) raiseWinException("Couldn't initialize COM");
    win32::traceMark("COM initialised");
    bool windows95 = false;
    const WindowsVersion version = readWindowsVersion(windows95);
    initCommonControls(windows95);
    // The agreement and readme pages' text boxes; without it they stay empty.
    // A quiet setup shows neither page (only the progress dialog), so it does
    // not carry the library and the text engine it pulls in.
    win32::UniqueModule richEdit(settings.isQuiet() ? nullptr : ::LoadLibraryW(L"RICHED32.DLL"));
    win32::traceMark("common controls initialised");

    settings.set("SourceDir", settings.get("SetupDir"));
    const CommandLineOptions options = readCommandLine(argumentsAfterProgram(argc, argv));
    if (options.imitation) settings.set("Imitation", "Y");
    if (options.sourceDir) settings.set("SourceDir", *options.sourceDir);

    registerMainWindowClass(instance);
    SetupRun run(settings, version);
    SetupWindow window(settings, run);

    if (!settings.isQuiet() && settings.getBool("EnableUninstaller") &&
        runReinstallTest(settings) == ReinstallOutcome::stop)
        return 0;
    if (!runBeforeInstall(settings)) return 1;

    const std::string title = settings.get("SWWindowTitle");
    // The window's steps need it before its creation posts or sends anything.
    HWND created = window.create(0, setupWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr);
    if (!created) raiseWinException("Can't create application window");
    run.attach(created);
    win32::traceMark("main window made");

    const int code = runMessageLoop();
    win32::traceMark("message loop ended");
    rethrowPendingFailure();
    return code;
}

}  // namespace

int runSetup(HINSTANCE instance, int argc, wchar_t** argv) {
    win32::traceMark("entry");
    std::set_new_handler(outOfMemory);
    std::unique_ptr<WinSetupSettings> store;
    std::exception_ptr failure;
    try {
        store = std::make_unique<WinSetupSettings>();
        const int code = runWithSettings(instance, store->settings(), argc, argv);
        // The end of the run: the log written, then stored complemented.
        // Called here so that a log that cannot be written is reported.
        store->settings().endRun();
        win32::traceMark("log stored");
        win32::writeTrace();
        return code;
    } catch (...) {
        failure = std::current_exception();
    }
    // A store that was fully made ends its run as at a normal end; the first
    // failure is the one reported.
    if (store) {
        try {
            store->settings().endRun();
        } catch (...) {
        }
    }
    showFailureBox(failure);
    win32::writeTrace();
    return -1;
}

}  // namespace setup
