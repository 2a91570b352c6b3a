// Stand-ins for the shell's link classes, registered for this process only
// (CoRegisterClassObject), so a test can make the shell-link or
// internet-shortcut object fail the way the system could: no object at all,
// or a link without IPersistFile, or a locator that refuses its URL.
#pragma once

#include <objbase.h>
#include <intshcut.h>
#include <shlobj.h>

#include <type_traits>

namespace setup::testing {

// IUnknown of a stand-in that offers one interface and lives on the heap.
template <typename Interface>
class OneInterface : public Interface {
public:
    explicit OneInterface(REFIID iid) : iid_(iid) {}
    virtual ~OneInterface() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == iid_) {
            *out = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    const IID iid_;
    ULONG references_ = 1;
};

// A shell link that accepts every setting and offers nothing else.
class BareShellLink final : public OneInterface<IShellLinkA> {
public:
    BareShellLink() : OneInterface(IID_IShellLinkA) {}
    HRESULT STDMETHODCALLTYPE GetPath(LPSTR, int, WIN32_FIND_DATAA*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDList(PIDLIST_ABSOLUTE*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIDList(PCIDLIST_ABSOLUTE) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetDescription(LPSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDescription(LPCSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWorkingDirectory(LPSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetWorkingDirectory(LPCSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetArguments(LPSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetArguments(LPCSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetHotkey(WORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHotkey(WORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetShowCmd(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetShowCmd(int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetIconLocation(LPSTR, int, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIconLocation(LPCSTR, int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetRelativePath(LPCSTR, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Resolve(HWND, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetPath(LPCSTR) override { return S_OK; }
};

// An internet shortcut that refuses every URL.
class RefusingLocator final : public OneInterface<IUniformResourceLocatorA> {
public:
    RefusingLocator() : OneInterface(IID_IUniformResourceLocatorA) {}
    HRESULT STDMETHODCALLTYPE SetURL(PCSTR, DWORD) override { return URL_E_INVALID_SYNTAX; }
    HRESULT STDMETHODCALLTYPE GetURL(PSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InvokeCommand(PURLINVOKECOMMANDINFOA) override { return E_NOTIMPL; }
};

// A class factory making Object, or making nothing when Object is void.
template <typename Object>
class StandInFactory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Lives as long as its registration, on the test's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        if constexpr (std::is_void_v<Object>) {
            return E_OUTOFMEMORY;
        } else {
            auto* object = new Object;
            const HRESULT result = object->QueryInterface(iid, out);
            object->Release();
            return result;
        }
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// The stand-in answers for the class while this lives.
class ClassStandIn {
public:
    ClassStandIn(REFCLSID id, IClassFactory& factory) {
        ::CoRegisterClassObject(id, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    }
    ClassStandIn(const ClassStandIn&) = delete;
    ClassStandIn& operator=(const ClassStandIn&) = delete;
    ~ClassStandIn() {
        if (cookie_) ::CoRevokeClassObject(cookie_);
    }
    bool registered() const { return cookie_ != 0; }

private:
    DWORD cookie_ = 0;
};

}  // namespace setup::testing
