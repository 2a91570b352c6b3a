/*
 * Exercises FileReplacer, which puts a prepared file over a destination. When the destination is
 * held open, it either moves the held file aside, schedules the replacement for the next restart,
 * or asks the user through a scripted question. Each test starts with the destination reading
 * "old" and the prepared file reading "new". It then checks file contents, the system's pending
 * restart moves, and whether the replacer reports a scheduled restart. The WindowsFamily given to
 * the replacer decides whether a held file can be handled at all. A derived fixture runs a
 * separate probe program as the older family so that the WinInit.Ini route is taken by a real
 * process.
 */
#include "installer/engine/files/FileReplacer.h"

#include "installer/engine/files/tests/FileInstallFixture.h"
#include "installer/engine/records/RecordLayouts.h"

#include <algorithm>

namespace setup {
namespace {

using testing::FileHolder;
using testing::ntPath;
using testing::pendingMoves;
using testing::readFile;
using testing::shareLikeARunningImage;

// Every test gets a destination holding "old" and a prepared file holding "new", both inside the
// fixture's folder.
class FileReplacerTest : public testing::FileInstallFixture {
protected:
    FileReplacerTest() {
        // Written here so that each test, and each pass of the loop below that rewrites them,
        // starts from known contents.
        testing::writeFile(destination, "old");
        testing::writeFile(prepared, "new");
    }
    // True when the pending-move list holds a move from source to target. The source is compared
    // in its NT form from ntPath, while the target is compared exactly as passed, so callers spell
    // out the empty deletion target or the "!" prefix themselves.
    bool scheduled(const std::string& source, const std::string& target) {
        const auto moves = pendingMoves();
        return std::find(moves.begin(), moves.end(), std::make_pair(ntPath(source), target)) != moves.end();
    }

    // Both paths sit in the fixture folder, which is the folder given to forgetPendingMovesFrom
    // and anyPendingMoveFrom when moves are cleared or counted.
    const std::string destination = folder / "tool.dll";
    const std::string prepared = folder / "tmp1.tmp";
};

// With nobody holding the destination, the copy happens on the spot. No question is shown and no
// restart is scheduled, even though askWhenInUse would allow asking.
TEST_F(FileReplacerTest, FreeDestinationIsReplacedAtOnce) {
    FileReplacer replacer(question, settings, WindowsFamily::nt);
    EXPECT_EQ(replacer.replaceFile(prepared, destination, askWhenInUse), Replacement::done);
    EXPECT_EQ(readFile(destination), "new");
    EXPECT_TRUE(question.asked.empty());
    EXPECT_FALSE(replacer.restartScheduled());
}

// The aside name is the destination plus the first three-digit counter not already present. With
// tool.dll001 free, the old file goes to tool.dll001. With it taken, the old file goes to
// tool.dll002, and the other file's bytes are left untouched.
TEST_F(FileReplacerTest, InUseOnNtIsSwappedToTheFirstFreeNumberAndTheOldFileDeletedAtRestart) {
    for (const bool oneTaken : {false, true}) {
        SCOPED_TRACE(oneTaken ? "001 taken" : "001 free");
        // Rewritten on each pass, since the first pass leaves "new" in the destination.
        testing::writeFile(destination, "old");
        if (oneTaken) testing::writeFile(destination + "001", "someone else's");
        const std::string aside = destination + (oneTaken ? "002" : "001");
        FileReplacer replacer(question, settings, WindowsFamily::nt);
        {
            // Held with the sharing of a running image, so the direct copy fails yet the file can
            // still be moved aside, as the swapped result shows.
            FileHolder holder(destination, shareLikeARunningImage);
            ASSERT_TRUE(holder.holding());
            // Flags 0 instead of askWhenInUse mean no question is shown, which the empty asked
            // list confirms.
            EXPECT_EQ(replacer.replaceFile(prepared, destination, 0), Replacement::swapped);
        }
        EXPECT_TRUE(question.asked.empty());
        EXPECT_TRUE(replacer.restartScheduled());
        EXPECT_EQ(readFile(destination), "new");
        EXPECT_EQ(readFile(aside), "old");
        EXPECT_TRUE(scheduled(aside, "")) << "old file deleted at restart";
        EXPECT_EQ(readFile(prepared), "new") << "the prepared file is left to the caller";
        if (oneTaken) {
            EXPECT_EQ(readFile(destination + "001"), "someone else's");
        }
        ::DeleteFileA(aside.c_str());
        ::DeleteFileA((destination + "001").c_str());
        // Clearing the aside files and pending moves keeps the first pass's entries from
        // satisfying the second pass's scheduled() check.
        testing::forgetPendingMovesFrom(folder.path());
    }
}

// When the held file cannot even be moved aside, the replacer falls back to a single pending move
// of the prepared file over the destination. No counter name is taken and the destination keeps
// "old".
TEST_F(FileReplacerTest, WithoutASwapThePreparedFileReplacesTheDestinationAtRestart) {
    FileReplacer replacer(question, settings, WindowsFamily::nt);
    {
        // Held without any sharing: it can neither be written nor moved aside.
        FileHolder holder(destination, 0);
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(replacer.replaceFile(prepared, destination, 0), Replacement::atRestart);
    }
    EXPECT_TRUE(replacer.restartScheduled());
    EXPECT_EQ(readFile(destination), "old") << "never left missing until the restart";
    EXPECT_FALSE(testing::exists(destination + "001"));
    // "!" lets the move at restart replace the file that is there.
    EXPECT_TRUE(scheduled(prepared, std::string("!") + ntPath(destination)));
}

// The prepared path is never created. Neither call may report done or swapped. Afterwards the
// destination is back with "old" and no aside copy remains, while a restart is still reported as
// scheduled.
TEST_F(FileReplacerTest, OldFileGoesBackWhenTheNewOneCannotFollowIt) {
    // A prepared file that cannot be copied: the old one was already moved
    // aside by then, and must not stay away until the restart.
    const std::string unreadable = folder / "gone.tmp";
    FileReplacer replacer(question, settings, WindowsFamily::nt);
    EXPECT_NE(replacer.replaceFile(unreadable, destination, 0), Replacement::done);
    EXPECT_NE(replacer.replaceFile(unreadable, destination, 0), Replacement::swapped);
    EXPECT_EQ(readFile(destination), "old");
    EXPECT_FALSE(testing::exists(destination + "001"));
    EXPECT_TRUE(replacer.restartScheduled());
}

// The scripted answer's callback runs while the question is up. It records the path published in
// the InUseFilePathname setting and releases the holder, so the retry finds the file free and
// replaces it directly without a restart.
TEST_F(FileReplacerTest, RetryAfterTheHolderLetGoReplaces) {
    FileReplacer replacer(question, settings, WindowsFamily::nt);
    FileHolder holder(destination, shareLikeARunningImage);
    ASSERT_TRUE(holder.holding());
    std::string shownPath;
    question.script.push_back({InUseAnswer::retry, [&] {
                                   shownPath = settings.get("InUseFilePathname");
                                   holder.release();
                               }});
    EXPECT_EQ(replacer.replaceFile(prepared, destination, askWhenInUse), Replacement::done);
    EXPECT_EQ(question.asked, std::vector<std::string>{destination});
    EXPECT_EQ(shownPath, destination);
    EXPECT_EQ(readFile(destination), "new");
    EXPECT_FALSE(replacer.restartScheduled());
    EXPECT_FALSE(settings.cancelRequested());
}

TEST_F(FileReplacerTest, RetryWhileStillInUseAsksAgain) {
    FileReplacer replacer(question, settings, WindowsFamily::nt);
    FileHolder holder(destination, shareLikeARunningImage);
    ASSERT_TRUE(holder.holding());
    // Two retries while the holder stays, then cancel. Each retry asks again, so three questions
    // are counted, and cancel ends in the same swap as an unasked in-use file, with tool.dll001
    // queued for deletion.
    question.script = {{InUseAnswer::retry, {}}, {InUseAnswer::retry, {}}, {InUseAnswer::cancel, {}}};
    EXPECT_EQ(replacer.replaceFile(prepared, destination, askWhenInUse), Replacement::swapped);
    EXPECT_EQ(question.asked.size(), 3u);
    // Cancel goes on to the replacement at restart.
    EXPECT_TRUE(replacer.restartScheduled());
    EXPECT_TRUE(scheduled(destination + "001", ""));
}

// Abort leaves everything as it was: no aside file, no pending move, and "old" still in place once
// released. The stop is signalled through settings.cancelRequested.
TEST_F(FileReplacerTest, AbortSchedulesNothingAndRequestsTheStop) {
    FileReplacer replacer(question, settings, WindowsFamily::nt);
    FileHolder holder(destination, shareLikeARunningImage);
    ASSERT_TRUE(holder.holding());
    question.script = {{InUseAnswer::abort, {}}};
    EXPECT_EQ(replacer.replaceFile(prepared, destination, askWhenInUse), Replacement::abandoned);
    EXPECT_TRUE(settings.cancelRequested());
    EXPECT_FALSE(replacer.restartScheduled());
    EXPECT_FALSE(testing::exists(destination + "001"));
    EXPECT_FALSE(testing::anyPendingMoveFrom(folder.path()));
    holder.release();
    EXPECT_EQ(readFile(destination), "old");
}

// With flags 0 and the other family, a held file is simply abandoned, with no pending move and no
// restart reported.
TEST_F(FileReplacerTest, OtherPlatformsScheduleNothing) {
    FileReplacer replacer(question, settings, WindowsFamily::other);
    FileHolder holder(destination, shareLikeARunningImage);
    ASSERT_TRUE(holder.holding());
    EXPECT_EQ(replacer.replaceFile(prepared, destination, 0), Replacement::abandoned);
    EXPECT_FALSE(replacer.restartScheduled());
    EXPECT_FALSE(testing::anyPendingMoveFrom(folder.path()));
}

// addWinInitRename writes the WinInit.Ini of the folder it is given. It creates the [Rename]
// header on first use and puts each new entry straight under it, so later entries come first. It
// returns false and leaves the text unchanged when another handle holds the file.
TEST_F(FileReplacerTest, WinInitEntryGoesFirstUnderTheHeader) {
    const std::string ini = folder / "WinInit.Ini";
    EXPECT_TRUE(addWinInitRename(folder.path(), "C:\\App\\a.dll", "C:\\T\\tmp1.tmp"));
    EXPECT_EQ(readFile(ini), "[Rename]\r\nC:\\App\\a.dll=C:\\T\\tmp1.tmp\r\n");
    addWinInitRename(folder.path(), "C:\\App\\b.dll", "C:\\T\\tmp2.tmp");
    EXPECT_EQ(readFile(ini), "[Rename]\r\nC:\\App\\b.dll=C:\\T\\tmp2.tmp\r\nC:\\App\\a.dll=C:\\T\\tmp1.tmp\r\n");
    {
        // Opened without sharing: a file someone holds is left alone.
        FileHolder holder(ini, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(holder.holding());
        EXPECT_FALSE(addWinInitRename(folder.path(), "C:\\App\\c.dll", "C:\\T\\tmp3.tmp"));
    }
    EXPECT_EQ(readFile(ini).find("c.dll"), std::string::npos);
}

// The test program's own copy, run as Windows 98 by Wine's per-program
// version setting, replaces a held file through WinInit.Ini.
class WindowsNinetyFiveTest : public FileReplacerTest {
protected:
    // The probe lives next to the test program, and its file name is also the key under Wine's
    // per-program defaults, so only the probe sees the changed version.
    static constexpr char probeName[] = "WinInitProbe.exe";
    WindowsNinetyFiveTest() {
        // The Version value is written with 6 bytes: the five letters of "win98" and the
        // terminating zero.
        const std::string key = std::string("Software\\Wine\\AppDefaults\\") + probeName;
        win32::UniqueRegKey appDefaults;
        ::RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, appDefaults.put(),
                          nullptr);
        ::RegSetValueExA(appDefaults.get(), "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>("win98"), 6);
        char windows[MAX_PATH];
        // GetWindowsDirectoryA returns the length it wrote, which sizes the string directly.
        wininit = std::string(windows, ::GetWindowsDirectoryA(windows, MAX_PATH)) + "\\WinInit.Ini";
        // An existing WinInit.Ini is kept so the destructor can restore it; otherwise the
        // destructor deletes the file the test created.
        earlier = testing::exists(wininit) ? std::optional<std::string>(readFile(wininit)) : std::nullopt;
    }
    ~WindowsNinetyFiveTest() override {
        if (earlier)
            testing::writeFile(wininit, *earlier);
        else
            ::DeleteFileA(wininit.c_str());
    }
    // The probe's exit code: 0 when it ran as the Windows 95 family and left
    // the file for the restart.
    DWORD runProbe() { return runProbe(prepared, destination); }
    // The target stays held with running-image sharing for the whole life of the child, so the
    // probe meets an in-use file. Both paths are quoted because they may contain spaces and
    // commas, and the wait is bounded at sixty seconds.
    DWORD runProbe(const std::string& source, const std::string& target) {
        FileHolder holder(target, shareLikeARunningImage);
        EXPECT_TRUE(holder.holding());
        testsupport::ChildProcess probe(win32::toWide(testing::programFolder() + "\\" + probeName, CP_ACP),
                                        win32::toWide(std::string("\"") + source + "\" \"" + target + "\"", CP_ACP));
        return probe.waitForExit(std::chrono::seconds(60));
    }
    // The entry as the restart-time rename reads it: 8.3 names only.
    std::string entry() const { return shortPathOf(destination) + "=" + shortPathOf(prepared) + "\r\n"; }

    std::string wininit;
    std::optional<std::string> earlier;
};

// From an empty WinInit.Ini, the probe writes the header and one entry. It leaves the destination
// with "old", takes no counter name and queues no NT pending move.
TEST_F(WindowsNinetyFiveTest, EmptyWinInitGetsTheHeaderAndTheEntry) {
    ASSERT_TRUE(testing::writeFile(wininit, ""));
    EXPECT_EQ(runProbe(), 0u);
    EXPECT_EQ(readFile(wininit), std::string("[Rename]\r\n") + entry());
    EXPECT_EQ(readFile(destination), "old");
    EXPECT_FALSE(testing::exists(destination + "001"));
    EXPECT_FALSE(testing::anyPendingMoveFrom(folder.path()));
}

// An existing [Rename] section after another section gets the new entry first. The earlier
// entries, including one with a NUL target, follow unchanged.
TEST_F(WindowsNinetyFiveTest, EntryGoesBeforeTheEarlierOnes) {
    const std::string before = "[Settings]\r\nx=1\r\n[Rename]\r\nNUL=C:\\old.tmp\r\nC:\\a.dll=C:\\b.tmp\r\n";
    ASSERT_TRUE(testing::writeFile(wininit, before));
    EXPECT_EQ(runProbe(), 0u);
    EXPECT_EQ(readFile(wininit), std::string("[Settings]\r\nx=1\r\n[Rename]\r\n") + entry() +
                                     "NUL=C:\\old.tmp\r\nC:\\a.dll=C:\\b.tmp\r\n");
}

// Each part of a path fits 8 characters, a dot and 3.
bool isShortPath(const std::string& path) {
    // With no backslash, find returns npos and npos + 1 wraps to 0, so the whole string is checked
    // as one part. For "C:\PROGRA~1\A.DLL", start is 3.
    std::size_t start = path.find('\\') + 1;  // after the drive
    while (start < path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        const std::size_t dot = part.find('.');
        const std::size_t base = dot == std::string::npos ? part.size() : dot;
        const std::size_t extension = dot == std::string::npos ? 0 : part.size() - dot - 1;
        // A part fails on an empty base, a base over 8, an extension over 3, a character from the
        // listed set, or a second dot. "PROGRA~1" passes with base 8 and extension 0, while "long
        // library name.dll" fails on its base of 17 and its spaces.
        if (base == 0 || base > 8 || extension > 3 || part.find_first_of(" ,+;=[]") != std::string::npos ||
            part.find('.', base + 1) != std::string::npos)
            return false;
        // Skips the backslash. On the last part, end equals size, so start passes size and the
        // loop ends.
        start = end + 1;
    }
    return true;
}

// Maps a short path back to its long form. A failed call or a result that would not fit MAX_PATH
// gives an empty string, so the comparison with the expected long path fails.
std::string longPathOf(const std::string& path) {
    char buffer[MAX_PATH];
    const DWORD length = ::GetLongPathNameA(path.c_str(), buffer, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::string() : std::string(buffer, length);
}

TEST_F(WindowsNinetyFiveTest, EntryNamesBothFilesByTheirShortNames) {
    const std::string longFolder = folder / "Acme, Ltd Programs";
    ASSERT_TRUE(::CreateDirectoryA(longFolder.c_str(), nullptr));
    const std::string longDestination = longFolder + "\\long library name.dll";
    const std::string longPrepared = longFolder + "\\prepared copy of it.tmp";
    ASSERT_TRUE(testing::writeFile(longDestination, "old"));
    ASSERT_TRUE(testing::writeFile(longPrepared, "new"));
    ASSERT_TRUE(testing::writeFile(wininit, ""));
    EXPECT_EQ(runProbe(longPrepared, longDestination), 0u);

    const std::string text = readFile(wininit);
    ASSERT_EQ(text.rfind("[Rename]\r\n", 0), 0u) << text;
    // Drops the 10-character header and the final CR LF (12 characters in all), leaving
    // "target=source". This relies on the entry being the only line after the header.
    const std::string line = text.substr(10, text.size() - 12);
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << text;
    const std::string target = line.substr(0, equals);
    const std::string source = line.substr(equals + 1);
    EXPECT_TRUE(isShortPath(target)) << target;
    EXPECT_TRUE(isShortPath(source)) << source;
    EXPECT_EQ(longPathOf(target), longDestination);
    EXPECT_EQ(longPathOf(source), longPrepared);
}

}  // namespace
}  // namespace setup
