#include "client/browser/tests/StandInActiveObject.h"

#include <algorithm>

namespace browser::testing {

// Letters and digits are named by their virtual-key code, which equals the upper-case character.
// Any other key gets its decimal code, so F1 (0x70) becomes "VK112", or "Ctrl+VK112" with Control
// down.
std::wstring keyName(WPARAM key, bool control) {
    std::wstring name;
    switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
        // Modifiers return before the Ctrl+ prefix is added, so pressing Control alone leaves the
        // record unchanged.
        return {};
    case VK_TAB: name = L"Tab"; break;
    case VK_DELETE: name = L"Delete"; break;
    case VK_BACK: name = L"Backspace"; break;
    default:
        if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
            name = std::wstring(1, static_cast<wchar_t>(key));
        else
            name = L"VK" + std::to_wstring(key);
    }
    return control ? L"Ctrl+" + name : name;
}

StandInActiveObject::StandInActiveObject(HWND parent, const RECT& bounds, std::vector<WPARAM> takenKeys, int id)
    : taken_(std::move(takenKeys)) {
    outer_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left, bounds.top,
                               bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    inner_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 200, 24,
                               outer_, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// Destroying the outer window also destroys the edit inside it; IsWindow skips the call when the
// parent's destruction has already taken both.
StandInActiveObject::~StandInActiveObject() {
    if (outer_ && ::IsWindow(outer_)) ::DestroyWindow(outer_);
}

STDMETHODIMP StandInActiveObject::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != IID_IOleWindow && iid != IID_IOleInPlaceActiveObject) return E_NOINTERFACE;
    *out = static_cast<IOleInPlaceActiveObject*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) StandInActiveObject::AddRef() { return static_cast<ULONG>(::InterlockedIncrement(&refs_)); }

STDMETHODIMP_(ULONG) StandInActiveObject::Release() {
    LONG n = ::InterlockedDecrement(&refs_);
    // n is returned rather than refs_, because refs_ no longer exists once the object has deleted
    // itself.
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
}

STDMETHODIMP StandInActiveObject::GetWindow(HWND* out) {
    if (!out) return E_POINTER;
    *out = outer_;
    return outer_ ? S_OK : E_FAIL;
}

STDMETHODIMP StandInActiveObject::TranslateAccelerator(LPMSG msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return S_FALSE;
    // A negative GetKeyState means Control is down. The taken check below compares only the key
    // code, so Ctrl+Tab is taken whenever Tab is.
    std::wstring name = keyName(msg->wParam, ::GetKeyState(VK_CONTROL) < 0);
    if (name.empty()) return S_FALSE;
    // Every named key-down is recorded, whether or not it is taken.
    record_ += (record_.empty() ? L"" : L" ") + name;
    if (outer_) ::SetWindowTextW(outer_, record_.c_str());
    return std::find(taken_.begin(), taken_.end(), msg->wParam) != taken_.end() ? S_OK : S_FALSE;
}

}  // namespace browser::testing
