#include "installer/core/tests/LoadFixture.h"
#include "installer/engine/files/FileException.h"

namespace setup {
namespace {

const char* const logPath = "C:\\App\\setup.log";

class SettingsLogTest : public testing::LoadTest {
protected:
    void SetUp() override {
        language("English.dat", {"[UNINSTALL_DIALOG]", "Title=Remove %ProductName%", "", "Text=Sure?<br>Really",
                                 "Yes=<tab>Yes", "[STRINGS]", "1=x"});
    }
    void scriptWith(const std::string& extra) {
        system.put("Setup.ini", testing::crlfLines({"[GENERAL_INFO]", "ProductName=Tool", "[SETUP_INFO]",
                                                    "DefaultInstallationPath=C:\\App"}) +
                                    extra +
                                    testing::crlfLines({"[RUNAPPS]", "RunBeforeUninstall=Yes",
                                                        "BeforeUninstall=%AppDir%\\stop.exe,,,0,0,0"}));
    }
    static std::string expectedLog(const std::string& appFiles) {
        std::string text = "[COMMON]\r\nApplication_Name=Tool\r\n"
                           "Title=Remove %ProductName%\r\nText=Sure?<br>Really\r\nYes=<tab>Yes\r\n";
        for (int i = 0; i < 12; ++i) text += "\r\n";
        text += "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\n" + appFiles +
                "[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\n[REGDLLS]\r\n"
                "[RUNAPPS]\r\nBeforeUninstall=C:\\App\\stop.exe,,,0,0,0\r\n";
        return text;
    }
    static std::string complemented(std::string bytes) {
        for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
        return bytes;
    }
};

TEST_F(SettingsLogTest, TheLogIsWrittenAndStoredComplementedAtTheEnd) {
    scriptWith("");
    SetupSettings& s = load();
    SetupLog& log = s.createLog(false);
    EXPECT_EQ(&s.createLog(false), &log);  // the held log
    EXPECT_EQ(s.log(), &log);
    log.addEntry(LogKind::file, "C:\\App\\tool.exe");
    s.endRun();
    EXPECT_EQ(s.log(), nullptr);
    ASSERT_EQ(files.files.count(logPath), 1u);
    const std::string& stored = files.files[logPath];
    EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0xA4);
    EXPECT_EQ(complemented(stored), expectedLog("C:\\App\\tool.exe\r\nC:\\App\\setup.log\r\n"));
    // Once only: the destructor does not complement it back.
    const int writes = files.writes;
    settings.reset();
    EXPECT_EQ(files.writes, writes);
    EXPECT_EQ(files.files[logPath], complemented(expectedLog("C:\\App\\tool.exe\r\nC:\\App\\setup.log\r\n")));
}

TEST_F(SettingsLogTest, ATextLogStaysText) {
    scriptWith("TextLogFileFormat=Yes\r\n");
    load().createLog(false);
    settings.reset();  // the end of the program
    EXPECT_EQ(files.files[logPath], expectedLog("C:\\App\\setup.log\r\n"));
}

TEST_F(SettingsLogTest, ADisabledLogWritesNothing) {
    scriptWith("");
    load().createLog(true);
    settings->endRun();
    EXPECT_EQ(files.files.count(logPath), 0u);
}

TEST_F(SettingsLogTest, InstallingOverAnEarlierLogAddsToIt) {
    scriptWith("TextLogFileFormat=Yes\r\n");
    files.files[logPath] = "[COMMON]\r\nApplication_Name=Tool\r\n[APPFILES]\r\nC:\\App\\setup.log\r\nC:\\App\\old.dll\r\n";
    SetupSettings& s = load();
    SetupLog& log = s.openExistingLog();
    EXPECT_EQ(&s.createLog(false), &log);  // no new common lines
    log.addEntry(LogKind::file, "C:\\App\\new.exe");
    s.endRun();  // the earlier entries keep their order in the file
    EXPECT_EQ(files.files[logPath],
              "[COMMON]\r\nApplication_Name=Tool\r\n[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\nC:\\App\\new.exe\r\n"
              "C:\\App\\setup.log\r\nC:\\App\\old.dll\r\n[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\n[REGVALUES]\r\n"
              "[INIKEYS]\r\n[REGENTRY]\r\n[REGDLLS]\r\n[RUNAPPS]\r\n");
}

TEST_F(SettingsLogTest, AnUnwritableLogFailsAtTheEndOfTheRun) {
    scriptWith("");
    SetupSettings& s = load();
    s.createLog(false);
    files.refused.insert(logPath);
    try {
        s.endRun();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        EXPECT_EQ(e.fileName(), logPath);
        EXPECT_EQ(e.code(), 5);
    }
}

TEST_F(SettingsLogTest, UninstallLinesAndCommandAsTheLogSeesThem) {
    scriptWith("");
    SetupSettings& s = load();
    EXPECT_EQ(s.uninstallDialogLine(0), "Title=Remove %ProductName%");
    EXPECT_EQ(s.uninstallDialogLine(1), "Text=Sure?<br>Really");
    EXPECT_EQ(s.uninstallDialogLine(3), "");
    EXPECT_EQ(s.uninstallDialogLine(-1), "");
    EXPECT_EQ(s.beforeUninstallCommand(), "C:\\App\\stop.exe,,,0,0,0");
    EXPECT_FALSE(s.textLogFileFormat());
}

}  // namespace
}  // namespace setup
