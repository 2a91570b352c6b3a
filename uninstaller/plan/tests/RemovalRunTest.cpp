#include "uninstaller/plan/RemovalPaths.h"
#include "uninstaller/plan/RemovalRun.h"
#include "uninstaller/plan/tests/LogText.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

namespace uninstall {
namespace {

using setup::LogSection;
using testing::logText;
using testing::Sections;

// The product's Add/Remove Programs key as logged below HKLM; it and its value belong to the end
// of the run, so whether they remain shows whether that end ran.
const std::string entryKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Acme";

// A small system: files and folders by path, registry keys and values, shared
// counts; every call is written down.
class FakeSystem : public Removals {
public:
    // Registry values are stored as "ROOT,key,name" and ini keys as "INI,file,section,key", so a
    // key's emptiness can be read by prefix from the same set.
    std::set<std::string> files, folders, inUse, keys, values;  // values: "ROOT,key,name"
    std::map<std::string, std::uint32_t> shared;
    // scheduled keeps restart deletions in the order asked; calls keeps the noted calls in order,
    // while scheduling, shared counts, ini keys, value lookups and the log write go unnoted.
    std::vector<std::string> scheduled, calls;
    // Switches for the failure paths: scheduling refused, the before-uninstall command failing,
    // the self-removal not starting.
    bool canSchedule = true, commandSucceeds = true, selfRemovalStarts = true;
    std::optional<std::string> writtenLog;
    std::vector<std::string> foldersAfterSelf;

    bool runCommand(const std::string& c) override { return note("run " + c), commandSucceeds; }
    // Unregistering succeeds only while the file still exists.
    bool unregisterLibrary(const std::string& p) override { return note("unregister " + p), files.count(p) > 0; }
    DeleteResult deleteFile(const std::string& p) override {
        note("delete " + p);
        // Absence is checked before use, so a file the user already removed yields missing, never
        // inUse.
        if (!files.count(p)) return DeleteResult::missing;
        if (inUse.count(p)) return DeleteResult::inUse;
        files.erase(p);
        return DeleteResult::removed;
    }
    bool scheduleDeletion(const std::string& p) override {
        if (canSchedule) scheduled.push_back(p);
        return canSchedule;
    }
    void unloadFont(const std::string& p, const std::string& v) override { note("unload " + p + " " + v); }
    void broadcastFontChange() override { note("font news"); }
    std::optional<std::uint32_t> sharedCount(const std::string& p) override {
        const auto found = shared.find(p);
        return found == shared.end() ? std::nullopt : std::optional<std::uint32_t>(found->second);
    }
    void setSharedCount(const std::string& p, std::uint32_t n) override { shared[p] = n; }
    void deleteSharedCount(const std::string& p) override { shared.erase(p); }
    DeleteResult deleteIniKey(const std::string& f, const std::string& s, const std::string& k) override {
        return values.erase("INI," + f + "," + s + "," + k) ? DeleteResult::removed : DeleteResult::missing;
    }
    bool registryValueExists(const std::string& r, const std::string& k, const std::string& n) override {
        return values.count(r + "," + k + "," + n) > 0;
    }
    DeleteResult deleteRegistryValue(const std::string& r, const std::string& k, const std::string& n) override {
        note("delete value " + r + "," + k + "," + n);
        return values.erase(r + "," + k + "," + n) ? DeleteResult::removed : DeleteResult::missing;
    }
    // A key is not empty while any value lies directly in it or any key lies below it; adding
    // "HKCU,Software\Acme,AddedLater" keeps "HKCU,Software\Acme" from going.
    ContainerState registryKeyState(const std::string& r, const std::string& k) override {
        const std::string key = r + "," + k;
        if (!keys.count(key)) return ContainerState::missing;
        for (const auto& v : values)
            if (v.starts_with(key + ",")) return ContainerState::notEmpty;
        for (const auto& other : keys)
            if (other.starts_with(key + "\\")) return ContainerState::notEmpty;
        return ContainerState::empty;
    }
    bool deleteRegistryKey(const std::string& r, const std::string& k) override {
        return note("delete key " + r + "," + k), keys.erase(r + "," + k) > 0;
    }
    // A folder is not empty while any remaining file or folder lies inside it at any depth; a
    // folder absent from the set is missing even if files still name it.
    ContainerState folderState(const std::string& p) override {
        if (!folders.count(p)) return ContainerState::missing;
        for (const auto& set : {files, folders})
            for (const auto& item : set)
                if (isInside(item, p)) return ContainerState::notEmpty;
        return ContainerState::empty;
    }
    bool deleteFolder(const std::string& p) override { return note("delete folder " + p), folders.erase(p) > 0; }
    bool writeLog(const std::string& text) override { return writtenLog = text, true; }
    // Nothing is deleted here: the program and the folders handed over stay in files and folders.
    bool removeSelfAfterExit(const std::string& p, const std::vector<std::string>& after) override {
        note("remove self " + p);
        foldersAfterSelf = after;
        return selfRemovalStarts;
    }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
};

// Plays the user's answers to the in-use prompt and checks progress: each call's index must equal
// the number of earlier calls and stay below the total.
class ScriptedHost : public RemovalHost {
public:
    std::deque<bool> answers;  // Retry (true) or Ignore (false), in turn; Ignore when none is left
    std::vector<std::string> asked;
    std::size_t steps = 0;
    bool retryInUse(const std::string& path) override {
        asked.push_back(path);
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void progress(std::size_t index, std::size_t count, const Action&) override {
        EXPECT_EQ(index, steps);
        EXPECT_LT(index, count);
        ++steps;
    }
};

class RemovalRunTest : public ::testing::Test {
protected:
    // Log and system agree at the start: every logged file, key and value exists, and C:\Common
    // holds shared.dll without being logged itself.
    void SetUp() override {
        sections = {
            {LogSection::runApps, {"BeforeUninstall=C:\\A\\stop.exe"}},
            {LogSection::appFiles, {"C:\\Menu\\Acme\\Acme.lnk", "C:\\A\\uninstall.exe", "C:\\A\\acme.exe", "C:\\A\\setup.log"}},
            {LogSection::sharedFiles, {"C:\\Common\\shared.dll"}},
            {LogSection::regValues, {"HKLM," + entryKey + ",UninstallString", "HKCU,Software\\Acme,Path"}},
            {LogSection::regEntry, {"HKLM," + entryKey, "HKCU,Software\\Acme"}},
            {LogSection::appDir, {"C:\\A"}},
            {LogSection::appFolders, {"C:\\Menu\\Acme"}},
        };
        system.files = {"C:\\Menu\\Acme\\Acme.lnk", "C:\\A\\uninstall.exe", "C:\\A\\acme.exe", "C:\\A\\setup.log",
                        "C:\\Common\\shared.dll"};
        system.folders = {"C:\\A", "C:\\Menu\\Acme", "C:\\Common"};
        system.keys = {"HKLM," + entryKey, "HKCU,Software\\Acme"};
        system.values = {"HKLM," + entryKey + ",UninstallString", "HKCU,Software\\Acme,Path"};
    }

    // The log is rebuilt from the current sections on each call, so a test may change them, even
    // between two runs; the step counter is reset so host.steps ends equal to the action count.
    RemovalResult run() {
        const auto read = readUninstallLog(logText("Acme", {}, sections));
        EXPECT_TRUE(read);
        log = *read;
        PlanInput in;
        in.logPath = "C:\\A\\setup.log";
        in.selfPath = "C:\\A\\uninstall.exe";
        plan = planUninstall(log, in);
        host.steps = 0;
        return runRemoval(log, plan, system, host);
    }

    // Returns the first item whose description contains the text; a missing item fails the test
    // and yields left.
    Outcome outcomeOf(const RemovalResult& result, const std::string& item) {
        for (const auto& i : result.items)
            if (i.item.find(item) != std::string::npos) return i.outcome;
        ADD_FAILURE() << "no item " << item;
        return Outcome::left;
    }

    Sections sections;
    FakeSystem system;
    ScriptedHost host;
    UninstallLog log;
    UninstallPlan plan;
};

// C:\A stays because it holds the program and is handed to the self-removal instead; C:\Common
// stays because the log never lists it.
TEST_F(RemovalRunTest, RemovesEverythingAndLeavesTheProgramToItsCopy) {
    const RemovalResult result = run();
    EXPECT_EQ(result.exitCode(), exitRemoved);
    EXPECT_EQ(system.files, (std::set<std::string>{"C:\\A\\uninstall.exe"}));
    EXPECT_TRUE(system.keys.empty());
    EXPECT_TRUE(system.values.empty());
    EXPECT_EQ(system.folders, (std::set<std::string>{"C:\\A", "C:\\Common"}));  // C:\A goes after the program
    EXPECT_EQ(system.calls.front(), "run C:\\A\\stop.exe");
    EXPECT_EQ(system.calls.back(), "remove self C:\\A\\uninstall.exe");
    EXPECT_EQ(system.foldersAfterSelf, (std::vector<std::string>{"C:\\A"}));
    EXPECT_FALSE(result.leftoverLog);
    EXPECT_FALSE(result.restartNeeded());
    EXPECT_TRUE(result.remaining().empty());
    EXPECT_EQ(host.steps, plan.actions.size());
}

TEST_F(RemovalRunTest, AShortcutTheUserDeletedCountsAsRemoved) {
    system.files.erase("C:\\Menu\\Acme\\Acme.lnk");
    const RemovalResult result = run();
    EXPECT_EQ(outcomeOf(result, "Acme.lnk"), Outcome::alreadyGone);
    EXPECT_EQ(result.exitCode(), exitRemoved);
    EXPECT_TRUE(result.remaining().empty());
}

// Retry then Ignore gives two delete attempts and two prompts; after Ignore the file is scheduled
// for the restart.
TEST_F(RemovalRunTest, AFileInUseIsRetriedThenIgnoredAndScheduledWithItsFolder) {
    system.inUse = {"C:\\A\\acme.exe"};
    host.answers = {true, false};
    const RemovalResult result = run();
    EXPECT_EQ(host.asked, (std::vector<std::string>{"C:\\A\\acme.exe", "C:\\A\\acme.exe"}));
    EXPECT_EQ(std::count(system.calls.begin(), system.calls.end(), "delete C:\\A\\acme.exe"), 2);
    EXPECT_EQ(outcomeOf(result, "acme.exe"), Outcome::scheduled);
    EXPECT_TRUE(result.restartNeeded());
    EXPECT_EQ(result.exitCode(), exitPartly);
    // Scheduled is as good as gone for the entry and the log; the folder the
    // file empties at the restart is scheduled after it.
    EXPECT_FALSE(result.leftoverLog);
    EXPECT_TRUE(system.keys.empty());
    EXPECT_EQ(system.scheduled, (std::vector<std::string>{"C:\\A\\acme.exe", "C:\\A"}));
    EXPECT_EQ(system.calls.back(), "remove self C:\\A\\uninstall.exe");
    ASSERT_EQ(result.remaining().size(), 2u);
    EXPECT_EQ(result.remaining()[0].item, "delete file C:\\A\\acme.exe");
    EXPECT_EQ(result.remaining()[1].item, "delete folder C:\\A (when empty)");
}

// With scheduling refused the file is left, so the end of the run is not done: the entry,
// setup.log and the program remain and the unfinished lines are written out as a new log.
TEST_F(RemovalRunTest, WhatCanNeitherGoNorBeScheduledStaysListedWithTheEntryAndTheProgram) {
    system.inUse = {"C:\\A\\acme.exe"};
    system.canSchedule = false;
    const RemovalResult result = run();
    EXPECT_EQ(result.exitCode(), exitPartly);
    EXPECT_EQ(outcomeOf(result, "acme.exe"), Outcome::left);
    // The entry, setup.log and the program stay; nothing of the end was run.
    EXPECT_TRUE(system.keys.count("HKLM," + entryKey));
    EXPECT_TRUE(system.values.count("HKLM," + entryKey + ",UninstallString"));
    EXPECT_TRUE(system.files.count("C:\\A\\setup.log"));
    EXPECT_EQ(std::count(system.calls.begin(), system.calls.end(), "remove self C:\\A\\uninstall.exe"), 0);
    ASSERT_TRUE(result.leftoverLog);
    ASSERT_TRUE(system.writtenLog);
    const auto again = readUninstallLog(*result.leftoverLog);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->commonLines, log.commonLines);
    // Only unfinished lines survive: Acme.lnk, the HKCU value and key, the menu folder and the
    // shared file went, while the program, setup.log and the entry stay with the end that never
    // ran.
    EXPECT_EQ(again->lines(LogSection::appFiles),
              (std::vector<std::string>{"C:\\A\\uninstall.exe", "C:\\A\\acme.exe", "C:\\A\\setup.log"}));
    EXPECT_EQ(again->lines(LogSection::regEntry), (std::vector<std::string>{"HKLM," + entryKey}));
    EXPECT_EQ(again->lines(LogSection::regValues), (std::vector<std::string>{"HKLM," + entryKey + ",UninstallString"}));
    EXPECT_EQ(again->lines(LogSection::appDir), (std::vector<std::string>{"C:\\A"}));
    // The before-uninstall line stays, so the second run's plan holds that command again.
    EXPECT_EQ(again->lines(LogSection::runApps), (std::vector<std::string>{"BeforeUninstall=C:\\A\\stop.exe"}));
    EXPECT_TRUE(again->lines(LogSection::appFolders).empty());  // gone already
    EXPECT_TRUE(again->lines(LogSection::sharedFiles).empty());

    // The second run, once the file is free, finishes the job from that log.
    system.inUse.clear();
    // Sections are refilled from the leftover log from index 1 on, since logText writes the COMMON
    // part itself from the product name.
    sections = {};
    for (std::size_t s = 1; s < setup::logSectionCount; ++s) sections[static_cast<LogSection>(s)] = again->sections[s];
    system.calls.clear();
    const RemovalResult second = run();
    EXPECT_EQ(second.exitCode(), exitRemoved);
    EXPECT_EQ(system.files, (std::set<std::string>{"C:\\A\\uninstall.exe"}));
    EXPECT_TRUE(system.keys.empty());
    EXPECT_EQ(system.calls.back(), "remove self C:\\A\\uninstall.exe");
}

// Count 2 drops to 1 and the file stays (kept); count 1 ends, so file and count both go; no count
// at all is treated like a last count.
TEST_F(RemovalRunTest, ASharedFileGoesOnlyWithItsLastCount) {
    struct Case {
        std::optional<std::uint32_t> count;
        Outcome outcome;
        bool fileStays;
        std::optional<std::uint32_t> countAfter;
    };
    const Case cases[] = {
        {2, Outcome::kept, true, 1},
        {1, Outcome::removed, false, std::nullopt},
        {std::nullopt, Outcome::removed, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // SetUp() reassigns files, folders, keys and values but not the shared counts, hence the
        // clear before each case.
        SetUp();
        system.shared.clear();
        if (c.count) system.shared["C:\\Common\\shared.dll"] = *c.count;
        const RemovalResult result = run();
        EXPECT_EQ(outcomeOf(result, "shared.dll"), c.outcome);
        EXPECT_EQ(system.files.count("C:\\Common\\shared.dll") > 0, c.fileStays);
        EXPECT_EQ(system.sharedCount("C:\\Common\\shared.dll"), c.countAfter);
        EXPECT_EQ(result.exitCode(), exitRemoved);
    }
}

// A shared file that must go but can't keeps its count of 1 and its line in the leftover log, so a
// later run still sees it as the last user.
TEST_F(RemovalRunTest, ASharedFileThatCannotGoKeepsItsCount) {
    system.shared["C:\\Common\\shared.dll"] = 1;
    system.inUse = {"C:\\Common\\shared.dll"};
    system.canSchedule = false;
    const RemovalResult result = run();
    EXPECT_EQ(outcomeOf(result, "shared.dll"), Outcome::left);
    EXPECT_EQ(system.sharedCount("C:\\Common\\shared.dll"), 1u);
    ASSERT_TRUE(result.leftoverLog);
    EXPECT_EQ(readUninstallLog(*result.leftoverLog)->lines(LogSection::sharedFiles),
              (std::vector<std::string>{"C:\\Common\\shared.dll"}));
}

// A key kept because something foreign is in it is reported but is no failure: the exit code stays
// removed while remaining() still lists it.
TEST_F(RemovalRunTest, AKeyThatGainedAValueStaysWithIt) {
    system.values.insert("HKCU,Software\\Acme,AddedLater");
    const RemovalResult result = run();
    EXPECT_EQ(outcomeOf(result, "HKCU\\Software\\Acme (when"), Outcome::notEmpty);
    EXPECT_TRUE(system.keys.count("HKCU,Software\\Acme"));
    EXPECT_EQ(system.values, (std::set<std::string>{"HKCU,Software\\Acme,AddedLater"}));
    // Kept on purpose: the run still removed everything that was its own.
    EXPECT_EQ(result.exitCode(), exitRemoved);
    EXPECT_EQ(result.remaining().size(), 1u);
    EXPECT_FALSE(system.keys.count("HKLM," + entryKey));
}

// A failing before-uninstall command stops the run at once: it is the only call made and the exit
// code says nothing was removed.
TEST_F(RemovalRunTest, AFailingBeforeUninstallCommandStopsBeforeAnythingIsRemoved) {
    system.commandSucceeds = false;
    const std::set<std::string> filesBefore = system.files;
    const RemovalResult result = run();
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.exitCode(), exitNothingRemoved);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"run C:\\A\\stop.exe"}));
    EXPECT_EQ(system.files, filesBefore);
}

// A root in appDir is planned as skipped, shows in the result under its reason text, and doesn't
// lower the exit code.
TEST_F(RemovalRunTest, SkippedLinesAreReportedAndNeverTouched) {
    sections[LogSection::appDir].push_back("C:\\");
    const RemovalResult result = run();
    EXPECT_EQ(outcomeOf(result, "C:\\ (a drive or share root)"), Outcome::skipped);
    EXPECT_EQ(result.exitCode(), exitRemoved);
    for (const auto& call : system.calls) EXPECT_NE(call, "delete folder C:\\");
}

// When the self-removal can't start, the program is scheduled for the restart, followed by its
// folder C:\A, and the run ends partly done.
TEST_F(RemovalRunTest, WithoutSelfRemovalTheProgramIsScheduled) {
    system.selfRemovalStarts = false;
    const RemovalResult result = run();
    EXPECT_EQ(outcomeOf(result, "delete program"), Outcome::scheduled);
    EXPECT_EQ(system.scheduled, (std::vector<std::string>{"C:\\A\\uninstall.exe", "C:\\A"}));
    EXPECT_EQ(result.exitCode(), exitPartly);
}

}  // namespace
}  // namespace uninstall
