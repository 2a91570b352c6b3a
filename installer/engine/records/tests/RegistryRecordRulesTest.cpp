/*
 * These tests check the pure rules behind the registry and file type handlers without touching the
 * registry. planRegistryValue turns a parsed value record into an outcome, a value type, the name
 * to use and the bytes to store. logsKey decides from the logging mode and what happened to a key
 * whether it is logged. The entry and error builders give the exact texts written to the log and
 * the error output, and fileTypeKeys lists, in order, the HKCR keys a file type record needs, each
 * with its default value and its log entries.
 */
#include "installer/engine/records/FileTypeKeys.h"
#include "installer/engine/records/RecordErrors.h"
#include "installer/engine/records/RegistryRecordRules.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Outcome = RegistryValuePlan::Outcome;

// The record is wrapped under HKCU\Software\A, so only the name, type and data vary.
RegistryValuePlan planOf(const std::string& name, const std::string& type, const std::string& data) {
    return planRegistryValue(parseRegistryRecord("value,HKCU,Software\\A," + name + "," + type + "," + data));
}

TEST(RegistryRecordRulesTest, ValuePlans) {
    struct Case {
        const char* type;
        const char* data;
        Outcome outcome;
        RegistryValueType valueType;
        Bytes bytes;
    };
    // "String" and "dword" are accepted like s and d, but a leading space makes the type unknown.
    // Strings get a terminating zero, and 0x12345678 is stored as 78 56 34 12. Data that is not
    // hexadecimal gives a DWORD of zero.
    const Case cases[] = {
        {"s", "abc", Outcome::write, RegistryValueType::string, {'a', 'b', 'c', 0}},
        {"String", "a&comma;b", Outcome::write, RegistryValueType::string, {'a', ',', 'b', 0}},
        {"S", " x ", Outcome::write, RegistryValueType::string, {' ', 'x', ' ', 0}},
        {"D", "1f", Outcome::write, RegistryValueType::dword, {0x1F, 0, 0, 0}},
        {"dword", "0x12345678", Outcome::write, RegistryValueType::dword, {0x78, 0x56, 0x34, 0x12}},
        {"d", "1ffffffff", Outcome::write, RegistryValueType::dword, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"d", "zz", Outcome::write, RegistryValueType::dword, {0, 0, 0, 0}},
        {"B", "01 ff 100", Outcome::write, RegistryValueType::binary, {0x01, 0xFF, 0x00}},
        {"b", "  ", Outcome::write, RegistryValueType::binary, {}},
        // Empty data: an empty string of no bytes, whatever the letter.
        {"x", "", Outcome::write, RegistryValueType::string, {}},
        {"d", "", Outcome::write, RegistryValueType::string, {}},
        {"b", "", Outcome::write, RegistryValueType::string, {}},
        // An empty type writes nothing and still succeeds.
        {"", "abc", Outcome::nothing, RegistryValueType::string, {}},
        {"x", "abc", Outcome::unknownType, RegistryValueType::string, {}},
        {" s", "abc", Outcome::unknownType, RegistryValueType::string, {}},
    };
    for (const auto& c : cases) {
        const auto plan = planOf("Name", c.type, c.data);
        EXPECT_EQ(plan.outcome, c.outcome) << c.type << " " << c.data;
        // Type and bytes are checked only for plans that write.
        if (c.outcome != Outcome::write) continue;
        EXPECT_EQ(plan.type, c.valueType) << c.type << " " << c.data;
        EXPECT_EQ(plan.bytes, c.bytes) << c.type << " " << c.data;
    }
}

TEST(RegistryRecordRulesTest, DefaultNamesTheUnnamedValue) {
    // Only the exact text "(Default)" becomes the unnamed value, and case matters. An empty name
    // is already unnamed.
    EXPECT_EQ(planOf("(Default)", "s", "x").name, "");
    EXPECT_EQ(planOf("(default)", "s", "x").name, "(default)");
    EXPECT_EQ(planOf("Name", "s", "x").name, "Name");
    EXPECT_EQ(planOf("", "s", "x").name, "");
}

TEST(RegistryRecordRulesTest, KeyLoggingModes) {
    // createdOnly logs only a key the handler created, while always logs even a key that failed.
    EXPECT_TRUE(logsKey(KeyLogging::createdOnly, KeyOutcome::created));
    EXPECT_FALSE(logsKey(KeyLogging::createdOnly, KeyOutcome::existed));
    EXPECT_FALSE(logsKey(KeyLogging::createdOnly, KeyOutcome::failed));
    EXPECT_TRUE(logsKey(KeyLogging::always, KeyOutcome::created));
    EXPECT_TRUE(logsKey(KeyLogging::always, KeyOutcome::existed));
    EXPECT_TRUE(logsKey(KeyLogging::always, KeyOutcome::failed));
}

TEST(RegistryRecordRulesTest, LogTexts) {
    // Root, path and value name are joined with commas, so an empty value name leaves a trailing
    // comma.
    EXPECT_EQ(registryKeyEntry("HKLM", "SOFTWARE\\Example"), "HKLM,SOFTWARE\\Example");
    EXPECT_EQ(registryValueEntry("HKCU", "Software\\A", "(Default)"), "HKCU,Software\\A,(Default)");
    EXPECT_EQ(registryValueEntry("HKCU", "Software\\A", ""), "HKCU,Software\\A,");
}

TEST(RegistryRecordRulesTest, ErrorTexts) {
    namespace e = recordErrors;
    EXPECT_EQ(e::invalidMajorKey("HKXX"), "Invalid major key:HKXX");
    EXPECT_EQ(e::invalidMajorKey(""), "Invalid major key:");
    EXPECT_EQ(e::cannotCreateKey("Software\\A"), "Cannot create key:Software\\A");
    EXPECT_EQ(e::cannotCreateValue("Software\\Missing", "Name", "s", "x"),
              "Cannot create value:key='Software\\Missing' value name='Name' value type='s' value='x");
    EXPECT_EQ(e::invalidRecordType("kee"), "Invalid record type(need key or value):kee");
    EXPECT_EQ(e::emptyLinkPath, "bad format Shortcut record:link path is empty");
    EXPECT_EQ(e::cannotMakeShortcutFolder("Q:\\Menu"), "can't make dir for shortcut:Q:\\Menu");
    EXPECT_EQ(e::unknownLinkType("S"), "Unknown link type:S");
    EXPECT_EQ(e::noShellLink, "can't get IShellLink interface");
    EXPECT_EQ(e::noPersistFile, "can't get IPersistFile interface");
    EXPECT_EQ(e::cannotSaveShortcut("C:\\Menu\\Tool.lnk"), "can't save shortcut:C:\\Menu\\Tool.lnk");
}

using Entries = std::vector<std::string>;

TEST(FileTypeKeysTest, ExtensionTypeCommandAndIconInOrder) {
    // An extension key, a type key, an open-command key and a DefaultIcon key, in that order, each
    // holding its text as the default value.
    const auto keys = fileTypeKeys(parseFileTypeRecord(".abc,Abc.File,Abc file,run.exe %1,C:\\A\\a.ico,2"));
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0].path, ".abc");
    EXPECT_EQ(keys[0].defaultValue, "Abc.File");
    EXPECT_EQ(keys[0].entries, Entries{"HKCR,.abc"});
    EXPECT_EQ(keys[1].path, "Abc.File");
    EXPECT_EQ(keys[1].defaultValue, "Abc file");
    EXPECT_EQ(keys[1].entries, Entries{"HKCR,Abc.File"});
    EXPECT_EQ(keys[2].path, "Abc.File\\shell\\open\\command");
    EXPECT_EQ(keys[2].defaultValue, "run.exe %1");
    // The command key's entries list each intermediate key and then the command path twice, yet
    // the handler's setup.log shows that path only once.
    EXPECT_EQ(keys[2].entries, (Entries{"HKCR,Abc.File\\shell", "HKCR,Abc.File\\shell\\open",
                                        "HKCR,Abc.File\\shell\\open\\command", "HKCR,Abc.File\\shell\\open\\command"}));
    EXPECT_EQ(keys[3].path, "Abc.File\\DefaultIcon");
    EXPECT_EQ(keys[3].defaultValue, "C:\\A\\a.ico,2");
    EXPECT_EQ(keys[3].entries, Entries{"HKCR,Abc.File\\DefaultIcon"});
}

TEST(FileTypeKeysTest, IconIsOptionalAndItsIndexToo) {
    // With no icon file, no DefaultIcon key is made even when an index is given. An icon file with
    // no index stores the bare file name without ",index".
    EXPECT_EQ(fileTypeKeys(parseFileTypeRecord(".abc,T,D,C")).size(), 3u);
    EXPECT_EQ(fileTypeKeys(parseFileTypeRecord(".abc,T,D,C,,5")).size(), 3u);
    const auto keys = fileTypeKeys(parseFileTypeRecord(".abc,T,D,C,icon.ico"));
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[3].defaultValue, "icon.ico");
}

}  // namespace
}  // namespace setup
