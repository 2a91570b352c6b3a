// Owner of one COM interface reference.
#pragma once

#include <unknwn.h>

#include <utility>

namespace win32 {

// Holds at most one reference: copying calls AddRef, while reset, put and destruction call Release
// on the old pointer, so each copy releases exactly what it added.
template <typename I>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(const ComPtr& other) noexcept : p_(other.p_) {
        if (p_) p_->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    // Takes its argument by value, so a copy has already been AddRef'd (or a move has emptied the
    // source) before the swap, and the old pointer is released when the parameter dies; assigning
    // an object to itself therefore keeps its reference.
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~ComPtr() { reset(); }

    // Takes over a reference the caller already owns.
    static ComPtr attach(I* p) noexcept {
        ComPtr r;
        r.p_ = p;
        return r;
    }

    I* get() const noexcept { return p_; }
    I* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept {
        if (I* old = std::exchange(p_, nullptr)) old->Release();
    }
    // Releases the held reference first, so a creating call writes into an empty slot and the
    // reference it hands out is released by this owner later.
    I** put() noexcept {
        reset();
        return &p_;
    }
    void** putVoid() noexcept { return reinterpret_cast<void**>(put()); }

    template <typename J>
    ComPtr<J> query(REFIID iid) const noexcept {
        ComPtr<J> r;
        if (p_) p_->QueryInterface(iid, r.putVoid());
        return r;
    }

private:
    I* p_ = nullptr;
};

// CoInitialize/CoUninitialize for one thread.
class ComApartment {
public:
    // S_FALSE counts as success and still needs its CoUninitialize, which the destructor gives; a
    // failing result such as a changed threading mode gets none.
    ComApartment() noexcept : hr_(::CoInitialize(nullptr)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (SUCCEEDED(hr_)) ::CoUninitialize();
    }
    bool ok() const noexcept { return SUCCEEDED(hr_); }
    // CoInitialize's own answer: S_FALSE when the thread had COM already.
    HRESULT result() const noexcept { return hr_; }

private:
    HRESULT hr_;
};

}  // namespace win32
