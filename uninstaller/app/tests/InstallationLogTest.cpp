// setup.log on disk as the uninstaller reads and rewrites it: text or
// complemented, in the system's code page.
#include "uninstaller/app/InstallationLog.h"

#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace uninstall {
namespace {

// The temp path ends in a backslash, so the name is appended directly.
std::wstring tempFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH + 1] = {};
    ::GetTempPathW(MAX_PATH + 1, folder);
    return std::wstring(folder) + name;
}

// ASSERT_NE in a void helper returns from write only, not from the test.
void write(const std::wstring& path, const std::string& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Inverts every byte, which turns a text log into its stored complemented form; applying it twice
// gives the text back.
std::string complemented(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

// The headers of every section a sound log holds, with one app file and one APPDIR line.
const std::string sections =
    "[SHAREDFILES]\r\n[STDFILES]\r\n[APPFILES]\r\nC:\\A\\a.txt\r\n[APPFOLDERS]\r\n[FONTS]\r\n[APPDIR]\r\nC:\\A\r\n"
    "[REGVALUES]\r\n[INIKEYS]\r\n[REGENTRY]\r\n[REGDLLS]\r\n[RUNAPPS]\r\n";

// Each stored form is read, then rewritten with leftover text. The written bytes must come out
// complemented exactly when the input was, and still read as sound.
TEST(InstallationLogTest, ReadsTextAndComplementedLogsAndRewritesEachAsItWas) {
    const std::wstring path = tempFile(L"norvane_installation_log_test.log");
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "complemented" : "text");
        const std::string text = "[COMMON]\r\nApplication_Name=Acme\r\nRemove\r\n" + sections;
        write(path, stored ? complemented(text) : text);
        const InstallationLog log(path);
        ASSERT_EQ(log.state(), InstallationLog::State::sound);
        EXPECT_EQ(log.log().productName, "Acme");
        // The line after Application_Name is the first dialog line.
        EXPECT_EQ(log.log().dialogLines[0], "Remove");
        EXPECT_EQ(log.log().lines(setup::LogSection::appDir), std::vector<std::string>{"C:\\A"});

        const std::string leftover = "[COMMON]\r\nApplication_Name=Acme\r\n" + sections;
        ASSERT_TRUE(log.rewrite(leftover));
        const std::string written = testsupport::readFile(path);
        EXPECT_EQ(written, stored ? complemented(leftover) : leftover);
        EXPECT_EQ(InstallationLog(path).state(), InstallationLog::State::sound);
    }
    // A text log cut short after its first section is damaged.
    write(path, "[COMMON]\r\nApplication_Name=Acme\r\n[SHAREDFILES]\r\n");
    EXPECT_EQ(InstallationLog(path).state(), InstallationLog::State::damaged);
    // A complemented file that doesn't read as a log is damaged too, not missing.
    write(path, complemented("MZ not a log"));
    EXPECT_EQ(InstallationLog(path).state(), InstallationLog::State::damaged);
    ::DeleteFileW(path.c_str());
    // Once the file is gone, the state is missing rather than damaged.
    EXPECT_EQ(InstallationLog(path).state(), InstallationLog::State::missing);
}

// Under code page 936 the GBK bytes of the log come back as the same
// characters (UTF-8 inside), and are written back as the same bytes.
TEST(InstallationLogTest, ChineseTextRoundTripsUnderCodePage936) {
    // Runs only when the system code page is 936; elsewhere it is skipped.
    if (::GetACP() != 936) GTEST_SKIP() << "runs under code page 936 (uninstaller_gui_test_cp936)";
    const std::wstring path = tempFile(L"norvane_installation_log_936.log");
    const std::string gbk = "\xD0\xB6\xD4\xD8";  // 卸载
    const std::string text = "[COMMON]\r\nApplication_Name=" + gbk + "\r\n" + gbk + "\r\n" + sections;
    write(path, complemented(text));
    const InstallationLog log(path);
    ASSERT_EQ(log.state(), InstallationLog::State::sound);
    // The file holds the code page's bytes, and the product name comes out in UTF-8.
    EXPECT_EQ(log.log().productName, "\xE5\x8D\xB8\xE8\xBD\xBD");
    ASSERT_TRUE(log.rewrite("[COMMON]\r\nApplication_Name=\xE5\x8D\xB8\xE8\xBD\xBD\r\n" + sections));
    // The rewrite must give back the same code-page bytes, complemented as the input was.
    EXPECT_EQ(complemented(testsupport::readFile(path)), "[COMMON]\r\nApplication_Name=" + gbk + "\r\n" + sections);
    ::DeleteFileW(path.c_str());
}

}  // namespace
}  // namespace uninstall
