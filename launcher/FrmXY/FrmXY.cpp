#include "launcher/FrmXY/FrmXY.h"

#include "common/win32/WideText.h"
#include "launcher/FrmInstall/FrmInstall.h"
#include "launcher/FrmXY/Banner.h"
#include "launcher/agreement/AgreementText.h"
#include "launcher/app/AutorunIds.h"
#include "launcher/app/ChineseFonts.h"
#include "launcher/app/Display.h"
#include "launcher/app/InstallerStart.h"
#include "launcher/app/MessageBoxes.h"
#include "launcher/app/Resources.h"
#include "launcher/fonts/FontChoice.h"
#include "launcher/layout/FormLayouts.h"

namespace launcher {

// The text of label3, drawn on the banner.
const wchar_t kVendorHost[] = L"www.norvane.cn";
// Shown modally by next() before the installer starts. The GUI test looks for the same text in the
// message box.
const wchar_t kInternetWarning[] = L"请你在安装本系统后,确认能正常的访问Internet再运行本系统。";

namespace {
// Fixed single border, caption with the close box only, a taskbar button.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_APPWINDOW;
// The colour of the two lines drawn by paint().
constexpr COLORREF kLineColour = RGB(192, 192, 192);

// The edit class's own procedure, under the agreement box's.
WNDPROC editProcedure = nullptr;

// A multi-line box asks the dialog manager for every key, Tab included, and
// outside a dialog its own Tab handling moves nothing: the focus would stay
// in it. The agreement is read, not typed into, so Tab and Shift+Tab are left
// to the tab order; and entering the box does not select the whole text.
LRESULT CALLBACK agreementBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // Until a box has been subclassed, editProcedure is null and messages fall back to
    // DefWindowProcW.
    if (!editProcedure) return ::DefWindowProcW(box, message, wParam, lParam);
    LRESULT result = ::CallWindowProcW(editProcedure, box, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        result &= ~DLGC_HASSETSEL;
        // For WM_GETDLGCODE, lParam is the key message being checked, or null. Only a Tab key-down
        // has its "want" flags cleared.
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB)
            result &= ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    }
    return result;
}
}  // namespace

// Returns false when the window cannot be made; by Window::create's contract the object has then
// already been deleted. Otherwise the object is deleted with its window, so it is never deleted
// here.
bool FrmXY::open(Application& app) {
    // registerClass does nothing after the first call, so reopening this window through 上一步 and
    // the install window registers nothing again.
    Window::registerClass(app.instance(), AUTORUN_FRMXY_CLASS, ::LoadIconW(app.instance(), MAKEINTRESOURCEW(IDI_AUTORUN)),
                          reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    FrmXYLayout layout;
    // The window's outer bounds for a client area of the layout's size under kStyle and kExStyle;
    // the GUI test checks that the size is exact and that the window is centred within one pixel.
    RECT bounds = Display().centredWindow(layout.clientWidth, layout.clientHeight, kStyle, kExStyle);
    auto* form = new FrmXY(app);
    HWND window = form->create(app.instance(), AUTORUN_FRMXY_CLASS, L"安装", kStyle, kExStyle, bounds, nullptr);
    if (!window) return false;
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);
    ::SetForegroundWindow(window);
    ::SetFocus(::GetDlgItem(window, IDC_FRMXY_TEXT1));
    return true;
}

// Creates a visible child under parent, or under this window when parent is null. The id is passed
// in the menu slot, where a child takes its control id. WM_SETFONT uses FALSE because the new
// control has not been painted yet.
HWND FrmXY::addControl(const wchar_t* className, const wchar_t* text, DWORD style, const RECT& bounds, int id,
                       HFONT font, HWND parent, DWORD exStyle) {
    HWND control = ::CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, bounds.left, bounds.top,
                                     bounds.right - bounds.left, bounds.bottom - bounds.top, parent ? parent : hwnd(),
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), app_.instance(), nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// Runs at WM_CREATE, so hwnd() is already set. The three fonts come from the chosen Chinese faces
// at fixed point sizes, scaled by the display's vertical DPI.
void FrmXY::createControls() {
    Display display;
    FrmXYLayout layout;
    std::wstring textFace = chooseChineseFace(textFacePreferences());
    std::wstring labelFace = chooseChineseFace(clericalFacePreferences());
    controlFont_ = createChineseFont(textFace, kControlPoints, display.dpiY());
    label1Font_ = createChineseFont(labelFace, kLabel1Points, display.dpiY());
    label3Font_ = createChineseFont(labelFace, kLabel3Points, display.dpiY());
    // The owner holds the banner bitmap as a DIB section for the window's lifetime, and the Banner
    // control draws from it.
    banner_.reset(static_cast<HBITMAP>(
        ::LoadImageW(app_.instance(), MAKEINTRESOURCEW(IDB_BANNER), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    linePen_.reset(::CreatePen(PS_SOLID, kLineWidthPixels, kLineColour));

    // Created in tab order: the agreement box first, it takes the focus.
    std::wstring agreement = win32::toWide(agreementForDisplay(resourceBytes(app_.instance(), IDR_AGREEMENT_TEXT)));
    // The resource text goes through agreementForDisplay and is converted to wide text before it
    // fills the read-only multi-line box.
    HWND text1 = addControl(L"EDIT", agreement.c_str(),
                            WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | ES_NOHIDESEL,
                            display.place(layout.text1), IDC_FRMXY_TEXT1, controlFont_.get(), nullptr, WS_EX_CLIENTEDGE);
    if (text1) {
        auto previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
            text1, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&agreementBoxProcedure)));
        // The procedure is global and shared by every agreement box. The check keeps it from ever
        // taking agreementBoxProcedure as the edit procedure, which would make the box call itself
        // forever.
        if (previous != &agreementBoxProcedure) editProcedure = previous;
    }

    // Labels 1 and 3 are children of the banner, so their layout rectangles are taken in the
    // banner's client coordinates.
    HWND banner = Banner::create(app_.instance(), hwnd(), IDC_FRMXY_PICTURE1, display.place(layout.picture1),
                                 banner_.get());
    addControl(L"STATIC", L"许可协议", SS_LEFT | SS_NOPREFIX, display.place(layout.label1), IDC_FRMXY_LABEL1,
               label1Font_.get(), banner);
    addControl(L"STATIC", kVendorHost, SS_LEFT | SS_NOPREFIX, display.place(layout.label3), IDC_FRMXY_LABEL3,
               label3Font_.get(), banner);

    addControl(L"STATIC", L"请认真阅读此协议", SS_LEFT | SS_NOPREFIX, display.place(layout.label2), IDC_FRMXY_LABEL2,
               controlFont_.get());
    // WS_GROUP on 我不同意 starts the radio group, and WS_GROUP on 下一步 ends it, so the arrow keys move
    // only between the two options.
    addControl(L"BUTTON", L"我不同意", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, display.place(layout.optionDisagree),
               IDC_FRMXY_OPTION1_0, controlFont_.get());
    addControl(L"BUTTON", L"我同意", BS_AUTORADIOBUTTON, display.place(layout.optionAgree), IDC_FRMXY_OPTION1_1,
               controlFont_.get());
    ::CheckRadioButton(hwnd(), IDC_FRMXY_OPTION1_0, IDC_FRMXY_OPTION1_1, IDC_FRMXY_OPTION1_0);
    HWND nextButton = addControl(L"BUTTON", L"下一步", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON,
                                 display.place(layout.cmdOK), IDC_FRMXY_CMDOK, controlFont_.get());
    ::EnableWindow(nextButton, FALSE);
    addControl(L"BUTTON", L"上一步", WS_TABSTOP | BS_PUSHBUTTON, display.place(layout.cmdPre), IDC_FRMXY_CMDPRE,
               controlFont_.get());
    addControl(L"BUTTON", L"取　消", WS_TABSTOP | BS_PUSHBUTTON, display.place(layout.cmdCancel),
               IDC_FRMXY_CMDCANCEL, controlFont_.get());
}

// The scopes end painting and restore the DC's old pen when they go. The line ends are in twips
// and are converted at the display's current DPI.
void FrmXY::paint() {
    win32::PaintScope paint(hwnd());
    Display display;
    FrmXYLayout layout;
    win32::SelectScope pen(paint.dc(), linePen_.get());
    for (const TwipLine& line : {layout.line1, layout.line2}) {
        ::MoveToEx(paint.dc(), pixelsFromTwips(line.x1, display.dpiX()), pixelsFromTwips(line.y1, display.dpiY()),
                   nullptr);
        ::LineTo(paint.dc(), pixelsFromTwips(line.x2, display.dpiX()), pixelsFromTwips(line.y2, display.dpiY()));
    }
}

void FrmXY::next() {
    // A disabled button cannot be clicked; a click that arrives anyway (a
    // posted message) must not start the installer either.
    if (!::IsWindowEnabled(::GetDlgItem(hwnd(), IDC_FRMXY_CMDOK))) return;
    // The warning is modal, so the installer starts only after the user dismisses it.
    showMessageBox(hwnd(), kInternetWarning, MB_OK | MB_ICONEXCLAMATION);
    std::wstring path = ownInstallerPath();
    InstallerStart start = startInstaller(path, hwnd());
    // A user who declined the consent prompt chose not to install now: the
    // agreement stays, to go on with 下一步 or leave with 取　消.
    if (start.outcome == InstallerStart::Outcome::declined) return;
    // On failure the error is shown and the exit code set to 1, and the window still closes. On a
    // successful start the window closes with the exit code unchanged.
    if (start.outcome == InstallerStart::Outcome::failed) {
        showMessageBox(hwnd(), start.message, MB_OK | MB_ICONERROR);
        app_.setExitCode(1);
    }
    ::PostMessageW(hwnd(), WM_CLOSE, 0, 0);
}

// handle passes only BN_CLICKED ids here; other ids do nothing.
void FrmXY::onCommand(int id) {
    switch (id) {
    case IDC_FRMXY_OPTION1_0:
    case IDC_FRMXY_OPTION1_1:
        ::EnableWindow(::GetDlgItem(hwnd(), IDC_FRMXY_CMDOK), id == IDC_FRMXY_OPTION1_1);
        break;
    case IDC_FRMXY_CMDPRE:
        // The window closes only when the install window opened; otherwise it stays, so the
        // program keeps a window.
        if (FrmInstall::open(app_)) ::PostMessageW(hwnd(), WM_CLOSE, 0, 0);
        break;
    case IDC_FRMXY_CMDCANCEL:
        ::PostMessageW(hwnd(), WM_CLOSE, 0, 0);
        break;
    case IDC_FRMXY_CMDOK:
        next();
        break;
    }
}

LRESULT FrmXY::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        // break, not return, so the default processing still answers WM_NCCREATE and creation goes
        // on. This call pairs with windowClosed at WM_NCDESTROY.
        app_.windowOpened();
        break;
    case WM_CREATE:
        // Answering 0 lets creation finish; a -1 would fail it.
        createControls();
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    case WM_ACTIVATE:
        // As in a dialog: the focus leaves with the window and comes back to
        // the same control.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = ::GetFocus();
            // Only focus held by one of this window's own children is remembered.
            if (focus && ::IsChild(hwnd(), focus)) lastFocus_ = focus;
        } else {
            ::SetFocus(lastFocus_ && ::IsWindow(lastFocus_) ? lastFocus_ : ::GetDlgItem(hwnd(), IDC_FRMXY_TEXT1));
        }
        return 0;
    case WM_CTLCOLORSTATIC:
        // The read-only agreement box keeps the white of an edit box.
        if (reinterpret_cast<HWND>(lParam) == ::GetDlgItem(hwnd(), IDC_FRMXY_TEXT1)) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
            ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
            // A system colour brush is owned by the system and is not freed here.
            return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_WINDOW));
        }
        // Every other static control keeps the default colours.
        break;
    case WM_COMMAND:
        // Only clicks are acted on. Other notifications, such as the edit box's, are still
        // answered with 0.
        if (HIWORD(wParam) == BN_CLICKED) onCommand(LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        ::DestroyWindow(hwnd());
        return 0;
    case WM_NCDESTROY:
        app_.windowClosed();
        break;
    }
    return Window::handle(message, wParam, lParam);
}

}  // namespace launcher
