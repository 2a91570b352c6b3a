// The window hook and the polling timer of the drawn chrome, on real windows
// and timers of this process.
#include "client/ui/ChromeError.h"
#include "client/ui/Subclass.h"
#include "client/ui/Timer.h"

#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ui::chrome::ChromeError;
using ui::chrome::ChromeFault;

// RegisterClassW fails on every call after the first because the class already exists, which
// makeWindow ignores; creation still finds the class.
constexpr wchar_t kClass[] = L"NorvaneChromeHookTest";

// Passes every message to default handling, so an unhooked window answers WM_APP with 0.
LRESULT CALLBACK plainProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return ::DefWindowProcW(w, m, wp, lp); }

HWND makeWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = plainProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassW(&wc);
    return ::CreateWindowExW(0, kClass, L"hook", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                             wc.hInstance, nullptr);
}

// Sees every message first, answers one of its own and hands on the rest.
class Recorder : public ui::ISubclass {
public:
    explicit Recorder(ui::GSubclass& hook) : hook_(hook) {}
    // Records each message before deciding; 42 for WM_APP shows that the hook, not the window,
    // answered.
    LRESULT windowProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        if (message == WM_APP) return 42;
        // Everything else goes on to the window's original procedure through the hook.
        return hook_.callOriginal(message, wParam, lParam);
    }
    std::vector<UINT> seen;

private:
    ui::GSubclass& hook_;
};

// Runs f and expects a ChromeError whose source is built from this test executable's name, then
// returns its fault. Without an error it records a failure and returns CannotSubclass.
ChromeFault faultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ChromeError& e) {
        EXPECT_EQ(e.source(), "client_chrome_test.WindowProc");
        return e.fault();
    }
    ADD_FAILURE() << "no error raised";
    return ChromeFault::CannotSubclass;
}

TEST(GSubclass, HooksTheWindowAndUnhooksAtDestruction) {
    HWND window = makeWindow();
    ASSERT_TRUE(window);
    const LONG_PTR original = ::GetWindowLongPtrW(window, GWLP_WNDPROC);
    ui::GSubclass hook;
    Recorder recorder(hook);
    hook.attach(window, recorder);
    EXPECT_NE(::GetWindowLongPtrW(window, GWLP_WNDPROC), original);
    EXPECT_EQ(::SendMessageW(window, WM_APP, 0, 0), 42);
    // The window's title is "hook", so the original procedure reports 4 characters.
    EXPECT_EQ(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0), 4);  // handed on
    ::DestroyWindow(window);
    // Destruction sends WM_NCDESTROY through proc, which detaches, so the hook no longer counts as
    // attached.
    EXPECT_FALSE(hook.attached());
    ASSERT_FALSE(recorder.seen.empty());
    EXPECT_NE(std::find(recorder.seen.begin(), recorder.seen.end(), WM_DESTROY), recorder.seen.end());
}

TEST(GSubclass, DetachGivesTheWindowItsProcedureBack) {
    HWND window = makeWindow();
    const LONG_PTR original = ::GetWindowLongPtrW(window, GWLP_WNDPROC);
    {
        ui::GSubclass hook;
        Recorder recorder(hook);
        hook.attach(window, recorder);
    }
    // Leaving the block destroyed the hook, and its detach restored the original procedure.
    EXPECT_EQ(::GetWindowLongPtrW(window, GWLP_WNDPROC), original);
    EXPECT_EQ(::SendMessageW(window, WM_APP, 0, 0), 0);
    // Once unhooked, the window can be hooked again.
    ui::GSubclass again;
    Recorder recorder(again);
    again.attach(window, recorder);
    EXPECT_EQ(::SendMessageW(window, WM_APP, 0, 0), 42);
    ::DestroyWindow(window);
}

TEST(GSubclass, RefusesWindowsItCannotHook) {
    ui::GSubclass hook;
    Recorder recorder(hook);
    EXPECT_EQ(faultOf([&] { hook.attach(nullptr, recorder); }), ChromeFault::InvalidWindow);
    HWND gone = makeWindow();
    ::DestroyWindow(gone);
    // A destroyed handle fails IsWindow and gives the same fault as null.
    EXPECT_EQ(faultOf([&] { hook.attach(gone, recorder); }), ChromeFault::InvalidWindow);
    // The desktop window's process is not this one, so attach refuses it.
    EXPECT_EQ(faultOf([&] { hook.attach(::GetDesktopWindow(), recorder); }), ChromeFault::ExternalWindow);

    HWND window = makeWindow();
    hook.attach(window, recorder);
    ui::GSubclass second;
    Recorder other(second);
    // The hook property already on the window makes the second attach fail before it changes
    // anything, so the first hook keeps answering.
    EXPECT_EQ(faultOf([&] { second.attach(window, other); }), ChromeFault::AlreadyHandled);
    EXPECT_FALSE(second.attached());
    EXPECT_EQ(::SendMessageW(window, WM_APP, 0, 0), 42);  // the first hook still works
    ::DestroyWindow(window);
}

TEST(CTimer, TicksUntilItStopsItself) {
    int ticks = 0;
    std::unique_ptr<ui::CTimer> timer;
    timer = std::make_unique<ui::CTimer>([&] {
        // The handler stops its own timer from inside tick; stop clears the slot, and tick returns
        // right after the handler without reading the table again.
        if (++ticks == 3) timer->setInterval(0);
    });
    timer->setInterval(10);
    EXPECT_EQ(timer->interval(), 10u);
    EXPECT_TRUE(testsupport::waitFor([&] { return ticks >= 3; }));
    EXPECT_EQ(timer->interval(), 0u);
    // Stopped: nothing more comes, shown by a second timer that ticks meanwhile.
    int other = 0;
    ui::CTimer marker([&] { ++other; });
    marker.setInterval(10);
    EXPECT_TRUE(testsupport::waitFor([&] { return other >= 5; }));
    EXPECT_EQ(ticks, 3);
}

TEST(CTimer, TheTableHoldsTenRunningTimers) {
    std::vector<std::unique_ptr<ui::CTimer>> timers;
    // Fills all kMaxTimers slots of the table.
    for (int k = 0; k < ui::CTimer::kMaxTimers; ++k) {
        timers.push_back(std::make_unique<ui::CTimer>([] {}));
        timers.back()->setInterval(1000);
    }
    ui::CTimer extra([] {});
    try {
        // The eleventh timer fails on the full table before any system timer is made, so its
        // interval stays 0.
        extra.setInterval(1000);
        ADD_FAILURE() << "an eleventh timer started";
    } catch (const ChromeError& e) {
        EXPECT_EQ(e.fault(), ChromeFault::TooManyTimers);
        EXPECT_EQ(e.number(), -2147221504L + 13651);
        EXPECT_STREQ(e.what(), "No more than 10 timers allowed per class");
    }
    EXPECT_EQ(extra.interval(), 0u);
    // A stopped timer frees its place.
    timers[4]->setInterval(0);
    extra.setInterval(1000);
    EXPECT_EQ(extra.interval(), 1000u);
    // Each destructor calls stop, which empties that timer's slot.
    timers.clear();  // destroyed timers free theirs
    ui::CTimer more([] {});
    more.setInterval(1000);
    EXPECT_EQ(more.interval(), 1000u);
}

}  // namespace
