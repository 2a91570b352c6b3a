// The one dialog procedure under Wine: a failure inside a dialog ends its
// modal run and comes out of runDialog; the dialog's object never outlives
// its window; a template that cannot be made gives -1. And the top-level
// handler's description of each kind of failure.
#include "installer/core/startup/WinException.h"
#include "installer/files/FileException.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/thread/Thread.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/FailureGuard.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardSteps.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace setup {
namespace {

struct Trace {
    int alive = 0;
    int destroyed = 0;
};

// A dialog object that fails where the test says, or ends with SM_NEXT.
class ProbeDialog final : public DialogObject {
public:
    enum FailAt { never, atInit, atCommand };
    ProbeDialog(Trace& trace, FailAt failAt) : trace_(trace), failAt_(failAt) { ++trace_.alive; }
    ~ProbeDialog() override { --trace_.alive; }

    bool onInit(HWND dialog) override {
        if (failAt_ == atInit) throw WinException("Init failed", 87);
        ::PostMessageW(dialog, WM_COMMAND, IDC_BACK, 0);
        return true;
    }
    bool onCommand(HWND dialog, int id, int) override {
        if (id != IDC_BACK) return false;
        if (failAt_ == atCommand) throw FileException("data.bin", FileException::readError);
        ::EndDialog(dialog, SM_NEXT);
        return true;
    }
    void onDestroy(HWND) override { ++trace_.destroyed; }

private:
    Trace& trace_;
    FailAt failAt_;
};

class ProbeFactory final : public PageFactory {
public:
    ProbeFactory(Trace& trace, ProbeDialog::FailAt failAt) : trace_(trace), failAt_(failAt) {}
    std::unique_ptr<DialogObject> create(HWND) override { return std::make_unique<ProbeDialog>(trace_, failAt_); }

private:
    Trace& trace_;
    ProbeDialog::FailAt failAt_;
};

TEST(DialogRunnerTest, ResultOfANormalRun) {
    Trace trace;
    ProbeFactory factory(trace, ProbeDialog::never);
    EXPECT_EQ(runDialog(IDD_EXIT_SETUP, nullptr, factory), static_cast<INT_PTR>(SM_NEXT));
    EXPECT_EQ(trace.alive, 0);
    EXPECT_EQ(trace.destroyed, 1);
}

TEST(DialogRunnerTest, FailureInInitComesOutOfTheModalRun) {
    Trace trace;
    ProbeFactory factory(trace, ProbeDialog::atInit);
    try {
        runDialog(IDD_REINSTALL, nullptr, factory);
        FAIL() << "no failure came out";
    } catch (const WinException& e) {
        EXPECT_EQ(e.message(), "Init failed");
        EXPECT_EQ(e.errorCode(), 87u);
    }
    EXPECT_EQ(trace.alive, 0);
    EXPECT_FALSE(pendingFailure().holds());
}

TEST(DialogRunnerTest, FailureInACommandComesOutOfTheModalRun) {
    Trace trace;
    ProbeFactory factory(trace, ProbeDialog::atCommand);
    EXPECT_THROW(runDialog(IDD_IN_USE, nullptr, factory), FileException);
    EXPECT_EQ(trace.alive, 0);
    EXPECT_EQ(trace.destroyed, 1);
    EXPECT_FALSE(pendingFailure().holds());
}

// As when the in-use question, on the installation worker, ends while the
// user interface thread holds a failure of its own: that one is left for
// its own loop.
TEST(DialogRunnerTest, FailureKeptElsewhereIsNotTakenByANormalRun) {
    pendingFailure().keep(std::make_exception_ptr(WinException("elsewhere", 1)));
    Trace trace;
    ProbeFactory factory(trace, ProbeDialog::never);
    EXPECT_EQ(runDialog(IDD_EXIT_SETUP, nullptr, factory), static_cast<INT_PTR>(SM_NEXT));
    EXPECT_TRUE(pendingFailure().holds());
    EXPECT_THROW(rethrowPendingFailure(), WinException);
}

TEST(DialogRunnerTest, TemplateThatCannotBeMadeEndsThroughTheCloseStep) {
    Trace trace;
    ProbeFactory factory(trace, ProbeDialog::never);
    const INT_PTR result = runDialog(4242, nullptr, factory);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(pageOutcome(result), SM_QUIT);
    EXPECT_EQ(trace.alive, 0);
}

TEST(FailureDescriptionTest, EachKindOfFailure) {
    const auto describe = [](auto failure) {
        return describeFailure(std::make_exception_ptr(failure));
    };
    EXPECT_EQ(describe(WinException("Couldn't initialize COM", 5)).text, "Couldn't initialize COM, Error 5");
    EXPECT_EQ(describe(FileException("Setup.ini", FileException::cannotOpen)).text, "Can not open file: \"Setup.ini\"");
    EXPECT_EQ(describe(FileException("Setup.ini", FileException::cannotOpen)).caption, "Error");
    EXPECT_EQ(describe(thread::Thread::Error("Can't create thread.")).text, "Can't create thread.");
    EXPECT_EQ(describe(std::runtime_error("elsewhere")).text, "Unknown");
    EXPECT_EQ(describe(42).caption, "Exception");
}

TEST(FailureGuardTest, KeepsTheFirstFailureAndRunsItsEnding) {
    int endings = 0;
    const int result = keepingFailure([]() -> int { throw WinException("first", 1); }, -5, [&] { ++endings; });
    EXPECT_EQ(result, -5);
    keepingFailure([]() -> int { throw WinException("second", 2); }, 0, [&] { ++endings; });
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(keepingFailure([] { return 7; }, 0, [&] { ++endings; }), 7);
    EXPECT_EQ(endings, 2);
    try {
        rethrowPendingFailure();
        FAIL() << "nothing was kept";
    } catch (const WinException& e) {
        EXPECT_EQ(e.message(), "first");
    }
    EXPECT_NO_THROW(rethrowPendingFailure());
}

// A failure belongs to the thread whose loop rethrows it: one kept on
// another thread is not this thread's, unless that thread hands it over to
// this thread's slot (as the readme watcher does to the user interface).
TEST(FailureGuardTest, EachThreadKeepsItsOwnFailureUnlessItHandsItOver) {
    FailureSlot& mine = pendingFailure();
    bool othersHeld = false;
    std::thread([&] {
        keepingFailure([]() -> int { throw WinException("worker's", 3); }, 0, [] {});
        othersHeld = pendingFailure().holds();
        pendingFailure().take();
    }).join();
    EXPECT_TRUE(othersHeld);
    EXPECT_FALSE(mine.holds());

    std::thread([&] {
        keepingFailureIn(mine, []() -> int { throw FileException("handed.txt", 2); }, 0, [] {});
    }).join();
    EXPECT_THROW(rethrowPendingFailure(), FileException);
}

}  // namespace
}  // namespace setup
