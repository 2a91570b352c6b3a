// The worker on its own thread under Wine: COM for the whole run, a failure
// that stays inside the worker and reaches its owner, a stop asked for from
// another thread while a record is being applied.
#include "installer/engine/driver/InstallDriver.h"

#include "installer/core/tests/FakeSetupSystem.h"
#include "testsupport/CrlfText.h"
#include "installer/files/WinTextFileStore.h"
#include "installer/files/tests/TempFolder.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <functional>
#include <stdexcept>

namespace setup {
namespace {

using win32::UniqueKernelHandle;

// The final report sets an event, so the test waits on a condition.
class EventProgress : public InstallProgress {
public:
    // The event is manual-reset and starts unset, so waitForEnd also sees a report made before it
    // started waiting.
    EventProgress() : ended_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    void setOverallRange(std::uint32_t, std::uint32_t) override {}
    // Counts overall steps on the worker thread; the count is atomic because the test thread reads
    // it.
    void stepOverall() override { ++steps; }
    void setSectionRange(std::uint32_t, std::uint32_t) override {}
    void stepSection() override {}
    void setStatus(std::string_view) override {}
    void hide() override {}
    void finished() override { report("finished"); }
    void stopped() override { report("stopped"); }
    // Gives up after 20 seconds and returns false, so a hung run fails the assertion instead of
    // blocking the test.
    bool waitForEnd() { return ::WaitForSingleObject(ended_.get(), 20000) == WAIT_OBJECT_0; }

    std::atomic<int> steps{0};
    std::string end;

private:
    void report(const char* what) {
        end = what;
        ::SetEvent(ended_.get());
    }
    UniqueKernelHandle ended_;
};

// Every call does nothing except apply, which passes the expanded line to onApply when one is set.
// No restart is ever reported.
class ScriptedHandlers : public InstallHandlers {
public:
    void open(HandlerKind, LogRecorder&, ErrorRecorder&) override {}
    void closeAll() noexcept override {}
    void apply(HandlerKind, FileCategory, const std::string& line) override {
        if (onApply) onApply(line);
    }
    bool restartScheduled() override { return false; }
    void registerUninstaller() override {}

    std::function<void(const std::string&)> onApply;
};

class InstallDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three APPLICATION_FILES records mean three applies unless the run stops. The default
        // path is the temp folder, so setup.log lands there.
        system.put("English.dat", testsupport::crlf({"[STRINGS]", "1=x"}));
        system.put("Setup.ini", testsupport::crlf({"[GENERAL_INFO]", "ProductName=Tool", "[SETUP_INFO]",
                                                    "EnableUninstaller=Yes", "TextLogFileFormat=Yes",
                                                    "DefaultInstallationPath=" + folder.path(),
                                                    "[APPLICATION_FILES]", "1,a,b", "1,c,d", "1,e,f"}));
        settings = std::make_unique<SetupSettings>(system, logFiles);
    }
    std::unique_ptr<InstallDriver> makeDriver() {
        auto owned = std::make_unique<ScriptedHandlers>();
        // The raw pointer stays usable because the driver owns the handlers for its whole life.
        handlers = owned.get();
        return std::make_unique<InstallDriver>(*settings, progress, std::move(owned));
    }

    testing::TempFolder folder;
    testing::FakeSetupSystem system;
    WinTextFileStore logFiles;
    std::unique_ptr<SetupSettings> settings;
    EventProgress progress;
    ScriptedHandlers* handlers = nullptr;
};

TEST_F(InstallDriverTest, RecordsAreAppliedWithComInitialisedOnTheWorker) {
    auto driver = makeDriver();
    std::vector<HRESULT> results;
    handlers->onApply = [&](const std::string&) {
        // S_FALSE: this thread's apartment is already there.
        const HRESULT hr = ::CoInitialize(nullptr);
        results.push_back(hr);
        // S_FALSE also counts as success, so each such call is balanced here and the worker's own
        // apartment is left intact.
        if (SUCCEEDED(hr)) ::CoUninitialize();
    };
    driver->start();
    ASSERT_TRUE(progress.waitForEnd());
    // The report comes before the thread ends, so the test also waits for the thread's handle
    // before reading failure().
    ASSERT_EQ(::WaitForSingleObject(driver->handle(), 20000), WAIT_OBJECT_0);
    EXPECT_EQ(progress.end, "finished");
    // All three records found the worker's apartment already open.
    EXPECT_EQ(results, std::vector<HRESULT>(3, S_FALSE));
    EXPECT_FALSE(driver->failure());
    // The log was written into the application folder.
    EXPECT_NE(::GetFileAttributesA((folder.path() + "\\setup.log").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(InstallDriverTest, AnExceptionStaysInTheWorkerAndReachesItsOwner) {
    auto driver = makeDriver();
    handlers->onApply = [](const std::string& line) {
        // The second record throws; the run catches the exception, so the report is still
        // "finished" and the exception is kept.
        if (line == "1,c,d") throw thread::Thread::Error("broken");
    };
    driver->start();
    ASSERT_TRUE(progress.waitForEnd());
    ASSERT_EQ(::WaitForSingleObject(driver->handle(), 20000), WAIT_OBJECT_0);
    DWORD code = 1;
    ::GetExitCodeThread(driver->handle(), &code);
    // An exit code of 0 shows that nothing left the thread function.
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(progress.end, "finished");
    ASSERT_TRUE(driver->failure());
    EXPECT_THROW(std::rethrow_exception(driver->failure()), thread::GenericError);
}

TEST_F(InstallDriverTest, AStopAskedForDuringARecordEndsTheRunAfterIt) {
    auto driver = makeDriver();
    UniqueKernelHandle inRecord(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    UniqueKernelHandle stopAsked(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::vector<std::string> applied;
    // Holds the worker inside the first record until the test has asked for the stop, so the stop
    // arrives mid-record.
    handlers->onApply = [&](const std::string& line) {
        applied.push_back(line);
        ::SetEvent(inRecord.get());
        ::WaitForSingleObject(stopAsked.get(), 20000);
    };
    driver->start();
    ASSERT_EQ(::WaitForSingleObject(inRecord.get(), 20000), WAIT_OBJECT_0);
    // The stop is requested before the record is released, so the check right after apply already
    // sees it.
    driver->requestStop();
    ::SetEvent(stopAsked.get());
    ASSERT_TRUE(progress.waitForEnd());
    ASSERT_EQ(::WaitForSingleObject(driver->handle(), 20000), WAIT_OBJECT_0);
    EXPECT_EQ(progress.end, "stopped");
    // Only the first record was applied: the run returns from its section before asking for the
    // next line.
    EXPECT_EQ(applied, (std::vector<std::string>{"1,a,b"}));
    // The stop check follows apply and comes before stepBoth, so the stopped record adds no step.
    EXPECT_EQ(progress.steps, 0);
}

}  // namespace
}  // namespace setup
