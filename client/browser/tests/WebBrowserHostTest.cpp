// The OLE container around the system's WebBrowser control, without the main
// window: the control is created in a window of the test's own.
#include "client/browser/Browser.h"
#include "client/browser/ContainerSite.h"
#include "client/browser/tests/StandInActiveObject.h"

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

// The frame keeps the active object the control hands it and offers it the
// keyboard messages of the control's window and the windows inside it.
TEST_F(WebBrowserHostTest, ActiveObjectIsKeptAndOfferedTheKeysOfTheControlsWindows) {
    CountingEvents events;
    std::unique_ptr<browser::Browser> control = browser::createWebBrowser(parent_, RECT{0, 0, 300, 200}, events);
    ASSERT_TRUE(control);
    HWND controlWindow = control->window();
    ASSERT_TRUE(controlWindow) << "the control's own window";
    EXPECT_TRUE(::IsChild(parent_, controlWindow));

    win32::ComPtr<IOleInPlaceFrame> frame;
    ASSERT_TRUE(browser::containerSite(*control));
    browser::containerSite(*control)->QueryInterface(IID_IOleInPlaceFrame, frame.putVoid());
    ASSERT_TRUE(frame);

    // Inside the control's window, as a page's window is; Tab is taken.
    auto* standIn = new browser::testing::StandInActiveObject(controlWindow, RECT{0, 0, 100, 50}, {VK_TAB});
    auto own = win32::ComPtr<browser::testing::StandInActiveObject>::attach(standIn);
    MSG key{standIn->inner(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(control->translateAccelerator(key)) << "no active object yet";
    EXPECT_EQ(standIn->record(), L"");

    ASSERT_EQ(frame->SetActiveObject(standIn, L"page"), S_OK);
    EXPECT_EQ(standIn->references(), 2) << "kept";

    struct Case {
        HWND target;
        UINT message;
        WPARAM key;
        bool offered, taken;
    };
    HWND outside = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, parent_, nullptr, nullptr, nullptr);
    const Case cases[] = {
        {standIn->inner(), WM_KEYDOWN, VK_TAB, true, true},   // a page's window: Tab between fields
        {standIn->inner(), WM_KEYDOWN, VK_DELETE, true, false},
        {standIn->window(), WM_KEYDOWN, 'C', true, false},    // a window between the two
        {controlWindow, WM_KEYDOWN, VK_BACK, true, false},     // the control's own window
        {outside, WM_KEYDOWN, VK_TAB, false, false},           // the host's other windows keep their keys
        {parent_, WM_KEYDOWN, VK_TAB, false, false},
        {standIn->inner(), WM_MOUSEMOVE, 0, false, false},     // keyboard messages only
    };
    std::wstring expected;
    for (const Case& c : cases) {
        MSG msg{c.target, c.message, c.key, 0, 0, {}};
        SCOPED_TRACE(static_cast<int>(c.key));
        EXPECT_EQ(control->translateAccelerator(msg), c.taken);
        if (c.offered) expected += (expected.empty() ? L"" : L" ") + browser::testing::keyName(c.key, false);
        EXPECT_EQ(standIn->record(), expected);
    }
    EXPECT_EQ(expected, L"Tab Delete C Backspace");

    // A new active object replaces the old one, which is let go; so does none.
    auto* second = new browser::testing::StandInActiveObject(controlWindow, RECT{0, 60, 100, 110}, {});
    auto ownSecond = win32::ComPtr<browser::testing::StandInActiveObject>::attach(second);
    ASSERT_EQ(frame->SetActiveObject(second, nullptr), S_OK);
    EXPECT_EQ(standIn->references(), 1) << "the first one let go";
    EXPECT_EQ(second->references(), 2);
    MSG tab{standIn->inner(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
    EXPECT_FALSE(control->translateAccelerator(tab));
    EXPECT_EQ(second->record(), L"Tab") << "the control's window is what counts, not the object's";
    ASSERT_EQ(frame->SetActiveObject(nullptr, nullptr), S_OK);
    EXPECT_EQ(second->references(), 1);
    EXPECT_FALSE(control->translateAccelerator(tab));

    // The browser lets go of an object it still holds when it goes.
    ASSERT_EQ(frame->SetActiveObject(second, nullptr), S_OK);
    EXPECT_EQ(second->references(), 2);
    frame.reset();
    control.reset();
    EXPECT_EQ(second->references(), 1);
    ::DestroyWindow(outside);
}

}  // namespace
