// The uninstaller's Add/Remove Programs entry in Wine's registry.
#include "installer/core/tests/FakeSetupSystem.h"
#include "installer/files/tests/MemoryFileStore.h"
#include "installer/engine/records/UninstallRegistration.h"
#include "installer/logs/tests/Recorders.h"
#include "installer/engine/records/tests/RegistryProbe.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

namespace setup {
namespace {

using testing::Entry;

// The key ends in the ProductName that the fixture sets, and registerUninstaller writes under it
// in HKLM.
const std::string uninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Norvane Records Test";

std::optional<testing::StoredValue> machineValue(const char* name) {
    return testing::storedValue(HKEY_LOCAL_MACHINE, uninstallKey, name);
}

class UninstallRegistrationTest : public ::testing::Test {
protected:
    UninstallRegistrationTest() {
        settings.set("ProductName", "Norvane Records Test");
        settings.set("AddRemoveProgramsDescription", "%ProductName% 1.0");
        settings.set("AppDir", "C:\\Program Files\\Norvane Test");
    }
    // The key is deleted before and after every test, so each one starts with no entry and the
    // registry is left as it was found.
    void SetUp() override { ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, uninstallKey.c_str()); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_LOCAL_MACHINE, uninstallKey.c_str()); }

    // The key first, then its two values, in the order registerUninstaller logs them.
    std::vector<Entry> expectedEntries() const {
        return {{FileCategory::system, LogKind::registryKey, "HKLM," + uninstallKey},
                {FileCategory::system, LogKind::registryValue, "HKLM," + uninstallKey + ",DisplayName"},
                {FileCategory::system, LogKind::registryValue, "HKLM," + uninstallKey + ",UninstallString"}};
    }

    testing::FakeSetupSystem system;
    testing::MemoryFileStore files;
    SetupSettings settings{system, files, SetupSettings::NoLoad{}};
    testing::EntryRecorder log;
    testing::LineRecorder errors;
    // Writes to the real registry and reports through log and errors, which are declared before
    // it.
    RegistryRecordHandler registry{log, errors};
};

TEST_F(UninstallRegistrationTest, WritesTheEntryWithTheQuotedUninstallerPath) {
    registerUninstaller(registry, settings);
    // DisplayName is AddRemoveProgramsDescription with %ProductName% expanded. UninstallString is
    // AppDir joined with uninstall.exe and quoted; the quotes appear for a path without spaces
    // too, as the next test shows.
    EXPECT_EQ(machineValue("DisplayName"), testing::storedText("Norvane Records Test 1.0"));
    EXPECT_EQ(machineValue("UninstallString"),
              testing::storedText("\"C:\\Program Files\\Norvane Test\\uninstall.exe\""));
    EXPECT_EQ(log.entries, expectedEntries());
    EXPECT_TRUE(errors.lines.empty());
    // After registration the handler is left logging only the keys it creates.
    EXPECT_EQ(registry.keyLogging(), KeyLogging::createdOnly);
}

TEST_F(UninstallRegistrationTest, LogsTheKeyEvenWhenItExisted) {
    registerUninstaller(registry, settings);
    log.entries.clear();
    settings.set("AppDir", "D:\\Elsewhere");
    // The second call logs the key and both values even though they exist, and overwrites
    // UninstallString with the new AppDir.
    registerUninstaller(registry, settings);
    EXPECT_EQ(log.entries, expectedEntries());
    EXPECT_EQ(machineValue("UninstallString"), testing::storedText("\"D:\\Elsewhere\\uninstall.exe\""));

    // The script's own key records log only what they create again.
    log.entries.clear();
    // Under createdOnly, a key record for an existing key logs nothing.
    registry.apply("key,HKLM," + uninstallKey);
    EXPECT_TRUE(log.entries.empty());
}

}  // namespace
}  // namespace setup
