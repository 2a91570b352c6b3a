/*
 * Routes the hooked window's messages to the chrome. Each case hands the message to INCAreaMod.
 * When the chrome takes it, the chrome's answer is returned; when it declines, the message goes on
 * to the original procedure through callDefault. Client-area mouse positions are turned into
 * screen points first, because the interface works in screen coordinates throughout.
 */
#include "client/ui/NCCalcSize.h"

#include <windowsx.h>

namespace ui {

namespace {

// Non-client messages already carry screen coordinates. The signed macros keep negative values,
// which occur on monitors left of or above the primary one.
POINT screenPoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Client mouse messages carry client coordinates. Converting them here means the chrome compares
// every point in screen terms.
POINT clientToScreen(HWND window, LPARAM lParam) {
    POINT p = screenPoint(lParam);
    ::ClientToScreen(window, &p);
    return p;
}

}  // namespace

LRESULT cNCCalcSize::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCALCSIZE: {
        // When wParam is nonzero, lParam points to NCCALCSIZE_PARAMS, whose first rectangle holds
        // the proposed window rectangle; otherwise it points to a single RECT. Returning 0 makes
        // the rectangle the chrome wrote the client area.
        RECT& area = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
        chrome_.nonClientSize(area);
        return 0;
    }
    case WM_NCPAINT:
        chrome_.paintNonClient();
        return 0;
    case WM_NCACTIVATE:
        // The system's own handling would draw its caption over ours.
        chrome_.activationChanged(wParam != FALSE);
        return TRUE;
    case WM_NCHITTEST:
        // The system's own answer is worked out first, so the chrome can fall back on it.
        return chrome_.hitTest(screenPoint(lParam), callDefault(message, wParam, lParam));
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (chrome_.nonClientButtonDown(static_cast<LRESULT>(wParam), screenPoint(lParam),
                                        message == WM_NCLBUTTONDBLCLK))
            return 0;
        break;
    case WM_MOUSEMOVE:
        if (chrome_.mouseMove(clientToScreen(window, lParam), (wParam & MK_LBUTTON) != 0)) return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (chrome_.buttonDown(clientToScreen(window, lParam))) return 0;
        break;
    case WM_LBUTTONUP:
        if (chrome_.buttonUp(clientToScreen(window, lParam))) return 0;
        break;
    case WM_CAPTURECHANGED:
        chrome_.captureLost();
        break;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam, so they are masked off before the compare.
        // lParam carries the character pressed with Alt.
        if ((wParam & 0xFFF0) == SC_KEYMENU && chrome_.keyMenu(static_cast<wchar_t>(lParam))) return 0;
        break;
    case WM_MEASUREITEM:
        // A wParam of zero means the item belongs to a menu, not to a control.
        if (!wParam && chrome_.measureMenuItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_DRAWITEM:
        if (!wParam && chrome_.drawMenuItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) return TRUE;
        break;
    case WM_INITMENUPOPUP:
        // A nonzero high word marks the window menu; only the other popups are prepared by the
        // chrome.
        if (!HIWORD(lParam)) chrome_.menuPopup(reinterpret_cast<HMENU>(wParam));
        break;
    case WM_SIZE:
    case WM_SETTEXT:
    case WM_SETICON:
    case WM_STYLECHANGED:
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP: {
        // The system may draw parts of its own caption here; ours goes over it.
        LRESULT result = callDefault(message, wParam, lParam);
        chrome_.paintNonClient();
        return result;
    }
    default:
        break;
    }
    return callDefault(message, wParam, lParam);
}

}  // namespace ui
