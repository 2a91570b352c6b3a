/*
 * Unit tests for the uninstall log and the code around it. SetupLog routes each entry to a section
 * by kind and category, drops duplicates, merges an earlier log, follows moves and writes itself
 * once. SetupLogKeeper holds one such log for a run and on finish stores it complemented unless a
 * text log is asked for. ErrorLog writes its lines and reports its own file as an application
 * entry. Every test runs against a MemoryFileStore, whose files map, write counter, refused paths
 * and spaceLeft limit let results be compared byte for byte. Expected files are built with layout,
 * in the fixed section order the log writes.
 */
#include "installer/logs/ErrorLog.h"
#include "installer/logs/EarlierLogReader.h"
#include "installer/files/FileException.h"
#include "installer/logs/SetupLog.h"
#include "installer/logs/SetupLogKeeper.h"
#include "installer/files/tests/MemoryFileStore.h"
#include "installer/logs/tests/Recorders.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace setup {
namespace {

using testing::MemoryFileStore;
using Lines = std::vector<std::string>;

// The path every log below gets when built in folder "C:\\App" with name "setup.log", and the one
// most expectations compare against.
const char* const logPath = "C:\\App\\setup.log";

// The written file of a log whose sections hold the given lines (in file order).
std::string layout(const std::vector<Lines>& sections) {
    std::string out;
    // Every header is written in enum order, even when fewer sections are given, so
    // layout({{"x"}}) is "[COMMON]\r\nx\r\n" followed by one empty header per later section; as
    // the newest-first test shows, index 3 is APPFILES, 5 FONTS, 6 APPDIR, 8 INIKEYS and 11
    // RUNAPPS.
    for (std::size_t i = 0; i < logSectionCount; ++i) {
        out += '[';
        out += logSectionNames[i];
        out += "]\r\n";
        // Lines are appended in the order given, so callers list newest-first sections already
        // reversed, exactly as the file should read.
        if (i < sections.size())
            for (const auto& line : sections[i]) out += line + "\r\n";
    }
    return out;
}

// Each test gets its own empty store; tests that need several disks at once build local
// MemoryFileStore objects instead.
class SetupLogTest : public ::testing::Test {
protected:
    MemoryFileStore store;
};

TEST_F(SetupLogTest, EntriesAreRoutedByKindAndCategory) {
    // section is nullopt where no section takes the entry; for those cases the loop expects every
    // section to stay empty.
    struct Case { LogKind kind; FileCategory category; std::optional<LogSection> section; };
    // Folders of any category other than application go to APPFOLDERS and only application folders
    // to APPDIR, while shortcut files share APPFILES with application files; the casts to LogKind
    // 8 and FileCategory 3 and 5 must land nowhere.
    const Case cases[] = {
        {LogKind::file, FileCategory::shared, LogSection::sharedFiles},
        {LogKind::file, FileCategory::system, LogSection::stdFiles},
        {LogKind::file, FileCategory::application, LogSection::appFiles},
        {LogKind::file, FileCategory::shortcut, LogSection::appFiles},
        {LogKind::folder, FileCategory::system, LogSection::appFolders},
        {LogKind::folder, FileCategory::shared, LogSection::appFolders},
        {LogKind::folder, FileCategory::shortcut, LogSection::appFolders},
        {LogKind::folder, FileCategory::application, LogSection::appDir},
        {LogKind::font, FileCategory::system, LogSection::fonts},
        {LogKind::registryValue, FileCategory::application, LogSection::regValues},
        {LogKind::iniKey, FileCategory::shared, LogSection::iniKeys},
        {LogKind::registryKey, FileCategory::shortcut, LogSection::regEntry},
        {LogKind::registeredLibrary, FileCategory::shared, LogSection::regDlls},
        {LogKind::runCommand, FileCategory::application, LogSection::runApps},
        {static_cast<LogKind>(8), FileCategory::application, std::nullopt},
        {LogKind::file, static_cast<FileCategory>(3), std::nullopt},
        {LogKind::folder, static_cast<FileCategory>(5), std::nullopt},
    };
    for (const auto& c : cases) {
        // Mode 0 rather than SetupLog::newLog keeps the log's own path out of APPFILES, so each
        // section holds at most the one routed entry.
        SetupLog log(store, "C:\\App", "setup.log", 0, false);
        log.addEntry(c.category, c.kind, "entry");
        for (std::size_t i = 0; i < logSectionCount; ++i) {
            const auto section = static_cast<LogSection>(i);
            const bool expected = c.section == section;
            EXPECT_EQ(log.lines(section), expected ? Lines{"entry"} : Lines{})
                << "kind " << static_cast<int>(c.kind) << " category " << static_cast<int>(c.category) << " in "
                << nameOf(section);
        }
        // sectionFor is checked against the same table, so the free function and addEntry must
        // agree on every case.
        EXPECT_EQ(sectionFor(c.kind, c.category), c.section);
    }
}

TEST_F(SetupLogTest, DuplicateEntriesAreDroppedButCommonLinesRepeat) {
    SetupLog log(store, "C:\\App", "setup.log", 0, false);
    log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\a.exe");
    log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\a.exe");
    log.addEntry(FileCategory::application, LogKind::file, "C:\\APP\\a.exe");  // case counts
    log.addEntry(FileCategory::system, LogKind::file, "C:\\App\\a.exe");       // another section
    log.addCommonLine("Line");
    log.addCommonLine("Line");
    log.writeLog();
    // Trace: the repeated a.exe is dropped, the "C:\\APP" spelling counts as new, the system copy
    // goes to STDFILES (index 2), and APPFILES (index 3) is written newest first, "C:\\APP\\a.exe"
    // before "C:\\App\\a.exe"; both "Line" common lines stay, in order.
    EXPECT_EQ(store.files[logPath], layout({{"Line", "Line"}, {}, {"C:\\App\\a.exe"}, {"C:\\APP\\a.exe", "C:\\App\\a.exe"}}));
}

TEST_F(SetupLogTest, SectionsOtherThanCommonAreWrittenNewestFirst) {
    SetupLog log(store, "C:\\App", "setup.log", 0, false);
    log.addCommonLine("first");
    log.addCommonLine("second");
    log.addEntry(FileCategory::application, LogKind::folder, "C:\\App\\A");
    log.addEntry(FileCategory::application, LogKind::folder, "C:\\App\\A\\B");
    log.addEntry(FileCategory::application, LogKind::registryKey, "HKLM,SOFTWARE\\One");
    log.addEntry(FileCategory::application, LogKind::registryKey, "HKLM,SOFTWARE\\Two");
    log.writeLog();
    // COMMON keeps insertion order, while APPDIR and REGENTRY come out reversed, the later entry
    // first.
    EXPECT_EQ(store.files[logPath],
              "[COMMON]\r\nfirst\r\nsecond\r\n[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n[APPFOLDERS]\r\n"
              "[FONTS]\r\n[APPDIR]\r\nC:\\App\\A\\B\r\nC:\\App\\A\r\n[REGVALUES]\r\n[INIKEYS]\r\n"
              "[REGENTRY]\r\nHKLM,SOFTWARE\\Two\r\nHKLM,SOFTWARE\\One\r\n[REGDLLS]\r\n[RUNAPPS]\r\n");
}

TEST_F(SetupLogTest, NewLogRecordsItsOwnPathAndIsWrittenOnce) {
    {
        // A trailing backslash on the folder is not doubled: "C:\\App\\" plus "setup.log" still
        // gives logPath.
        SetupLog log(store, "C:\\App\\", "setup.log", SetupLog::newLog, false);
        EXPECT_EQ(log.path(), logPath);
        // A new log lists its own path in APPFILES before any entry is added.
        EXPECT_EQ(log.lines(LogSection::appFiles), Lines{logPath});
        log.writeLog();
        EXPECT_TRUE(log.written());
        // After the first write, this late entry and the second writeLog leave the file alone; it
        // holds only the own path.
        log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\late.exe");
        log.writeLog();
    }  // and not again on destruction
    // One counted write proves that neither the second writeLog nor the destructor wrote again.
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(store.files[logPath], layout({{}, {}, {}, {logPath}}));
}

TEST_F(SetupLogTest, PathIsFolderBackslashAndName) {
    struct Case { const char* folder; const char* path; };
    // An empty folder still gets the separator, so the path is "\\setup.log" rather than the bare
    // name; the constructor's last argument is true here, so the path is worked out even for a
    // disabled log.
    const Case cases[] = {{"C:\\App", logPath}, {"C:\\App\\", logPath}, {"", "\\setup.log"}};
    for (const auto& c : cases) {
        SetupLog log(store, c.folder, "setup.log", 0, true);
        EXPECT_EQ(log.path(), c.path) << c.folder;
    }
}

TEST_F(SetupLogTest, DestructionWritesAnUnwrittenLog) {
    {
        // writeLog is never called, so the destructor must write; the font lands at index 5,
        // FONTS, after the own path at index 3.
        SetupLog log(store, "C:\\App", "setup.log", SetupLog::newLog, false);
        log.addEntry(FileCategory::system, LogKind::font, "C:\\WINDOWS\\Fonts\\x.ttf,X (TrueType)");
    }
    EXPECT_EQ(store.files[logPath], layout({{}, {}, {}, {logPath}, {}, {"C:\\WINDOWS\\Fonts\\x.ttf,X (TrueType)"}}));
}

TEST_F(SetupLogTest, DisabledLogDoesNothing) {
    // In either mode a disabled log neither reads this earlier file nor keeps added lines nor
    // writes: every section stays empty, written() stays false and writes stays 0.
    store.files[logPath] = layout({{"Application_Name=Old"}, {}, {}, {"C:\\App\\old.exe"}});
    for (int mode : {SetupLog::newLog, SetupLog::existingLog}) {
        {
            SetupLog log(store, "C:\\App", "setup.log", mode, true);
            log.addEntry(FileCategory::system, LogKind::file, "C:\\x");
            log.addCommonLine("y");
            for (std::size_t i = 0; i < logSectionCount; ++i)
                EXPECT_TRUE(log.lines(static_cast<LogSection>(i)).empty()) << mode;
            log.writeLog();
            EXPECT_FALSE(log.written());
        }
        EXPECT_EQ(store.writes, 0);
    }
}

TEST_F(SetupLogTest, ExistingLogMergesEarlierSectionsWithoutDuplicates) {
    // The earlier COMMON holds blank and repeated lines on purpose; index 3 already lists logPath,
    // index 6 two folders and index 11 a BeforeUninstall line.
    const std::string earlier = layout({
        {"Application_Name=Tool", "", "Remove?", "", "Remove?"},
        {"C:\\WINDOWS\\SYSTEM\\shared.dll"},
        {},
        {"C:\\App\\tool.exe", logPath},
        {},
        {},
        {"C:\\App\\A\\B", "C:\\App\\A"},
        {},
        {},
        {},
        {},
        {"BeforeUninstall=C:\\App\\stop.exe"},
    });
    store.files[logPath] = earlier;
    {
        SetupLog log(store, "C:\\App", "setup.log", SetupLog::existingLog, false);
        // "[COMMON]" is read by position: blank and repeated lines stay.
        EXPECT_EQ(log.lines(LogSection::common), (Lines{"Application_Name=Tool", "", "Remove?", "", "Remove?"}));
        // logPath is already in APPFILES from the earlier file, so this addEntry is dropped.
        log.addEntry(FileCategory::application, LogKind::file, logPath);             // already there
        log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\new.dll");  // new
        log.addEntry(FileCategory::application, LogKind::folder, "C:\\App\\A\\C");
    }
    // New entries come first, above the earlier lines, which keep their file order; the other
    // sections pass through unchanged.
    EXPECT_EQ(store.files[logPath], layout({
                                        {"Application_Name=Tool", "", "Remove?", "", "Remove?"},
                                        {"C:\\WINDOWS\\SYSTEM\\shared.dll"},
                                        {},
                                        {"C:\\App\\new.dll", "C:\\App\\tool.exe", logPath},
                                        {},
                                        {},
                                        {"C:\\App\\A\\C", "C:\\App\\A\\B", "C:\\App\\A"},
                                        {},
                                        {},
                                        {},
                                        {},
                                        {"BeforeUninstall=C:\\App\\stop.exe"},
                                    }));
}

TEST_F(SetupLogTest, ExistingLogRewrittenUnchangedKeepsItsOrder) {
    // Earlier sections are given out of order ("s2", "s1") to show that rereading and rewriting
    // keeps file order instead of reversing it again.
    const std::string earlier = layout({{"Application_Name=Tool", "Bye"}, {"s2", "s1"}, {"d2", "d1"}, {logPath},
                                        {"f3", "f2", "f1"}});
    store.files[logPath] = earlier;
    // A temporary written at once and then destroyed; after the explicit writeLog the destructor
    // does not write a second time.
    SetupLog(store, "C:\\App", "setup.log", SetupLog::existingLog, false).writeLog();
    EXPECT_EQ(store.files[logPath], earlier);
}

TEST_F(SetupLogTest, ExistingLogStoredComplementedIsReadBackAsText) {
    const std::string text = layout({{"Application_Name=Tool", "Title=Remove", "", "Text=Sure?"},
                                     {},
                                     {},
                                     {"C:\\App\\tool.exe", logPath},
                                     {},
                                     {},
                                     {"C:\\App"},
                                     {},
                                     {},
                                     {"HKLM,SOFTWARE\\Tool"}});
    // complementLogBytes turns each byte b into 0xFF - b, as the byte tests below check, and
    // returns true when it did.
    std::string stored = text;
    ASSERT_TRUE(complementLogBytes(stored));
    // Both the plain and the complemented earlier file must be read back and merged; a bare
    // SetupLog writes text here, so both runs end with the same bytes.
    for (const std::string& file : {text, stored}) {
        MemoryFileStore own;
        own.files[logPath] = file;
        SetupLog log(own, "C:\\App", "setup.log", SetupLog::existingLog, false);
        log.writeLog();
        EXPECT_EQ(own.files[logPath], text) << (file == text ? "text" : "complemented");
    }
}

TEST_F(SetupLogTest, ExistingLogThatCannotBeReadStartsWithItsOwnPath) {
    struct Case { const char* what; std::optional<std::string> file; };
    // Three unreadable earlier logs: no file, zero bytes, and a line before any header; each must
    // act like a new log.
    const Case cases[] = {{"missing", std::nullopt}, {"empty", std::string()}, {"no sections", std::string("x\r\n")}};
    for (const auto& c : cases) {
        MemoryFileStore own;
        if (c.file) own.files[logPath] = *c.file;
        SetupLog log(own, "C:\\App", "setup.log", SetupLog::existingLog, false);
        for (std::size_t i = 0; i < logSectionCount; ++i) {
            const auto section = static_cast<LogSection>(i);
            EXPECT_EQ(log.lines(section), section == LogSection::appFiles ? Lines{logPath} : Lines{})
                << c.what << " " << logSectionNames[i];
        }
        log.writeLog();
        EXPECT_EQ(own.files[logPath], layout({{}, {}, {}, {logPath}})) << c.what;
    }
}

TEST_F(SetupLogTest, MovedLogListsItsNewPathAndTheOldOneOnlyWhenAFileIsThere) {
    const std::string moved = "D:\\Other\\setup.log";
    // The earlier log at C:\\App already lists itself and one file.
    store.files[logPath] = layout({{"Application_Name=Tool"}, {}, {}, {"C:\\App\\tool.exe", logPath}});
    {
        SetupLog earlier(store, "C:\\App", "setup.log", SetupLog::existingLog, false);
        // Added before the move, so in the written list it sits below the new path.
        earlier.addEntry(FileCategory::application, LogKind::file, "D:\\Other\\tool.exe");
        // The new path goes in front of APPFILES, and the old one stays listed because an earlier
        // file existed there.
        earlier.moveTo("D:\\Other");
        EXPECT_EQ(earlier.path(), moved);
        earlier.writeLog();
    }
    // The earlier file stays where it was, and the merged log lists it.
    EXPECT_EQ(store.files[moved], layout({{"Application_Name=Tool"},
                                          {},
                                          {},
                                          {moved, "D:\\Other\\tool.exe", "C:\\App\\tool.exe", logPath}}));

    MemoryFileStore own;
    SetupLog fresh(own, "C:\\App", "setup.log", SetupLog::newLog, false);
    // "D:\\Other\\" and "D:\\Other" give the same path, so the second move adds nothing.
    fresh.moveTo("D:\\Other\\");
    fresh.moveTo("D:\\Other");  // the same place: nothing changes
    fresh.writeLog();
    // Only the moved file exists: a new log writes nothing at its first place, and its old path is
    // not listed because no file was ever there.
    EXPECT_EQ(own.files, (std::map<std::string, std::string>{{moved, layout({{}, {}, {}, {moved}})}}));

    // Moved on again before being written: the place in between had no file.
    MemoryFileStore twice;
    twice.files[logPath] = layout({{}, {}, {}, {logPath}});
    SetupLog movedTwice(twice, "C:\\App", "setup.log", SetupLog::existingLog, false);
    movedTwice.moveTo("D:\\Other");
    movedTwice.moveTo("E:\\Third");
    // The D:\\Other path added by the first move is taken out again by the second, while logPath
    // stays because a file existed there.
    EXPECT_EQ(movedTwice.lines(LogSection::appFiles), (Lines{logPath, "E:\\Third\\setup.log"}));

    MemoryFileStore none;  // no earlier log was there after all
    SetupLog missing(none, "C:\\App", "setup.log", SetupLog::existingLog, false);
    missing.moveTo("D:\\Other");
    // With no earlier file at C:\\App, only the moved path is listed.
    EXPECT_EQ(missing.lines(LogSection::appFiles), Lines{moved});
}

TEST_F(SetupLogTest, FailedWriteRaisesCode5AndKeepsEverything) {
    // Every write to logPath fails while the path is in refused.
    store.refused.insert(logPath);
    SetupLog log(store, "C:\\App", "setup.log", SetupLog::newLog, false);
    log.addEntry(FileCategory::application, LogKind::iniKey, "C:\\WINDOWS\\win.ini,Sec,Key");
    try {
        log.writeLog();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), 5);
        EXPECT_EQ(e.fileName(), logPath);
    }
    // A failed write neither marks the log written nor loses entries, so the retry after clearing
    // refused writes the complete file.
    EXPECT_FALSE(log.written());
    EXPECT_EQ(log.lines(LogSection::iniKeys), Lines{"C:\\WINDOWS\\win.ini,Sec,Key"});
    store.refused.clear();
    log.writeLog();
    EXPECT_EQ(store.files[logPath], layout({{}, {}, {}, {logPath}, {}, {}, {}, {}, {"C:\\WINDOWS\\win.ini,Sec,Key"}}));
}

TEST_F(SetupLogTest, AWriteThatFallsShortLeavesTheEarlierLogWhole) {
    // A reinstallation's earlier log is the only record of that installation.
    const std::string earlier = layout({{"Application_Name=Old"}, {}, {}, {"C:\\App\\old.exe", logPath}});
    store.files[logPath] = earlier;
    SetupLog log(store, "C:\\App", "setup.log", SetupLog::existingLog, false);
    log.addEntry(FileCategory::application, LogKind::file, "C:\\App\\new.exe");
    // spaceLeft caps how many bytes the store accepts; half the earlier size cannot hold the
    // longer new log, and afterwards the earlier bytes must be intact with no partial or extra
    // file beside them.
    store.spaceLeft = earlier.size() / 2;  // the disk fills up half-way
    try {
        log.writeLog();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), FileException::diskFull);
        EXPECT_EQ(e.fileName(), logPath);
    }
    EXPECT_EQ(store.files[logPath], earlier);
    EXPECT_EQ(store.files.size(), 1u) << "nothing left beside it";

    // Once there is room the whole new log replaces it.
    store.spaceLeft = static_cast<std::size_t>(-1);
    // With spaceLeft set to the largest size_t the store no longer limits the write, and the full
    // log replaces the earlier one, new.exe ahead of old.exe.
    log.writeLog();
    EXPECT_EQ(store.files[logPath], layout({{"Application_Name=Old"}, {}, {}, {"C:\\App\\new.exe", "C:\\App\\old.exe", logPath}}));
    EXPECT_EQ(store.files.size(), 1u);

    // The complement step is no different: a short write keeps the text.
    const std::string text = store.files[logPath];
    // Ten bytes cannot hold the complemented copy, which is as long as the text;
    // complementStoredLog must not throw here, as the call is unguarded, and must leave the text
    // file as it was.
    store.spaceLeft = 10;
    complementStoredLog(store, logPath);
    EXPECT_EQ(store.files[logPath], text);
    EXPECT_EQ(store.files.size(), 1u);
}

TEST_F(SetupLogTest, PathBeyondTheBufferIsRefusedWithCode5) {
    // "C:\\" plus 300 characters plus "\\setup.log" is a 313-character path; writeLog throws
    // FileException for it before the store is touched, so writes stays 0.
    const std::string folder = "C:\\" + std::string(300, 'a');
    SetupLog log(store, folder, "setup.log", SetupLog::newLog, false);
    EXPECT_THROW(log.writeLog(), FileException);
    EXPECT_EQ(store.writes, 0);
}

TEST(LogComplement, ComplementsOnlyTextLogs) {
    // Index 0 is '[', 8 is CR, 9 LF and 10 the byte 0xA4; after complementing, '[' (0x5B) becomes
    // 0xFF - 0x5B = 0xA4, CR (0x0D) becomes 0xF2 and the last byte becomes 0x5B, '['.
    std::string bytes = "[COMMON]\r\n\xA4";
    ASSERT_TRUE(complementLogBytes(bytes));
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA4);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFF - 'C');
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 0xF2);  // CR
    EXPECT_EQ(bytes.back(), '[');
    const std::string once = bytes;
    // The complemented buffer is refused: the call returns false and leaves it untouched, and an
    // empty buffer also returns false.
    EXPECT_FALSE(complementLogBytes(bytes));  // never twice
    EXPECT_EQ(bytes, once);
    std::string empty;
    EXPECT_FALSE(complementLogBytes(empty));
}

TEST(LogComplement, StoredLogIsComplementedInPlaceOnce) {
    MemoryFileStore store;
    const std::string text = layout({{"Application_Name=Tool"}});
    store.files[logPath] = text;
    // The file is rewritten in place under the same path, the same length, each byte b replaced by
    // 0xFF - b.
    complementStoredLog(store, logPath);
    ASSERT_EQ(store.files[logPath].size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(store.files[logPath][i]), 0xFF - static_cast<unsigned char>(text[i]));
    const std::string complemented = store.files[logPath];
    // A second call leaves the already complemented file as it is; a path with no file raises
    // nothing and is not created.
    complementStoredLog(store, logPath);
    EXPECT_EQ(store.files[logPath], complemented);
    complementStoredLog(store, "C:\\None\\setup.log");  // missing: silent
    EXPECT_EQ(store.files.count("C:\\None\\setup.log"), 0u);
}

TEST(EarlierLogReader, ReadsSectionsByTheScriptRules) {
    // COMMON holds "A=1", a line of three spaces, an empty line and "B"; the only APPDIR line
    // lacks CR LF.
    const std::string text =
        "[COMMON]\r\nA=1\r\n   \r\n\r\nB\r\n[APPFILES]\r\nC:\\x\r\n[APPDIR]\r\nC:\\last-without-line-end";
    // readLogSection drops blank and space-only lines, keeping {"A=1", "B"}; an unterminated last
    // line and an absent header both give an empty list.
    EXPECT_EQ(readLogSection(text, "COMMON"), (Lines{"A=1", "B"}));
    EXPECT_EQ(readLogSection(text, "APPFILES"), Lines{"C:\\x"});
    EXPECT_EQ(readLogSection(text, "APPDIR"), Lines{});
    EXPECT_EQ(readLogSection(text, "FONTS"), Lines{});
    EXPECT_EQ(readLogSection(text, "common"), Lines{});  // case counts
    // By position: blank lines count; the last line without CR LF does not.
    EXPECT_EQ(readLogSectionAsItStands(text, "COMMON"), (Lines{"A=1", "   ", "", "B"}));
    EXPECT_EQ(readLogSectionAsItStands(text, "APPDIR"), Lines{});
    // Two CR LF pairs after the header give two empty lines.
    EXPECT_EQ(readLogSectionAsItStands("[COMMON]\r\n\r\n\r\n", "COMMON"), (Lines{"", ""}));
    // Markers stay as they are.
    EXPECT_EQ(readLogSection("[RUNAPPS]\r\nBeforeUninstall=a<br>b<tab>\r\n", "RUNAPPS"),
              Lines{"BeforeUninstall=a<br>b<tab>"});
}

// The settings the keeper reads; each test sets the public fields before building a
// SetupLogKeeper, and folder may change afterwards to move the log.
class FakeLogSettings : public LogSettings {
public:
    std::string appDir() override { return folder; }
    std::string productName() override { return "Tool"; }
    // Past the end of dialog it returns empty strings, which fill the keeper's fifteen dialog
    // lines with blanks in the next test.
    std::string uninstallDialogLine(int index) override {
        return index < static_cast<int>(dialog.size()) ? dialog[static_cast<std::size_t>(index)] : std::string();
    }
    std::optional<std::string> beforeUninstallCommand() override { return beforeUninstall; }
    bool textLogFileFormat() override { return textLog; }

    // "C:\\App" makes the kept log's path logPath.
    std::string folder = "C:\\App";
    Lines dialog;
    std::optional<std::string> beforeUninstall;
    // false asks finish for the complemented form.
    bool textLog = false;
};

TEST(SetupLogKeeper, CreateLogWithThreeDialogLinesPadsToFifteen) {
    MemoryFileStore store;
    FakeLogSettings settings;
    settings.dialog = {"Title=Remove", "Text=Remove %ProductName%?", "Done<br>"};
    settings.beforeUninstall = "C:\\App\\stop.exe,-q";
    settings.textLog = true;
    // createLog returns a log the keeper holds; the second call hands back the same object, not a
    // new log.
    SetupLogKeeper keeper(settings, store);
    SetupLog& log = keeper.createLog(false);
    EXPECT_EQ(&keeper.createLog(false), &log);  // held
    // finish writes the log and lets it go, so holdsLog() is false afterwards.
    keeper.finish();
    Lines common = {"Application_Name=Tool", "Title=Remove", "Text=Remove %ProductName%?", "Done<br>"};
    common.resize(16);
    // The BeforeUninstall setting lands at index 11, RUNAPPS, as "BeforeUninstall=" followed by
    // the command.
    EXPECT_EQ(store.files[logPath], layout({common, {}, {}, {logPath}, {}, {}, {}, {}, {}, {}, {},
                                            {"BeforeUninstall=C:\\App\\stop.exe,-q"}}));
    EXPECT_FALSE(keeper.holdsLog());
}

TEST(SetupLogKeeper, FinishStoresTheLogComplementedUnlessTextIsAsked) {
    for (bool textLog : {false, true}) {
        MemoryFileStore store;
        FakeLogSettings settings;
        settings.textLog = textLog;
        SetupLogKeeper keeper(settings, store);
        // Only the entry's presence matters; textLog decides the stored form.
        keeper.createLog(false).addEntry(FileCategory::application, LogKind::file, "C:\\App\\tool.exe");
        keeper.finish();
        const std::string& file = store.files[logPath];
        ASSERT_FALSE(file.empty());
        if (textLog) {
            EXPECT_EQ(file.rfind("[COMMON]\r\nApplication_Name=Tool\r\n", 0), 0u);
        } else {
            // 0xA4 is the complement of '[', the first byte of a text log.
            EXPECT_EQ(static_cast<unsigned char>(file[0]), 0xA4);
            std::string back = file;
            // ~c on an unsigned char equals 0xFF - c, undoing the complement to check the text
            // beneath.
            for (char& c : back) c = static_cast<char>(~static_cast<unsigned char>(c));
            EXPECT_EQ(back.rfind("[COMMON]\r\nApplication_Name=Tool\r\n", 0), 0u);
        }
    }
}

TEST(SetupLogKeeper, DisabledLogWritesNothingAndAddsNoLines) {
    MemoryFileStore store;
    FakeLogSettings settings;
    settings.beforeUninstall = "x";
    SetupLogKeeper keeper(settings, store);
    // A disabled log gets no Application_Name, dialog or BeforeUninstall lines, though a command
    // is set, and finish writes nothing.
    SetupLog& log = keeper.createLog(true);
    EXPECT_TRUE(log.lines(LogSection::common).empty());
    EXPECT_TRUE(log.lines(LogSection::runApps).empty());
    keeper.finish();
    EXPECT_EQ(store.writes, 0);
    EXPECT_TRUE(store.files.empty());
}

TEST(SetupLogKeeper, OpenExistingLogIsTheOneCreateLogReturns) {
    MemoryFileStore store;
    FakeLogSettings settings;
    settings.textLog = true;
    store.files[logPath] = layout({{"Application_Name=Old"}, {}, {}, {logPath}});
    SetupLogKeeper keeper(settings, store);
    // openExistingLog reads the earlier file into the log that createLog later returns, so
    // createLog makes no second log.
    SetupLog& existing = keeper.openExistingLog();
    EXPECT_EQ(&keeper.createLog(false), &existing);
    // The earlier COMMON already has a line, so createLog adds no common lines of its own.
    EXPECT_EQ(existing.lines(LogSection::common), Lines{"Application_Name=Old"});  // no new common lines
    keeper.finish();
    EXPECT_EQ(store.files[logPath], layout({{"Application_Name=Old"}, {}, {}, {logPath}}));
}

// Returns its input complemented when complementLogBytes accepts it and unchanged otherwise, as
// the result flag is ignored.
std::string complemented(std::string bytes) {
    complementLogBytes(bytes);
    return bytes;
}

TEST(SetupLogKeeper, EarlierLogWithoutCommonLinesGetsThoseOfANewLog) {
    // The uninstaller reads "[COMMON]" by position: an earlier log that is
    // missing, unreadable or was stored without it must not leave it empty.
    const Lines common = [] {
        // Application_Name, the one dialog line and fourteen blanks: 16 lines, as a new log would
        // get.
        Lines lines = {"Application_Name=Tool", "Title=Remove"};
        lines.resize(16);
        return lines;
    }();
    struct Case {
        const char* what;
        std::optional<std::string> earlier;
    };
    // A missing file, bytes that are no log, and a log whose COMMON is empty must all end with the
    // new log's common lines.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"without sections", std::string("\x01\x02 not a log")},
        {"with an empty [COMMON]", layout({{}, {}, {}, {"C:\\App\\old.exe", logPath}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileStore store;
        FakeLogSettings settings;
        settings.dialog = {"Title=Remove"};
        settings.beforeUninstall = "C:\\App\\stop.exe";
        settings.textLog = true;
        if (c.earlier) store.files[logPath] = *c.earlier;
        SetupLogKeeper keeper(settings, store);
        // The reference is not needed; createLog must pick up the opened log either way.
        keeper.openExistingLog();
        SetupLog& log = keeper.createLog(false);
        EXPECT_EQ(log.lines(LogSection::common), common);
        EXPECT_EQ(log.lines(LogSection::runApps), Lines{"BeforeUninstall=C:\\App\\stop.exe"});
        // A second start of the run adds nothing more.
        keeper.createLog(false);
        // The second createLog must not append a second set.
        EXPECT_EQ(log.lines(LogSection::common).size(), common.size());
        keeper.finish();
        // rfind at position 0 checks that the file starts with these lines.
        EXPECT_EQ(store.files[logPath].rfind("[COMMON]\r\nApplication_Name=Tool\r\nTitle=Remove\r\n", 0), 0u);
    }
}

TEST(SetupLogKeeper, EarlierLogThatNoInstallationUsedIsLeftAlone) {
    // Installing over an earlier installation was chosen, then the wizard
    // was left before the installation started.
    MemoryFileStore store;
    FakeLogSettings settings;
    // Stored complemented, as a finished run leaves it.
    const std::string earlier = complemented(layout({{"Application_Name=Old"}, {}, {}, {logPath}}));
    store.files[logPath] = earlier;
    {
        SetupLogKeeper keeper(settings, store);
        // Opened but no createLog: finish must neither write nor complement again, and must let
        // the log go.
        keeper.openExistingLog();
        keeper.finish();
        EXPECT_FALSE(keeper.holdsLog());
    }
    EXPECT_EQ(store.files[logPath], earlier);
    EXPECT_EQ(store.writes, 0);

    // Its folder is gone: leaving is still no failure.
    MemoryFileStore empty;
    // With the path refused, finish must still not throw and writes nothing.
    empty.refused.insert(logPath);
    SetupLogKeeper keeper(settings, empty);
    keeper.openExistingLog();
    EXPECT_NO_THROW(keeper.finish());
    EXPECT_EQ(empty.writes, 0);
}

TEST(SetupLogKeeper, EarlierLogFollowsTheFolderTheInstallationGoesInto) {
    MemoryFileStore store;
    FakeLogSettings settings;
    const std::string earlier = layout({{"Application_Name=Old", ""}, {}, {}, {"C:\\App\\old.exe", logPath}});
    store.files[logPath] = complemented(earlier);
    SetupLogKeeper keeper(settings, store);
    keeper.openExistingLog();
    // The folder is read again at createLog, so the log moves to D:\\New\\setup.log.
    settings.folder = "D:\\New";  // another folder chosen on the target page
    keeper.createLog(false);
    // keeper.addEntry passes the entry to the held log.
    keeper.addEntry(FileCategory::application, LogKind::file, "D:\\New\\new.exe");
    keeper.finish();
    // The earlier file stays complemented at its place; the new one keeps the earlier COMMON with
    // its blank line and lists, newest first, new.exe, its own new path, then the earlier lines.
    EXPECT_EQ(store.files[logPath], complemented(earlier));  // left as it was
    EXPECT_EQ(store.files["D:\\New\\setup.log"],
              complemented(layout({{"Application_Name=Old", ""},
                                   {},
                                   {},
                                   {"D:\\New\\new.exe", "D:\\New\\setup.log", "C:\\App\\old.exe", logPath}})));
}

TEST(SetupLogKeeper, FinishComplementsOnlyTheFileThisRunWrote) {
    const std::string other = layout({{"Application_Name=Other"}});
    struct Case {
        const char* what;
        std::function<void(SetupLogKeeper&)> run;
    };
    // Runs that write no file: no log made, or only a disabled one; the unrelated file at logPath
    // must stay as it is.
    const Case cases[] = {
        {"no log made (cancelled before installing)", [](SetupLogKeeper&) {}},
        {"disabled log", [](SetupLogKeeper& keeper) { keeper.createLog(true); }},
    };
    for (const auto& c : cases) {
        MemoryFileStore store;
        FakeLogSettings settings;
        store.files[logPath] = other;
        SetupLogKeeper keeper(settings, store);
        c.run(keeper);
        keeper.finish();
        EXPECT_EQ(store.files[logPath], other) << c.what;
        EXPECT_EQ(store.writes, 0) << c.what;
    }
}

TEST(SetupLogKeeper, EmptyAppDirComplementsTheFileItWrote) {
    MemoryFileStore store;
    FakeLogSettings settings;
    // An empty folder gives "\\setup.log", as in PathIsFolderBackslashAndName; the bare
    // "setup.log" is another file and must not be complemented.
    settings.folder = "";
    store.files["setup.log"] = layout({{"Application_Name=Other"}});  // the current folder's: not ours
    SetupLogKeeper keeper(settings, store);
    keeper.createLog(false);
    keeper.finish();
    ASSERT_EQ(store.files.count("\\setup.log"), 1u);
    EXPECT_EQ(static_cast<unsigned char>(store.files["\\setup.log"][0]), 0xA4);
    EXPECT_EQ(store.files["setup.log"], layout({{"Application_Name=Other"}}));
}

TEST(SetupLogKeeper, LogWrittenBeforeTheEndIsComplementedOnceAndTakesNoMoreEntries) {
    MemoryFileStore store;
    FakeLogSettings settings;
    SetupLogKeeper keeper(settings, store);
    keeper.createLog(false);
    // keeper.writeLog writes the text log now; finish later complements that same file.
    keeper.writeLog();  // the driver's normal end
    const std::string text = store.files[logPath];
    EXPECT_EQ(text.rfind("[COMMON]", 0), 0u);
    keeper.finish();
    // After finish the file is the complement of what writeLog wrote.
    EXPECT_EQ(store.files[logPath], complemented(text));
    keeper.addEntry(FileCategory::application, LogKind::file, "C:\\App\\late.exe");  // dropped
    keeper.writeLog();
    keeper.finish();
    // Neither writeLog nor a second finish changes anything: no late entry and no second
    // complement.
    EXPECT_EQ(store.files[logPath], complemented(text));
}

class ErrorLogTest : public ::testing::Test {
protected:
    MemoryFileStore store;
    // Built with newLog, so APPFILES starts as {logPath}; ErrorLog objects below report their file
    // to it.
    SetupLog log{store, "C:\\App", "setup.log", SetupLog::newLog, false};
};

TEST_F(ErrorLogTest, WrittenErrorLogIsRecordedAsAnApplicationFileAndNothingElse) {
    // EntryRecorder collects what ErrorLog reports; ErrorLog takes it, a SetupLog or a
    // SetupLogKeeper as the receiver.
    testing::EntryRecorder recorder;
    ErrorLog errors(store, "C:\\App", recorder);
    errors.addLine("Invalid major key:HKXX");
    errors.write();
    // One entry only: application category, file kind, and the error log's full path.
    EXPECT_EQ(recorder.entries,
              (std::vector<testing::Entry>{{FileCategory::application, LogKind::file, "C:\\App\\error.log"}}));
}

TEST_F(ErrorLogTest, ErrorLogWrittenAfterTheRunEndedRecordsNothing) {
    FakeLogSettings settings;
    SetupLogKeeper keeper(settings, store);
    keeper.createLog(false);
    // The keeper receives the entry, but after finish it holds no log.
    ErrorLog errors(store, "C:\\App", keeper);
    errors.addLine("can't save shortcut:C:\\x.lnk");
    keeper.finish();  // the log is gone
    const std::string stored = store.files[logPath];
    // The error file is still written, but nothing reaches the finished setup log, whose bytes
    // stay as finish left them.
    errors.write();
    EXPECT_EQ(store.files["C:\\App\\error.log"], "can't save shortcut:C:\\x.lnk\r\n");
    EXPECT_EQ(store.files[logPath], stored);
}
TEST_F(ErrorLogTest, NoLinesNoFileNoEntry) {
    {
        // Without lines, write creates no file and reports no entry, so APPFILES keeps only the
        // own path.
        ErrorLog errors(store, "C:\\App", log);
        errors.write();
    }
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(log.lines(LogSection::appFiles), Lines{logPath});
}

TEST_F(ErrorLogTest, LinesWrittenInOrderAndFileRecordedAsApplicationFile) {
    ErrorLog errors(store, "C:\\App\\", log);  // the backslash is added whatever the folder ends with
    // The path is the folder followed by "\\error.log", whatever the folder ends with.
    EXPECT_EQ(errors.path(), "C:\\App\\\\error.log");
    ErrorLog plain(store, "C:\\App", log);
    EXPECT_EQ(plain.path(), "C:\\App\\error.log");
    plain.addLine("Invalid major key:HKXX");
    plain.addLine("Cannot create key:SOFTWARE\\X");
    plain.write();
    EXPECT_EQ(store.files["C:\\App\\error.log"], "Invalid major key:HKXX\r\nCannot create key:SOFTWARE\\X\r\n");
    // A successful write clears the lines, so the second write has nothing to write; the setup log
    // is never written here, so writes counts only error.log.
    EXPECT_TRUE(plain.lines().empty());
    EXPECT_EQ(log.lines(LogSection::appFiles), (Lines{logPath, "C:\\App\\error.log"}));
    plain.write();  // the list is empty now
    EXPECT_EQ(store.writes, 1);
}

TEST_F(ErrorLogTest, FailedWriteRaisesCode5AndKeepsTheLines) {
    // Every write to the error file fails while it is refused.
    store.refused.insert("C:\\App\\error.log");
    ErrorLog errors(store, "C:\\App", log);
    errors.addLine("can't save shortcut:C:\\x.lnk");
    try {
        errors.write();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), 5);
        EXPECT_EQ(e.fileName(), "C:\\App\\error.log");
    }
    // On failure the lines are kept and no entry is reported; the retry after clearing refused
    // writes the same line.
    EXPECT_EQ(errors.lines(), Lines{"can't save shortcut:C:\\x.lnk"});
    EXPECT_EQ(log.lines(LogSection::appFiles), Lines{logPath});  // not recorded
    store.refused.clear();
    errors.write();
    EXPECT_EQ(store.files["C:\\App\\error.log"], "can't save shortcut:C:\\x.lnk\r\n");
}

}  // namespace
}  // namespace setup
