/*
 * Checks what SetupSettings holds after loading Setup.ini and a language file through the fake
 * setup system: folder variables, GENERAL_INFO and SETUP_INFO keys under their stored names, the
 * page table, the RUNAPPS programs and sections read only when a flag turns them on. The fake
 * system keeps Setup.ini and English.dat under E:\Install, the folder SetupDir shows. get expands
 * variables unless told not to, and expanded leaves a reference to a name without an entry as
 * written. Load failures come out of the constructor as FileException.
 */
#include "installer/core/tests/LoadFixture.h"
#include "installer/files/FileException.h"

namespace setup {
namespace {

class SetupScriptLoadTest : public testing::LoadTest {
protected:
    // Just enough for English.dat, the default language file, to be found.
    void SetUp() override { language("English.dat", {"[FONT]", "CHARSET=0"}); }
};

TEST_F(SetupScriptLoadTest, PredefinedVariablesComeFromTheSystem) {
    script({"[GENERAL_INFO]", "ProductName=Tool"});
    SetupSettings& s = load();
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"ProgramFiles", "D:\\Programs"},
        {"CreateDesktopIcon", "Yes"},
        {"CreateQuickLaunchIcon", "Yes"},
        {"SetupDir", "E:\\Install"},
        {"WinDir", "C:\\WINDOWS"},
        {"WinSysDir", "C:\\WINDOWS\\system32"},
        {"Desktop", "C:\\Users\\me\\Desktop"},
        {"FontsDir", "C:\\WINDOWS\\Fonts"},
        {"StartUp", "C:\\Users\\me\\Start Menu\\Programs\\Startup"},
        {"StartMenu", "C:\\Users\\me\\Start Menu"},
        {"StartMenuPrograms", "C:\\Users\\me\\Start Menu\\Programs"},
        {"CommonDesktop", "C:\\All\\Desktop"},
        {"CommonStartUp", "C:\\All\\Start Menu\\Programs\\Startup"},
        {"CommonStartMenu", "C:\\All\\Start Menu"},
        {"ApplicationData", "C:\\Users\\me\\Application Data"},
        {"ControlPanel", ""},
        {"Favorites", "C:\\Users\\me\\Favorites"},
        {"MyDocuments", "C:\\Users\\me\\My Documents"},
        {"CommonStartMenuPrograms", "C:\\All\\Start Menu\\Programs"},
        {"QuickLaunchBar", "C:\\Users\\me\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch"},
        {"TempDir", "C:\\TEMP\\"},
        {"CommonFiles", "D:\\Programs\\Shared"},
        {"AppSCFolder", "C:\\Users\\me\\Start Menu\\Programs\\"},
        {"CommonAppSCFolder", "C:\\All\\Start Menu\\Programs\\"},
    };
    // get expands by default; AppSCFolder is stored as the programs menu folder plus
    // "\%OutputProgramGroup%", and with no DefaultShortcutFolderName that group is empty, leaving
    // a trailing backslash.
    for (const auto& c : cases) EXPECT_EQ(s.get(c.name), c.expected) << c.name;
    EXPECT_EQ(s.get("AppSCFolder", false), "C:\\Users\\me\\Start Menu\\Programs\\%OutputProgramGroup%");
    EXPECT_EQ(s.get("CommonAppSCFolder", false), "C:\\All\\Start Menu\\Programs\\%OutputProgramGroup%");
    // The group is expanded when read, not at load, so setting it moves both shortcut folders.
    s.setProgramGroup("My App");
    EXPECT_EQ(s.get("AppSCFolder"), "C:\\Users\\me\\Start Menu\\Programs\\My App");
    EXPECT_EQ(s.get("CommonAppSCFolder"), "C:\\All\\Start Menu\\Programs\\My App");
}

TEST_F(SetupScriptLoadTest, RegistryFoldersFallBackWhenTheyCannotBeRead) {
    // With both folders unreadable the load falls back to fixed paths, and DefaultInstallationPath
    // is expanded with the fallback.
    system.programFiles.reset();
    system.commonFiles.reset();
    script({"[SETUP_INFO]", "DefaultInstallationPath=%ProgramFiles%\\Acme"});
    SetupSettings& s = load();
    EXPECT_EQ(s.get("ProgramFiles"), "C:\\Program Files");
    EXPECT_EQ(s.get("CommonFiles"), "C:\\Program Files\\Common Files");
    EXPECT_EQ(s.appDir(), "C:\\Program Files\\Acme");
}

TEST_F(SetupScriptLoadTest, MissingFilesRaiseTheirFileExceptions) {
    struct Case {
        const char* what;
        std::function<void(testing::FakeSetupSystem&)> prepare;
        const char* fileName;
        int code;
        const char* message;
    };
    // Each case breaks one thing in an otherwise loadable setup: the script, the default language
    // file, the file DefaultSetupLanguage names plus ".dat", or the current folder where setup.zip
    // is looked for, which fails with code 1 and another message.
    const Case cases[] = {
        {"no script", [](auto& s) { s.files.erase("E:\\Install\\Setup.ini"); }, "Setup.ini", 2, "Can not open file"},
        {"no English.dat", [](auto& s) { s.files.erase("E:\\Install\\English.dat"); }, "English.dat", 2,
         "Can not open file"},
        {"no Deutsch.dat",
         [](auto& s) { s.put("Setup.ini", testsupport::crlf({"[SETUP_INFO]", "DefaultSetupLanguage=Deutsch"})); },
         "Deutsch.dat", 2, "Can not open file"},
        {"no archive", [](auto& s) { s.currentFolder.clear(); }, "setup.zip", 1, "File not found"},
        // The script is looked for beside the program only.
        {"script elsewhere",
         [](auto& s) {
             // The script remains only under its bare name, the path an open with an empty folder
             // would ask for, yet the load must still fail.
             s.files["Setup.ini"] = s.files["E:\\Install\\Setup.ini"];
             s.files.erase("E:\\Install\\Setup.ini");
         },
         "Setup.ini", 2, "Can not open file"},
    };
    // A text log left by an earlier installation in the folder the script proposes.
    const std::string earlierLog = "C:\\App\\setup.log";
    // files is shared by all cases, so this earlier log at the proposed AppDir would show any
    // write made by a load that then failed.
    files.files[earlierLog] = "[COMMON]\r\nApplication_Name=Tool\r\n";
    const std::string earlierBytes = files.files[earlierLog];
    for (const auto& c : cases) {
        // A fresh system per case, hiding the fixture's own, so one case's damage does not carry
        // into the next.
        testing::FakeSetupSystem system;
        system.put("Setup.ini", testsupport::crlf({"[GENERAL_INFO]", "ProductName=Tool", "[SETUP_INFO]",
                                                   "DefaultInstallationPath=C:\\App"}));
        system.put("English.dat", testsupport::crlf({"[FONT]", "CHARSET=0"}));
        c.prepare(system);
        try {
            // Constructing the settings is the load, so the exception must leave the constructor.
            SetupSettings s(system, files);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const FileException& e) {
            EXPECT_EQ(e.fileName(), c.fileName) << c.what;
            EXPECT_EQ(e.code(), c.code) << c.what;
            EXPECT_STREQ(e.message(), c.message) << c.what;
        }
    }
    // A failed load leaves no step at the end of the run behind it: the
    // earlier log is not complemented.
    EXPECT_EQ(files.writes, 0);
    EXPECT_EQ(files.files[earlierLog], earlierBytes);
}

TEST_F(SetupScriptLoadTest, GeneralAndSetupInformation) {
    script({
        "[GENERAL_INFO]",
        "ProductName=Acme Tool",
        "CompanyName=Acme",
        "ProductVersion=1.2",
        "ProductDescription=A tool<br>for all",
        "ProductURL=http://example.invalid/",
        "CopyrightNotice=(c) Acme",
        "[SETUP_INFO]",
        "EnableUninstaller=Yes",
        "AddRemoveProgramsDescription=Acme Tool 1.2",
        "ForceRestart=No",
        "DefaultInstallationPath=%ProgramFiles%\\Acme\\Tool",
        "DefaultShortcutFolderName=%CompanyName% Tools",
        "TestReinstall=Y",
        "TestReinstallRegKey=SOFTWARE\\Acme",
        "RequiredDiskSpace=2048",
        "[SYSTEM_REQUIREMENTS]",
        "AnyWindows=No",
        "WindowsXP=Yes",
        "Windows95=",
    });
    SetupSettings& s = load();
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"ProductName", "Acme Tool"},
        {"CompanyName", "Acme"},
        {"ProductVersion", "1.2"},
        {"ProductDescription", "A tool\n\rfor all"},
        {"ProductURL", "http://example.invalid/"},
        {"Copyright", "(c) Acme"},
        {"CopyrightNotice", ""},
        {"EnableUninstaller", "Yes"},
        {"AddRemoveProgramsDescription", "Acme Tool 1.2"},
        {"SetupType", ""},
        {"ForceRestart", "No"},
        {"DefaultInstallationPath", "D:\\Programs\\Acme\\Tool"},
        {"AppDir", "D:\\Programs\\Acme\\Tool"},
        {"DefaultDirectoryName", "Tool"},
        {"DefaultShortcutFolderName", "Acme Tools"},
        {"OutputProgramGroup", "Acme Tools"},
        {"TestReinstall", "Y"},
        {"TestReinstallRegKey", "SOFTWARE\\Acme"},
        {"TextLogFileFormat", "No"},
        {"RequiredDiskSpace", "2048"},
        {"SysReqAnyWindows", "No"},
        {"SysReqWindowsXP", "Yes"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.get(c.name, false), c.expected) << c.name;
    EXPECT_FALSE(s.isQuiet());
    // getNumber reads the stored text in the base given, here 10.
    EXPECT_EQ(s.getNumber("RequiredDiskSpace", 10), 2048u);
    // Stored only when not empty: no entry at all, so the reference stays.
    EXPECT_EQ(s.expanded("%SysReqWindows95%"), "%SysReqWindows95%");
    // Expanded once at load: a later ProgramFiles does not move AppDir.
    s.set("ProgramFiles", "Z:\\Elsewhere");
    EXPECT_EQ(s.appDir(), "D:\\Programs\\Acme\\Tool");
}

TEST_F(SetupScriptLoadTest, DirectoryNameIsThePartAfterTheLastBackslash) {
    struct Case {
        const char* path;
        const char* name;
    };
    // The name is whatever follows the last backslash, so "Tool" without one and "C:\Tool\" with
    // nothing after it both give empty, while AppDir keeps the path unchanged.
    const Case cases[] = {{"C:\\Tool", "Tool"}, {"Tool", ""}, {"C:\\Tool\\", ""}, {"", ""}};
    for (const auto& c : cases) {
        script({"[SETUP_INFO]", std::string("DefaultInstallationPath=") + c.path});
        SetupSettings& s = load();
        EXPECT_EQ(s.defaultDirectoryName(), c.name) << c.path;
        EXPECT_EQ(s.appDir(), c.path);
    }
}

TEST_F(SetupScriptLoadTest, KeysStoredAlwaysTakeEmptyValuesAndDefaults) {
    // A key given empty stays empty instead of taking its default "No", and ProductName,
    // CompanyName and SetupType get entries even when empty or absent, so their references expand
    // to nothing.
    script({"[SETUP_INFO]", "TextLogFileFormat=", "[GENERAL_INFO]", "ProductName="});
    SetupSettings& s = load();
    EXPECT_EQ(s.get("TextLogFileFormat", false), "");
    EXPECT_EQ(s.expanded("[%ProductName%|%CompanyName%|%SetupType%]"), "[||]");
}

TEST_F(SetupScriptLoadTest, TheTwoYesNoRulesStayApart) {
    struct Case {
        const char* value;
        bool scriptRule;  // Show_ViewReadme_CheckBox
        bool storeRule;   // WelcomeDialog
    };
    // The script rule takes "True" but not "Y"; the store rule, used for dialog flags, takes "Y"
    // but not "True". Both take "yes" and "1" and reject "No".
    const Case cases[] = {
        {"True", true, false}, {"Y", false, true}, {"yes", true, true}, {"1", true, true}, {"No", false, false},
    };
    for (const auto& c : cases) {
        script({"[DIALOGS]", std::string("WelcomeDialog=") + c.value, "FinishDialog=Yes", "[FINISH_DIALOG]",
                std::string("Show_ViewReadme_CheckBox=") + c.value, std::string("Show_RunApplication_CheckBox=") + c.value});
        SetupSettings& s = load();
        EXPECT_EQ(s.showViewReadmeCheckBox(), c.scriptRule) << c.value;
        EXPECT_EQ(s.showRunApplicationCheckBox(), c.scriptRule) << c.value;
        EXPECT_EQ(s.getBool("DlgWelcomeDialog"), c.storeRule) << c.value;
        EXPECT_EQ(s.pageEnabled(welcomePage), c.storeRule) << c.value;
    }
}

TEST_F(SetupScriptLoadTest, PageTableInNormalSetup) {
    struct Case {
        std::vector<std::string> dialogs;
        std::vector<int> enabled;
        int start;
    };
    // As the cases show, LanguageDialog is slot 1, WelcomeDialog 2, LicenseDialog to
    // ProgramIconOptionsDialog 3 to 8 in the order listed, StartDialog 9 and FinishDialog 11, with
    // 10 and 12 always on. Flags follow the store rule, so "1" and "Y" enable pages, and each
    // start page is the lowest slot enabled.
    const Case cases[] = {
        {{}, {10, 12}, 10},
        {{"WelcomeDialog=Yes", "FinishDialog=Yes"}, {2, 10, 11, 12}, 2},
        {{"LanguageDialog=1", "StartDialog=Y"}, {1, 9, 10, 12}, 1},
        {{"FinishDialog=Yes"}, {10, 11, 12}, 10},
        {{"LicenseDialog=Yes", "ReadmeDialog=Yes", "UserInfoDialog=Yes", "TargetDirectoryDialog=Yes",
          "ProgramGroupDialog=Yes", "ProgramIconOptionsDialog=Yes", "WelcomeDialog=No"},
         {3, 4, 5, 6, 7, 8, 10, 12},
         3},
        // Splash, background and picture flags are no pages.
        {{"SplashWindow=Yes", "SetupWindow=Yes", "CustomDialogImage=Yes"}, {10, 12}, 10},
    };
    for (const auto& c : cases) {
        // Setup.ini consists of the DIALOGS section alone, each line closed by CR LF.
        std::string text = "[DIALOGS]\r\n";
        for (const auto& line : c.dialogs) text += line + "\r\n";
        system.put("Setup.ini", text);
        SetupSettings& s = load();
        std::vector<int> enabled;
        for (int slot = 1; slot <= pageSlotCount; ++slot)
            if (s.pageEnabled(slot)) enabled.push_back(slot);
        EXPECT_EQ(enabled, c.enabled) << text;
        EXPECT_EQ(s.startPage(), c.start) << text;
        EXPECT_FALSE(s.isQuiet());
    }
}

TEST_F(SetupScriptLoadTest, QuietSetupShowsNoPages) {
    // SetupType is read as a number: a leading space, a leading zero or trailing letters still
    // give 1, which makes the setup quiet.
    for (const char* type : {"1", " 1", "01", "1x"}) {
        script({"[SETUP_INFO]", std::string("SetupType=") + type, "[DIALOGS]", "WelcomeDialog=Yes",
                "LanguageDialog=Yes", "FinishDialog=Yes"});
        SetupSettings& s = load();
        EXPECT_TRUE(s.isQuiet()) << type;
        std::vector<int> enabled;
        for (int slot = 1; slot <= pageSlotCount; ++slot)
            if (s.pageEnabled(slot)) enabled.push_back(slot);
        // Quiet setup keeps only slots 10 and 12, whatever the dialog flags say.
        EXPECT_EQ(enabled, (std::vector<int>{10, 12})) << type;
        EXPECT_EQ(s.startPage(), 10);
        EXPECT_TRUE(s.getBool("DlgWelcomeDialog"));  // the flag itself stands
    }
    // SetupType 2 is not quiet, so WelcomeDialog enables slot 2 and the start moves there.
    script({"[SETUP_INFO]", "SetupType=2", "[DIALOGS]", "WelcomeDialog=Yes"});
    EXPECT_FALSE(load().isQuiet());
    EXPECT_EQ(settings->startPage(), 2);
}

TEST_F(SetupScriptLoadTest, ProgramsOfTheScript) {
    script({
        "[GENERAL_INFO]",
        "ProductName=Tool",
        "[RUNAPPS]",
        "RunBeforeInstall=yes",
        "BeforeInstall=%SetupDir%\\check.exe,-q,,1,0,2",
        "RunAfterInstall=TRUE",
        "AfterInstall=%AppDir%\\readme.txt",
        "RunBeforeUninstall=1",
        "BeforeUninstall=%AppDir%\\stop.exe,,,0,0,0",
    });
    // RunBeforeInstall follows the script rule. BeforeInstall is expanded at load and split at
    // commas: path first, parameters second, flags from the last field, 2 here. AfterInstall and
    // BeforeUninstall keep %AppDir% as written.
    SetupSettings& s = load();
    ASSERT_NE(s.beforeInstallProgram(), nullptr);
    EXPECT_EQ(s.beforeInstallProgram()->path, "E:\\Install\\check.exe");
    EXPECT_EQ(s.beforeInstallProgram()->parameters, "-q");
    EXPECT_EQ(s.beforeInstallProgram()->flags, 2);
    EXPECT_EQ(s.afterInstallCommand(), "%AppDir%\\readme.txt");
    EXPECT_EQ(s.rawBeforeUninstallCommand(), "%AppDir%\\stop.exe,,,0,0,0");
    // beforeUninstallCommand expands the raw command with the AppDir current at the call.
    s.setAppDir("C:\\Tool");
    EXPECT_EQ(s.beforeUninstallCommand(), "C:\\Tool\\stop.exe,,,0,0,0");
}

TEST_F(SetupScriptLoadTest, ProgramsThatAreOffOrEmpty) {
    script({"[RUNAPPS]", "RunBeforeInstall=Y", "BeforeInstall=x.exe", "RunAfterInstall=Yes", "AfterInstall=",
            "RunBeforeUninstall=no", "BeforeUninstall=u.exe"});
    // "Y" fails the script rule, an empty AfterInstall gives no command though its flag is on, and
    // RunBeforeUninstall=no drops a command that is present.
    SetupSettings& s = load();
    EXPECT_EQ(s.beforeInstallProgram(), nullptr);  // "Y" is no yes for the script's rule
    EXPECT_FALSE(s.afterInstallCommand());
    EXPECT_FALSE(s.rawBeforeUninstallCommand());
    EXPECT_FALSE(s.beforeUninstallCommand());

    script({"[RUNAPPS]", "RunBeforeInstall=Yes"});
    // A program switched on with no BeforeInstall key still exists, with an empty path.
    ASSERT_NE(load().beforeInstallProgram(), nullptr);  // parsed even when empty
    EXPECT_EQ(settings->beforeInstallProgram()->path, "");
}

TEST_F(SetupScriptLoadTest, WindowSectionsAreReadOnlyWhenTheirFlagIsOn) {
    // The flags text sits between "[DIALOGS]" and CustomDialogBitmap_Pathname, so it must end in
    // CR LF.
    const auto scriptWith = [this](const char* flags) {
        system.put("Setup.ini", std::string("[DIALOGS]\r\n") + flags +
                                    testsupport::crlf({"CustomDialogBitmap_Pathname=%SetupDir%\\side.bmp",
                                                        "[SPLASH_WINDOW]", "Bitmap_Pathname=splash.bmp",
                                                        "Bitmap_Duration=3", "[SETUP_WINDOW]",
                                                        "WindowTitle=Acme Setup", "GradientFill=Yes",
                                                        "ColorFrom=FF0000", "HeadingFont=Tahoma,-24,700,1,0,0",
                                                        "Footer3D=No", "Unknown=1"}));
    };
    scriptWith("");
    SetupSettings& off = load();
    // With flags off nothing from these sections is stored, not even the DIALOGS bitmap key, so
    // each reference stays as written.
    for (const char* name : {"SWWindowTitle", "SWGradientFill", "SplWBitmap_Pathname", "CustomDlgBitmap_Pathname"})
        EXPECT_EQ(off.expanded(std::string("%") + name + "%"), std::string("%") + name + "%") << name;
    EXPECT_EQ(off.get("SWWindowTitle"), "");  // the main window's title

    scriptWith("SplashWindow=Yes\r\nSetupWindow=Yes\r\nCustomDialogImage=Yes\r\n");
    SetupSettings& on = load();
    // With flags on, SETUP_WINDOW keys take the prefix SW and SPLASH_WINDOW keys SplW, and the
    // dialog bitmap becomes CustomDlgBitmap_Pathname with SetupDir expanded. ColorFrom reads as
    // hexadecimal, HeadingFont yields height -24, and Unknown gets no entry.
    EXPECT_EQ(on.get("SWWindowTitle"), "Acme Setup");
    EXPECT_EQ(on.get("SWGradientFill"), "Yes");
    EXPECT_EQ(on.getNumber("SWColorFrom", 16), 0xFF0000u);
    EXPECT_EQ(on.getFont("SWHeadingFont").height, -24);
    EXPECT_EQ(on.get("SWFooter3D"), "No");
    EXPECT_EQ(on.expanded("%SWUnknown%"), "%SWUnknown%");
    EXPECT_EQ(on.get("SplWBitmap_Pathname"), "splash.bmp");
    EXPECT_EQ(on.getNumber("SplWBitmap_Duration", 10), 3u);
    EXPECT_EQ(on.get("CustomDlgBitmap_Pathname"), "E:\\Install\\side.bmp");
}

TEST_F(SetupScriptLoadTest, PageScriptKeysAreReadWithTheirPage) {
    const auto scriptWith = [this](const char* flags) {
        system.put("Setup.ini",
                   std::string("[DIALOGS]\r\n") + flags +
                       testsupport::crlf({"[LICENSE_DIALOG]", "License_Pathname=license.txt", "[README_DIALOG]",
                                           "Readme_Pathname=readme.txt", "[PROGRAM_ICON_OPTIONS_DIALOG]",
                                           "AddCreateDesktopIconOption=Yes", "AddCreateQuickLaunchIconOption=No",
                                           "[FINISH_DIALOG]", "Show_ViewReadme_CheckBox=yes",
                                           "Show_ViewReadme_Checked=true", "Readme_Pathname=%AppDir%\\readme.txt",
                                           "Show_RunApplication_CheckBox=Yes", "Show_RunApplication_Checked=No",
                                           "Application_Pathname=%AppDir%\\tool.exe"}));
    };
    // With page flags off none of the page keys is stored and the finish page check boxes read
    // false.
    scriptWith("");
    SetupSettings& off = load();
    for (const char* name : {"License_Pathname", "Readme_Pathname", "AddCreateDesktopIconOption",
                             "AddCreateQuickLaunchIconOption", "FinalReadmePathname", "Application_Pathname"})
        EXPECT_EQ(off.expanded(std::string("%") + name + "%"), std::string("%") + name + "%") << name;
    EXPECT_FALSE(off.showViewReadmeCheckBox());
    EXPECT_FALSE(off.viewReadmeChecked());

    // Each flag brings in its page's section; FINISH_DIALOG's Readme_Pathname is stored as
    // FinalReadmePathname, apart from README_DIALOG's, and the finish page paths keep %AppDir%
    // unexpanded.
    scriptWith("LicenseDialog=Yes\r\nReadmeDialog=Yes\r\nProgramIconOptionsDialog=Yes\r\nFinishDialog=Yes\r\n");
    SetupSettings& on = load();
    EXPECT_EQ(on.get("License_Pathname"), "license.txt");
    EXPECT_EQ(on.get("Readme_Pathname"), "readme.txt");
    EXPECT_TRUE(on.getBool("AddCreateDesktopIconOption"));
    EXPECT_FALSE(on.getBool("AddCreateQuickLaunchIconOption"));
    EXPECT_TRUE(on.showViewReadmeCheckBox());
    EXPECT_TRUE(on.viewReadmeChecked());
    EXPECT_TRUE(on.showRunApplicationCheckBox());
    EXPECT_FALSE(on.runApplicationChecked());
    EXPECT_EQ(on.get("FinalReadmePathname", false), "%AppDir%\\readme.txt");
    EXPECT_EQ(on.get("Application_Pathname", false), "%AppDir%\\tool.exe");
    EXPECT_FALSE(on.viewReadme());  // the user's choices start clear
    EXPECT_FALSE(on.runApplication());
}

TEST_F(SetupScriptLoadTest, RecordSectionsAreReadLineByLine) {
    // APPLICATION_FILES holds two records among a blank and a whitespace-only line; the SHORTCUTS
    // line has no CR LF.
    system.put("Setup.ini", "[GENERAL_INFO]\r\nProductName=Tool\r\n[APPLICATION_FILES]\r\n\r\n"
                            "tool.exe,%AppDir%\r\n  \r\nreadme<tab>1.txt,%AppDir%<br>\r\n[SHORTCUTS]\r\n"
                            "never read, no CR LF");
    SetupSettings& s = load();
    EXPECT_EQ(s.scriptLineCount("APPLICATION_FILES"), 2u);
    std::string line;
    EXPECT_TRUE(s.scriptLine("APPLICATION_FILES", 0, line));
    EXPECT_EQ(line, "tool.exe,%AppDir%");  // expanded by the worker, not here
    EXPECT_TRUE(s.scriptLine("APPLICATION_FILES", 1, line));
    // Markers are replaced in records, <tab> to a tab and <br> to LF CR, while variables stay.
    EXPECT_EQ(line, "readme\t1.txt,%AppDir%\n\r");
    // Past the last record scriptLine returns false and clears the output string.
    EXPECT_FALSE(s.scriptLine("APPLICATION_FILES", 2, line));
    EXPECT_EQ(line, "");
    // The only SHORTCUTS line lacks CR LF and is never read; FONT_FILES does not exist.
    EXPECT_EQ(s.scriptLineCount("SHORTCUTS"), 0u);
    EXPECT_EQ(s.scriptLineCount("FONT_FILES"), 0u);
}

}  // namespace
}  // namespace setup
