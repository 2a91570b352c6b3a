/*
 * These tests cover the parsers that turn one record line into a typed struct for registry, file
 * type, shortcut, ini, file, font and folder records. Each parser takes its fields by position
 * from the comma split, so missing trailing fields read as empty or zero. Whether &comma; is
 * decoded depends on the field: registry and file type text is decoded, while ini values, shortcut
 * arguments, the first field of a file record and font face names keep the marker. Registry roots
 * and shortcut kinds are matched exactly, and unknown text becomes an empty root or an invalid or
 * unknown kind rather than an exception.
 */
#include "installer/engine/records/RecordLayouts.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

TEST(RecordLayoutsTest, RegistryRootsAreMatchedExactly) {
    // Only the four short uppercase names map to a root, with no trimming. nameOf gives back the
    // same text, so each root converts both ways.
    const std::pair<const char*, std::optional<RegistryRoot>> cases[] = {
        {"HKCR", RegistryRoot::classesRoot}, {"HKCU", RegistryRoot::currentUser},
        {"HKLM", RegistryRoot::localMachine}, {"HKU", RegistryRoot::users},
        {"hklm", std::nullopt},  {"HKLM ", std::nullopt}, {" HKLM", std::nullopt},
        {"HKXX", std::nullopt},  {"", std::nullopt},      {"HKEY_LOCAL_MACHINE", std::nullopt},
    };
    for (const auto& [text, root] : cases) {
        EXPECT_EQ(registryRootNamed(text), root) << text;
        if (root) {
            EXPECT_EQ(nameOf(*root), text);
        }
    }
}

TEST(RecordLayoutsTest, RegistryRecordsDecodeEveryField) {
    // Every text field is decoded, and a seventh field is ignored.
    const auto value = parseRegistryRecord("value,HKCU,Software\\A&comma;B,N&comma;1,S,x&comma;y,ignored");
    EXPECT_EQ(value.kind, RegistryRecord::Kind::value);
    EXPECT_EQ(value.root, RegistryRoot::currentUser);
    EXPECT_EQ(value.subKey, "Software\\A,B");
    EXPECT_EQ(value.valueName, "N,1");
    EXPECT_EQ(value.valueType, "S");
    EXPECT_EQ(value.data, "x,y");

    // An unknown root keeps its text in rootText while root stays empty, so the handler can quote
    // that text in its error.
    const auto key = parseRegistryRecord("key,HKXX,Software\\A");
    EXPECT_EQ(key.kind, RegistryRecord::Kind::key);
    EXPECT_EQ(key.rootText, "HKXX");
    EXPECT_FALSE(key.root);

    // One word alone: the root and every other field are empty.
    const auto single = parseRegistryRecord("key");
    EXPECT_EQ(single.kind, RegistryRecord::Kind::key);
    EXPECT_EQ(single.rootText, "");
    EXPECT_FALSE(single.root);
    EXPECT_EQ(single.subKey, "");

    // The kind word must be exactly "key" or "value": a change of case, a leading space, an empty
    // word or a marker all give invalid.
    for (const char* other : {"Key", "KEY", "values", " key", "", "k&comma;ey"}) {
        const auto record = parseRegistryRecord(std::string(other) + ",HKLM,Software");
        EXPECT_EQ(record.kind, RegistryRecord::Kind::invalid) << other;
    }
}

TEST(RecordLayoutsTest, FileTypeRecordsDecodeEveryField) {
    // The &comma; in the description is decoded, the open command keeps its quotes, and the icon
    // index stays as text.
    const auto record = parseFileTypeRecord(".abc,Abc.File,Abc &comma; file,\"C:\\A\\a.exe\" \"%1\",C:\\A\\a.exe,2");
    EXPECT_EQ(record.extension, ".abc");
    EXPECT_EQ(record.typeName, "Abc.File");
    EXPECT_EQ(record.description, "Abc , file");
    EXPECT_EQ(record.openCommand, "\"C:\\A\\a.exe\" \"%1\"");
    EXPECT_EQ(record.iconFile, "C:\\A\\a.exe");
    EXPECT_EQ(record.iconIndex, "2");
    // A record with four fields has no icon file, which reads as an empty string.
    EXPECT_EQ(parseFileTypeRecord(".abc,T,D,C").iconFile, "");
}

TEST(RecordLayoutsTest, ShortcutRecordsKeepTheMarkerAndReadTheirNumbers) {
    // The arguments keep their &comma; marker, while the icon index and show command are read as
    // numbers.
    const auto record =
        parseShortcutRecord("s,C:\\Menu\\Tool,C:\\App\\run.exe,-a&comma;b,C:\\App\\icon.ico,3,7,C:\\App,Tool x");
    EXPECT_EQ(record.kind(), ShortcutRecord::Kind::shellLink);
    EXPECT_EQ(record.linkPath, "C:\\Menu\\Tool");
    EXPECT_EQ(record.target, "C:\\App\\run.exe");
    EXPECT_EQ(record.arguments, "-a&comma;b");
    EXPECT_EQ(record.iconFile, "C:\\App\\icon.ico");
    EXPECT_EQ(record.iconIndex, 3);
    EXPECT_TRUE(record.hasShowCommand);
    EXPECT_EQ(record.showCommand, 7);
    EXPECT_EQ(record.workingDirectory, "C:\\App");
    EXPECT_EQ(record.description, "Tool x");

    // A three-field internet shortcut has no show command, and its icon index reads 0.
    const auto bare = parseShortcutRecord("i,C:\\Links\\Site,http://example.test/");
    EXPECT_FALSE(bare.hasShowCommand);
    EXPECT_EQ(bare.iconIndex, 0);
    // Once the seventh field is present, hasShowCommand is true even though "abc" reads as 0: the
    // flag follows the field's presence, not its value.
    EXPECT_EQ(parseShortcutRecord("s,x,y,,,,abc").showCommand, 0);
    EXPECT_TRUE(parseShortcutRecord("s,x,y,,,,abc").hasShowCommand);
}

TEST(RecordLayoutsTest, LinkKindIsTheFirstCharacterExactly) {
    // Only the first character counts, and it must be lowercase: s gives a shell link, i or w an
    // internet shortcut, and anything else unknown.
    const std::pair<const char*, ShortcutRecord::Kind> cases[] = {
        {"s", ShortcutRecord::Kind::shellLink},
        {"shell", ShortcutRecord::Kind::shellLink},
        {"i", ShortcutRecord::Kind::internetShortcut},
        {"w", ShortcutRecord::Kind::internetShortcut},
        {"www", ShortcutRecord::Kind::internetShortcut},
        {"S", ShortcutRecord::Kind::unknown},
        {"I", ShortcutRecord::Kind::unknown},
        {" s", ShortcutRecord::Kind::unknown},
        {"", ShortcutRecord::Kind::unknown},
        {"x", ShortcutRecord::Kind::unknown},
    };
    for (const auto& [type, kind] : cases) {
        ShortcutRecord record;
        record.type = type;
        EXPECT_EQ(record.kind(), kind) << type;
    }
}

TEST(RecordLayoutsTest, PifTargetsGetPifLinksOthersLnk) {
    // A target gets ".pif" only when it is longer than four characters and ends in ".pif" in any
    // case. A trailing space or backslash, or "_pif" without a dot, gives ".lnk".
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\App\\run.PIF", ".pif"}, {"C:\\App\\run.pif", ".pif"}, {"x.Pif", ".pif"},
        {"C:\\App\\run.exe", ".lnk"}, {".pif", ".lnk"},  // four characters or fewer
        {"pif", ".lnk"},              {"", ".lnk"},     {"run.pif ", ".lnk"},
        {"run.pif\\", ".lnk"},        {"a_pif", ".lnk"},
    };
    for (const auto& [target, extension] : cases) EXPECT_EQ(shellLinkExtension(target), extension) << target;
}

TEST(RecordLayoutsTest, IniRecordsAreNotDecoded) {
    const auto record = parseIniRecord("C:\\App\\app.ini,Main,List,a&comma;b");
    EXPECT_EQ(record.file, "C:\\App\\app.ini");
    EXPECT_EQ(record.section, "Main");
    EXPECT_EQ(record.key, "List");
    EXPECT_EQ(record.value, "a&comma;b");
    // An undecoded value still ends at a bare comma, so "a,b" stores only "a".
    EXPECT_EQ(parseIniRecord("C:\\App\\app.ini,Main,List,a,b").value, "a");  // a bare comma ends the field
}

TEST(RecordLayoutsTest, FileRecordsNeedThreeFields) {
    // A file record needs at least three fields. Missing numeric fields read 0, and the
    // destination may be empty.
    EXPECT_FALSE(parseFileRecord(""));
    EXPECT_FALSE(parseFileRecord("1,tool.exe"));
    const auto least = parseFileRecord("1,tool.exe,");
    ASSERT_TRUE(least);
    EXPECT_EQ(least->destination, "");
    EXPECT_EQ(least->installFlags, 0u);
    EXPECT_EQ(least->replaceMode, 0);
    EXPECT_EQ(least->attributes, 0u);

    // The first field keeps its marker, while source and destination are decoded. 54 is binary
    // 110110, which sets four of the flags checked below and leaves notRecordedInLog clear.
    const auto full = parseFileRecord("x&comma;y,a&comma;b.dll,C:\\App\\a&comma;b.dll,54,3&comma;,7");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->first, "x&comma;y");
    EXPECT_EQ(full->source, "a,b.dll");
    EXPECT_EQ(full->destination, "C:\\App\\a,b.dll");
    EXPECT_EQ(full->installFlags, 54u);
    EXPECT_TRUE(full->has(registerWithRegsvr32));
    EXPECT_TRUE(full->has(countAsSharedLibrary));
    EXPECT_FALSE(full->has(notRecordedInLog));
    EXPECT_TRUE(full->has(setFileAttributes));
    EXPECT_TRUE(full->has(askWhenInUse));
    // "3&comma;" reads 3 because the decimal read stops at the '&'.
    EXPECT_EQ(full->replaceMode, 3);  // the marker is not decoded in a number
    EXPECT_EQ(full->attributes, 7u);

    // Flags are read like atoi, so " 8x" gives 8 and "-1" wraps to 0xFFFFFFFF as an unsigned
    // value.
    EXPECT_EQ(parseFileRecord("1,a,b, 8x")->installFlags, 8u);
    EXPECT_EQ(parseFileRecord("1,a,b,-1")->installFlags, 0xFFFFFFFFu);
}

TEST(RecordLayoutsTest, FontRecordsAddAnUndecodedFaceName) {
    EXPECT_FALSE(parseFontRecord("1,font.ttf"));
    // The file fields are parsed as for a file record, and flags of 8 set notRecordedInLog. The
    // face name in field seven is not decoded, and an eighth field is ignored.
    const auto font = parseFontRecord("1,f&comma;1.ttf,C:\\Fonts\\f&comma;1.ttf,8,2,32,Face&comma; Bold,extra");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file.source, "f,1.ttf");
    EXPECT_EQ(font->file.destination, "C:\\Fonts\\f,1.ttf");
    EXPECT_TRUE(font->file.has(notRecordedInLog));
    EXPECT_EQ(font->faceName, "Face&comma; Bold");
    EXPECT_EQ(parseFontRecord("1,a,b")->faceName, "");
}

TEST(RecordLayoutsTest, FolderRecordsTakeTheDecodedFirstField) {
    // Only the first field is used, and it is decoded. An empty line gives an empty path.
    EXPECT_EQ(parseFolderRecord("C:\\App\\A&comma;B,ignored,more").path, "C:\\App\\A,B");
    EXPECT_EQ(parseFolderRecord("").path, "");
}

}  // namespace
}  // namespace setup
