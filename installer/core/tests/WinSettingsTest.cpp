// The settings store against the real registry, shell folders and files.
#include "common/win32/Handles.h"
#include "installer/core/RegistryHelper.h"
#include "installer/core/WinSetupSettings.h"
#include "testsupport/CrlfText.h"
#include "installer/files/FileException.h"
#include "installer/core/tests/ScriptBesideProgram.h"
#include "installer/files/tests/TempFolder.h"
#include "installer/files/tests/MemoryFileStore.h"

#include <gtest/gtest.h>

#include <shlobj.h>
#include <shlwapi.h>

#include <cctype>
#include <functional>
#include <type_traits>

namespace setup {
namespace {

using testing::TempFolder;

// The store refers to the system view and the file store its owner holds, so
// the owner stays where it was made.
static_assert(!std::is_copy_constructible_v<WinSetupSettings> && !std::is_move_constructible_v<WinSetupSettings> &&
              !std::is_move_assignable_v<WinSetupSettings>);

// This key under the current user holds every registry value these tests create; TearDown and
// RedirectedMachineKey's destructor delete it with all its subkeys.
const char* const testKey = "Software\\NorvaneSettingsTest";

std::string lower(std::string text) {
    // tolower is given an unsigned char so that bytes above 127 don't pass a negative value. Paths
    // are lowered so that they compare without case.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The same folder through another shell call.
std::string folderPath(int csidl) {
    char buffer[MAX_PATH] = {};
    // On failure the result is empty, which fails any comparison with a real folder.
    if (FAILED(::SHGetFolderPathA(nullptr, csidl, nullptr, 0, buffer))) return {};
    return buffer;
}

std::string environment(const char* name) {
    char buffer[MAX_PATH] = {};
    const DWORD n = ::GetEnvironmentVariableA(name, buffer, MAX_PATH);
    // GetEnvironmentVariableA returns the length without the terminator on success, 0 when the
    // variable is missing, and the needed size when the buffer is too small, so only 0 < n <
    // MAX_PATH yields text.
    return n > 0 && n < MAX_PATH ? std::string(buffer, n) : std::string();
}

class RegistryHelperTest : public ::testing::Test {
protected:
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testKey); }
    // path("Sub\\Value") names a key testKey\Sub and a value Value in it. The last part is the
    // value name.
    static std::string path(const char* rest) { return std::string(testKey) + "\\" + rest; }
};

TEST_F(RegistryHelperTest, TextsAreWrittenAndReadBack) {
    EXPECT_FALSE(readRegistryText(HKEY_CURRENT_USER, path("Sub\\Value")));
    // Writing to a key that doesn't exist yet succeeds; the empty write then reads back as present
    // but empty, which differs from the missing Other value.
    ASSERT_TRUE(writeRegistryText(HKEY_CURRENT_USER, path("Sub\\Value"), "C:\\Acme"));  // creates the key
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, path("Sub\\Value")), "C:\\Acme");
    ASSERT_TRUE(writeRegistryText(HKEY_CURRENT_USER, path("Sub\\Value"), ""));
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, path("Sub\\Value")), "");
    EXPECT_FALSE(readRegistryText(HKEY_CURRENT_USER, path("Sub\\Other")));
}

TEST_F(RegistryHelperTest, ValuesOfOtherTypes) {
    HKEY raw = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, testKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    win32::UniqueRegKey key(raw);
    // Values of each type are written directly with the registry API so that readRegistryText is
    // tested alone: a DWORD comes back as decimal text, REG_EXPAND_SZ comes back unexpanded, and
    // REG_BINARY is refused.
    const DWORD number = 4096;
    ::RegSetValueExA(key.get(), "Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    const char expandable[] = "%SystemRoot%\\x";
    ::RegSetValueExA(key.get(), "Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expandable),
                     sizeof expandable);
    const BYTE binary[] = {'a', 'b', 0};
    ::RegSetValueExA(key.get(), "Binary", 0, REG_BINARY, binary, sizeof binary);
    const std::string longText(400, 'x');
    ::RegSetValueExA(key.get(), "Long", 0, REG_SZ, reinterpret_cast<const BYTE*>(longText.c_str()),
                     static_cast<DWORD>(longText.size() + 1));
    // 259 characters plus the terminator make 260 bytes and read back whole; the 400-character
    // value is refused.
    const std::string fits(259, 'y');
    ::RegSetValueExA(key.get(), "Fits", 0, REG_SZ, reinterpret_cast<const BYTE*>(fits.c_str()),
                     static_cast<DWORD>(fits.size() + 1));
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, path("Number")), "4096");
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, path("Expand")), "%SystemRoot%\\x");
    EXPECT_FALSE(readRegistryText(HKEY_CURRENT_USER, path("Binary")));
    EXPECT_FALSE(readRegistryText(HKEY_CURRENT_USER, path("Long")));  // does not fit the buffer
    EXPECT_EQ(readRegistryText(HKEY_CURRENT_USER, path("Fits")), fits);
}

TEST(WinSetupSystemTest, ProgramFilesComeFromTheRegistry) {
    WinSetupSystem system;
    // The values are compared without case against the environment's ProgramFiles and
    // CommonProgramFiles.
    const auto programFiles = system.programFilesDir();
    ASSERT_TRUE(programFiles);
    // Wine derives the environment's folder from the same registry value.
    EXPECT_EQ(lower(*programFiles), lower(environment("ProgramFiles")));
    const auto commonFiles = system.commonFilesDir();
    ASSERT_TRUE(commonFiles);
    EXPECT_EQ(lower(*commonFiles), lower(environment("CommonProgramFiles")));
}

// HKLM of this process redirected to an empty key of the test's own.
class RedirectedMachineKey {
public:
    RedirectedMachineKey() {
        ::RegCreateKeyExA(HKEY_CURRENT_USER, testKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key_.put(), nullptr);
        // RegOverridePredefKey makes HKEY_LOCAL_MACHINE in this process open the empty test key,
        // so machine lookups find nothing. ok_ records whether that took effect.
        ok_ = ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, key_.get()) == ERROR_SUCCESS;
    }
    ~RedirectedMachineKey() {
        ::RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        key_.reset();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testKey);
    }
    bool ok() const { return ok_; }

private:
    win32::UniqueRegKey key_;
    bool ok_ = false;
};

TEST(WinSetupSystemTest, ProgramFilesFallBackWithoutTheValue) {
    RedirectedMachineKey redirected;
    ASSERT_TRUE(redirected.ok());
    WinSetupSystem system;
    // With nothing under the redirected key, both lookups come back empty rather than guessed.
    EXPECT_FALSE(system.programFilesDir());
    EXPECT_FALSE(system.commonFilesDir());
    // writeMachineText goes through the same redirected HKLM, so the value lands under the test
    // key and is deleted with it. The next lookup sees it, so programFilesDir reads the registry
    // again on each call.
    ASSERT_TRUE(writeMachineText("Software\\Microsoft\\Windows\\CurrentVersion\\ProgramFilesDir", "X:\\Progs"));
    EXPECT_EQ(system.programFilesDir(), "X:\\Progs");
}

TEST(WinSetupSystemTest, ShellFoldersOnNt) {
    ASSERT_TRUE(isNtPlatform());
    // readSystemFolders(true) takes the NT path, and each folder is checked against
    // SHGetFolderPathA for the same CSIDL.
    const SystemFolders f = readSystemFolders(true);
    struct Case {
        const char* what;
        const std::string& value;
        int csidl;
    };
    const Case cases[] = {
        {"desktop", f.desktop, CSIDL_DESKTOPDIRECTORY},
        {"fonts", f.fonts, CSIDL_FONTS},
        {"startUp", f.startUp, CSIDL_STARTUP},
        {"startMenu", f.startMenu, CSIDL_STARTMENU},
        {"programs", f.programs, CSIDL_PROGRAMS},
        {"commonDesktop", f.commonDesktop, CSIDL_COMMON_DESKTOPDIRECTORY},
        {"commonStartUp", f.commonStartUp, CSIDL_COMMON_STARTUP},
        {"commonStartMenu", f.commonStartMenu, CSIDL_COMMON_STARTMENU},
        {"appData", f.appData, CSIDL_APPDATA},
        {"favorites", f.favorites, CSIDL_FAVORITES},
        {"personal", f.personal, CSIDL_PERSONAL},
        {"commonPrograms", f.commonPrograms, CSIDL_COMMON_PROGRAMS},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.value.empty()) << c.what;
        // Taken as the shell gives it: Wine ends the documents folder with a
        // backslash, which the other call leaves off.
        std::string value = c.value;
        // The trailing backslash is dropped only for the documents folder, since there the two
        // calls differ.
        if (c.csidl == CSIDL_PERSONAL && !value.empty() && value.back() == '\\') value.pop_back();
        EXPECT_EQ(lower(value), lower(folderPath(c.csidl))) << c.what;
    }
    EXPECT_NE(f.commonDesktop, f.desktop);
    EXPECT_EQ(lower(f.windows), lower(environment("windir")));
    EXPECT_EQ(lower(f.system), lower(f.windows + "\\system32"));
    EXPECT_EQ(lower(f.fonts), lower(f.windows + "\\Fonts"));
    // The control panel has no file system path, so it is empty.
    EXPECT_EQ(f.controlPanel, "");  // a virtual folder
    ASSERT_FALSE(f.temp.empty());
    // Temp keeps its trailing backslash and must exist on disk.
    EXPECT_EQ(f.temp.back(), '\\');
    EXPECT_NE(::GetFileAttributesA(f.temp.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WinSetupSystemTest, ShellFoldersOutsideNtAreTheUsersOwn) {
    // With false, each common folder is the user's own folder.
    const SystemFolders f = readSystemFolders(false);
    EXPECT_EQ(f.commonDesktop, f.desktop);
    EXPECT_EQ(f.commonStartUp, f.startUp);
    EXPECT_EQ(f.commonStartMenu, f.startMenu);
    EXPECT_EQ(f.commonPrograms, f.programs);
    EXPECT_FALSE(f.programs.empty());
}

TEST(WinSetupSystemTest, FilesAndTheProgramsFolder) {
    WinSetupSystem system;
    char module[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, module, MAX_PATH);
    const std::string folder = system.programFolder();
    // programFolder must be the module path up to its last backslash, with no backslash at the end
    // and no further backslash after it.
    EXPECT_EQ(folder + "\\" + std::string(module).substr(folder.size() + 1), module);
    EXPECT_EQ(std::string(module).find('\\', folder.size() + 1), std::string::npos);

    TempFolder temp;
    ASSERT_TRUE(testing::writeFile(temp / "a.txt", "abc\r\n"));
    // readFile returns the bytes unchanged, CRLF included, and an empty result for a missing file.
    EXPECT_EQ(system.readFile(temp / "a.txt"), "abc\r\n");
    EXPECT_FALSE(system.readFile(temp / "missing.txt"));
}

class LoadOnWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script and the English language file are placed beside the test program, where the
        // loader looks for them. WelcomeDialog=Yes later shows up as the start page.
        put("Setup.ini", testsupport::crlf({"[SETUP_INFO]", "DefaultInstallationPath=%ProgramFiles%\\Acme\\Tool",
                                             "DefaultShortcutFolderName=Acme", "TextLogFileFormat=Yes", "[DIALOGS]",
                                             "WelcomeDialog=Yes"}));
        put("English.dat", testsupport::crlf({"[WELCOME_DIALOG]", "Dialog_Title=Welcome"}));
    }
    void put(const std::string& name, const std::string& text) { beside_.put(name, text); }

    testing::ScriptBesideProgram beside_;
    // These references are bound after beside_ is built, since members are initialised in order of
    // declaration.
    const std::string& programFolder_ = beside_.programFolder();
    const TempFolder& work_ = beside_.work();
};

TEST_F(LoadOnWindowsTest, VariablesComeFromTheSystem) {
    const HCURSOR before = ::GetCursor();
    WinSetupSettings loaded;
    // Loading must leave the current cursor as it was.
    EXPECT_EQ(::GetCursor(), before);
    SetupSettings& s = loaded.settings();
    WinSetupSystem system;
    const SystemFolders folders = readSystemFolders(true);
    EXPECT_EQ(s.get("ProgramFiles"), system.programFilesDir().value());
    EXPECT_EQ(s.get("CommonFiles"), system.commonFilesDir().value());
    EXPECT_EQ(s.get("SetupDir"), programFolder_);
    EXPECT_EQ(s.get("StartMenuPrograms"), folders.programs);
    EXPECT_EQ(s.get("CommonStartMenuPrograms"), folders.commonPrograms);
    EXPECT_EQ(s.get("QuickLaunchBar"), folders.appData + "\\Microsoft\\Internet Explorer\\Quick Launch");
    EXPECT_EQ(s.get("TempDir"), folders.temp);
    // AppDir is DefaultInstallationPath with %ProgramFiles% expanded.
    EXPECT_EQ(s.appDir(), system.programFilesDir().value() + "\\Acme\\Tool");
    EXPECT_EQ(s.get("AppSCFolder"), folders.programs + "\\Acme");
    // Changing the program group rebuilds both shortcut folder variables from the user and common
    // program folders.
    s.setProgramGroup("Other Group");
    EXPECT_EQ(s.get("AppSCFolder"), folders.programs + "\\Other Group");
    EXPECT_EQ(s.get("CommonAppSCFolder"), folders.commonPrograms + "\\Other Group");
    // WelcomeTitle comes from Dialog_Title in the language file.
    EXPECT_EQ(s.get("WelcomeTitle"), "Welcome");
    EXPECT_EQ(s.startPage(), welcomePage);
}

TEST_F(LoadOnWindowsTest, TheScriptIsReadWhileOthersReadIt) {
    // The script is held open with read sharing only, and loading must still read it.
    win32::UniqueFileHandle reader(::CreateFileA((programFolder_ + "\\Setup.ini").c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(reader);
    WinSetupSettings loaded;
    EXPECT_TRUE(loaded.settings().getBool("DlgWelcomeDialog"));
}

TEST_F(LoadOnWindowsTest, MissingFilesEndTheLoad) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> undo;
        const char* fileName;
        int code;
    };
    win32::UniqueFileHandle locked;
    // Each case removes or locks one input, expects the load to throw a FileException naming that
    // file with its code, and then restores the input. A missing archive gives code 1; the other
    // failures give 2.
    const Case cases[] = {
        {"archive",
         [&] { ::DeleteFileA((work_ / "setup.zip").c_str()); },
         [&] { testing::writeFile(work_ / "setup.zip", "PK"); }, "setup.zip", 1},
        {"language file",
         [&] { ::MoveFileA((programFolder_ + "\\English.dat").c_str(), (work_ / "English.dat").c_str()); },
         [&] { ::MoveFileA((work_ / "English.dat").c_str(), (programFolder_ + "\\English.dat").c_str()); },
         "English.dat", 2},
        {"script held by another without sharing",
         [&] {
             // locked lives outside the lambdas so that the handle stays open during the load;
             // share mode 0 denies the loader any access, and undo closes it.
             locked.reset(::CreateFileA((programFolder_ + "\\Setup.ini").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
         },
         [&] { locked.reset(); }, "Setup.ini", 2},
        {"script",
         [&] { ::MoveFileA((programFolder_ + "\\Setup.ini").c_str(), (work_ / "Setup.ini").c_str()); },
         [&] { ::MoveFileA((work_ / "Setup.ini").c_str(), (programFolder_ + "\\Setup.ini").c_str()); },
         "Setup.ini", 2},
    };
    for (const auto& c : cases) {
        c.prepare();
        try {
            WinSetupSettings loaded;
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const FileException& e) {
            EXPECT_EQ(e.fileName(), c.fileName) << c.what;
            EXPECT_EQ(e.code(), c.code) << c.what;
        }
        c.undo();
    }
    // Everything back: it loads again.
    WinSetupSettings loaded;
    // DefaultDirectoryName is not in the script, yet it reads "Tool", the last part of
    // DefaultInstallationPath.
    EXPECT_EQ(loaded.settings().defaultDirectoryName(), "Tool");
}

TEST_F(LoadOnWindowsTest, TheLogIsStoredComplementedInTheApplicationFolder) {
    // The script is rewritten so that the application folder is the work folder and the log lands
    // there.
    put("Setup.ini", testsupport::crlf({"[GENERAL_INFO]", "ProductName=Tool", "[SETUP_INFO]",
                                         "DefaultInstallationPath=" + work_.path()}));
    {
        // Loading, creating the log and ending the run happen in a scope that closes before the
        // file is read, so the log is written and released first.
        WinSetupSettings loaded;
        loaded.settings().createLog(false);
        loaded.settings().endRun();
    }
    std::string bytes;
    {
        win32::UniqueFileHandle file(::CreateFileA((work_ / "setup.log").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                   nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(file);
        char buffer[4096];
        DWORD read = 0;
        ASSERT_TRUE(::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr));
        bytes.assign(buffer, read);
    }
    // Each byte of the log is stored bitwise inverted on disk, so inverting it again gives the
    // text back.
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    const std::string start = "[COMMON]\r\nApplication_Name=Tool\r\n";
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    // The log lists its own full path under APPFILES.
    EXPECT_NE(bytes.find("[APPFILES]\r\n" + (work_ / "setup.log") + "\r\n"), std::string::npos);
}

TEST(LogFontTest, FontDescriptionsBecomeLogFonts) {
    FontDescription font;
    font.face = "Courier New";
    font.height = -20;
    font.weight = 700;
    font.italic = 1;
    font.strikeOut = 1;
    // Each field is copied as it stands. Fields left unset keep their defaults, so underline is 0,
    // and the width is always 0.
    const LOGFONTA f = toLogFont(font);
    EXPECT_STREQ(f.lfFaceName, "Courier New");
    EXPECT_EQ(f.lfHeight, -20);
    EXPECT_EQ(f.lfWeight, 700);
    EXPECT_EQ(f.lfItalic, 1);
    EXPECT_EQ(f.lfUnderline, 0);
    EXPECT_EQ(f.lfStrikeOut, 1);
    EXPECT_EQ(f.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(f.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(f.lfWidth, 0);

    font.face = std::string(40, 'F') + ",tail";
    // The face is cut to 31 characters to fit lfFaceName with its terminator. Commas in it are not
    // treated specially; the tail simply falls beyond the cut.
    EXPECT_EQ(std::string(toLogFont(font).lfFaceName), std::string(31, 'F'));
    font.face = "";
    EXPECT_STREQ(toLogFont(font).lfFaceName, "");
    // A font really made from it.
    const LOGFONTA arial = toLogFont(FontDescription{});
    HFONT made = ::CreateFontIndirectA(&arial);
    EXPECT_NE(made, nullptr);
    ::DeleteObject(made);
}

}  // namespace
}  // namespace setup
