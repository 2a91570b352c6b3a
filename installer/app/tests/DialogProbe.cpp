// Runs one of Setup's dialogs outside the wizard, with the store loaded
// from the folder beside it, and exits with the dialog's result:
//   setup_dialog_probe in-use PATH         the file-in-use question for PATH
//   setup_dialog_probe reinstall           the reinstall question
//   setup_dialog_probe page SLOT REPORT    a wizard step's page (the
//       Process step's template only); once it has opened, REPORT lists the character set of the
//       dialog's font and of every control's font ("id=charset" lines)
// A failure exits with -1 after the top-level handler's box.
#include "common/win32/WideText.h"
#include "installer/core/WinSetupSettings.h"
#include "installer/ui/dialogs/InUseDialog.h"
#include "installer/ui/dialogs/ReinstallDialog.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/FailureGuard.h"
#include "installer/core/PageTexts.h"
#include "installer/ui/dialogs/ExitSetupDialog.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardSteps.h"
#include "installer/ui/framework/WizardPage.h"
#include "installer/ui/pages/PageCatalogue.h"

#include <windows.h>
#include <commctrl.h>

#include <cwchar>
#include <string>

namespace {

int charSetOf(HWND window) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (!font || !::GetObjectW(font, sizeof description, &description)) return -1;
    return description.lfCharSet;
}

// The real page of a step, which reports its fonts once it has opened. The
// Process step shows its template only: its own page would install.
class FontReportingPage final : public setup::DialogObject {
public:
    FontReportingPage(std::unique_ptr<setup::DialogObject> page, std::wstring report)
        : page_(std::move(page)), report_(std::move(report)) {}

    bool onInit(HWND dialog) override {
        const bool result = page_->onInit(dialog);
        std::string lines = "dialog=" + std::to_string(charSetOf(dialog)) + "\r\n";
        for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            lines += std::to_string(::GetDlgCtrlID(child)) + "=" + std::to_string(charSetOf(child)) + "\r\n";
        HANDLE file = ::CreateFileW(report_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            ::WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
            ::CloseHandle(file);
        }
        return result;
    }
    bool onCommand(HWND dialog, int id, int notification) override { return page_->onCommand(dialog, id, notification); }
    bool onNotify(HWND dialog, WPARAM wParam, LPARAM lParam) override { return page_->onNotify(dialog, wParam, lParam); }
    void onDestroy(HWND dialog) override { page_->onDestroy(dialog); }
    void onTimer(HWND dialog, UINT_PTR timerId) override { page_->onTimer(dialog, timerId); }

private:
    std::unique_ptr<setup::DialogObject> page_;
    std::wstring report_;
};

// The Process template with its texts, left with Cancel through the Exit
// Setup confirmation.
class ProcessTemplate final : public setup::WizardPage {
public:
    using WizardPage::WizardPage;
    bool onInit(HWND dialog) override {
        applyFonts();
        setTitleFrom("ProcessTitle");
        setItemTextFrom(IDCANCEL, "ProcessCancel");
        setup::centreOnScreen(dialog);
        return true;
    }
    bool onCommand(HWND dialog, int id, int) override {
        return id == IDCANCEL && setup::confirmExit(dialog, settings()) && endWith(setup::SM_QUIT);
    }
};

class FontReportingFactory final : public setup::PageFactory {
public:
    FontReportingFactory(int slot, setup::SetupSettings& settings, std::wstring report)
        : slot_(slot), settings_(settings), report_(std::move(report)) {}
    std::unique_ptr<setup::DialogObject> create(HWND dialog) override {
        std::unique_ptr<setup::DialogObject> page;
        if (slot_ == setup::processPage)
            page = std::make_unique<ProcessTemplate>(dialog, settings_);
        else
            page = setup::pageFactoryFor(slot_, settings_)->create(dialog);
        return std::make_unique<FontReportingPage>(std::move(page), report_);
    }

private:
    int slot_;
    setup::SetupSettings& settings_;
    std::wstring report_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The controls of the templates, as Setup's start makes them available.
    ::InitCommonControls();
    ::LoadLibraryW(L"RICHED32.DLL");
    try {
        setup::WinSetupSettings store;
        setup::SetupSettings& settings = store.settings();
        if (__argc >= 3 && std::wcscmp(__wargv[1], L"in-use") == 0) {
            settings.set("InUseFilePathname", win32::fromWide(__wargv[2], CP_ACP));
            return static_cast<int>(setup::askFileInUse(settings));
        }
        if (__argc >= 2 && std::wcscmp(__wargv[1], L"reinstall") == 0)
            return static_cast<int>(setup::askReinstall(settings));
        if (__argc >= 4 && std::wcscmp(__wargv[1], L"page") == 0) {
            const int slot = std::wcstol(__wargv[2], nullptr, 10);
            const setup::WizardStep* step = setup::stepOfSlot(slot);
            if (!step || step->templateId == 0) return 2;
            FontReportingFactory factory(slot, settings, __wargv[3]);
            return static_cast<int>(setup::runDialog(step->templateId, nullptr, factory));
        }
        return 2;
    } catch (...) {
        setup::showFailureBox(std::current_exception());
        return -1;
    }
}
