/*
 * Exercises FileRecordHandler by applying comma-separated records
 * "1,source,destination,flags,mode,attributes" against setup.zip made in the staging folder. The
 * tests check the files written, log entries and progress statuses. They also check shared-library
 * counts in the registry, regsvr32 calls logged beside the program, and moves left for the next
 * start when a destination is held open. The handler is built lazily and reset whenever a test
 * rebuilds the archive, so it always reads the current one. FolderRecordHandler and fileVersionOf
 * are checked at the end with the same fixture helpers.
 */
#include "installer/engine/files/FileRecordHandler.h"

#include "installer/files/FileException.h"
#include "installer/engine/files/FileFactsReading.h"
#include "installer/engine/files/FolderRecordHandler.h"
#include "installer/engine/files/SharedLibraryCounts.h"
#include "installer/engine/files/tests/FileInstallFixture.h"

#include <algorithm>

namespace setup {
namespace {

using testing::Entry;
using testing::readFile;

class FileRecordHandlerTest : public testing::FileInstallFixture {
protected:
    // Builds the handler on first call over staging\setup.zip. Its constructor throws when the
    // archive is missing (see the first test), so a test must make the archive before its first
    // call.
    FileRecordHandler& handler() {
        if (!handler_) handler_ = std::make_unique<FileRecordHandler>(log, progress, question, settings, staging + "\\setup.zip");
        return *handler_;
    }
    // Joins "1," and the five fields in order; with the defaults, record("a","b") gives
    // "1,a,b,0,0,0".
    static std::string record(const std::string& source, const std::string& destination, int flags = 0, int mode = 0,
                              int attributes = 0) {
        return "1," + source + "," + destination + "," + std::to_string(flags) + "," + std::to_string(mode) + "," +
               std::to_string(attributes);
    }
    // A file-kind log entry in the given category, application by default, for comparing with
    // log.entries.
    Entry file(const std::string& path, FileCategory category = FileCategory::application) {
        return {category, LogKind::file, path};
    }

    // Empty until handler() is first called; tests reset it to force a new handler over a rebuilt
    // archive.
    std::unique_ptr<FileRecordHandler> handler_;
};

// A missing archive is reported by the constructor, as a FileException carrying fileNotFound and
// the archive's path, not by a later record.
TEST_F(FileRecordHandlerTest, ArchiveThatCannotBeOpenedEndsTheConstruction) {
    try {
        FileRecordHandler missing(log, progress, question, settings, folder / "setup.zip");
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.code(), FileException::fileNotFound);
        EXPECT_EQ(e.fileName(), folder / "setup.zip");
    }
}

TEST_F(FileRecordHandlerTest, NewFileInANewFolderRecordsTheLastFolderAndTheFile) {
    stage("Tool.EXE", "program");
    archive("Tool.EXE");
    const std::string destination = folder / "App\\Bin\\tool.exe";
    handler().setCategory(FileCategory::shared);
    // The member is found despite the case difference. App and Bin are both new, yet only App\Bin,
    // the deepest folder made, is logged before the file. The only status shown is the
    // destination.
    handler().apply(record("tool.exe", destination));  // another letter case than the member's
    EXPECT_EQ(readFile(destination), "program");
    EXPECT_EQ(log.entries, (std::vector<Entry>{{FileCategory::shared, LogKind::folder, folder / "App\\Bin"},
                                                  file(destination, FileCategory::shared)}));
    EXPECT_EQ(progress.statuses, std::vector<std::string>{destination});
}

// Each of these records is skipped with no log entry and no file, for the reason noted beside it.
TEST_F(FileRecordHandlerTest, RecordsThatInstallNothingLeaveNoTrace) {
    stage("a.txt", "a");
    archive("a.txt");
    handler().apply("1,a.txt");                                    // fewer than three fields
    handler().apply(record("a.txt", "a.txt"));                     // no folder in the destination
    handler().apply(record("missing.txt", folder / "b.txt"));      // no such member
    ASSERT_TRUE(testing::writeFile(folder / "plain", "a file, not a folder"));
    handler().apply(record("a.txt", folder / "plain\\x\\c.txt"));  // its folder cannot be made under a file
    EXPECT_EQ(log.entries, std::vector<Entry>{});
    EXPECT_FALSE(testing::exists(folder / "b.txt"));
}

TEST_F(FileRecordHandlerTest, DamagedMemberIsNeitherLeftBehindNorRecorded) {
    const std::string text(50000, 'q');
    stage("data.bin", text + "unique tail of the member");
    // Stored uncompressed, so the tail is found verbatim and one changed letter damages the
    // member's data itself.
    const std::string path = archive("data.bin", "-0");
    std::string bytes = readFile(path);
    const auto at = bytes.find("unique tail");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'U';
    ASSERT_TRUE(testing::writeFile(path, bytes));

    // Even with flags 4 and 16 and a read-only attribute asked for, the damaged member leaves no
    // destination and no log entry.
    handler().apply(record("data.bin", folder / "data.bin", 4 | 16, 0, FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(testing::exists(folder / "data.bin"));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(FileRecordHandlerTest, CommasInSourceAndDestination) {
    stage("a,b.txt", "comma");
    // Quoted for the shell that runs zip, so the comma stays part of one name.
    archive("'a,b.txt'");
    // "&comma;" in a field stands for a comma: the source names member a,b.txt and the file lands
    // at x,y.txt.
    handler().apply(record("a&comma;b.txt", folder / "x&comma;y.txt"));
    EXPECT_EQ(readFile(folder / "x,y.txt"), "comma");
    EXPECT_EQ(log.entries, std::vector<Entry>{file(folder / "x,y.txt")});
}

// Each case: the existing destination, the archive's member, the mode.
struct ModeCase {
    // Shown through SCOPED_TRACE so a failing case can be told apart.
    const char* what;
    int mode;
    const char* existingLibrary;  // of the test build, or a text file when null
    // Last-write time given to the existing destination before the record is applied.
    FILETIME existingTime;
    const char* newLibrary;
    FILETIME newTime;
    // Whether the destination must hold the new bytes afterwards.
    bool replaced;
};

// Per the table: mode 0 replaces even a newer file. Mode 1 replaces on equal versions, but not
// over a higher or missing existing version. Mode 2 replaces only when the new version is higher.
// Modes 3 and 4 compare the times of text files; 3 replaces at the same or a later time, 4 at
// neither. Mode 5 follows the times despite a lower new version. Mode 6 needs a later time at
// equal versions.
TEST_F(FileRecordHandlerTest, ReplaceModesOverAnExistingFile) {
    const FILETIME early = testing::utcOfLocal(2001, 3, 1, 8, 0, 0);
    const FILETIME late = testing::utcOfLocal(2004, 9, 1, 8, 0, 0);
    const ModeCase cases[] = {
        {"mode 0 over a newer file", 0, "version_2000.dll", late, "version_1005.dll", early, true},
        {"mode 1 with equal versions", 1, "version_1005.dll", late, "version_1005.dll", early, true},
        {"mode 1 with an older version", 1, "version_2000.dll", early, "version_1005.dll", late, false},
        {"mode 2: 1.0.0.5 over 2.0.0.0", 2, "version_2000.dll", early, "version_1005.dll", late, false},
        {"mode 2: 2.0.0.0 over 1.0.0.5", 2, "version_1005.dll", late, "version_2000.dll", early, true},
        {"mode 2 with equal versions", 2, "version_1005.dll", early, "version_1005.dll", late, false},
        {"mode 1, existing file without version", 1, "version_none.dll", early, "version_2000.dll", late, false},
        {"mode 2, new file without version", 2, "version_1005.dll", early, "version_none.dll", late, false},
        {"mode 3 with a later time", 3, nullptr, early, nullptr, late, true},
        {"mode 3 with the same time", 3, nullptr, early, nullptr, early, true},
        {"mode 4 with the same time", 4, nullptr, early, nullptr, early, false},
        {"mode 4 with an earlier time", 4, nullptr, late, nullptr, early, false},
        {"mode 5: newer destination version, older destination time", 5, "version_2000.dll", early,
         "version_1005.dll", late, true},
        {"mode 5: newer destination version and time", 5, "version_2000.dll", late, "version_1005.dll", early, false},
        {"mode 6 with equal versions and a later time", 6, "version_1005.dll", early, "version_1005.dll", late, true},
        {"mode 6 with equal versions and times", 6, "version_1005.dll", early, "version_1005.dll", early, false},
    };
    // Numbers each case's member and destination so cases share no files; index rises only after
    // the destination is named.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string member = "member" + std::to_string(index) + ".dll";
        const std::string destination = folder / ("dest" + std::to_string(index++) + ".dll");
        const std::string fresh = c.newLibrary ? libraryBytes(c.newLibrary) : "new text";
        // The "existing" tail keeps the old bytes different from the new ones even when both come
        // from one library. That lets the replaced check tell them apart, and the version resource
        // is left unchanged.
        const std::string old = c.existingLibrary ? libraryBytes(c.existingLibrary, "existing") : "old text";
        stage(member, fresh, &c.newTime);
        archive(member);
        ASSERT_TRUE(testing::writeFile(destination, old));
        ASSERT_TRUE(testing::setLastWriteTime(destination, c.existingTime));
        // archive() has just rebuilt setup.zip, so the handler is dropped and rebuilt over it;
        // clearing the log leaves only this case's entries.
        handler_.reset();
        log.entries.clear();

        handler().apply(record(member, destination, 0, c.mode));
        // Comparing with fresh works in every case because the tail, or the differing texts, keep
        // fresh and old apart.
        EXPECT_EQ(readFile(destination) == fresh, c.replaced);
        EXPECT_EQ(log.entries, std::vector<Entry>{file(destination)}) << "recorded either way";
        // No file starting with "tmp" may remain in the overridden temp folder, whether the case
        // replaced or kept the destination.
        EXPECT_TRUE(testing::filesStartingWith(temporary, "tmp").empty()) << "temporary copy removed";
    }
}

// Modes 7 and -1 keep the old contents. The record is still logged, the read-only attribute is
// still set, and the shared count still rises to 1.
TEST_F(FileRecordHandlerTest, KeepingModesStillCountRecordAndMarkTheFile) {
    win32::UniqueRegKey shared;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, sharedLibrariesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                shared.put(), nullptr),
              ERROR_SUCCESS);
    stage("keep.txt", "new");
    archive("keep.txt");
    // mode + 1 names the destinations keep8.txt and keep0.txt, one per mode.
    for (const int mode : {7, -1}) {
        SCOPED_TRACE(mode);
        const std::string destination = folder / ("keep" + std::to_string(mode + 1) + ".txt");
        ASSERT_TRUE(testing::writeFile(destination, "old"));
        log.entries.clear();
        handler().apply(record("keep.txt", destination, 4 | 16, mode, FILE_ATTRIBUTE_READONLY));
        EXPECT_EQ(readFile(destination), "old");
        EXPECT_EQ(log.entries, std::vector<Entry>{file(destination)});
        EXPECT_TRUE(::GetFileAttributesA(destination.c_str()) & FILE_ATTRIBUTE_READONLY);
        // The count is a DWORD value under sharedLibrariesKey, named by the full destination path.
        DWORD count = 0, size = sizeof count;
        EXPECT_EQ(::RegQueryValueExA(shared.get(), destination.c_str(), nullptr, nullptr,
                                     reinterpret_cast<BYTE*>(&count), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(count, 1u);
        ::RegDeleteValueA(shared.get(), destination.c_str());
        ::SetFileAttributesA(destination.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// Each record with flag 4 adds one to the count, 1 then 2, and each logs the file again, so the
// two entries are duplicates.
TEST_F(FileRecordHandlerTest, SharedCountsRiseByOneEachInstallation) {
    win32::UniqueRegKey shared;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, sharedLibrariesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                shared.put(), nullptr),
              ERROR_SUCCESS);
    stage("common.dll", "shared library");
    archive("common.dll");
    const std::string destination = folder / "common.dll";
    // Returns 0xFFFFFFFF when the value is missing, so an absent value can never pass as 1 or 2.
    auto count = [&] {
        DWORD value = 0, size = sizeof value;
        return ::RegQueryValueExA(shared.get(), destination.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                                  &size) == ERROR_SUCCESS
                   ? value
                   : 0xFFFFFFFF;
    };
    handler().setCategory(FileCategory::shared);
    handler().apply(record("common.dll", destination, 4));
    EXPECT_EQ(count(), 1u);
    handler().apply(record("common.dll", destination, 4));
    EXPECT_EQ(count(), 2u);
    ::RegDeleteValueA(shared.get(), destination.c_str());
    EXPECT_EQ(log.entries, (std::vector<Entry>{file(destination, FileCategory::shared),
                                                  file(destination, FileCategory::shared)}));
}

// Given a key that does not exist, raiseSharedCount must not create it; opening the key afterwards
// shows it is still absent.
TEST_F(FileRecordHandlerTest, SharedCountKeyIsNeverCreated) {
    const char* missingKey = "Software\\Norvane\\Tests\\NoSuchSharedDLLs";
    raiseSharedCount(folder / "x.dll", HKEY_CURRENT_USER, missingKey);
    win32::UniqueRegKey key;
    EXPECT_NE(::RegOpenKeyExA(HKEY_CURRENT_USER, missingKey, 0, KEY_READ, key.put()), ERROR_SUCCESS);
}

// With flag 2 the destination is passed to regsvr32 as "/s" and its quoted path, one line per call
// in regsvr32-calls.txt beside the program. A registeredLibrary entry is logged after the file
// entry.
TEST_F(FileRecordHandlerTest, RegistrationByRegsvr32BesideTheProgram) {
    const std::string calls = testing::programFolder() + "\\regsvr32-calls.txt";
    ::DeleteFileA(calls.c_str());
    stage("server.dll", "server");
    archive("server.dll");
    const std::string destination = folder / "server.dll";
    handler().setCategory(FileCategory::system);
    handler().apply(record("server.dll", destination, 2));
    EXPECT_EQ(readFile(calls), "/s \"" + destination + "\"\r\n");
    EXPECT_EQ(log.entries, (std::vector<Entry>{file(destination, FileCategory::system),
                                                  {FileCategory::system, LogKind::registeredLibrary, destination}}));

    // Flag 8: registered, but nothing recorded.
    log.entries.clear();
    // With flags 2 and 8 a second line is appended, but the log stays empty, without even the file
    // entry.
    handler().apply(record("server.dll", folder / "quiet.dll", 2 | 8));
    EXPECT_EQ(readFile(calls), "/s \"" + destination + "\"\r\n/s \"" + folder / "quiet.dll" + "\"\r\n");
    EXPECT_TRUE(log.entries.empty());
    ::DeleteFileA(calls.c_str());
}

// The destination is held like a running image, with no scripted question and no flag 32. It is
// moved aside and the new file takes its place. A restart is still scheduled, and the registration
// asked for by flag 2 is put off, so regsvr32 is never called.
TEST_F(FileRecordHandlerTest, InUseWithoutQuestionIsSwappedAndLeavesNoTemporaryCopy) {
    stage("tool.dll", "new");
    archive("tool.dll");
    const std::string destination = folder / "tool.dll";
    ASSERT_TRUE(testing::writeFile(destination, "old"));
    const std::string calls = testing::programFolder() + "\\regsvr32-calls.txt";
    ::DeleteFileA(calls.c_str());
    {
        testing::FileHolder holder(destination, testing::shareLikeARunningImage);
        ASSERT_TRUE(holder.holding());
        // The holder lets go at the end of this block, before the files are read.
        handler().apply(record("tool.dll", destination, 2, 0));
    }
    EXPECT_TRUE(handler().restartScheduled());
    EXPECT_EQ(readFile(destination), "new");
    // The old bytes sit in a file named by appending "001" to the destination.
    EXPECT_EQ(readFile(destination + "001"), "old");
    // The destination holds the new file: its copy is not needed any more.
    EXPECT_TRUE(testing::filesStartingWith(temporary, "tmp").empty());
    EXPECT_TRUE(testing::filesStartingWith(folder.path(), "tmp").empty());
    // Deferred: installed and recorded, but not registered.
    EXPECT_EQ(log.entries, std::vector<Entry>{file(destination)});
    EXPECT_FALSE(testing::exists(calls));
}

// With flag 32 the handler asks about the held file. Answering abort sets the settings' cancel
// request but still logs the file. Nothing is scheduled, and no moved-aside file, pending move or
// temporary copy is left.
TEST_F(FileRecordHandlerTest, InUseAnsweredAbortIsRecordedWithNothingScheduled) {
    stage("tool.dll", "new");
    archive("tool.dll");
    const std::string destination = folder / "tool.dll";
    ASSERT_TRUE(testing::writeFile(destination, "old"));
    testing::FileHolder holder(destination, testing::shareLikeARunningImage);
    ASSERT_TRUE(holder.holding());
    // One scripted turn only; a second question would fail the test and answer cancel.
    question.script = {{InUseAnswer::abort, {}}};
    handler().apply(record("tool.dll", destination, 32, 0));
    EXPECT_EQ(question.asked, std::vector<std::string>{destination});
    EXPECT_TRUE(settings.cancelRequested());
    EXPECT_FALSE(handler().restartScheduled());
    EXPECT_FALSE(testing::exists(destination + "001"));
    EXPECT_FALSE(testing::anyPendingMoveFrom(folder.path()));
    EXPECT_EQ(log.entries, std::vector<Entry>{file(destination)});
    EXPECT_TRUE(testing::filesStartingWith(temporary, "tmp").empty());
    EXPECT_TRUE(testing::filesStartingWith(folder.path(), "tmp").empty());
}

TEST_F(FileRecordHandlerTest, ACopyLeftForTheRestartWaitsBesideItsDestination) {
    // The move at restart cannot cross volumes: the copy it moves is made in
    // the destination's folder, not in the temporary folder.
    stage("tool.dll", "new");
    archive("tool.dll");
    const std::string destination = folder / "tool.dll";
    ASSERT_TRUE(testing::writeFile(destination, "old"));
    {
        // Held without any sharing: it cannot be moved aside either.
        testing::FileHolder holder(destination, 0);
        ASSERT_TRUE(holder.holding());
        // The destination can be neither replaced nor moved, so it keeps the old bytes and a
        // single "tmp" copy waits beside it.
        handler().apply(record("tool.dll", destination, 0, 0));
    }
    EXPECT_TRUE(handler().restartScheduled());
    EXPECT_EQ(readFile(destination), "old");
    EXPECT_TRUE(testing::filesStartingWith(temporary, "tmp").empty());
    const auto copies = testing::filesStartingWith(folder.path(), "tmp");
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = folder / copies[0];
    EXPECT_EQ(readFile(copy), "new");
    const auto moves = testing::pendingMoves();
    EXPECT_NE(std::find(moves.begin(), moves.end(),
                        std::make_pair(testing::ntPath(copy), "!" + testing::ntPath(destination))),
              moves.end());
    EXPECT_EQ(log.entries, std::vector<Entry>{file(destination)});
}

// Each missing folder level is made and logged in the current category, outermost first; a folder
// that already exists logs nothing.
TEST_F(FileRecordHandlerTest, FolderRecordsRecordEveryFolderMadeInTheirCategory) {
    FolderRecordHandler folders(log);
    // The trailing backslash does not appear in the logged path.
    folders.apply(folder / "One\\");  // made at the first try
    folders.setCategory(FileCategory::shortcut);
    // Only the text before the first comma is taken as the path.
    folders.apply(folder / "Two\\Three\\Four,ignored");
    folders.apply(folder / "Two\\Three");  // exists: nothing
    folders.setCategory(FileCategory::system);
    // "&comma;" becomes a comma here as well.
    folders.apply(folder / "C&comma;D");
    EXPECT_EQ(log.entries, (std::vector<Entry>{
                               {FileCategory::application, LogKind::folder, folder / "One"},
                               {FileCategory::shortcut, LogKind::folder, folder / "Two"},
                               {FileCategory::shortcut, LogKind::folder, folder / "Two\\Three"},
                               {FileCategory::shortcut, LogKind::folder, folder / "Two\\Three\\Four"},
                               {FileCategory::system, LogKind::folder, folder / "C,D"},
                           }));
    EXPECT_TRUE(testing::exists(folder / "Two\\Three\\Four"));
}

// fileVersionOf reads the version resource from the file's bytes. The test libraries create path +
// ".attached" when they run, so the marker's absence shows none was loaded.
TEST(FileVersionTest, VersionIsReadAsDataWithoutRunningTheLibrary) {
    testing::TempFolder folder;
    struct Case {
        const char* library;
        std::optional<std::uint64_t> version;
    };
    const Case cases[] = {
        {"version_2000.dll", std::uint64_t{2} << 48},
        {"version_1005.dll", (std::uint64_t{1} << 48) | 5},
        {"version_none.dll", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string copy = folder / c.library;
        ASSERT_TRUE(testing::copyFile(testing::programFolder() + "\\" + c.library, copy));
        EXPECT_EQ(fileVersionOf(copy), c.version) << c.library;
        EXPECT_FALSE(testing::exists(copy + ".attached")) << c.library << " ran";
    }
    // A missing file and a file holding only an "MZ" start both give nullopt rather than an error.
    EXPECT_EQ(fileVersionOf(folder / "missing.dll"), std::nullopt);
    ASSERT_TRUE(testing::writeFile(folder / "text.dll", "MZ but nothing more"));
    EXPECT_EQ(fileVersionOf(folder / "text.dll"), std::nullopt);

    // The marker shows when the library does run.
    const std::string loaded = folder / "loaded.dll";
    ASSERT_TRUE(testing::copyFile(testing::programFolder() + "\\version_2000.dll", loaded));
    // Loading a copy really runs it, so the marker appears; this shows the checks above would have
    // caught a load.
    HMODULE module = ::LoadLibraryA(loaded.c_str());
    ASSERT_NE(module, nullptr);
    ::FreeLibrary(module);
    EXPECT_TRUE(testing::exists(loaded + ".attached"));
}

}  // namespace
}  // namespace setup
