// A minimal OLE container for the WebBrowser control: client site, in-place
// site and frame (the parent window is both), and a DWebBrowserEvents2 sink.
#include "client/browser/ActiveObjectKeys.h"
#include "client/browser/AddressScheme.h"
#include "client/browser/Browser.h"
#include "client/browser/ContainerSite.h"

#include "common/win32/ComPtr.h"
#include "common/win32/WideText.h"

#include <exdisp.h>
#include <exdispid.h>
#include <ocidl.h>
#include <oleidl.h>

namespace browser {

namespace {

using win32::ComPtr;

// One COM object holding every interface the control asks its container for.
class Site final : public IOleClientSite, public IOleInPlaceSite, public IOleInPlaceFrame, public IDispatch {
public:
    // Starts with one reference of its own (refs_ is 1), which WebBrowserControl takes over
    // through ComPtr::attach without adding another.
    Site(HWND parent, const RECT& bounds, BrowserEvents& events) : parent_(parent), bounds_(bounds), events_(events) {}

    // Only the stored rectangle changes here; the control itself is moved by SetObjectRects in
    // WebBrowserControl::setBounds, and later GetWindowContext calls report these bounds.
    void setBounds(const RECT& bounds) { bounds_ = bounds; }
    const RECT& bounds() const { return bounds_; }
    const ActiveObjectKeys& activeObject() const { return activeObject_; }
    // No more events; the active object is let go, which also ends the
    // reference cycle between it and this site.
    void detach() {
        // Set before the active object is let go, so a SetActiveObject arriving afterwards keeps
        // nothing and Invoke stops forwarding events.
        detached_ = true;
        activeObject_.set(nullptr);
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        // The out pointer is cleared first, so a refused interface leaves it null.
        if (!out) return E_POINTER;
        *out = nullptr;
        // Every branch hands out this same object; IOleWindow maps to the in-place site and
        // IOleInPlaceUIWindow to the frame, and both use the one GetWindow below.
        if (iid == IID_IUnknown || iid == IID_IOleClientSite)
            *out = static_cast<IOleClientSite*>(this);
        else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceSite)
            *out = static_cast<IOleInPlaceSite*>(this);
        else if (iid == IID_IOleInPlaceUIWindow || iid == IID_IOleInPlaceFrame)
            *out = static_cast<IOleInPlaceFrame*>(this);
        else if (iid == IID_IDispatch || iid == DIID_DWebBrowserEvents2)
            *out = static_cast<IDispatch*>(this);
        else
            return E_NOINTERFACE;
        // One reference per pointer handed out, whichever base it came through, since all four
        // interfaces share refs_.
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&refs_)); }
    STDMETHODIMP_(ULONG) Release() override {
        LONG n = ::InterlockedDecrement(&refs_);
        // The last Release deletes the site; it returns the local count, never a member, because
        // the object is gone by then.
        if (n == 0) delete this;
        return static_cast<ULONG>(n);
    }

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** out) override {
        if (out) *out = nullptr;
        return E_NOTIMPL;
    }
    // No container is offered; the pointer is cleared so the caller holds nothing to release.
    STDMETHODIMP GetContainer(IOleContainer** out) override {
        if (out) *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleWindow (shared by the in-place site and the frame)
    STDMETHODIMP GetWindow(HWND* out) override {
        // The parent window answers for both the in-place site and the frame.
        if (!out) return E_POINTER;
        *out = parent_;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    // The frame comes back AddRef'd because the caller owns that pointer. The document window is
    // null, so the frame also serves as the UI window. Position and clip are both the stored
    // bounds, and no accelerator table is given; keys reach the control through
    // translateAccelerator instead.
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
        if (!frame || !document || !position || !clip || !info) return E_POINTER;
        *frame = static_cast<IOleInPlaceFrame*>(this);
        AddRef();
        *document = nullptr;
        *position = bounds_;
        *clip = bounds_;
        info->fMDIApp = FALSE;
        info->hwndFrame = parent_;
        info->haccel = nullptr;
        info->cAccelEntries = 0;
        return S_OK;
    }
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleInPlaceUIWindow / IOleInPlaceFrame: no tool space, no menus merged.
    STDMETHODIMP GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
    // Refusing border space keeps the control from placing tool space around itself in the parent
    // window.
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    // The control's keys go to this object first (see translateAccelerator).
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
        // After detach any object offered is refused, so no new reference, and no new cycle, forms
        // during teardown; a null object lets the previous one go.
        activeObject_.set(detached_ ? nullptr : object);
        return S_OK;
    }
    STDMETHODIMP InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    // S_FALSE: the frame has no accelerators of its own to translate for the control.
    STDMETHODIMP TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

    // IDispatch: the DWebBrowserEvents2 sink.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (count) *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** out) override {
        if (out) *out = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Every other dispid is acknowledged and ignored. The arguments are never read or written, so
    // a by-reference Cancel comes back exactly as it went in.
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        // WindowClosing(IsChildWindow, Cancel): the warning only; Cancel stays
        // as the control set it.
        if (id == DISPID_WINDOWCLOSING && !detached_) {
            // Exceptions must not cross the COM boundary back into the control, so any thrown by
            // the handler is swallowed.
            try {
                events_.onWindowClosing();
            } catch (...) {
            }
        }
        return S_OK;
    }

private:
    // Private, so the site ends only through Release.
    ~Site() = default;

    LONG refs_ = 1;
    HWND parent_;
    RECT bounds_;
    BrowserEvents& events_;
    // Holds a reference to the control's active object while the control holds this site; detach
    // breaks that cycle.
    ActiveObjectKeys activeObject_;
    bool detached_ = false;
};

// Owns the control and its site. start must succeed before the other calls do anything; the
// destructor undoes it: site detached, events unadvised, control closed, client site cleared.
class WebBrowserControl final : public Browser {
public:
    WebBrowserControl(HWND parent, const RECT& bounds, BrowserEvents& events)
        : site_(ComPtr<Site>::attach(new Site(parent, bounds, events))) {}

    bool start(HWND parent) {
        if (FAILED(::CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                                      object_.putVoid())))
            return false;
        // The client site is set before in-place activation, which calls back into this site for
        // its window and rectangles.
        if (FAILED(object_->SetClientSite(site_.get()))) return false;
        RECT r = site_->bounds();
        // On any failure here start returns false, and the destructor still closes whatever object
        // was created.
        if (FAILED(object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_.get(), 0, parent, &r))) return false;
        web_ = object_.query<IWebBrowser2>(IID_IWebBrowser2);
        if (!web_) return false;
        // Events are optional: without a connection point, or when Advise fails, start still
        // succeeds, and point_ is cleared so the destructor never unadvises a cookie it never got.
        auto container = object_.query<IConnectionPointContainer>(IID_IConnectionPointContainer);
        if (container && SUCCEEDED(container->FindConnectionPoint(DIID_DWebBrowserEvents2, point_.put())))
            if (FAILED(point_->Advise(static_cast<IDispatch*>(site_.get()), &cookie_))) point_.reset();
        return true;
    }

    ~WebBrowserControl() override {
        // Detached first, so no event reaches BrowserEvents during teardown and the active
        // object's reference goes while the control is still alive.
        site_->detach();
        if (point_) point_->Unadvise(cookie_);
        point_.reset();
        web_.reset();
        if (object_) {
            // Closed before its client site is cleared, so it deactivates while it can still reach
            // the site.
            object_->Close(OLECLOSE_NOSAVE);
            object_->SetClientSite(nullptr);
        }
    }

    void navigate(std::string_view address) override {
        if (!web_) return;
        // The address is completed by withDefaultScheme, then widened from UTF-8; the BSTR takes
        // the wide string's length explicitly.
        std::wstring url = win32::toWide(withDefaultScheme(address));
        BSTR text = ::SysAllocStringLen(url.data(), static_cast<UINT>(url.size()));
        // An allocation failure drops the navigation silently.
        if (!text) return;
        // No flags, no target frame, no post data, no extra headers.
        VARIANT flags, frame, postData, headers;
        ::VariantInit(&flags);
        ::VariantInit(&frame);
        ::VariantInit(&postData);
        ::VariantInit(&headers);
        // The four VT_EMPTY variants stand for the omitted optional arguments.
        web_->Navigate(text, &flags, &frame, &postData, &headers);  // failures are ignored
        ::SysFreeString(text);
    }

    void setBounds(const RECT& bounds) override {
        site_->setBounds(bounds);
        // Position and clip get the same rectangle, as in GetWindowContext; without
        // IOleInPlaceObject only the stored bounds change.
        if (auto inPlace = object_.query<IOleInPlaceObject>(IID_IOleInPlaceObject))
            inPlace->SetObjectRects(&bounds, &bounds);
    }

    HWND window() const override {
        HWND window = nullptr;
        // Asked of the control on each call; null when it has no in-place object or GetWindow
        // fails.
        if (auto inPlace = object_.query<IOleInPlaceObject>(IID_IOleInPlaceObject))
            if (FAILED(inPlace->GetWindow(&window))) window = nullptr;
        return window;
    }

    bool translateAccelerator(MSG& msg) override {
        // With no active object nothing is offered; a null window() lets ActiveObjectKeys fall
        // back to the object's own window.
        return site_->activeObject().active() && site_->activeObject().translate(msg, window());
    }

    // Cast through IOleClientSite to match the pointer QueryInterface returns for IID_IUnknown.
    IUnknown* site() const { return static_cast<IOleClientSite*>(site_.get()); }

    bool deliverWindowClosing(bool cancelled) override {
        // Arguments in reverse order, as the control passes them: Cancel by
        // reference, then IsChildWindow.
        VARIANT_BOOL cancel = cancelled ? VARIANT_TRUE : VARIANT_FALSE;
        // DISPPARAMS lists arguments last first: args[0] is Cancel, args[1] is IsChildWindow.
        VARIANTARG args[2];
        ::VariantInit(&args[0]);
        ::VariantInit(&args[1]);
        args[0].vt = VT_BYREF | VT_BOOL;
        args[0].pboolVal = &cancel;
        args[1].vt = VT_BOOL;
        args[1].boolVal = VARIANT_FALSE;
        // Two positional arguments, no named ones.
        DISPPARAMS params{args, nullptr, 2, 0};
        static_cast<IDispatch*>(site_.get())
            ->Invoke(DISPID_WINDOWCLOSING, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
                     nullptr, nullptr);
        // Invoke leaves Cancel untouched, so deliverWindowClosing(true) returns true and
        // deliverWindowClosing(false) returns false.
        return cancel != VARIANT_FALSE;
    }

private:
    ComPtr<Site> site_;
    ComPtr<IOleObject> object_;
    ComPtr<IWebBrowser2> web_;
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace

IUnknown* containerSite(Browser& browser) {
    // Only browsers made by createWebBrowser pass this cast; any other Browser yields nullptr.
    auto* control = dynamic_cast<WebBrowserControl*>(&browser);
    return control ? control->site() : nullptr;
}

std::unique_ptr<Browser> createWebBrowser(HWND parent, const RECT& bounds, BrowserEvents& events) {
    auto control = std::make_unique<WebBrowserControl>(parent, bounds, events);
    // A failed start destroys the half-built control here, running its destructor over whatever
    // start managed to set up.
    if (!control->start(parent)) return nullptr;
    return control;
}

}  // namespace browser
