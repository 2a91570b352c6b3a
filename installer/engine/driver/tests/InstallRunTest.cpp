// The run followed call by call: a settings store loaded from a script, and
// recording fakes for the progress, the handlers and the host, all writing
// into one list of events so that their order shows.
#include "installer/engine/driver/InstallRun.h"

#include "installer/core/tests/LoadFixture.h"
#include "installer/files/FileException.h"

#include <functional>
#include <map>

namespace setup {
namespace {

using Events = std::vector<std::string>;

// Where the setup log is expected. Every script puts DefaultInstallationPath at C:\App, so the
// tests look the log up by this full path in the fixture's file map.
const char* const setupLogPath = "C:\\App\\setup.log";
// The error log sits beside the setup log. It appears in the file map only when some record added
// an error line; the whole-run test checks that a run with no errors leaves no such file.
const char* const errorLogPath = "C:\\App\\error.log";

// Gives the short word for a category used inside "apply" events. The "?" after the switch covers
// a value outside the four named cases, so the function returns on every path.
std::string categoryText(FileCategory category) {
    switch (category) {
        case FileCategory::application: return "app";
        case FileCategory::shared: return "shared";
        case FileCategory::system: return "system";
        case FileCategory::shortcut: return "shortcut";
    }
    return "?";
}

// Gives the word for a handler kind used in "open" and "apply" events, so that, for example,
// HandlerKind::fileType shows as "open filetype".
std::string kindText(HandlerKind kind) {
    switch (kind) {
        case HandlerKind::folder: return "folder";
        case HandlerKind::file: return "file";
        case HandlerKind::font: return "font";
        case HandlerKind::registry: return "registry";
        case HandlerKind::fileType: return "filetype";
        case HandlerKind::shortcut: return "shortcut";
        case HandlerKind::iniFile: return "ini";
    }
    return "?";
}

// Turns every progress call into one event in the shared list. A range is written as total/step,
// so setOverallRange(10, 1) becomes "overall range 10/1".
class RecordingProgress : public InstallProgress {
public:
    explicit RecordingProgress(Events& events) : events_(events) {}
    void setOverallRange(std::uint32_t total, std::uint32_t step) override {
        events_.push_back("overall range " + std::to_string(total) + "/" + std::to_string(step));
    }
    void stepOverall() override { events_.push_back("overall+"); }
    void setSectionRange(std::uint32_t total, std::uint32_t step) override {
        events_.push_back("section range " + std::to_string(total) + "/" + std::to_string(step));
    }
    void stepSection() override { events_.push_back("section+"); }
    // The text is quoted, so clearing the status still leaves a visible event, "status ''".
    void setStatus(std::string_view text) override { events_.push_back("status '" + std::string(text) + "'"); }
    void hide() override { events_.push_back("hide"); }
    void finished() override { events_.push_back("finished"); }
    void stopped() override { events_.push_back("stopped"); }

private:
    // Bound to the fixture's list, which must outlive this fake.
    Events& events_;
};

// Applies nothing; each record line is recorded and may run an action the
// test gives for it (log an entry, ask to cancel, throw).
class RecordingHandlers : public InstallHandlers {
public:
    explicit RecordingHandlers(Events& events) : events_(events) {}
    // The event is recorded before the failure check, so even a failing open shows as "open ...".
    // Only a successful open stores the recorders, and the actions run from apply use the
    // recorders of the latest successful open.
    void open(HandlerKind kind, LogRecorder& log, ErrorRecorder& errors) override {
        events_.push_back("open " + kindText(kind));
        // Lets the archive test stand for a setup.zip that is not there. The run then fails with
        // this exception, name and code.
        if (kind == failingOpen) throw FileException("setup.zip", FileException::fileNotFound);
        log_ = &log;
        errors_ = &errors;
    }
    void closeAll() noexcept override { events_.push_back("close all"); }
    // The line arrives with its variables already expanded: a script line "1,a.txt,%AppDir%\a.txt"
    // arrives as "1,a.txt,C:\App\a.txt". The action lookup and the event therefore both use the
    // expanded text.
    void apply(HandlerKind kind, FileCategory category, const std::string& line) override {
        events_.push_back("apply " + kindText(kind) + " " + categoryText(category) + " " + line);
        const auto action = onApply.find(line);
        if (action != onApply.end()) action->second(*log_, *errors_);
    }
    // The run reads this flag to decide the restart. The tests expect that decision before "close
    // all".
    bool restartScheduled() override { return restart; }
    void registerUninstaller() override { events_.push_back("register uninstaller"); }

    // Empty by default, so every open succeeds unless a test names one kind.
    std::optional<HandlerKind> failingOpen;
    bool restart = false;
    // Keyed by the expanded record line. An action may log an entry, add an error line, request a
    // cancel or a stop, or throw, all while its record is being applied.
    std::map<std::string, std::function<void(LogRecorder&, ErrorRecorder&)>> onApply;

private:
    Events& events_;
    LogRecorder* log_ = nullptr;
    ErrorRecorder* errors_ = nullptr;
};

// Records host calls. A pause shows as its length in milliseconds, so the pause between records
// appears as "wait 50".
class RecordingHost : public InstallHost {
public:
    explicit RecordingHost(Events& events) : events_(events) {}
    void pause(std::chrono::milliseconds duration) override {
        events_.push_back("wait " + std::to_string(duration.count()));
    }
    void runAfterInstall() override { events_.push_back("after-install"); }
    void setRestartNeeded(bool needed) override { events_.push_back(needed ? "restart yes" : "restart no"); }

private:
    Events& events_;
};

// Each test writes a script, may adjust the settings, runs once, and then reads the events, the
// returned end, the stored failure and the written files.
class InstallRunTest : public testing::LoadTest {
protected:
    // Every test starts with the same English.dat language data, put in place before any script is
    // loaded.
    void SetUp() override { language("English.dat", {"[UNINSTALL_DIALOG]", "Title=Remove", "[STRINGS]", "1=x"}); }

    // A script whose SETUP_INFO has the given extra lines, then the record
    // sections given.
    void scriptWith(std::initializer_list<std::string_view> setupInfo,
                    std::initializer_list<std::string_view> sections) {
        // The fixed part of every script. It gives %AppDir% the value C:\App and %ProductName% the
        // value Tool, which is why the expected events show "Software\Tool" and paths under
        // C:\App.
        std::string text = testsupport::crlf({"[GENERAL_INFO]", "ProductName=Tool", "[SETUP_INFO]",
                                               "DefaultInstallationPath=C:\\App", "TextLogFileFormat=Yes"});
        // The extra lines follow the base ones directly, so they still fall inside SETUP_INFO.
        // Record sections come only after them.
        text += testsupport::crlf(setupInfo);
        text += testsupport::crlf(sections);
        // Stored as Setup.ini, where load() reads it.
        system.put("Setup.ini", text);
    }

    InstallRun::End run() {
        // Reuses settings a test has already loaded and changed, for example with Imitation set.
        // Otherwise it loads fresh, so a test that changes settings must call load() before run().
        SetupSettings& s = settings ? *settings : load();
        InstallRun installRun(s, progress, handlers, host);
        const auto end = installRun.run();
        // Copied while the run object still exists, so a test can rethrow the failure afterwards.
        failure = installRun.failure();
        return end;
    }

    // The events without the pauses and steps of the records.
    Events withoutSteps() const {
        // Drops the per-record pause and the two bar steps. What is left is the order of sections,
        // handlers and reports, while count() checks the steps separately.
        Events out;
        for (const auto& event : events)
            if (event != "wait 50" && event != "overall+" && event != "section+") out.push_back(event);
        return out;
    }
    // Counts exact matches only. Prefix checks are done with rfind(prefix, 0) == 0 instead.
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Declared before the three fakes. Members are constructed in declaration order, so the list
    // exists before the fakes bind their references to it.
    Events events;
    RecordingProgress progress{events};
    RecordingHandlers handlers{events};
    RecordingHost host{events};
    std::exception_ptr failure;
};

TEST_F(InstallRunTest, AWholeRunVisitsTheSectionsInOrderAndEndsWithTheLogsAndTheFinishedReport) {
    // Ten counted records: two application files and one in each of eight other sections. The
    // shortcut folder is an eleventh record that is applied but not counted.
    scriptWith({"EnableUninstaller=Yes"},
               {"[APPLICATION_FOLDERS]", "%AppDir%\\data", "[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt",
                "1,b.txt,%AppDir%\\b.txt", "[FONT_FILES]", "1,f.ttf,%AppDir%\\f.ttf,0,0,0,Face", "[SHARED_FILES]",
                "1,s.dll,D:\\Shared\\s.dll", "[SYSTEM_FOLDERS]", "C:\\Sys\\x", "[SHORTCUT_FOLDERS]", "%AppDir%\\Menu",
                "[REGISTRY_ENTRIES]", "key,HKCU,Software\\%ProductName%", "[FILE_TYPES]", ".t,t.file,T,x.exe",
                "[SHORTCUTS]", "s,%AppDir%\\Menu\\Tool,%AppDir%\\a.txt", "[INI_FILES]", "%AppDir%\\t.ini,S,K,V"});
    EXPECT_EQ(run(), InstallRun::End::finished);
    EXPECT_FALSE(failure);

    // Empty sections still report "section range 0/1". A handler is opened only before the first
    // section that needs its kind, and the folder records run under the file handler opened at the
    // start.
    const Events expected = {
        "overall range 10/1",  // every counted record; the shortcut folder is not
        "status ''",
        "open file",
        "section range 1/1",  // APPLICATION_FOLDERS
        "apply folder app C:\\App\\data",
        "section range 2/1",
        "apply file app 1,a.txt,C:\\App\\a.txt",
        "apply file app 1,b.txt,C:\\App\\b.txt",
        "open font",
        "section range 1/1",
        "apply font app 1,f.ttf,C:\\App\\f.ttf,0,0,0,Face",
        "section range 0/1",  // SHARED_FOLDERS
        "section range 1/1",
        "apply file shared 1,s.dll,D:\\Shared\\s.dll",
        "section range 1/1",
        "apply folder system C:\\Sys\\x",
        "section range 0/1",  // SYSTEM_FILES
        "section range 1/1",
        "apply folder system C:\\App\\Menu",
        "restart no",
        "status '" + std::string(registryStatusText) + "'",
        "open registry",
        "section range 1/1",
        "apply registry system key,HKCU,Software\\Tool",
        "open filetype",
        "section range 1/1",
        "apply filetype system .t,t.file,T,x.exe",
        "open shortcut",
        "section range 1/1",
        "apply shortcut system s,C:\\App\\Menu\\Tool,C:\\App\\a.txt",
        "open ini",
        "section range 1/1",
        "apply ini system C:\\App\\t.ini,S,K,V",
        "register uninstaller",
        "status ''",
        "hide",  // after both logs are written
        "after-install",
        "close all",
        "finished",
    };
    EXPECT_EQ(withoutSteps(), expected);
    // Each applied record: the pause, then the upper bar, then the lower.
    EXPECT_EQ(count("wait 50"), 11);
    EXPECT_EQ(count("overall+"), 11);
    EXPECT_EQ(count("section+"), 11);
    const auto firstApply = std::find(events.begin(), events.end(), "apply folder app C:\\App\\data");
    // Guards the iterator arithmetic below, so a missing tail fails here instead of reading past
    // the end.
    ASSERT_LT(firstApply + 4, events.end());
    EXPECT_EQ(Events(firstApply + 1, firstApply + 4), (Events{"wait 50", "overall+", "section+"}));
    EXPECT_EQ(files.files.count(setupLogPath), 1u);
    EXPECT_EQ(files.files.count(errorLogPath), 0u);  // no errors, no file
}

TEST_F(InstallRunTest, ErrorLogIsWrittenBeforeSetupLogAndRecordedInIt) {
    scriptWith({"EnableUninstaller=Yes"}, {"[REGISTRY_ENTRIES]", "key,HKXX,Software\\A"});
    // The key is the expanded line, which here has no variables.
    handlers.onApply["key,HKXX,Software\\A"] = [](LogRecorder&, ErrorRecorder& errors) {
        errors.addLine("Invalid major key:HKXX");
    };
    ASSERT_EQ(run(), InstallRun::End::finished);
    EXPECT_EQ(files.files[errorLogPath], "Invalid major key:HKXX\r\n");
    // error.log is listed ahead of setup.log under [APPFILES], which shows it was written and
    // recorded first.
    EXPECT_NE(files.files[setupLogPath].find("[APPFILES]\r\nC:\\App\\error.log\r\nC:\\App\\setup.log\r\n"),
              std::string::npos)
        << files.files[setupLogPath];
}

TEST_F(InstallRunTest, WithoutTheUninstallerThereIsNoLogAndNoRegistrationButErrorLogStays) {
    scriptWith({"EnableUninstaller=No"}, {"[REGISTRY_ENTRIES]", "key,HKXX,A"});
    handlers.onApply["key,HKXX,A"] = [](LogRecorder& log, ErrorRecorder& errors) {
        // A logged entry alone does not bring back the setup log when the uninstaller is off.
        log.addEntry(FileCategory::system, LogKind::registryKey, "HKXX,A");
        errors.addLine("Invalid major key:HKXX");
    };
    ASSERT_EQ(run(), InstallRun::End::finished);
    EXPECT_EQ(count("register uninstaller"), 0);
    // The setup log is written only at endRun, so its absence is checked after that point.
    settings->endRun();
    EXPECT_EQ(files.files.count(setupLogPath), 0u);
    EXPECT_EQ(files.files[errorLogPath], "Invalid major key:HKXX\r\n");
}

TEST_F(InstallRunTest, ImitationStepsEveryRecordAppliesNoneAndStillRunsTheAfterInstallCommand) {
    scriptWith({"EnableUninstaller=Yes", "ForceRestart=Yes"},
               {"[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt", "[SHORTCUT_FOLDERS]", "%Desktop%\\Tool",
                "[SHORTCUTS]", "s,%Desktop%\\Tool,x.exe"});
    // Loading here makes run() reuse these settings, Imitation included.
    load().set("Imitation", "Y");
    settings->set("CreateDesktopIcon", "No");  // skip rules do not apply in imitation
    ASSERT_EQ(run(), InstallRun::End::finished);
    // rfind with position 0 tests for the prefix, so no event may start with "apply ".
    for (const auto& event : events) EXPECT_NE(event.rfind("apply ", 0), 0u) << event;
    // Three steps: the file, the shortcut folder and the shortcut. The desktop shortcut is stepped
    // although CreateDesktopIcon is No.
    EXPECT_EQ(count("overall+"), 3);
    EXPECT_EQ(count("section+"), 3);
    EXPECT_EQ(count("wait 50"), 3);
    EXPECT_EQ(count("open file"), 1);  // setup.zip is still opened
    EXPECT_EQ(count("register uninstaller"), 0);
    // ForceRestart still asks for a restart in imitation.
    EXPECT_EQ(count("restart yes"), 1);
    EXPECT_EQ(count("after-install"), 1);
    settings->endRun();
    EXPECT_EQ(files.files.count(setupLogPath), 0u);  // the log is disabled
}

TEST_F(InstallRunTest, OnlyShortcutFoldersGiveARangeOfZeroAndStillStepTheUpperBar) {
    // Shortcut folders are the only uncounted section, so the range is 0 while both records step
    // the bar.
    scriptWith({}, {"[SHORTCUT_FOLDERS]", "%AppDir%\\A", "%AppDir%\\B"});
    ASSERT_EQ(run(), InstallRun::End::finished);
    EXPECT_EQ(events.front(), "overall range 0/1");
    EXPECT_EQ(count("overall+"), 2);
}

TEST_F(InstallRunTest, SkippedShortcutsAreNeitherAppliedNorStepped) {
    // Two uncounted folders and three counted shortcuts give a range of 3. The desktop and
    // quick-launch targets are switched off below.
    scriptWith({}, {"[SHORTCUT_FOLDERS]", "%Desktop%\\Tool", "%AppDir%\\Menu", "[SHORTCUTS]",
                    "s,%Desktop%\\Tool,x.exe", "s,%QuickLaunchBar%\\Tool,x.exe", "s,%AppDir%\\Menu\\Tool,x.exe"});
    load().set("CreateDesktopIcon", "No");
    settings->set("CreateQuickLaunchIcon", "No");
    ASSERT_EQ(run(), InstallRun::End::finished);
    EXPECT_EQ(events.front(), "overall range 3/1");
    const Events applied = [&] {
        Events out;
        for (const auto& e : events)
            if (e.rfind("apply ", 0) == 0) out.push_back(e);
        return out;
    }();
    EXPECT_EQ(applied, (Events{"apply folder system C:\\App\\Menu", "apply shortcut system s,C:\\App\\Menu\\Tool,x.exe"}));
    // The two steps are the menu folder and the menu shortcut. Skipped records do not step, so the
    // bar stops short of 3.
    EXPECT_EQ(count("overall+"), 2);  // the upper bar does not reach its end
}

TEST_F(InstallRunTest, RestartIsNeededForAFileLeftForRestartOrForceRestartAndOtherwiseCleared) {
    struct Case {
        bool scheduled;
        const char* forceRestart;
        const char* expected;
    };
    for (const Case c : {Case{false, "No", "restart no"}, Case{true, "No", "restart yes"},
                         Case{false, "Yes", "restart yes"}}) {
        events.clear();
        // Resetting the settings makes run() load this case's script instead of the previous
        // case's.
        settings.reset();
        // The script has no record sections, yet the run still reports a restart decision.
        scriptWith({std::string("ForceRestart=").append(c.forceRestart)}, {});
        handlers.restart = c.scheduled;
        ASSERT_EQ(run(), InstallRun::End::finished);
        EXPECT_EQ(count(c.expected), 1) << c.scheduled << " " << c.forceRestart;
    }
}

TEST_F(InstallRunTest, EveryEndOfARunSetsTheRestartFromWhatItLeft) {
    enum class Ending { abort, leave, failure };
    struct Case {
        Ending ending;
        bool scheduled;
        const char* forceRestart;
        const char* expected;
        InstallRun::End end;
    };
    // abort cancels through the settings, leave asks the run object to stop, and failure throws
    // from inside the handler. All three happen while the first file is being applied.
    const Case cases[] = {
        {Ending::abort, true, "No", "restart yes", InstallRun::End::stopped},
        {Ending::abort, false, "Yes", "restart yes", InstallRun::End::stopped},
        {Ending::abort, false, "No", "restart no", InstallRun::End::stopped},
        {Ending::leave, true, "No", "restart yes", InstallRun::End::stopped},
        {Ending::leave, false, "Yes", "restart yes", InstallRun::End::stopped},
        {Ending::failure, true, "No", "restart yes", InstallRun::End::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ending));
        events.clear();
        settings.reset();
        scriptWith({std::string("ForceRestart=").append(c.forceRestart)},
                   {"[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt", "1,b.txt,%AppDir%\\b.txt"});
        handlers.restart = c.scheduled;
        // Declared before the action that captures it by reference, and assigned before run()
        // calls the action.
        std::unique_ptr<InstallRun> installRun;
        handlers.onApply.clear();
        handlers.onApply["1,a.txt,C:\\App\\a.txt"] = [&](LogRecorder&, ErrorRecorder&) {
            if (c.ending == Ending::abort) settings->requestCancel();
            if (c.ending == Ending::leave) installRun->requestStop();
            if (c.ending == Ending::failure) throw std::runtime_error("broken");
        };
        installRun = std::make_unique<InstallRun>(load(), progress, handlers, host);
        EXPECT_EQ(installRun->run(), c.end);
        EXPECT_EQ(count(c.expected), 1);
        // Exactly one restart report, whatever the ending.
        EXPECT_EQ(count("restart yes") + count("restart no"), 1);
        // Read while the file handler still exists: it knows what waits.
        const auto restart = std::find(events.begin(), events.end(), c.expected);
        // Both finds return end() if an event is missing, so the comparison assumes both events
        // occur.
        const auto closed = std::find(events.begin(), events.end(), "close all");
        EXPECT_LT(restart, closed);
    }
}

TEST_F(InstallRunTest, AStoppedRunThatRecordedSomethingRegistersTheUninstaller) {
    struct Case {
        const char* enableUninstaller;
        bool recordsAnEntry;
        bool registered;
    };
    // Registration needs both the uninstaller enabled and at least one logged entry.
    for (const Case c : {Case{"Yes", true, true}, Case{"Yes", false, false}, Case{"No", true, false}}) {
        SCOPED_TRACE(std::string(c.enableUninstaller) + (c.recordsAnEntry ? " recorded" : " nothing recorded"));
        events.clear();
        settings.reset();
        scriptWith({std::string("EnableUninstaller=").append(c.enableUninstaller)},
                   {"[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt", "1,b.txt,%AppDir%\\b.txt"});
        handlers.onApply.clear();
        // Cancels after the first record, optionally after logging it.
        handlers.onApply["1,a.txt,C:\\App\\a.txt"] = [&](LogRecorder& log, ErrorRecorder&) {
            if (c.recordsAnEntry) log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\a.txt");
            settings->requestCancel();
        };
        ASSERT_EQ(run(), InstallRun::End::stopped);
        EXPECT_EQ(count("register uninstaller"), c.registered ? 1 : 0);
        if (c.registered) {
            // Through a registry handler made for it, before all are closed.
            const Events tail = {"open registry", "register uninstaller", "close all", "stopped"};
            EXPECT_EQ(Events(events.end() - 4, events.end()), tail);
        }
    }

    // Stopped while the registry handler exists: that one registers.
    events.clear();
    settings.reset();
    scriptWith({"EnableUninstaller=Yes"}, {"[REGISTRY_ENTRIES]", "key,HKCU,A", "key,HKCU,B"});
    handlers.onApply.clear();
    std::unique_ptr<InstallRun> installRun;
    handlers.onApply["key,HKCU,A"] = [&](LogRecorder& log, ErrorRecorder&) {
        log.addEntry(FileCategory::system, LogKind::registryKey, "HKCU,A");
        installRun->requestStop();
    };
    installRun = std::make_unique<InstallRun>(load(), progress, handlers, host);
    ASSERT_EQ(installRun->run(), InstallRun::End::stopped);
    EXPECT_EQ(count("open registry"), 1);
    EXPECT_EQ(count("register uninstaller"), 1);

    // Imitation never registers, stopped or not.
    events.clear();
    settings.reset();
    scriptWith({"EnableUninstaller=Yes"}, {"[APPLICATION_FILES]", "1,a,b", "1,c,d"});
    // The stop is requested before run() starts, so the run ends without applying anything.
    load().set("Imitation", "Y");
    InstallRun imitation(*settings, progress, handlers, host);
    imitation.requestStop();
    ASSERT_EQ(imitation.run(), InstallRun::End::stopped);
    EXPECT_EQ(count("register uninstaller"), 0);
}

TEST_F(InstallRunTest, AbortInApplicationFilesStopsAfterThatRecordAndKeepsWhatWasRecorded) {
    scriptWith({"EnableUninstaller=Yes"},
               {"[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt", "1,b.txt,%AppDir%\\b.txt",
                "1,c.txt,%AppDir%\\c.txt", "[FONT_FILES]", "1,f.ttf,%AppDir%\\f.ttf,0,0,0,F", "[SHARED_FOLDERS]",
                "D:\\S", "[REGISTRY_ENTRIES]", "key,HKCU,A", "[INI_FILES]", "x.ini,S,K,V"});
    handlers.onApply["1,a.txt,C:\\App\\a.txt"] = [](LogRecorder& log, ErrorRecorder&) {
        log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\a.txt");
    };
    handlers.onApply["1,b.txt,C:\\App\\b.txt"] = [this](LogRecorder& log, ErrorRecorder& errors) {
        log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\b.txt");
        errors.addLine("a line");
        settings->requestCancel();  // the in-use dialog's Abort
    };
    ASSERT_EQ(run(), InstallRun::End::stopped);
    // After the cancel the restart is decided, a registry handler opens to register the logged
    // entries, and all handlers are closed.
    const Events expectedTail = {"apply file app 1,b.txt,C:\\App\\b.txt", "restart no", "open registry",
                                 "register uninstaller", "close all", "stopped"};
    ASSERT_GE(events.size(), expectedTail.size());
    EXPECT_EQ(Events(events.end() - 6, events.end()), expectedTail);
    EXPECT_EQ(count("open font"), 0);
    EXPECT_EQ(count("after-install"), 0);
    // Record b asked for the cancel while being applied, so its steps are skipped along with
    // everything after it.
    EXPECT_EQ(count("overall+"), 1);  // only the first record was stepped
    // error.log is written; setup.log waits for the end of the program and
    // then lists what was installed.
    EXPECT_EQ(files.files[errorLogPath], "a line\r\n");
    EXPECT_EQ(files.files.count(setupLogPath), 0u);
    settings->endRun();
    // error.log is listed first, then the files in reverse of the order they were logged: b.txt
    // before a.txt.
    EXPECT_NE(files.files[setupLogPath].find("[APPFILES]\r\nC:\\App\\error.log\r\nC:\\App\\b.txt\r\nC:\\App\\a.txt\r\n"),
              std::string::npos)
        << files.files[setupLogPath];
}

TEST_F(InstallRunTest, AbortInTheFontSectionEndsTheSharedGroupAfterTheFirstRecordOfEachSection) {
    scriptWith({}, {"[FONT_FILES]", "1,f.ttf,F1,0,0,0,F", "1,g.ttf,F2,0,0,0,G", "[SHARED_FOLDERS]", "D:\\S1", "D:\\S2",
                    "[SHARED_FILES]", "1,s.dll,D:\\s.dll", "1,t.dll,D:\\t.dll", "[SYSTEM_FOLDERS]", "C:\\Sys"});
    // The cancel is asked for during the first font.
    handlers.onApply["1,f.ttf,F1,0,0,0,F"] = [this](LogRecorder&, ErrorRecorder&) { settings->requestCancel(); };
    ASSERT_EQ(run(), InstallRun::End::stopped);
    Events applied;
    for (const auto& e : events)
        if (e.rfind("apply ", 0) == 0) applied.push_back(e);
    // The flag is only tested after a record: each later section of the
    // group applies its first record, then the group test ends the run.
    EXPECT_EQ(applied, (Events{"apply font app 1,f.ttf,F1,0,0,0,F", "apply folder shared D:\\S1",
                               "apply file shared 1,s.dll,D:\\s.dll"}));
}

TEST_F(InstallRunTest, LeavingSetupStopsAfterTheCurrentRecordInAnySection) {
    scriptWith({"EnableUninstaller=Yes"},
               {"[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt", "[REGISTRY_ENTRIES]", "key,HKCU,A", "key,HKCU,B",
                "[FILE_TYPES]", ".t,t.file,T,x.exe", "[INI_FILES]", "x.ini,S,K,V"});
    std::unique_ptr<InstallRun> installRun;
    handlers.onApply["1,a.txt,C:\\App\\a.txt"] = [](LogRecorder& log, ErrorRecorder&) {
        log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\a.txt");
    };
    handlers.onApply["key,HKCU,A"] = [&](LogRecorder& log, ErrorRecorder&) {
        log.addEntry(FileCategory::system, LogKind::registryKey, "HKCU,A");
        installRun->requestStop();  // the user confirmed leaving while this record ran
    };
    installRun = std::make_unique<InstallRun>(load(), progress, handlers, host);
    ASSERT_EQ(installRun->run(), InstallRun::End::stopped);
    // The stop takes effect after key A, so key B and later sections are not applied.
    EXPECT_EQ(count("apply registry system key,HKCU,B"), 0);
    EXPECT_EQ(count("open filetype"), 0);
    EXPECT_EQ(count("register uninstaller"), 1);  // what was recorded can be removed
    EXPECT_EQ(events.back(), "stopped");
    settings->endRun();
    const std::string& log = files.files[setupLogPath];
    EXPECT_NE(log.find("C:\\App\\a.txt"), std::string::npos) << log;
    EXPECT_NE(log.find("[REGENTRY]\r\nHKCU,A\r\n"), std::string::npos) << log;
}

TEST_F(InstallRunTest, LeavingSetupDuringImitationStopsToo) {
    scriptWith({}, {"[APPLICATION_FILES]", "1,a,b", "1,c,d", "1,e,f"});
    load().set("Imitation", "Y");
    InstallRun installRun(*settings, progress, handlers, host);
    // Requested before run(), so not even the first record is stepped.
    installRun.requestStop();
    EXPECT_EQ(installRun.run(), InstallRun::End::stopped);
    EXPECT_EQ(count("overall+"), 0);
}

TEST_F(InstallRunTest, AnArchiveThatCannotBeOpenedFailsTheRunWithTheLogWritten) {
    scriptWith({"EnableUninstaller=Yes"}, {"[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt"});
    // Makes the very first open, the file handler's, throw.
    handlers.failingOpen = HandlerKind::file;
    ASSERT_EQ(run(), InstallRun::End::failed);
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const FileException& e) {
        EXPECT_EQ(e.fileName(), "setup.zip");
        EXPECT_EQ(e.code(), FileException::fileNotFound);
    }
    // Reported as the end of the installation, never as a stop; nothing
    // after the failure runs.
    EXPECT_EQ(events.back(), "finished");
    EXPECT_EQ(count("hide"), 0);
    EXPECT_EQ(count("after-install"), 0);
    EXPECT_EQ(count("close all"), 1);
    EXPECT_EQ(files.files.count(setupLogPath), 1u);
}

TEST_F(InstallRunTest, AFailureInARecordKeepsWhatWasInstalledBeforeItInBothLogs) {
    scriptWith({"EnableUninstaller=Yes"},
               {"[APPLICATION_FOLDERS]", "%AppDir%\\data", "[APPLICATION_FILES]", "1,a.txt,%AppDir%\\a.txt",
                "1,b.txt,%AppDir%\\b.txt"});
    handlers.onApply["C:\\App\\data"] = [](LogRecorder& log, ErrorRecorder& errors) {
        log.addEntry(FileCategory::application, LogKind::folder, "C:\\App\\data");
        errors.addLine("first");
    };
    handlers.onApply["1,a.txt,C:\\App\\a.txt"] = [](LogRecorder&, ErrorRecorder&) {
        // The failure comes in the second section, after the folder was logged. So b.txt is never
        // applied, while the folder and the error line survive in the logs.
        throw std::runtime_error("broken");
    };
    ASSERT_EQ(run(), InstallRun::End::failed);
    EXPECT_EQ(count("apply file app 1,b.txt,C:\\App\\b.txt"), 0);
    EXPECT_EQ(files.files[errorLogPath], "first\r\n");
    const std::string& log = files.files[setupLogPath];
    EXPECT_NE(log.find("[APPDIR]\r\nC:\\App\\data\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("C:\\App\\error.log"), std::string::npos) << log;
}

TEST_F(InstallRunTest, ALogThatCannotBeWrittenFailsTheRunWithItsPathAndCode) {
    scriptWith({"EnableUninstaller=Yes"}, {"[APPLICATION_FOLDERS]", "%AppDir%\\data"});
    // The fixture refuses writes to this path. The test expects the failure to carry that path and
    // the diskFull code.
    files.refused.insert(setupLogPath);
    ASSERT_EQ(run(), InstallRun::End::failed);
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const FileException& e) {
        EXPECT_EQ(e.fileName(), setupLogPath);
        EXPECT_EQ(e.code(), FileException::diskFull);
    }
    EXPECT_EQ(count("hide"), 0);
    EXPECT_EQ(events.back(), "finished");
}

}  // namespace
}  // namespace setup
