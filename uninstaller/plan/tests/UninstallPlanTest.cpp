/*
 * Builds logs with logText and plans them with planUninstall, using a PlanInput that names the
 * log, the running program and the folders that must never be deleted. The resulting actions are
 * checked through describe() text, which compares their order as well as their content, and
 * through their phases. Lines the plan refuses must appear in skipped with a reason and their
 * original text. The cases cover a whole installation, a program that the log does not list,
 * refused paths and keys, depth ordering and the splitting of value lines.
 */
#include "uninstaller/plan/UninstallPlan.h"
#include "uninstaller/plan/tests/LogText.h"

#include <gtest/gtest.h>

namespace uninstall {
namespace {

using setup::LogSection;
using testing::logText;
using testing::Sections;

const char* const entry = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Acme";

// With selfListed false the program sits on another drive, so no log line names it.
PlanInput input(bool selfListed = true) {
    PlanInput in;
    in.logPath = "C:\\PF\\Acme\\setup.log";
    in.selfPath = selfListed ? "C:\\PF\\Acme\\uninstall.exe" : "D:\\elsewhere\\uninstall.exe";
    in.protectedFolders = {"C:\\WINDOWS", "C:\\WINDOWS\\system32", "C:\\PF", "C:\\Documents and Settings\\u",
                           "C:\\Documents and Settings\\u\\Desktop", "C:\\Menu"};
    return in;
}

// Each test starts from log text rather than a hand-built log, so the plan sees exactly what the
// reader produced.
UninstallPlan plan(const Sections& sections, const PlanInput& in = input()) {
    const auto log = readUninstallLog(logText("Acme", {}, sections));
    EXPECT_TRUE(log);
    return planUninstall(*log, in);
}

// Produces one description per action, in plan order.
std::vector<std::string> descriptions(const UninstallPlan& plan) {
    std::vector<std::string> out;
    for (const auto& action : plan.actions) out.push_back(describe(action));
    return out;
}

// A whole installation's log, in the installer's order (newest entry first).
const Sections wholeInstallation = {
    {LogSection::runApps, {"BeforeUninstall=C:\\PF\\Acme\\stop.exe"}},
    {LogSection::regDlls, {"C:\\PF\\Acme\\ctl.ocx"}},
    {LogSection::appFiles,
     {"C:\\PF\\Acme\\error.log", "C:\\Menu\\Acme\\Acme.lnk", "C:\\PF\\Acme\\uninstall.exe", "C:\\PF\\Acme\\ctl.ocx",
      "C:\\PF\\Acme\\acme.exe", "C:\\PF\\Acme\\setup.log"}},
    {LogSection::stdFiles, {"C:\\WINDOWS\\system32\\acmehelp.dll"}},
    {LogSection::fonts, {"C:\\WINDOWS\\Fonts\\acme.ttf,Acme Sans (TrueType)"}},
    {LogSection::sharedFiles, {"C:\\PF\\Common\\shared.dll"}},
    {LogSection::iniKeys, {"C:\\WINDOWS\\win.ini,Acme,Path"}},
    {LogSection::regValues,
     {std::string("HKLM,") + entry + ",UninstallString", std::string("HKLM,") + entry + ",DisplayName",
      "HKCU,Software\\Acme\\Tool,Last"}},
    {LogSection::regEntry, {std::string("HKLM,") + entry, "HKCU,Software\\Acme", "HKCU,Software\\Acme\\Tool"}},
    {LogSection::appDir, {"C:\\PF\\Acme", "C:\\PF\\Acme\\Data"}},
    {LogSection::appFolders, {"C:\\Menu\\Acme"}},
};

TEST(UninstallPlanTest, OrdersAWholeInstallation) {
    // The two log files leave their place in the file list and come after the registry entry, in
    // log order. uninstall.exe is deleted only after it ends and just before its own folder. Keys
    // go child first, and the font removal is followed by one broadcast.
    const std::vector<std::string> expected = {
        "run before uninstalling: C:\\PF\\Acme\\stop.exe",
        "unregister library C:\\PF\\Acme\\ctl.ocx",
        "delete file C:\\Menu\\Acme\\Acme.lnk",
        "delete file C:\\PF\\Acme\\ctl.ocx",
        "delete file C:\\PF\\Acme\\acme.exe",
        "delete file C:\\WINDOWS\\system32\\acmehelp.dll",
        "remove font C:\\WINDOWS\\Fonts\\acme.ttf (Acme Sans (TrueType))",
        "tell every window that the fonts changed",
        "release shared file C:\\PF\\Common\\shared.dll (delete it when no other product uses it)",
        "delete ini key Path of [Acme] in C:\\WINDOWS\\win.ini",
        "delete registry value Last of HKCU\\Software\\Acme\\Tool",
        "delete registry key HKCU\\Software\\Acme\\Tool (when it holds nothing else)",
        "delete registry key HKCU\\Software\\Acme (when it holds nothing else)",
        std::string("delete registry value UninstallString of HKLM\\") + entry,
        std::string("delete registry value DisplayName of HKLM\\") + entry,
        std::string("delete registry key HKLM\\") + entry + " (when it holds nothing else)",
        "delete file C:\\PF\\Acme\\error.log",
        "delete file C:\\PF\\Acme\\setup.log",
        "delete folder C:\\PF\\Acme\\Data (when empty)",
        "delete folder C:\\Menu\\Acme (when empty)",
        "delete program C:\\PF\\Acme\\uninstall.exe (once it has ended)",
        "delete folder C:\\PF\\Acme (when empty)",
    };
    const UninstallPlan p = plan(wholeInstallation);
    EXPECT_EQ(descriptions(p), expected);
    EXPECT_TRUE(p.skipped.empty());
    // The entry, the log files and the program make the end, in that order.
    std::vector<ActionPhase> phases;
    for (const auto& action : p.actions) phases.push_back(action.phase);
    // Actions 0 to 12 are ordinary items. The nine after them are entry, log files, folders, the
    // program and finally its folder, making 22 in all.
    EXPECT_EQ(std::count(phases.begin(), phases.begin() + 13, ActionPhase::items), 13);
    EXPECT_EQ(std::vector<ActionPhase>(phases.begin() + 13, phases.end()),
              (std::vector<ActionPhase>{ActionPhase::entry, ActionPhase::entry, ActionPhase::entry,
                                        ActionPhase::logFiles, ActionPhase::logFiles, ActionPhase::folders,
                                        ActionPhase::folders, ActionPhase::self, ActionPhase::afterSelf}));
}

TEST(UninstallPlanTest, WithoutItsOwnLineTheProgramStaysAndItsFolderIsAnOrdinaryFolder) {
    // The program's path differs from the uninstall.exe in the log, so that file is planned as an
    // ordinary file.
    const UninstallPlan p = plan(wholeInstallation, input(false));
    for (const auto& action : p.actions) {
        EXPECT_NE(action.kind, ActionKind::deleteSelf);
        EXPECT_NE(action.phase, ActionPhase::afterSelf);
    }
    const auto last = descriptions(p);
    // uninstall.exe of the log is then just a file of the installation.
    EXPECT_NE(std::find(last.begin(), last.end(), "delete file C:\\PF\\Acme\\uninstall.exe"), last.end());
    // No action waits for the program, so C:\PF\Acme is not kept for the end.
    EXPECT_EQ(last.back(), "delete folder C:\\Menu\\Acme (when empty)");
}

TEST(UninstallPlanTest, RefusesRootsSystemAndShellFoldersAndForeignLines) {
    struct Case {
        LogSection section;
        std::string line;
        SkipReason reason;
    };
    // Protected folders match regardless of case and trailing backslash, and so do their parents.
    // Drive and share roots count as root, and forward slashes compare as backslashes. Hives must
    // be short names, and each section's line needs its required comma-separated fields or prefix.
    const Case cases[] = {
        {LogSection::appDir, "C:\\PF", SkipReason::protectedFolder},
        {LogSection::appFolders, "c:\\documents and settings\\u\\desktop\\", SkipReason::protectedFolder},
        {LogSection::appFolders, "C:\\Documents and Settings", SkipReason::protectedFolder},  // holds the profile
        {LogSection::appDir, "C:\\", SkipReason::root},
        {LogSection::appDir, "D:", SkipReason::root},
        {LogSection::appDir, "\\\\server\\share", SkipReason::root},
        {LogSection::appDir, "Acme", SkipReason::notAbsolute},
        {LogSection::appFiles, "C:\\PF\\Acme\\..\\..\\WINDOWS\\x.dll", SkipReason::dotLevel},
        {LogSection::appFiles, "C:/WINDOWS", SkipReason::protectedFolder},
        {LogSection::regEntry, "HKLM,SOFTWARE", SkipReason::protectedKey},
        {LogSection::regEntry, "HKCU,Software\\Microsoft\\Windows\\CurrentVersion\\Run", SkipReason::protectedKey},
        {LogSection::regEntry, "HKCR,CLSID", SkipReason::protectedKey},
        {LogSection::regEntry, "HKEY_LOCAL_MACHINE,Software\\Acme", SkipReason::badRoot},
        {LogSection::regValues, "HKLM,Software\\Acme", SkipReason::badLine},
        {LogSection::fonts, "C:\\WINDOWS\\Fonts\\a.ttf", SkipReason::badLine},
        {LogSection::iniKeys, "C:\\a.ini,Section", SkipReason::badLine},
        {LogSection::runApps, "AfterInstall=x.exe", SkipReason::badLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const UninstallPlan p = plan({{c.section, {c.line}}});
        // The streamed description is evaluated only when the expectation fails, that is, when
        // some action was planned.
        EXPECT_TRUE(p.actions.empty()) << describe(p.actions.front());
        ASSERT_EQ(p.skipped.size(), 1u);
        EXPECT_EQ(p.skipped[0].reason, c.reason);
        // The skipped entry keeps the log line exactly as written, including its case and trailing
        // backslash.
        EXPECT_EQ(p.skipped[0].line, c.line);
    }
}

TEST(UninstallPlanTest, KeysAndFoldersGoDeepestFirstWhateverTheLogOrder) {
    // The log lists parents before children, and folders come from two sections. The plan still
    // deletes every child before its parent, as the deeper paths come first.
    const UninstallPlan p = plan({
        {LogSection::regEntry, {"HKCU,Software\\Acme", "HKCR,.acme", "HKCU,Software\\Acme\\A\\B", "HKCU,Software\\Acme\\A"}},
        {LogSection::appFolders, {"C:\\Menu\\Acme\\Sub", "C:\\Menu\\Acme\\Sub\\Deeper"}},
        {LogSection::appDir, {"C:\\PF\\Acme", "C:\\PF\\Acme\\Data\\Old"}},
    });
    EXPECT_EQ(descriptions(p), (std::vector<std::string>{
                                   "delete registry key HKCU\\Software\\Acme\\A\\B (when it holds nothing else)",
                                   "delete registry key HKCU\\Software\\Acme\\A (when it holds nothing else)",
                                   "delete registry key HKCU\\Software\\Acme (when it holds nothing else)",
                                   "delete registry key HKCR\\.acme (when it holds nothing else)",
                                   "delete folder C:\\PF\\Acme\\Data\\Old (when empty)",
                                   "delete folder C:\\Menu\\Acme\\Sub\\Deeper (when empty)",
                                   "delete folder C:\\Menu\\Acme\\Sub (when empty)",
                                   "delete folder C:\\PF\\Acme (when empty)",
                               }));
}

TEST(UninstallPlanTest, ValueNamesSplitAtEveryCommaLastFirst) {
    // After the hive is taken off, the rest holds three commas. Each comma gives one candidate key
    // and value name, tried from the last comma back to the first.
    const UninstallPlan p = plan({{LogSection::regValues, {"HKCU,Software\\A,B\\C,Name,x"}}});
    ASSERT_EQ(p.actions.size(), 1u);
    std::vector<std::pair<std::string, std::string>> splits;
    for (const auto& v : p.actions[0].valueNames) splits.emplace_back(v.key, v.name);
    EXPECT_EQ(splits, (std::vector<std::pair<std::string, std::string>>{
                          {"Software\\A,B\\C,Name", "x"}, {"Software\\A,B\\C", "Name,x"}, {"Software\\A", "B\\C,Name,x"}}));
}

}  // namespace
}  // namespace uninstall
