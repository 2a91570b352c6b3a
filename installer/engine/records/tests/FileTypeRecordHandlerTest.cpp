// File types against Wine's HKEY_CLASSES_ROOT, with the setup.log they give.
#include "installer/files/tests/MemoryFileStore.h"
#include "installer/logs/SetupLog.h"
#include "installer/engine/records/FileTypeRecordHandler.h"
#include "installer/logs/tests/Recorders.h"
#include "installer/engine/records/tests/RegistryProbe.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

namespace setup {
namespace {

// The four HKEY_CLASSES_ROOT keys these tests write; all of them are deleted before and after each
// test, so no test sees keys that another one left behind.
const char* const keys[] = {".nrvnew", ".nrvold", "NorvaneRecordsTest.New", "NorvaneRecordsTest.Old"};

// A null value name selects the key's unnamed (default) value, and a missing key or value gives an
// empty optional, so EXPECT_FALSE can check that a key was never made.
std::optional<testing::StoredValue> defaultText(const std::string& subKey) {
    return testing::storedValue(HKEY_CLASSES_ROOT, subKey, nullptr);
}

class FileTypeRecordHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { removeKeys(); }
    void TearDown() override { removeKeys(); }
    // SHDeleteKeyA removes each key together with its subkeys, and its result is ignored because a
    // key that is already gone is the state wanted.
    static void removeKeys() {
        for (const char* key : keys) ::SHDeleteKeyA(HKEY_CLASSES_ROOT, key);
    }

    testing::MemoryFileStore store;
    // The log lives in the in-memory store, so log.text() shows the whole setup.log with its
    // sections. The log's own path appears under APPFILES in the expected text.
    SetupLog log{store, "C:\\App", "setup.log", SetupLog::newLog, false};
    testing::LineRecorder errors;
    // The file type handler writes through this registry handler, which logs into the setup.log
    // above and reports failures to errors.
    RegistryRecordHandler registry{log, errors};
    FileTypeRecordHandler handler{registry};
};

TEST_F(FileTypeRecordHandlerTest, NewAndExistingExtensionsWithTheirLogInOrder) {
    // The extension key already exists before the record is applied, yet it is still listed in
    // REGENTRY below.
    ASSERT_TRUE(testing::makeKey(HKEY_CLASSES_ROOT, ".nrvold"));
    // This record has four fields and no icon, so no DefaultIcon key is made. The &comma; in the
    // description is decoded to a comma before it is stored, and the quoted command keeps its
    // quotes.
    handler.apply(".nrvnew,NorvaneRecordsTest.New,New &comma; file,\"C:\\App\\new.exe\" \"%1\"");
    // With six fields, the icon file and index are joined with a comma as the DefaultIcon value,
    // "C:\App\old.ico,2".
    handler.apply(".nrvold,NorvaneRecordsTest.Old,Old file,old.exe %1,C:\\App\\old.ico,2");

    EXPECT_EQ(defaultText(".nrvnew"), testing::storedText("NorvaneRecordsTest.New"));
    EXPECT_EQ(defaultText("NorvaneRecordsTest.New"), testing::storedText("New , file"));
    EXPECT_EQ(defaultText("NorvaneRecordsTest.New\\shell\\open\\command"),
              testing::storedText("\"C:\\App\\new.exe\" \"%1\""));
    EXPECT_FALSE(defaultText("NorvaneRecordsTest.New\\DefaultIcon"));
    EXPECT_EQ(defaultText(".nrvold"), testing::storedText("NorvaneRecordsTest.Old"));
    EXPECT_EQ(defaultText("NorvaneRecordsTest.Old\\shell\\open\\command"), testing::storedText("old.exe %1"));
    EXPECT_EQ(defaultText("NorvaneRecordsTest.Old\\DefaultIcon"), testing::storedText("C:\\App\\old.ico,2"));
    EXPECT_TRUE(errors.lines.empty());

    // Newest first; the repeated command key once; the existing extension too.
    EXPECT_EQ(log.text(),
              "[COMMON]\r\n[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\nC:\\App\\setup.log\r\n[APPFOLDERS]\r\n"
              "[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\n"
              "HKCR,NorvaneRecordsTest.Old\\DefaultIcon\r\n"
              "HKCR,NorvaneRecordsTest.Old\\shell\\open\\command\r\n"
              "HKCR,NorvaneRecordsTest.Old\\shell\\open\r\n"
              "HKCR,NorvaneRecordsTest.Old\\shell\r\n"
              "HKCR,NorvaneRecordsTest.Old\r\n"
              "HKCR,.nrvold\r\n"
              "HKCR,NorvaneRecordsTest.New\\shell\\open\\command\r\n"
              "HKCR,NorvaneRecordsTest.New\\shell\\open\r\n"
              "HKCR,NorvaneRecordsTest.New\\shell\r\n"
              "HKCR,NorvaneRecordsTest.New\r\n"
              "HKCR,.nrvnew\r\n"
              "[REGDLLS]\r\n[RUNAPPS]\r\n");
}

TEST_F(FileTypeRecordHandlerTest, KeyThatCannotBeMadeStopsTheRecordSilently) {
    // A type name longer than a registry key name may be.
    const std::string tooLong(300, 't');
    // The extension key is written first. The 300-character type key then cannot be created, so
    // nothing after it in the record is written.
    handler.apply(".nrvnew," + tooLong + ",D,C,icon.ico");
    // The extension's value was set before the type failed.
    EXPECT_EQ(defaultText(".nrvnew"), testing::storedText(tooLong));
    // Only the extension's entry reaches REGENTRY; the type key that failed is neither logged nor
    // reported in errors.
    EXPECT_EQ(log.lines(LogSection::regEntry), std::vector<std::string>{"HKCR,.nrvnew"});
    EXPECT_TRUE(errors.lines.empty());
}

}  // namespace
}  // namespace setup
