/*
 * Holds the one dialog procedure behind every installer dialog. runDialog passes a PageFactory as
 * the creation parameter. WM_INITDIALOG turns it into a DialogObject kept in the window's user
 * data, and later messages are routed to that object until WM_DESTROY deletes it. Any exception is
 * caught by keepingFailure, which ends the dialog with -1 and keeps the failure in this thread's
 * slot. runDialog rethrows it once DialogBoxParamW returns.
 */
#include "installer/ui/framework/DialogRunner.h"

#include "installer/ui/framework/FailureGuard.h"

#include <memory>

namespace setup {
namespace {

// The result a dialog is ended with when a failure was caught inside it.
constexpr INT_PTR failedDialog = -1;

DialogObject* objectOf(HWND dialog) {
    return reinterpret_cast<DialogObject*>(::GetWindowLongPtrW(dialog, GWLP_USERDATA));
}

INT_PTR route(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogObject* object = objectOf(dialog);
    // Messages from WM_USER on are offered to onCommand first. When declined, they fall through to
    // the switch and reach its default. Before WM_INITDIALOG, objectOf gives null, so they skip
    // this step.
    if (message >= WM_USER && object && object->onCommand(dialog, LOWORD(wParam), HIWORD(wParam))) return TRUE;

    switch (message) {
    case WM_INITDIALOG: {
        auto* factory = reinterpret_cast<PageFactory*>(lParam);
        std::unique_ptr<DialogObject> created = factory->create(dialog);
        ::SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created.get()));
        // The user data is set before onInit runs, so if onInit throws, the window already owns
        // the object and WM_DESTROY still deletes it. If create throws, nothing has been stored.
        return created.release()->onInit(dialog) ? TRUE : FALSE;
    }
    case WM_COMMAND:
        return object && object->onCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY:
        return object && object->onNotify(dialog, wParam, lParam) ? TRUE : FALSE;
    case WM_TIMER:
        if (object) object->onTimer(dialog, wParam);
        // WM_TIMER always reports handled, whether or not an object exists.
        return TRUE;
    case WM_DRAWITEM:
        // Owner-drawn messages are forwarded to the control named by CtlID, and its answer is
        // returned as the dialog's.
        return ::SendDlgItemMessageW(dialog, static_cast<int>(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->CtlID),
                                     message, wParam, lParam);
    case WM_MEASUREITEM:
        return ::SendDlgItemMessageW(dialog, static_cast<int>(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID),
                                     message, wParam, lParam);
    case WM_CTLCOLORSTATIC: {
        // A static control with an object of its own answers for itself.
        const auto control = reinterpret_cast<HWND>(lParam);
        // Non-zero user data marks a control that has an object of its own; its reply, such as a
        // brush, becomes the dialog's answer.
        if (::GetWindowLongPtrW(control, GWLP_USERDATA) != 0)
            return static_cast<INT_PTR>(::SendMessageW(control, message, wParam, lParam));
        return FALSE;
    }
    case WM_DESTROY: {
        // The object goes even when its onDestroy fails.
        std::unique_ptr<DialogObject> owned(object);
        ::SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
        // The user data is cleared before onDestroy, so any message sent during it finds no
        // object.
        if (owned) owned->onDestroy(dialog);
        return FALSE;
    }
    default:
        return FALSE;
    }
}

}  // namespace

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // After a failure the message reports handled (TRUE), and the dialog is ended with -1.
    return keepingFailure([&] { return route(dialog, message, wParam, lParam); }, static_cast<INT_PTR>(TRUE),
                          [dialog] { ::EndDialog(dialog, failedDialog); });
}

INT_PTR runDialog(int templateId, HWND owner, PageFactory& factory) {
    const INT_PTR result = ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), owner,
                                             dialogProcedure, reinterpret_cast<LPARAM>(&factory));
    // A caught failure is rethrown before the result is returned, so its -1 never reaches the
    // caller. A -1 from a dialog that could not be created is returned as it is.
    rethrowPendingFailure();
    return result;
}

}  // namespace setup
