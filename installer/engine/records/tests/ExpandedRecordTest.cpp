// Record lines expanded as the driver expands them, with values that hold
// commas: a folder typed on the destination page such as "Acme, Ltd" or a
// product name with a comma must stay inside the field that names it.
#include "installer/core/tests/StoreFixture.h"
#include "installer/engine/records/RecordFields.h"
#include "installer/engine/records/RecordLayouts.h"
#include "installer/engine/records/UninstallRecords.h"

namespace setup {
namespace {

// The expected expansion of AppDir, with a comma inside a folder name.
constexpr char appDir[] = "C:\\Program Files\\Acme, Ltd\\Tool";

class ExpandedRecordTest : public testing::StoreTest {
protected:
    // The values nest: AppDir goes through ProgramFiles and the description goes through
    // ProductName. Each of them carries a comma, so a comma can come from either level of the
    // expansion.
    ExpandedRecordTest() {
        store.set("ProgramFiles", "C:\\Program Files");
        store.set("AppDir", "%ProgramFiles%\\Acme, Ltd\\Tool");
        store.set("ProductName", "Acme, Ltd Tool");
        store.set("AddRemoveProgramsDescription", "%ProductName% 1.0, full");
    }
    // The same expansion the uninstall registration uses. The checks show a comma from a value
    // stays in its field while the line's own commas still separate fields.
    std::string expand(std::string_view line) { return expandedRecordLine(store, line); }
};

// The sub-key ends in the product name with its comma, and DisplayName's data expands through two
// levels.
TEST_F(ExpandedRecordTest, UninstallEntryNamesTheProductAndQuotesTheUninstaller) {
    const auto key = parseRegistryRecord(expand(uninstallRecords[0]));
    EXPECT_EQ(key.kind, RegistryRecord::Kind::key);
    EXPECT_EQ(key.subKey, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Acme, Ltd Tool");

    const auto name = parseRegistryRecord(expand(uninstallRecords[1]));
    EXPECT_EQ(name.subKey, key.subKey);
    EXPECT_EQ(name.valueName, "DisplayName");
    EXPECT_EQ(name.valueType, "S");
    EXPECT_EQ(name.data, "Acme, Ltd Tool 1.0, full");

    const auto command = parseRegistryRecord(expand(uninstallRecords[2]));
    EXPECT_EQ(command.subKey, key.subKey);
    EXPECT_EQ(command.valueName, "UninstallString");
    EXPECT_EQ(command.data, std::string("\"") + appDir + "\\uninstall.exe\"");
}

TEST_F(ExpandedRecordTest, EveryRecordKindKeepsItsFields) {
    // The value name also comes from an expansion, and the type letter stays lowercase as written.
    const auto value = parseRegistryRecord(expand("value,HKLM,Software\\%ProductName%,%ProductName%,s,%AppDir%"));
    EXPECT_EQ(value.subKey, "Software\\Acme, Ltd Tool");
    EXPECT_EQ(value.valueName, "Acme, Ltd Tool");
    EXPECT_EQ(value.valueType, "s");
    EXPECT_EQ(value.data, appDir);

    // "%1" is not a stored name and passes through unchanged, as the expected open command shows.
    const auto type = parseFileTypeRecord(expand(".acm,%ProductName%.Doc,%ProductName% file,%AppDir%\\tool.exe \"%1\","
                                                 "%AppDir%\\tool.exe,0"));
    EXPECT_EQ(type.extension, ".acm");
    EXPECT_EQ(type.typeName, "Acme, Ltd Tool.Doc");
    EXPECT_EQ(type.description, "Acme, Ltd Tool file");
    EXPECT_EQ(type.openCommand, std::string(appDir) + "\\tool.exe \"%1\"");
    EXPECT_EQ(type.iconFile, std::string(appDir) + "\\tool.exe");
    EXPECT_EQ(type.iconIndex, "0");

    // Shortcut and ini records decode no "&comma;", yet a value's comma is a
    // comma in them too.
    const auto link = parseShortcutRecord(
        expand("s,%ProgramFiles%\\%ProductName%,%AppDir%\\tool.exe,-x %ProductName%,%AppDir%\\tool.exe,2,3,%AppDir%,"
               "%ProductName%&comma;"));
    EXPECT_EQ(link.kind(), ShortcutRecord::Kind::shellLink);
    EXPECT_EQ(link.linkPath, "C:\\Program Files\\Acme, Ltd Tool");
    EXPECT_EQ(link.target, std::string(appDir) + "\\tool.exe");
    EXPECT_EQ(link.arguments, "-x Acme, Ltd Tool");
    EXPECT_EQ(link.iconFile, std::string(appDir) + "\\tool.exe");
    // The icon index and show command are read as numbers from the fields after the icon file. The
    // commas in the expanded arguments do not shift them.
    EXPECT_EQ(link.iconIndex, 2);
    EXPECT_EQ(link.showCommand, 3);
    EXPECT_EQ(link.workingDirectory, appDir);
    EXPECT_EQ(link.description, "Acme, Ltd Tool&comma;");

    const auto ini = parseIniRecord(expand("%AppDir%\\tool.ini,%ProductName%,Folder,%AppDir%&comma;x"));
    EXPECT_EQ(ini.file, std::string(appDir) + "\\tool.ini");
    EXPECT_EQ(ini.section, "Acme, Ltd Tool");
    EXPECT_EQ(ini.key, "Folder");
    EXPECT_EQ(ini.value, std::string(appDir) + "&comma;x");

    // The three numbers follow the two path fields, so the comma in the destination must not move
    // them: 36, 2 and 1 land in their own members.
    const auto file = parseFileRecord(expand("x,%ProductName%\\tool.exe,%AppDir%\\tool.exe,36,2,1"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->source, "Acme, Ltd Tool\\tool.exe");
    EXPECT_EQ(file->destination, std::string(appDir) + "\\tool.exe");
    EXPECT_EQ(file->installFlags, 36u);
    EXPECT_EQ(file->replaceMode, 2);
    EXPECT_EQ(file->attributes, 1u);

    // The face name is the seventh field and keeps the product's comma.
    const auto font = parseFontRecord(expand("x,acme.ttf,%AppDir%\\acme.ttf,0,0,0,%ProductName% Sans"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file.destination, std::string(appDir) + "\\acme.ttf");
    EXPECT_EQ(font->faceName, "Acme, Ltd Tool Sans");

    // A folder record uses only its first field, so ", ignored" plays no part.
    EXPECT_EQ(parseFolderRecord(expand("%AppDir%\\Data,ignored")).path, std::string(appDir) + "\\Data");
}

// Four fields despite the commas in ProductName and AppDir. An empty field between two commas
// still counts, and "&comma;" stays literal until decoded.
TEST_F(ExpandedRecordTest, TheScriptsOwnCommasStillSplit) {
    const RecordFields fields(expand("%ProductName%,b&comma;c,,%AppDir%"));
    ASSERT_EQ(fields.count(), 4u);
    EXPECT_EQ(fields.raw(1), "Acme, Ltd Tool");
    EXPECT_EQ(fields.raw(2), "b&comma;c");
    EXPECT_EQ(fields.decoded(2), "b,c");
    EXPECT_EQ(fields.raw(3), "");
    EXPECT_EQ(fields.decoded(4), appDir);
}

}  // namespace
}  // namespace setup
