/*
 * Table tests check how the store and its free parsers turn stored text into booleans, unsigned
 * and signed numbers, font descriptions and language names, and check the store's named accessors
 * and initial flags. Each store case writes text with set on the fixture's empty store and reads
 * it back through a typed getter. Any %Name% in a value is expanded before parsing, as the Flag,
 * Num, Face and Second cases show. readLong, parseFontDescription and languageNameAt are also
 * called directly on raw text.
 */
#include "installer/core/FontDescription.h"
#include "installer/core/LanguageList.h"
#include "installer/core/TextNumbers.h"
#include "installer/core/tests/StoreFixture.h"

namespace setup {
namespace {

using ValueReadersTest = testing::StoreTest;

TEST_F(ValueReadersTest, TheStoresYesNoRuleLooksAtTheFirstCharacter) {
    struct Case {
        const char* value;
        bool expected;
    };
    // Only the first character counts: Y, y or 1 gives true, so "10" and "y-not" are true while
    // "true", "on" and " Yes" (leading space) are false.
    const Case cases[] = {
        {"Yes", true}, {"yes", true}, {"Y", true},     {"1", true},   {"10", true},  {"y-not", true},
        {"true", false}, {"TRUE", false}, {"on", false}, {"", false}, {"No", false}, {" Yes", false},
        {"%Flag%", true},  // expanded first
    };
    store.set("Flag", "Y");
    for (const auto& c : cases) {
        store.set("Value", c.value);
        EXPECT_EQ(store.getBool("Value"), c.expected) << '"' << c.value << '"';
    }
    // A name never set reads as false rather than failing.
    EXPECT_FALSE(store.getBool("Unset"));
}

TEST_F(ValueReadersTest, NumbersAreReadAsStrtoulReadsThem) {
    struct Case {
        const char* value;
        int base;
        std::uint32_t expected;
    };
    // The unsigned reader follows strtoul: leading blanks and a sign are accepted, "-1" wraps to
    // 0xFFFFFFFF, overflow saturates at 0xFFFFFFFF, base 16 accepts a 0x prefix, base 0 picks
    // octal for "017" (15) and hex for "0x10", and bases 1 and 37 read 0.
    const Case cases[] = {
        {"12abc", 10, 12},        {"ff", 16, 255},           {"", 10, 0},
        {"abc", 10, 0},           {"  \t42", 10, 42},        {"+7", 10, 7},
        {"-1", 10, 0xFFFFFFFFu},  {"0x1F", 16, 31},          {"0X1f", 16, 31},
        {"0x", 16, 0},            {"0xg", 16, 0},            {"4294967295", 10, 0xFFFFFFFFu},
        {"4294967296", 10, 0xFFFFFFFFu}, {"99999999999999999999999", 10, 0xFFFFFFFFu},
        {"FF8040", 16, 0xFF8040}, {"017", 0, 15},            {"0x10", 0, 16},
        {"17", 0, 17},            {"12", 1, 0},              {"12", 37, 0},
        {"%Num%5", 10, 45},
    };
    // With Num set to "4", "%Num%5" expands to "45" before it is parsed.
    store.set("Num", "4");
    for (const auto& c : cases) {
        store.set("Value", c.value);
        EXPECT_EQ(store.getNumber("Value", c.base), c.expected) << '"' << c.value << "\" base " << c.base;
    }
}

TEST_F(ValueReadersTest, LongsAreClampedNotWrapped) {
    // Unlike the unsigned reader, negatives stay negative and out-of-range input sticks at the
    // int32 limits: "2147483648" reads as 2147483647.
    EXPECT_EQ(readLong("-16"), -16);
    EXPECT_EQ(readLong(" 700px"), 700);
    EXPECT_EQ(readLong("x1"), 0);
    EXPECT_EQ(readLong("2147483647"), 2147483647);
    EXPECT_EQ(readLong("2147483648"), 2147483647);
    EXPECT_EQ(readLong("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(readLong("-99999999999999999999"), -2147483647 - 1);
}

TEST_F(ValueReadersTest, FontDescriptions) {
    struct Case {
        const char* value;
        FontDescription expected;
    };
    FontDescription defaults;
    const auto with = [](const char* face, int height, int weight, int italic, int underline, int strikeOut) {
        FontDescription f;
        f.face = face;
        f.height = height;
        f.weight = weight;
        f.italic = static_cast<std::uint8_t>(italic);
        f.underline = static_cast<std::uint8_t>(underline);
        f.strikeOut = static_cast<std::uint8_t>(strikeOut);
        return f;
    };
    // The face and the next four fields are taken only when a comma ends them, so "Tahoma,-16"
    // keeps the default height and "Tahoma,-16,700" keeps weight 400. The sixth field runs to the
    // end or the next comma, and an empty field reads as 0. In " Sans , 20 ,bold, 1x,256,-1",
    // "bold" gives 0, 256 wraps to 0 in a byte and -1 wraps to 255.
    const Case cases[] = {
        {"", defaults},
        {"Tahoma", defaults},  // a face without a comma is ignored
        {"Tahoma,", with("Tahoma", -12, 400, 0, 0, 0)},
        {"Tahoma,-16", with("Tahoma", -12, 400, 0, 0, 0)},
        {"Tahoma,-16,", with("Tahoma", -16, 400, 0, 0, 0)},
        {"Tahoma,-16,700", with("Tahoma", -16, 400, 0, 0, 0)},
        {"Verdana,-11,700,1,0,0", with("Verdana", -11, 700, 1, 0, 0)},
        {"Verdana,-11,700,1,1,1,extra", with("Verdana", -11, 700, 1, 1, 1)},
        {"Verdana,-11,700,1,1,", with("Verdana", -11, 700, 1, 1, 0)},
        {" Sans , 20 ,bold, 1x,256,-1", with(" Sans ", 20, 0, 1, 0, 255)},
        {",,,,,", with("", 0, 0, 0, 0, 0)},
        {"F,99999999999,1,2,3,4", with("F", 2147483647, 1, 2, 3, 4)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseFontDescription(c.value), c.expected) << '"' << c.value << '"';
        const FontDescription f = parseFontDescription(c.value);
        // Every parse, including those that keep the defaults, leaves charSet at 1 and quality at
        // 2.
        EXPECT_EQ(f.charSet, 1);
        EXPECT_EQ(f.quality, 2);
    }
    store.set("Face", "Courier New");
    store.set("HeadingFont", "%Face%,-20,700,0,1,0");
    EXPECT_EQ(store.getFont("HeadingFont"), with("Courier New", -20, 700, 0, 1, 0));
    EXPECT_EQ(store.getFont("NoFont"), defaults);
    EXPECT_EQ(defaults.face, "Arial");
    EXPECT_EQ(defaults.height, -12);
    EXPECT_EQ(defaults.weight, 400);
}

TEST_F(ValueReadersTest, LanguageLists) {
    struct Case {
        const char* list;
        std::vector<std::string> names;
    };
    // A trailing comma adds no name, yet an empty list still holds one empty name, and ",," holds
    // two. Spaces are kept as written.
    const Case cases[] = {
        {"English,Deutsch,", {"English", "Deutsch"}},
        {",English", {"", "English"}},
        {"", {""}},
        {",", {""}},
        {",,", {"", ""}},
        {" English , Deutsch", {" English ", " Deutsch"}},
        {"One", {"One"}},
    };
    for (const auto& c : cases) {
        std::size_t i = 0;
        for (; i < c.names.size(); ++i) EXPECT_EQ(languageNameAt(c.list, i), c.names[i]) << c.list << ' ' << i;
        // Any index past the last name reads as false, however far out it is.
        EXPECT_FALSE(languageNameAt(c.list, i)) << c.list;
        EXPECT_FALSE(languageNameAt(c.list, i + 1000)) << c.list;
    }
    const std::string longName(5000, 'x');
    // A name longer than maxLanguageNameLength is cut to that length, and the next name still
    // starts after its comma.
    EXPECT_EQ(languageNameAt(longName + ",B", 0), std::string(maxLanguageNameLength, 'x'));
    EXPECT_EQ(languageNameAt(longName + ",B", 1), "B");
}

TEST_F(ValueReadersTest, LanguageNamesThroughTheStore) {
    std::string name;
    EXPECT_TRUE(store.languageName(0, name));  // a missing list holds one empty name
    EXPECT_EQ(name, "");
    // A failed lookup still overwrites name, here with "English".
    EXPECT_FALSE(store.languageName(1, name));
    EXPECT_EQ(name, "English");
    store.set("Second", "Deutsch");
    store.set("SetupLanguages", "English,%Second%,");
    EXPECT_TRUE(store.languageName(1, name));
    EXPECT_EQ(name, "Deutsch");
    EXPECT_FALSE(store.languageName(2, name));
    EXPECT_EQ(name, "English");
}

TEST_F(ValueReadersTest, NamedShortcutsReadAndWriteTheirValues) {
    // ProductName is set before ProductVersion yet reads as "Tool 2.0", so expansion happens when
    // the value is read.
    store.set("ProductName", "Tool %ProductVersion%");
    store.set("ProductVersion", "2.0");
    store.set("CompanyName", "Acme");
    store.setAppDir("C:\\Acme");
    store.set("DefaultInstallationPath", "C:\\Acme");
    store.set("DefaultDirectoryName", "Acme");
    store.set("DefaultShortcutFolderName", "Acme Tools");
    EXPECT_EQ(store.productName(), "Tool 2.0");
    EXPECT_EQ(store.productVersion(), "2.0");
    EXPECT_EQ(store.companyName(), "Acme");
    EXPECT_EQ(store.appDir(), "C:\\Acme");
    // setAppDir stores its path under the AppDir variable.
    EXPECT_EQ(store.get("AppDir"), "C:\\Acme");
    EXPECT_EQ(store.defaultInstallationPath(), "C:\\Acme");
    EXPECT_EQ(store.defaultDirectoryName(), "Acme");
    EXPECT_EQ(store.defaultShortcutFolderName(), "Acme Tools");
}

TEST_F(ValueReadersTest, FlagsAndChoicesStartClearAndKeepWhatIsSet) {
    EXPECT_FALSE(store.cancelRequested());
    EXPECT_FALSE(store.viewReadme());
    EXPECT_FALSE(store.runApplication());
    EXPECT_FALSE(store.isQuiet());
    // The loop also covers slots past pageSlotCount, and they read as disabled too.
    for (int slot = 0; slot <= pageSlotCount + 1; ++slot) EXPECT_FALSE(store.pageEnabled(slot)) << slot;
    store.requestCancel();
    store.setViewReadme(true);
    store.setRunApplication(true);
    store.setCurrentPage(finalActionsPage);
    EXPECT_TRUE(store.cancelRequested());
    EXPECT_TRUE(store.viewReadme());
    EXPECT_TRUE(store.runApplication());
    EXPECT_EQ(store.currentPage(), 12);
    // Nothing loaded: no script, no language file.
    EXPECT_EQ(store.scriptLineCount("APPLICATION_FILES"), 0u);
    std::string line = "x";
    // A failed script line lookup clears the output string rather than leaving "x".
    EXPECT_FALSE(store.scriptLine("APPLICATION_FILES", 0, line));
    EXPECT_EQ(line, "");
    EXPECT_EQ(store.message(1), "");
    EXPECT_EQ(store.beforeInstallProgram(), nullptr);
}

}  // namespace
}  // namespace setup
