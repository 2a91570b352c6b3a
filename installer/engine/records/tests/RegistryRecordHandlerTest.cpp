// The registry handler against Wine's real registry, under a test key of its
// own below HKEY_CURRENT_USER (and one below HKEY_LOCAL_MACHINE for the
// roots), removed before and after every test.
#include "installer/engine/records/RegistryRecordHandler.h"
#include "installer/logs/tests/Recorders.h"
#include "installer/engine/records/tests/RegistryProbe.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <optional>

namespace setup {
namespace {

using testing::Entry;
using Lines = std::vector<std::string>;
using testing::keyExists;
using testing::storedValue;
using StoredValue = testing::StoredValue;

// All HKCU and HKLM keys are made under this one subkey, so removeKeys can drop them all at once.
const std::string testKey = "Software\\NorvaneRecordsTest";
// A key name longer than the registry allows (255 characters): creating it fails.
const std::string unmakeableKey = testKey + "\\" + std::string(300, 'k');

class RegistryRecordHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { removeKeys(); }
    void TearDown() override { removeKeys(); }
    // The test key is deleted under each root the tests use, including the .DEFAULT hive under
    // HKEY_USERS, along with the one HKCR type key. Keys that are missing are ignored.
    static void removeKeys() {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testKey.c_str());
        ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, testKey.c_str());
        ::SHDeleteKeyA(HKEY_USERS, (".DEFAULT\\" + testKey).c_str());
        ::SHDeleteKeyA(HKEY_CLASSES_ROOT, "NorvaneRecordsTest.Type");
    }

    static std::string sub(const std::string& rest) { return testKey + "\\" + rest; }
    // Key and value entries are both system-category and differ only in their LogKind.
    Entry keyEntry(const std::string& text) const { return {FileCategory::system, LogKind::registryKey, text}; }
    Entry valueEntry(const std::string& text) const { return {FileCategory::system, LogKind::registryValue, text}; }

    testing::EntryRecorder log;
    testing::LineRecorder errors;
    // The handler records its log entries in log and each failure as one line in errors.
    RegistryRecordHandler handler{log, errors};
};

TEST_F(RegistryRecordHandlerTest, EveryErrorTextComesFromTheRecordThatCausesIt) {
    // "Present" exists so that the unknown-type case fails on its type and not on a missing key.
    ASSERT_TRUE(testing::makeKey(HKEY_CURRENT_USER, sub("Present")));
    // Each case pairs a record with the one error line it should give. A bare "key" reports an
    // empty major key, and a lowercase root is rejected.
    const std::pair<std::string, std::string> cases[] = {
        {"key,HKXX," + sub("A"), "Invalid major key:HKXX"},
        {"key", "Invalid major key:"},
        {"key,hkcu," + sub("A"), "Invalid major key:hkcu"},
        {"kee,HKCU," + sub("A"), "Invalid record type(need key or value):kee"},
        {"Key,HKCU," + sub("A"), "Invalid record type(need key or value):Key"},
        {"key,HKCU," + unmakeableKey, "Cannot create key:" + unmakeableKey},
        {"value,HKCU," + sub("Missing") + ",Name,s,x",
         "Cannot create value:key='" + sub("Missing") + "' value name='Name' value type='s' value='x"},
        {"value,HKCU," + sub("Present") + ",Name,x,abc",
         "Cannot create value:key='" + sub("Present") + "' value name='Name' value type='x' value='abc"},
        // An empty type on a missing key still fails: the key is opened first.
        {"value,HKCU," + sub("Missing") + ",Name,,x",
         "Cannot create value:key='" + sub("Missing") + "' value name='Name' value type='' value='x"},
    };
    for (const auto& [line, error] : cases) {
        // errors is cleared for each case, so every record must give exactly one line.
        errors.lines.clear();
        handler.apply(line);
        EXPECT_EQ(errors.lines, Lines{error}) << line;
    }
    // No failing record leaves a log entry.
    EXPECT_TRUE(log.entries.empty());
    // The root is checked before anything is touched.
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, sub("A")));
    EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, sub("A")));
    EXPECT_FALSE(keyExists(HKEY_CURRENT_USER, sub("Missing")));  // values never create their key
}

TEST_F(RegistryRecordHandlerTest, KeyRecordsInBothLoggingModes) {
    struct Case {
        KeyLogging mode;
        bool existsBefore;
        bool logged;
    };
    // createdOnly logs a key only when the handler made it, while always also logs a key that
    // already existed.
    const Case cases[] = {
        {KeyLogging::createdOnly, false, true},
        {KeyLogging::createdOnly, true, false},
        {KeyLogging::always, false, true},
        {KeyLogging::always, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case uses a fresh key K1 to K4, so an earlier case cannot have made its key.
        const std::string key = sub("Keys\\K" + std::to_string(++n));
        if (c.existsBefore) {
            ASSERT_TRUE(testing::makeKey(HKEY_CURRENT_USER, key));
        }
        log.entries.clear();
        handler.setKeyLogging(c.mode);
        handler.apply("key,HKCU," + key);
        EXPECT_TRUE(keyExists(HKEY_CURRENT_USER, key)) << n;
        const std::vector<Entry> expected =
            c.logged ? std::vector<Entry>{keyEntry("HKCU," + key)} : std::vector<Entry>{};
        EXPECT_EQ(log.entries, expected) << n;
    }
    EXPECT_TRUE(errors.lines.empty());

    // A key that cannot be made is logged in mode 2 only, besides its error line.
    log.entries.clear();
    // In always mode, a key that cannot be made is logged and also reported as an error.
    handler.setKeyLogging(KeyLogging::always);
    handler.apply("key,HKCU," + unmakeableKey);
    EXPECT_EQ(log.entries, std::vector<Entry>{keyEntry("HKCU," + unmakeableKey)});
    handler.setKeyLogging(KeyLogging::createdOnly);
    handler.apply("key,HKCU," + unmakeableKey);
    // In createdOnly mode the failing key is not logged, so the entries stay at one while the
    // errors grow to two.
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(errors.lines.size(), 2u);
}

TEST_F(RegistryRecordHandlerTest, KeysUnderEachRoot) {
    // Each root name selects its own predefined key, and the logged text keeps the root name as
    // written in the record.
    handler.apply("key,HKLM," + sub("Machine"));
    handler.apply("key,HKCR,NorvaneRecordsTest.Type");
    EXPECT_TRUE(keyExists(HKEY_LOCAL_MACHINE, sub("Machine")));
    EXPECT_TRUE(keyExists(HKEY_CLASSES_ROOT, "NorvaneRecordsTest.Type"));
    // HKEY_USERS holds the users' hives; the current one is reached through it.
    handler.apply("key,HKU,.DEFAULT\\" + sub("Users"));
    EXPECT_TRUE(keyExists(HKEY_USERS, ".DEFAULT\\" + sub("Users")));
    EXPECT_EQ(log.entries, (std::vector<Entry>{keyEntry("HKLM," + sub("Machine")),
                                               keyEntry("HKCR,NorvaneRecordsTest.Type"),
                                               keyEntry("HKU,.DEFAULT\\" + sub("Users"))}));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(RegistryRecordHandlerTest, ValueRecordsOfEveryType) {
    const std::string key = sub("Values");
    ASSERT_TRUE(testing::makeKey(HKEY_CURRENT_USER, key));
    struct Case {
        std::string fields;  // name,type,data
        const char* storedName;
        StoredValue stored;
    };
    // Type letters work in either case, and "dword" is read like d. String data is decoded. DWORD
    // data is read as hexadecimal and stored little-endian, so 0x1ffffffff saturates to four 0xFF
    // bytes. "(Default)" is stored as the unnamed value. Empty data gives REG_SZ with no bytes at
    // all, not even a terminating zero.
    const Case cases[] = {
        {"Text,s,hello world", "Text", testing::storedText("hello world")},
        {"Upper,S,x", "Upper", testing::storedText("x")},
        {"Comma,s,a&comma;b&comma;c", "Comma", testing::storedText("a,b,c")},
        {"Number,D,1f", "Number", {REG_DWORD, {0x1F, 0, 0, 0}}},
        {"Big,dword,0x1ffffffff", "Big", {REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}},
        {"Bytes,B,01 ff 100", "Bytes", {REG_BINARY, {0x01, 0xFF, 0x00}}},
        {"NoBytes,b, \t ", "NoBytes", {REG_BINARY, {}}},
        {"(Default),s,unnamed", "", testing::storedText("unnamed")},
        {"Empty,x,", "Empty", {REG_SZ, {}}},  // empty data: an empty string, whatever the letter
        {"EmptyNumber,d,", "EmptyNumber", {REG_SZ, {}}},
    };
    for (const auto& c : cases) {
        handler.apply("value,HKCU," + key + "," + c.fields);
        // c.storedName is "" for the "(Default)" case, which reads the unnamed value back.
        EXPECT_EQ(storedValue(HKEY_CURRENT_USER, key, c.storedName), c.stored) << c.fields;
    }
    EXPECT_TRUE(errors.lines.empty());
    std::vector<Entry> expected;
    for (const auto& c : cases) {
        // The logged name is the text before the first comma, exactly as written in the record.
        const std::string name = c.fields.substr(0, c.fields.find(','));
        expected.push_back(valueEntry("HKCU," + key + "," + name));  // the name as written, "(Default)" too
    }
    EXPECT_EQ(log.entries, expected);
}

TEST_F(RegistryRecordHandlerTest, EmptyTypeWritesNothingAndIsStillLogged) {
    const std::string key = sub("Values");
    ASSERT_TRUE(testing::makeKey(HKEY_CURRENT_USER, key));
    // An empty type writes no value and gives no error, unlike an unknown letter such as "x", but
    // the value is still logged.
    handler.apply("value,HKCU," + key + ",Nothing,,data");
    EXPECT_FALSE(storedValue(HKEY_CURRENT_USER, key, "Nothing"));
    EXPECT_EQ(log.entries, std::vector<Entry>{valueEntry("HKCU," + key + ",Nothing")});
    EXPECT_TRUE(errors.lines.empty());
}

}  // namespace
}  // namespace setup
