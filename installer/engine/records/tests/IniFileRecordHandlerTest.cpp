// Ini records against real files through the system's profile calls.
#include "installer/files/tests/TempFolder.h"
#include "installer/engine/records/IniFileRecordHandler.h"
#include "installer/logs/tests/Recorders.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

using testing::Entry;

// The key is read back through the same profile API the handler writes with. The "<missing>"
// default sets a missing key apart from a present empty value, and values longer than the 256-byte
// buffer are cut.
std::string profileText(const std::string& file, const char* section, const char* key) {
    char buffer[256] = {};
    ::GetPrivateProfileStringA(section, key, "<missing>", buffer, sizeof buffer, file.c_str());
    return buffer;
}

class IniFileRecordHandlerTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
    testing::EntryRecorder log;
    // Each written key is recorded as a system iniKey entry whose text is file, section and key
    // joined by commas.
    IniFileRecordHandler handler{log};
};

TEST_F(IniFileRecordHandlerTest, EntriesAreWrittenAsGivenAndLogged) {
    const std::string ini = folder / "app.ini";
    // The &comma; marker is written as it stands, because ini records are not decoded.
    handler.apply(ini + ",Main,List,a&comma;b");
    handler.apply(ini + ",Main,Path,C:\\App,more");  // a comma ends the value
    // An empty fourth field still writes the key with an empty value, and the key is logged.
    handler.apply(ini + ",Other,Key,");
    EXPECT_EQ(profileText(ini, "Main", "List"), "a&comma;b");
    EXPECT_EQ(profileText(ini, "Main", "Path"), "C:\\App");
    EXPECT_EQ(profileText(ini, "Other", "Key"), "");
    const std::string file = testing::readFile(ini);
    // The raw file shows both Main keys under a single section header, with CRLF line ends.
    EXPECT_NE(file.find("[Main]\r\nList=a&comma;b\r\nPath=C:\\App\r\n"), std::string::npos) << file;
    EXPECT_EQ(log.entries, (std::vector<Entry>{{FileCategory::system, LogKind::iniKey, ini + ",Main,List"},
                                               {FileCategory::system, LogKind::iniKey, ini + ",Main,Path"},
                                               {FileCategory::system, LogKind::iniKey, ini + ",Other,Key"}}));
}

TEST_F(IniFileRecordHandlerTest, NoFileOrAFailedWriteIsSilent) {
    // An empty file field, an empty line and a file whose folder is missing each write nothing and
    // log nothing. The missing folder is not created.
    handler.apply(",Main,Key,value");
    handler.apply("");
    handler.apply(folder / "missing\\app.ini" + ",Main,Key,value");  // its folder does not exist
    EXPECT_FALSE(testing::exists(folder / "missing"));
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace setup
