// The shortcut handler against Wine's shell objects and files: links read
// back through IShellLinkA, internet shortcuts by their file contents, the
// failures of the shell objects through stand-ins registered for the test.
#include "common/win32/ComPtr.h"
#include "common/win32/WideText.h"
#include "installer/core/tests/FakeSetupSystem.h"
#include "installer/files/tests/MemoryFileStore.h"
#include "installer/files/tests/TempFolder.h"
#include "installer/engine/records/ShortcutRecordHandler.h"
#include "installer/engine/records/tests/ComStandIns.h"
#include "installer/logs/tests/Recorders.h"

#include <gtest/gtest.h>

#include <optional>

namespace setup {
namespace {

using testing::Entry;
using testing::TempFolder;
using testing::exists;
using Lines = std::vector<std::string>;

// The fields readLink gets back from a saved shell link, filled by the IShellLinkA getters.
struct LinkFields {
    std::string path;
    std::string arguments;
    std::string iconFile;
    int iconIndex = 0;
    std::string workingDirectory;
    std::string description;
};

// A saved shell link as the shell reads it back.
std::optional<LinkFields> readLink(const std::string& file) {
    // A fresh link object is loaded from the file, so what comes back is what the file holds
    // rather than anything the handler kept in memory.
    win32::ComPtr<IShellLinkA> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.putVoid())))
        return std::nullopt;
    const auto persist = link.query<IPersistFile>(IID_IPersistFile);
    // A link object without IPersistFile, or a file the shell cannot load, yields nothing. The
    // tests check for that with ASSERT_TRUE.
    if (!persist || FAILED(persist->Load(win32::toWide(file, CP_ACP).c_str(), STGM_READ))) return std::nullopt;
    // Sized for the largest getter below. GetPath, GetIconLocation and GetWorkingDirectory are
    // given the smaller MAX_PATH.
    char text[INFOTIPSIZE];
    LinkFields fields;
    // Each field is read into an emptied buffer: a getter that fails leaves
    // the field empty, not holding the one read before.
    const auto read = [&](auto&& get) {
        text[0] = '\0';
        get();
        return std::string(text);
    };
    // SLGP_RAWPATH returns the path as stored, without environment strings expanded, so the test
    // sees exactly what the handler wrote.
    fields.path = read([&] { link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH); });
    fields.arguments = read([&] { link->GetArguments(text, INFOTIPSIZE); });
    // The getter writes the icon index straight into fields.iconIndex.
    fields.iconFile = read([&] { link->GetIconLocation(text, MAX_PATH, &fields.iconIndex); });
    fields.workingDirectory = read([&] { link->GetWorkingDirectory(text, MAX_PATH); });
    fields.description = read([&] { link->GetDescription(text, INFOTIPSIZE); });
    return fields;
}

// The show command as saved in the link's header (a 32-bit number at
// offset 0x3C): Wine's shell link does not read it back.
std::uint32_t savedShowCommand(const std::string& file) {
    const std::string bytes = testing::readFile(file);
    // Fewer than 0x40 bytes cannot hold the field, so 0xFFFFFFFF is returned, which matches
    // neither SW_SHOWNORMAL nor SW_SHOWMAXIMIZED.
    if (bytes.size() < 0x40) return 0xFFFFFFFF;
    std::uint32_t value = 0;
    // The four bytes are read little-endian, starting at the highest offset and shifting left. For
    // example, bytes 03 00 00 00 give 3.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[0x3C + i]);
    return value;
}

// A drive letter that names no drive.
std::string unusedDrive() {
    const DWORD drives = ::GetLogicalDrives();
    // Bits 25 down to 3 stand for Z: down to D:, and the highest free letter wins; with only C:
    // and D: mapped the result is "Z:". A, B and C are never offered, and an empty result means D
    // to Z are all taken.
    for (int i = 25; i >= 3; --i)
        if (!(drives & (1u << i))) return std::string(1, static_cast<char>('A' + i)) + ":";
    return {};
}

class ShortcutRecordHandlerTest : public ::testing::Test {
protected:
    ShortcutRecordHandlerTest() {
        // %Links% lets the records name the temporary folder, and Empty expands to nothing for the
        // empty-path case. run.exe and run.PIF give link targets that exist on disk.
        settings.set("Links", folder.path());
        settings.set("Empty", "");
        testing::writeFile(folder / "run.exe", "MZ");
        testing::writeFile(folder / "run.PIF", "pif");
    }

    // The line applied while a stand-in making Object (none when void)
    // answers for the class.
    template <typename Object>
    void applyWithStandIn(REFCLSID id, const std::string& line) {
        // The factory and its registration live only for this call; once they leave scope the
        // system's class answers again. ASSERT_TRUE returns from this helper only, so a failed
        // registration skips the apply while the calling test goes on.
        testing::StandInFactory<Object> factory;
        testing::ClassStandIn standIn(id, factory);
        ASSERT_TRUE(standIn.registered());
        handler.apply(line);
    }

    // Folders are logged as system folders, and link files as shortcut files.
    Entry folderEntry(const std::string& path) const { return {FileCategory::system, LogKind::folder, path}; }
    Entry linkEntry(const std::string& path) const { return {FileCategory::shortcut, LogKind::file, path}; }

    // Declared first, so it is built before, and destroyed after, the handler and every COM object
    // the tests create.
    const win32::ComApartment apartment;  // the worker's, in the installation
    TempFolder folder;
    testing::FakeSetupSystem system;
    testing::MemoryFileStore files;
    // settings needs system and files, and handler needs settings, log and errors, so the
    // declaration order matters.
    SetupSettings settings{system, files, SetupSettings::NoLoad{}};
    testing::EntryRecorder log;
    testing::LineRecorder errors;
    ShortcutRecordHandler handler{settings, log, errors};
};

TEST_F(ShortcutRecordHandlerTest, ShellLinkWithEveryFieldReadsBack) {
    // The fields in order are type, link path, target, arguments, icon file, icon index, show
    // command 3, working directory and description. %Links% is expanded again only in the link
    // path and the target.
    handler.apply(
        "s,%Links%\\Menu\\Group\\Tool,%Links%\\run.exe,-a %Links%,C:\\Icons\\tool.ico,2,3,C:\\Work,A %Links% tool");
    const std::string file = folder / "Menu\\Group\\Tool.lnk";
    const auto link = readLink(file);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->path, folder / "run.exe");  // the link path and target are expanded once more
    EXPECT_EQ(link->arguments, "-a %Links%");   // the other fields are not
    EXPECT_EQ(link->iconFile, "C:\\Icons\\tool.ico");
    EXPECT_EQ(link->iconIndex, 2);
    EXPECT_EQ(savedShowCommand(file), static_cast<std::uint32_t>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(link->workingDirectory, "C:\\Work");
    EXPECT_EQ(link->description, "A %Links% tool");
    // Both missing levels of Menu\Group are logged, parents first, before the link file.
    EXPECT_EQ(log.entries, (std::vector<Entry>{folderEntry(folder / "Menu"), folderEntry(folder / "Menu\\Group"),
                                               linkEntry(file)}));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ShortcutRecordHandlerTest, EmptyFieldsLeaveTheLinkDefaults) {
    handler.apply("s,%Links%\\Bare,%Links%\\run.exe,,,,,,");
    const auto link = readLink(folder / "Bare.lnk");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->path, folder / "run.exe");
    EXPECT_EQ(link->arguments, "");
    EXPECT_EQ(link->iconFile, "");
    // An empty show command saves SW_SHOWNORMAL.
    EXPECT_EQ(savedShowCommand(folder / "Bare.lnk"), static_cast<std::uint32_t>(SW_SHOWNORMAL));
    EXPECT_EQ(link->workingDirectory, "");
    EXPECT_EQ(link->description, "");
    EXPECT_EQ(log.entries, std::vector<Entry>{linkEntry(folder / "Bare.lnk")});  // the folder existed
}

TEST_F(ShortcutRecordHandlerTest, PifTargetsGivePifLinks) {
    // A target ending in .pif, in any case, gives a .pif link. The bare ".pif" is too short to
    // count and gets a .lnk.
    const std::pair<std::string, std::string> cases[] = {
        {"%Links%\\run.PIF", "Tool1.pif"},
        {"%Links%\\run.exe", "Tool2.lnk"},
        {".pif", "Tool3.lnk"},  // four characters or fewer
    };
    int n = 0;
    for (const auto& [target, file] : cases) {
        // ++n numbers the link files Tool1 to Tool3 in step with the cases.
        handler.apply("s,%Links%\\Tool" + std::to_string(++n) + "," + target);
        EXPECT_TRUE(exists(folder / file)) << target;
        ASSERT_TRUE(readLink(folder / file)) << target;
    }
    // A .pif link still reads back through IShellLinkA and points at the PIF target.
    EXPECT_EQ(readLink(folder / "Tool1.pif")->path, folder / "run.PIF");
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ShortcutRecordHandlerTest, InternetShortcutsHoldTheirUrl) {
    // Both the i and the w types write a .url file with the URL under [InternetShortcut].
    handler.apply("i,%Links%\\Web\\Site,http://example.test/shop?a=1");
    handler.apply("w,%Links%\\Web\\Other,http://example.test/%Links%");
    const std::string site = testing::readFile(folder / "Web\\Site.url");
    EXPECT_NE(site.find("[InternetShortcut]"), std::string::npos) << site;
    EXPECT_NE(site.find("URL=http://example.test/shop?a=1\r\n"), std::string::npos) << site;
    const std::string other = testing::readFile(folder / "Web\\Other.url");
    EXPECT_NE(other.find("URL=http://example.test/%Links%\r\n"), std::string::npos) << other;  // not expanded again
    // Web is logged once, because the second shortcut finds it already made.
    EXPECT_EQ(log.entries, (std::vector<Entry>{folderEntry(folder / "Web"), linkEntry(folder / "Web\\Site.url"),
                                               linkEntry(folder / "Web\\Other.url")}));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ShortcutRecordHandlerTest, EmptyLinkPathAndUnknownTypes) {
    // The link path is empty in three ways: an empty field, a variable that expands to nothing,
    // and a record holding only its type.
    handler.apply("s,,%Links%\\run.exe");
    handler.apply("s,%Empty%,%Links%\\run.exe");  // empty once expanded
    handler.apply("s");
    // Type letters are matched by case, so S is rejected, and an empty type is reported with an
    // empty name.
    handler.apply("S,%Links%\\Upper\\Tool,%Links%\\run.exe");
    handler.apply(",%Links%\\None,%Links%\\run.exe");
    EXPECT_EQ(errors.lines, (Lines{"bad format Shortcut record:link path is empty",
                                   "bad format Shortcut record:link path is empty",
                                   "bad format Shortcut record:link path is empty", "Unknown link type:S",
                                   "Unknown link type:"}));
    // The folder is made before the type is looked at; no link is saved.
    EXPECT_EQ(log.entries, std::vector<Entry>{folderEntry(folder / "Upper")});
    EXPECT_FALSE(exists(folder / "Upper\\Tool.lnk"));
    EXPECT_FALSE(exists(folder / "None.lnk"));
}

TEST_F(ShortcutRecordHandlerTest, MissingDriveGivesFolderAndSaveErrors) {
    const std::string drive = unusedDrive();
    ASSERT_FALSE(drive.empty());
    // GetDriveTypeA finds no root on that drive, so no folder is made. The save is still attempted
    // and fails, so each record gives two errors and nothing is logged.
    handler.apply("s," + drive + "\\Menu\\Tool,%Links%\\run.exe");
    handler.apply("i," + drive + "\\Menu\\Site,http://example.test/");
    EXPECT_EQ(errors.lines, (Lines{"can't make dir for shortcut:" + drive + "\\Menu",
                                   "can't save shortcut:" + drive + "\\Menu\\Tool.lnk",
                                   "can't make dir for shortcut:" + drive + "\\Menu",
                                   "can't save shortcut:" + drive + "\\Menu\\Site.url"}));
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ShortcutRecordHandlerTest, LinkNamesLongerThanThePathBufferAreRefused) {
    // The folder exists; the name alone makes the link file too long.
    const std::string name = std::string(259 - folder.path().size() - 1 - 4, 'n');
    handler.apply("s,%Links%\\" + name + ",%Links%\\run.exe");  // 259 characters: fits
    EXPECT_TRUE(exists(folder / (name + ".lnk")));
    // One more character makes 260, so both link kinds are refused at saving; there is no folder
    // error because the folder exists.
    handler.apply("s,%Links%\\" + name + "x,%Links%\\run.exe");
    handler.apply("i,%Links%\\" + name + "x,http://example.test/");
    handler.apply("s,%Links%\\" + std::string(400, 'n') + ",%Links%\\run.exe");
    EXPECT_EQ(errors.lines, (Lines{"can't save shortcut:" + folder.path() + "\\" + name + "x.lnk",
                                   "can't save shortcut:" + folder.path() + "\\" + name + "x.url",
                                   "can't save shortcut:" + folder.path() + "\\" + std::string(400, 'n') + ".lnk"}));
    EXPECT_EQ(log.entries, std::vector<Entry>{linkEntry(folder / (name + ".lnk"))});

    // A folder longer than the path buffer is not made at all.
    errors.lines.clear();
    // Far past the buffer, so makeShortcutFolderChain refuses the path before any level, and the d
    // folder is never made.
    const std::string deep = folder / (std::string(150, 'd') + "\\" + std::string(150, 'e'));
    handler.apply("s," + deep + "\\Tool,%Links%\\run.exe");
    EXPECT_EQ(errors.lines,
              (Lines{"can't make dir for shortcut:" + deep, "can't save shortcut:" + deep + "\\Tool.lnk"}));
    EXPECT_FALSE(exists(folder / std::string(150, 'd')));
    // Only the link from the first half of the test was logged.
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(ShortcutRecordHandlerTest, ChineseNamesInTheAnsiCodePage) {
    if (::GetACP() != 936) GTEST_SKIP() << "needs the ANSI code page 936 (NORVANE_WINE_LANG=zh_CN.UTF-8)";
    const std::string tool = "\xB9\xA4\xBE\xDF";  // "工具" in GBK
    handler.apply("s,%Links%\\" + tool + "\\" + tool + ",%Links%\\run.exe,,,,,," + tool);
    handler.apply("i,%Links%\\" + tool + "\\Web,http://example.test/");
    EXPECT_TRUE(errors.lines.empty());
    // The files are checked under their Unicode names, which shows the ANSI bytes were converted
    // through the ANSI code page.
    const std::wstring wideFolder = win32::toWide(folder.path(), CP_ACP) + L"\\\u5DE5\u5177";
    EXPECT_NE(::GetFileAttributesW((wideFolder + L"\\\u5DE5\u5177.lnk").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(::GetFileAttributesW((wideFolder + L"\\Web.url").c_str()), INVALID_FILE_ATTRIBUTES);
    const auto link = readLink(folder / (tool + "\\" + tool + ".lnk"));
    ASSERT_TRUE(link);
    // The description comes back as the same ANSI bytes.
    EXPECT_EQ(link->description, tool);
    EXPECT_EQ(log.entries, (std::vector<Entry>{folderEntry(folder / tool),
                                               linkEntry(folder / (tool + "\\" + tool + ".lnk")),
                                               linkEntry(folder / (tool + "\\Web.url"))}));
}

TEST_F(ShortcutRecordHandlerTest, ShellObjectsThatFail) {
    // With void, no object is made, so creating the shell link fails. BareShellLink answers
    // IShellLink but not IPersistFile.
    applyWithStandIn<void>(CLSID_ShellLink, "s,%Links%\\NoObject,%Links%\\run.exe");
    applyWithStandIn<testing::BareShellLink>(CLSID_ShellLink, "s,%Links%\\NoPersist,%Links%\\run.exe");
    EXPECT_EQ(errors.lines, (Lines{"can't get IShellLink interface", "can't get IPersistFile interface"}));
    // Internet shortcut failures other than saving are silent.
    applyWithStandIn<void>(CLSID_InternetShortcut, "i,%Links%\\NoLocator,http://example.test/");
    applyWithStandIn<testing::RefusingLocator>(CLSID_InternetShortcut, "i,%Links%\\Refused,http://example.test/");
    // The count stays at the two shell-link lines.
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(log.entries.empty());
    // No failure leaves a file behind.
    for (const char* name : {"NoObject.lnk", "NoPersist.lnk", "NoLocator.url", "Refused.url"})
        EXPECT_FALSE(exists(folder / name)) << name;

    // With the stand-ins gone the system's objects answer again.
    handler.apply("s,%Links%\\Again,%Links%\\run.exe");
    EXPECT_TRUE(exists(folder / "Again.lnk"));
}

}  // namespace
}  // namespace setup
