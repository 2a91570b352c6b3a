// How findings reach the author: the compiler-style lines and JSON, the exit
// code, the directives kept with the script, the command line and the
// values file; and findings that only show together.
#include "installer/check/CommandLine.h"
#include "installer/check/FindingReport.h"
#include "installer/check/TypicalFolders.h"
#include "installer/check/tests/CheckFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace setup::check {
namespace {

using testing::TestCd;

// True when any one finding has both this code and this line. Other findings are ignored, so tests
// check the count on their own.
bool has(const std::vector<Finding>& findings, std::string_view code, std::size_t line) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const Finding& f) { return f.code == code && f.line == line; });
}

// The first message holds quotes and the second a tab, which gives the JSON test both kinds of
// escape. One error and one warning give the exit code test both severities.
const std::vector<Finding> sample = {
    {"Setup.ini", 7, Severity::error, "key-near-miss", "the key \"A \""},
    {"Setup.ini", 9, Severity::warning, "unknown-key", "tab\there"},
};

TEST(ReportTest, CompilerStyleLinesAndExitCodes) {
    EXPECT_EQ(compilerStyleReport(sample, false),
              "Setup.ini:7: error: key-near-miss: the key \"A \"\n"
              "Setup.ini:9: warning: unknown-key: tab\there\n");
    // With the second argument true, a warning is printed as an error.
    EXPECT_EQ(compilerStyleReport({sample[1]}, true), "Setup.ini:9: error: unknown-key: tab\there\n");

    // Together these cases give the exit codes: 0 for no finding, 1 for warnings only, and 2 when
    // there is an error or warnings count as errors.
    EXPECT_EQ(exitCodeFor({}, false), 0);
    EXPECT_EQ(exitCodeFor({sample[1]}, false), 1);
    EXPECT_EQ(exitCodeFor({sample[1]}, true), 2);
    EXPECT_EQ(exitCodeFor(sample, false), 2);
}

TEST(ReportTest, JsonEscapesWhatJsonMust) {
    EXPECT_EQ(jsonReport({}, false), "[]\n");
    EXPECT_EQ(jsonReport(sample, false),
              "[\n"
              "  {\"file\": \"Setup.ini\", \"line\": 7, \"severity\": \"error\", \"code\": \"key-near-miss\", "
              "\"message\": \"the key \\\"A \\\"\"},\n"
              "  {\"file\": \"Setup.ini\", \"line\": 9, \"severity\": \"warning\", \"code\": \"unknown-key\", "
              "\"message\": \"tab\\there\"}\n"
              "]\n");
    const Finding control{"a\\b", 1, Severity::warning, "c", std::string("x\x01y", 3)};
    EXPECT_NE(jsonReport({control}, false).find("\"a\\\\b\""), std::string::npos);
    EXPECT_NE(jsonReport({control}, false).find("x\\u0001y"), std::string::npos);
}

TEST(ReportTest, EveryFindingOfOneRunSortedByFileAndLine) {
    TestCd cd;
    cd.script[6] = "EnableUninstaller =Yes";      // line 7
    cd.script[15] = "WelcomeDialog=True";         // line 16
    // Blanking the file field of the last INI record gives ini-no-file at the script's last line.
    cd.script.back() = ",Settings,Language,English";  // the last line
    // LF-only line endings in the Deutsch file. The finding is reported under the name the script
    // gives, "Deutsch.dat", not under the map key. That name sorts before "Setup.ini", so it comes
    // first.
    cd.files["deutsch.dat"] = "[FONT]\nCHARSET=0\n";  // LF only
    const auto findings = cd.check();
    ASSERT_GE(findings.size(), 4u);
    EXPECT_TRUE(has(findings, "key-near-miss", 7));
    EXPECT_TRUE(has(findings, "yes-no-reading", 16));
    EXPECT_TRUE(has(findings, "ini-no-file", cd.script.size()));
    EXPECT_EQ(findings.front().file, "Deutsch.dat");
    EXPECT_EQ(findings.front().code, "no-crlf");
    // Checks that findings are ordered by file name first and then by line.
    EXPECT_TRUE(std::is_sorted(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    }));
}

TEST(ReportTest, ValuesReferringToEachOtherAreBothReported) {
    TestCd cd;
    cd.script[3] = "CompanyName=%ProductVersion% Ltd";  // line 4
    cd.script[4] = "ProductVersion=%CompanyName%";      // line 5
    const auto findings = cd.check();
    EXPECT_EQ(findings.size(), 2u);
    EXPECT_TRUE(has(findings, "self-reference", 4));
    EXPECT_TRUE(has(findings, "self-reference", 5));
}

TEST(ReportTest, DirectivesBeforeTheFirstSectionSilenceACode) {
    TestCd cd;
    cd.script[6] = "EnableUninstaller =Yes";  // line 7
    cd.script[15] = "WelcomeDialog=True";     // line 16
    auto findings = cd.check();
    // The baseline: exactly the two findings the directives below must silence.
    ASSERT_EQ(findings.size(), 2u);

    // The whole script; the line form only that line; both kept with the script.
    cd.script.insert(cd.script.begin() + 1, "; setupcheck: ignore yes-no-reading");
    cd.script.insert(cd.script.begin() + 1, "# setupcheck: ignore key-near-miss line 9");
    findings = cd.check();
    EXPECT_TRUE(findings.empty()) << findings.front().code;

    // A directive that does not parse, or silences nothing, is reported.
    cd.script[0] = "; setupcheck: silence everything";
    cd.script[1] = "# setupcheck: ignore key-near-miss line 8";
    findings = cd.check();
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_TRUE(has(findings, "bad-directive", 1));
    EXPECT_TRUE(has(findings, "unused-directive", 2));
    EXPECT_TRUE(has(findings, "key-near-miss", 9));

    // After the first section a directive is no directive: the installer
    // reads the line, here as a settings line that sets nothing.
    TestCd late;
    // Inserted after [GENERAL_INFO] and ProductName. It has no "=", so it is read as a settings
    // line and gives missing-equals.
    late.script.insert(late.script.begin() + 3, "; setupcheck: ignore unknown-key");
    findings = late.check();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().code, "missing-equals");
}

TEST(ReportTest, OtherFolderValuesChangeWhatFits) {
    TestCd cd;
    // A 200-character file name under %AppDir% still fits with the default folder values.
    cd.script[30] = "x,tool.exe,%AppDir%\\" + std::string(200, 'x') + ".exe,0,0,0";
    EXPECT_TRUE(cd.check().empty());
    // ProgramFiles becomes 63 characters. Through %AppDir% (%ProgramFiles%\Acme\Tool), the
    // destination grows to 63 + 10 + 1 + 200 + 4 = 278 characters, past the limit.
    cd.variables = {{"ProgramFiles", "C:\\" + std::string(60, 'p')}};
    const auto findings = cd.check();
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings.front().code, "path-too-long");

    // Both CR LF and LF endings are accepted, and a comment line and an empty line are skipped.
    // badLine is 0 when every line parses. Otherwise it is the 1-based number of the first line
    // without "=", as in the case below that gives 2.
    const VariablesFile file = parseVariablesFile("; mine\r\nProgramFiles=E:\\Apps\r\n\nWinDir=E:\\WINNT\n");
    EXPECT_EQ(file.badLine, 0u);
    EXPECT_EQ(file.values, (NamedValues{{"ProgramFiles", "E:\\Apps"}, {"WinDir", "E:\\WINNT"}}));
    EXPECT_EQ(parseVariablesFile("A=1\nno equals\n").badLine, 2u);
}

TEST(ReportTest, ACommaInAnExpandedValueStaysInsideItsField) {
    TestCd cd;
    // After expansion this value holds a comma. The check must treat it as part of the value, not
    // as a field separator.
    cd.script[8] = "DefaultInstallationPath=%ProgramFiles%\\Acme, Ltd\\Tool";
    const auto findings = cd.check();
    EXPECT_TRUE(findings.empty()) << findings.front().code << ": " << findings.front().text;
}

TEST(ReportTest, TheStartLanguageCanBeChosen) {
    TestCd cd;
    cd.files["french.dat"] = cd.files["english.dat"];
    cd.files.erase("english.dat");
    auto findings = cd.check();
    // Reported once, where DefaultSetupLanguage names it.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(has(findings, "language-file-missing", 11));
    cd.startLanguage = "French";
    findings = cd.check();
    // Still offered on the language page.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_TRUE(has(findings, "language-file-missing", 12));
}

TEST(ReportTest, CommandLine) {
    // Every option comes with its value, plus the two switches and one positional argument, the
    // target.
    const auto full = parseCommandLine({"--lang", "Deutsch", "--zip", "a.zip", "--vars", "v.txt", "--werror", "--json", "cd/Install"});
    ASSERT_TRUE(full.options);
    EXPECT_EQ(full.options->target, "cd/Install");
    EXPECT_EQ(full.options->language, "Deutsch");
    EXPECT_EQ(full.options->archive, "a.zip");
    EXPECT_EQ(full.options->variables, "v.txt");
    EXPECT_TRUE(full.options->warningsAreErrors);
    EXPECT_TRUE(full.options->json);

    // No arguments, an option missing its value, an unknown option, and two positional arguments:
    // each is rejected with a message.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{}, {"--zip"}, {"--frobnicate", "x"}, {"a", "b"}}) {
        const auto parsed = parseCommandLine(bad);
        EXPECT_FALSE(parsed.options);
        EXPECT_FALSE(parsed.error.empty());
    }
    // --help gives no options and an empty error, which tells the caller it was a request for help
    // rather than a failure.
    const auto help = parseCommandLine({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_TRUE(help.error.empty());
}

}  // namespace
}  // namespace setup::check
