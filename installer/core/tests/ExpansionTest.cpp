/*
 * Tests reference expansion, where text between two percent signs that names a stored value is
 * replaced by that value, again and again through nested values. The tests go through the fixture
 * store's expand, expanded and get, and through the free function expandReferences. Each test sets
 * values on the shared fixture store and compares the resulting text with an expected string. The
 * cases cover unknown names, the empty name, letter case, comma replacement, self-reference, the
 * length bound and two threads at once. The self-reference test builds a fresh store for each case
 * so that values from one case cannot reach the next.
 */
#include "installer/core/Expansion.h"
#include "installer/core/tests/StoreFixture.h"

#include <thread>

namespace setup {
namespace {

using ExpansionTest = testing::StoreTest;

// The second argument of expanded replaces only the commas that come from inserted values, at any
// depth. For example, "a,%AppDir%,b" with ';' inserts "C:\Acme, Ltd\Tool, 2", and both of its
// commas become ';', while the text's own two commas stay.
TEST_F(ExpansionTest, CommasOfInsertedValuesCanBeSetApart) {
    store.set("Company", "Acme, Ltd");
    store.set("AppDir", "C:\\%Company%\\Tool, 2");
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a,%AppDir%,b", "a,C:\\Acme; Ltd\\Tool; 2,b"},  // nested values too
        {"%Company%,&comma;", "Acme; Ltd,&comma;"},
        {"%No,Such%,x", "%No,Such%,x"},  // the text's own commas stay
        {",,", ",,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.expanded(c.text, ';'), c.expected) << c.text;
        // Replacing with ',' changes nothing, so it must give the same result as plain expansion.
        EXPECT_EQ(store.expanded(c.text, ','), store.expanded(c.text)) << c.text;
    }
}

TEST_F(ExpansionTest, ReferencesAreReplacedByCurrentValues) {
    store.set("ProgramFiles", "C:\\Program Files");
    store.set("AppDir", "%ProgramFiles%\\Acme");
    store.set("Name", "Tool");
    store.set("Empty", "");
    // With a value under the empty name, "%%" becomes a lookup of "" here, unlike in the test
    // below, where no such value exists.
    store.set("", "EMPTY-NAME");
    store.set("Inner", "%Nam");
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"%ProgramFiles%\\Tools", "C:\\Program Files\\Tools"},
        {"%AppDir%\\%Name%.exe", "C:\\Program Files\\Acme\\Tool.exe"},  // to any depth
        {"100%", "100%"},
        {"50% of %", "50% of %"},
        {"%NoSuchName%", "%NoSuchName%"},
        {"%Foo%AppDir%", "%FooC:\\Program Files\\Acme"},
        {"a%%b", "aEMPTY-NAMEb"},  // a value with the empty name exists here
        {"%Empty%x%Empty%", "x"},
        {"%name%", "%name%"},  // names are case-sensitive
        {"%Inner%e%", "Tool"},  // an inserted value is scanned again with what follows
        {"<br>%Name%&comma;", "<br>Tool&comma;"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        store.expand(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST_F(ExpansionTest, TwoPercentSignsStayWithoutAnEmptyName) {
    std::string text = "a%%b%%";
    store.expand(text);
    EXPECT_EQ(text, "a%%b%%");
}

// Reading a missing name through getBool, get, getNumber or getFont leaves an empty value behind.
// After that, a reference to the name expands to nothing instead of staying as written.
TEST_F(ExpansionTest, ANameReadOnceExpandsToEmptyFromThenOn) {
    EXPECT_EQ(store.expanded("[%NoSuchName%]"), "[%NoSuchName%]");
    EXPECT_FALSE(store.getBool("NoSuchName"));
    EXPECT_EQ(store.expanded("[%NoSuchName%]"), "[]");
    EXPECT_EQ(store.expanded("[%Other%]"), "[%Other%]");
    EXPECT_EQ(store.get("Other"), "");
    EXPECT_EQ(store.expanded("[%Other%]"), "[]");
    store.getNumber("Number", 10);
    store.getFont("Font");
    EXPECT_EQ(store.expanded("%Number%%Font%"), "");
}

// get expands when read and get(name, false) returns the raw text, so Path follows every later
// change to Base.
TEST_F(ExpansionTest, ReadingNeverChangesTheStoredValue) {
    store.set("Base", "B");
    store.set("Path", "%Base%\\x");
    EXPECT_EQ(store.get("Path"), "B\\x");
    EXPECT_EQ(store.get("Path", false), "%Base%\\x");
    store.set("Base", "C");
    EXPECT_EQ(store.get("Path"), "C\\x");
}

// The folder holds a reference to OutputProgramGroup, which setProgramGroup sets; because
// expansion happens at read time, each new group shows up in the next get.
TEST_F(ExpansionTest, AppScFolderFollowsTheProgramGroup) {
    store.set("AppSCFolder", "C:\\Start Menu\\Programs\\%OutputProgramGroup%");
    store.setProgramGroup("My App");
    EXPECT_EQ(store.get("AppSCFolder"), "C:\\Start Menu\\Programs\\My App");
    store.setProgramGroup("Other");
    EXPECT_EQ(store.get("AppSCFolder"), "C:\\Start Menu\\Programs\\Other");
    EXPECT_EQ(store.programGroup(), "Other");
}

// A reference to a name that is already being expanded is left as written. Take A = "x%A%":
// expanding "%A%" gives "x", and the inner "%A%" stays. The chain A, B, C gives "123%A%".
TEST_F(ExpansionTest, ValuesThatReferToThemselvesEndTheExpansion) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> values;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {{{"A", "%A%"}}, "%A%", "%A%"},
        {{{"A", "x%A%"}}, "%A%", "x%A%"},
        {{{"A", "%A%x"}}, "[%A%]", "[%A%x]"},
        {{{"A", "%B%"}, {"B", "%A%"}}, "%A%", "%A%"},
        {{{"A", "1%B%"}, {"B", "2%C%"}, {"C", "3%A%"}}, "%A%", "123%A%"},
        // The reference to N is assembled from two values and ends where N's own value ends.
        {{{"N", "%M%N%"}, {"M", "%"}}, "%N%", "%N%"},
        // Not a cycle: the reference runs past the end of the value that built it.
        {{{"A", "%B"}, {"B", "b"}}, "%A%%", "b"},
        {{{"A", "%A"}}, "%A%%", "%A"},
    };
    for (const auto& c : cases) {
        testing::FakeSetupSystem system;
        setup::testing::MemoryFileStore files;
        // NoLoad builds the store without reading a script, so each case starts with only its own
        // values.
        SetupSettings s(system, files, SetupSettings::NoLoad{});
        for (const auto& [name, value] : c.values) s.set(name, value);
        EXPECT_EQ(s.expanded(c.text), c.expected) << c.text;
    }
}

// Each Li holds two references to the next level, and L40 is "ab", so full expansion would reach 2
// × 2^40 characters.
TEST_F(ExpansionTest, GrowthIsBounded) {
    // Each level doubles the text: 40 levels would be a terabyte.
    for (int i = 0; i < 40; ++i) {
        const std::string next = std::string("%L") + std::to_string(i + 1) + "%";
        store.set(std::string("L") + std::to_string(i), next + next);
    }
    store.set("L40", "ab");
    const std::string text = store.get("L0");
    // The result is cut to maxExpandedLength: the front is fully expanded and the rest keeps its
    // references.
    EXPECT_LE(text.size(), maxExpandedLength);
    EXPECT_EQ(text.substr(0, 8), "abababab");
    EXPECT_NE(text.find("%L"), std::string::npos);  // the rest is left as it stands
}

// Scanning "%A%B%C" asks for A, gets null, keeps "%A" and resumes at the second percent sign.
// "%B%" then gives "v", and "C" has no closing percent sign, so no lookup is made for it.
TEST_F(ExpansionTest, TheLookupIsAskedByExactName) {
    std::vector<std::string> asked;
    const std::string value = "v";
    const auto lookup = [&](std::string_view name) -> const std::string* {
        asked.emplace_back(name);
        return name == "B" ? &value : nullptr;
    };
    EXPECT_EQ(expandReferences("%A%B%C", lookup), "%Av" "C");
    EXPECT_EQ(asked, (std::vector<std::string>{"A", "B"}));
}

// Each thread uses its own 50 names, and each get right after that thread's own set must see the
// expanded value. getBool on a new name each round keeps adding names while the other thread
// reads.
TEST_F(ExpansionTest, TwoThreadsMayReadAndWriteAtOnce) {
    store.set("Base", "base");
    const auto work = [this](const std::string& prefix) {
        for (int i = 0; i < 2000; ++i) {
            const std::string name = prefix + std::to_string(i % 50);
            store.get(name);  // inserts
            store.set(name, "%Base%\\" + name);
            EXPECT_EQ(store.get(name), "base\\" + name);
            store.getBool("Missing" + prefix + std::to_string(i));
        }
    };
    std::thread other(work, std::string("worker"));
    work("ui");
    other.join();
    EXPECT_EQ(store.get("worker7"), "base\\worker7");
}

}  // namespace
}  // namespace setup
