// Stands in for the embedded control's in-place active object in tests: a
// window inside the given parent, with one inside it that takes the focus
// (as a page's window does inside the control's), and a record of the key
// presses offered to TranslateAccelerator ("Tab Delete Ctrl+C"), kept as the
// outer window's text so that another process can read it. It takes (S_OK)
// the keys it is told to take and leaves the others.
#pragma once

#include <windows.h>
#include <oleidl.h>

#include <string>
#include <vector>

namespace browser::testing {

class StandInActiveObject final : public IOleInPlaceActiveObject {
public:
    // One reference, the caller's. id: the outer window's control id.
    StandInActiveObject(HWND parent, const RECT& bounds, std::vector<WPARAM> takenKeys, int id = 0);

    HWND window() const { return outer_; }
    HWND inner() const { return inner_; }
    std::wstring record() const { return record_; }
    LONG references() const { return refs_; }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    // IOleWindow
    STDMETHODIMP GetWindow(HWND* out) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(LPMSG msg) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

private:
    ~StandInActiveObject();

    LONG refs_ = 1;
    HWND outer_ = nullptr;
    HWND inner_ = nullptr;
    std::vector<WPARAM> taken_;
    std::wstring record_;
};

// The name a key press gets in the record: "Tab", "Delete", "Ctrl+C"...;
// empty for the modifier keys themselves.
std::wstring keyName(WPARAM key, bool control);

}  // namespace browser::testing
