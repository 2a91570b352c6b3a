// The OLE container around the system's WebBrowser control, without the main
// window: the control is created in a window of the test's own.
#include "client/browser/Browser.h"

#include "common/win32/ComPtr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CountingEvents : public browser::BrowserEvents {
public:
    void onWindowClosing() override { ++closings; }
    int closings = 0;
};

class WebBrowserHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(ole_));
        parent_ = ::CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 400, 300, nullptr,
                                    nullptr, ::GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(parent_);
    }
    void TearDown() override {
        if (parent_) ::DestroyWindow(parent_);
        if (SUCCEEDED(ole_)) ::OleUninitialize();
    }

    HRESULT ole_ = ::OleInitialize(nullptr);
    HWND parent_ = nullptr;
};

TEST_F(WebBrowserHostTest, WindowClosingReachesTheHandlerAndLeavesCancelAlone) {
    CountingEvents events;
    std::unique_ptr<browser::Browser> control = browser::createWebBrowser(parent_, RECT{0, 0, 300, 200}, events);
    ASSERT_TRUE(control) << "the WebBrowser control could not be created";
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        const int before = events.closings;
        EXPECT_EQ(control->deliverWindowClosing(cancel), cancel);
        EXPECT_EQ(events.closings, before + 1);
    }
    // Navigations and resizes report nothing and raise no closing.
    control->navigate("about:blank");
    control->setBounds(RECT{10, 10, 200, 100});
    EXPECT_EQ(events.closings, 2);
}

}  // namespace
