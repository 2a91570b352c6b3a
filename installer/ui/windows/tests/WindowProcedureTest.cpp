// The window base class and the common window procedure: which operation each
// message reaches, what the procedure answers, and that no exception leaves it.
#include "installer/ui/windows/Window.h"

#include "installer/ui/framework/FailureSlot.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace setup {
namespace {

// The class is registered in SetUp, and every probe window in these tests is made with it.
constexpr char testClassName[] = "NorvaneWindowProcedureTest";

// Each overridden operation appends one string to calls. A test can then check exactly which
// operation a message reached and with which arguments. The flags make onCreate refuse or throw,
// and make onMessage throw for one chosen id.
class ProbeWindow : public Window {
public:
    bool acceptCreation = true;
    bool throwOnCreate = false;
    // onMessage throws after it records the call whose id equals this value.
    unsigned throwOnMessage = 0;
    std::vector<std::string> calls;

    using Window::killTimer;
    using Window::setTimer;
    using Window::timerId;

protected:
    // Records whether handle() is already set when onCreate runs. The tests expect "create with
    // handle", so the base must bind the handle before this call.
    bool onCreate() override {
        calls.push_back(handle() ? "create with handle" : "create without handle");
        if (throwOnCreate) throw std::runtime_error("create");
        return acceptCreation;
    }
    void onDestroy() override {
        calls.push_back("destroy");
        // The base's onDestroy is still called, and the close test expects it to leave handle()
        // null.
        Window::onDestroy();
    }
    void onSize(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }
    void onEraseBackground() override { calls.push_back("erase"); }
    // BeginPaint and EndPaint validate the update region. Without them the system would go on
    // sending WM_PAINT.
    void onPaint() override {
        PAINTSTRUCT paint;
        ::BeginPaint(handle(), &paint);
        ::EndPaint(handle(), &paint);
        calls.push_back("paint");
    }
    void onMessage(unsigned id, WPARAM wParam, LPARAM lParam) override {
        calls.push_back("message " + std::to_string(id) + " " + std::to_string(wParam) + " " +
                        std::to_string(lParam));
        if (id == throwOnMessage) throw std::runtime_error("message");
    }
    void onNotify(WPARAM wParam, LPARAM lParam) override {
        calls.push_back("notify " + std::to_string(wParam) + " " + std::to_string(lParam));
    }
    void onTimer() override { calls.push_back("timer"); }
};

class WindowProcedureTest : public ::testing::Test {
protected:
    // Clears any failure and any WM_QUIT left in this thread by earlier tests, so a test sees only
    // what it caused itself.
    void SetUp() override {
        ASSERT_TRUE(registerWindowClass(testClassName));
        pendingFailure().take();
        drainQuit();
    }
    void TearDown() override { pendingFailure().take(); }

    HWND create(ProbeWindow& probe) {
        return probe.create(0, testClassName, "probe", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr);
    }
    // Removes one WM_QUIT from this thread's queue and returns its exit code, or nullopt when none
    // is waiting.
    static std::optional<WPARAM> takeQuit() {
        MSG msg;
        if (!::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return std::nullopt;
        return msg.wParam;
    }
    static void drainQuit() {
        while (takeQuit()) {
        }
    }
    // Takes the pending failure and rethrows it to read its message. It returns an empty string
    // when no failure is held.
    static std::string failureText() {
        try {
            if (auto failure = pendingFailure().take()) std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(WindowProcedureTest, MessagesReachTheirOperationsWithTheirResults) {
    ProbeWindow probe;
    const HWND window = create(probe);
    ASSERT_TRUE(window);
    EXPECT_EQ(probe.handle(), window);
    ASSERT_GE(probe.calls.size(), 1u);
    EXPECT_EQ(probe.calls.front(), "create with handle");
    // GWLP_USERDATA holds the object's address; this is the binding that routes the window's
    // messages to it.
    EXPECT_EQ(::GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&probe));

    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        const char* call;
    };
    // Each case gives the result SendMessage must return and the one call it must record.
    // WM_ERASEBKGND answers 1. WM_COMMAND reaches onMessage as the low word of wParam, so
    // MAKEWPARAM(1028, BN_CLICKED) and 1055 both record their id. WM_USER (1024), 1043 and 0x7FFF
    // reach onMessage with both parameters dropped to 0.
    const Case cases[] = {
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480), 0, "size 640x480"},
        {WM_PAINT, 0, 0, 0, "paint"},
        {WM_ERASEBKGND, 0, 0, 1, "erase"},  // never erased by the system
        {WM_NOTIFY, 77, 88, 0, "notify 77 88"},
        {WM_TIMER, 1, 0, 0, "timer"},
        // A command is handled as the message of its id; both parameters 0.
        {WM_COMMAND, MAKEWPARAM(1028, BN_CLICKED), 12345, 0, "message 1028 0 0"},
        {WM_COMMAND, 1055, 0, 0, "message 1055 0 0"},
        {WM_USER, 5, 6, 0, "message 1024 0 0"},
        {1043, 9, 9, 0, "message 1043 0 0"},
        {0x7FFF, 1, 2, 0, "message 32767 0 0"},
    };
    // calls is cleared for each case, so the size check proves that exactly one operation ran per
    // message.
    for (const auto& c : cases) {
        probe.calls.clear();
        EXPECT_EQ(::SendMessageA(window, c.message, c.wParam, c.lParam), c.result) << c.call;
        ASSERT_EQ(probe.calls.size(), 1u) << c.call;
        EXPECT_EQ(probe.calls[0], c.call);
    }

    // Other messages are the system's: the title is set and read back.
    probe.calls.clear();
    // Setting and reading the title go to the default processing and record nothing.
    EXPECT_TRUE(::SetWindowTextA(window, "renamed"));
    EXPECT_EQ(testsupport::windowText(window), L"renamed");
    EXPECT_TRUE(probe.calls.empty());

    // Closing destroys the window: user data cleared before onDestroy, which forgets the handle.
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(probe.calls, std::vector<std::string>{"destroy"});
    EXPECT_EQ(probe.handle(), nullptr);
    EXPECT_FALSE(takeQuit());  // the base ends no message loop
}

// A false from onCreate fails create without leaving a failure behind, because a refusal is not an
// exception.
TEST_F(WindowProcedureTest, RefusedCreationFailsTheWindow) {
    ProbeWindow probe;
    probe.acceptCreation = false;
    EXPECT_EQ(create(probe), nullptr);
    EXPECT_EQ(probe.handle(), nullptr);
    EXPECT_EQ(probe.calls, std::vector<std::string>{"create with handle"});
    EXPECT_FALSE(pendingFailure().holds());

    // The answers themselves, on a window of the test's own.
    ProbeWindow host;
    const HWND window = create(host);
    ASSERT_TRUE(window);
    // windowProcedure is called directly with a made-up CREATESTRUCTA whose lpCreateParams is the
    // probe, on the host's real window. A refusal answers -1 and leaves the user data pointing at
    // the host. Acceptance answers 0 and rebinds the window to the probe.
    CREATESTRUCTA creation{};
    creation.lpCreateParams = &probe;
    probe.calls.clear();
    EXPECT_EQ(windowProcedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&creation)), -1);
    EXPECT_EQ(probe.handle(), nullptr);
    EXPECT_EQ(::GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&host));  // not bound
    probe.acceptCreation = true;
    EXPECT_EQ(windowProcedure(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&creation)), 0);
    EXPECT_EQ(probe.handle(), window);
    EXPECT_EQ(::GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&probe));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"create with handle", "create with handle"}));
    // Back to its own object before both go.
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&host));
}

TEST_F(WindowProcedureTest, TheObjectGoingDestroysItsWindow) {
    auto probe = std::make_unique<ProbeWindow>();
    const HWND window = create(*probe);
    ASSERT_TRUE(window);
    // 60000 ms keeps the timer from firing during the test, so only the object's destruction is
    // measured.
    ASSERT_TRUE(probe->setTimer(1, 60000));
    probe.reset();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(takeQuit());
    EXPECT_FALSE(pendingFailure().holds());
}

// timerId() is 0 while no timer runs and is the id given to setTimer while one does. A second
// killTimer with no timer running returns false.
TEST_F(WindowProcedureTest, TimersArriveAsOnTimer) {
    ProbeWindow probe;
    ASSERT_TRUE(create(probe));
    EXPECT_EQ(probe.timerId(), 0u);
    ASSERT_TRUE(probe.setTimer(1, 10));
    EXPECT_EQ(probe.timerId(), 1u);
    // calls is cleared after setTimer, so the first call recorded after this must come from the
    // timer.
    probe.calls.clear();
    EXPECT_TRUE(testsupport::waitFor([&] { return !probe.calls.empty(); }));
    EXPECT_EQ(probe.calls.front(), "timer");
    EXPECT_TRUE(probe.killTimer());
    EXPECT_EQ(probe.timerId(), 0u);
    EXPECT_FALSE(probe.killTimer());
}

// An exception thrown in onMessage is caught in the procedure. SendMessage answers 0, the
// exception is kept in pendingFailure, and a WM_QUIT with exit code -1 is posted.
TEST_F(WindowProcedureTest, ExceptionsAreKeptAndEndTheMessageLoop) {
    {
        ProbeWindow probe;
        // The WM_COMMAND below carries 1040 as its id, so it reaches onMessage as message 1040 and
        // throws.
        probe.throwOnMessage = 1040;
        const HWND window = create(probe);
        ASSERT_TRUE(window);
        EXPECT_EQ(::SendMessageA(window, WM_COMMAND, 1040, 0), 0);
        EXPECT_EQ(failureText(), "message");
        EXPECT_EQ(takeQuit(), static_cast<WPARAM>(-1));
        EXPECT_TRUE(::IsWindow(window));  // the window lives until the top level ends
    }
    {
        // A failure while the window is made comes out of create itself, so
        // the caller reports it, not just a window that could not be made.
        ProbeWindow probe;
        probe.throwOnCreate = true;
        try {
            create(probe);
            // This line is reached only if create returned normally instead of rethrowing.
            ADD_FAILURE() << "the failure in onCreate did not come out of create";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "create");
        }
        EXPECT_EQ(probe.handle(), nullptr);
        EXPECT_FALSE(pendingFailure().holds());
        // No quit message waits to close the box the caller shows next.
        EXPECT_FALSE(takeQuit());
    }
}

}  // namespace
}  // namespace setup
