// One small fault per case: the clean CD gives no finding, and each change
// gives exactly the finding it should, at the line it is on.
#include "installer/check/tests/CheckFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace setup::check {
namespace {

using testing::TestCd;
using testing::crlf;

// Formats findings the same way as the compiler-style report. Every failure message then shows all
// findings a case produced, not just the first.
std::string describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings)
        text += f.file + ":" + std::to_string(f.line) + ": " + (f.severity == Severity::error ? "error" : "warning") +
                ": " + f.code + ": " + f.text + "\n";
    return text;
}

// The line number of a line of a script or language file, from 1.
std::size_t lineOf(const std::vector<std::string>& lines, const std::string& line) {
    // Matches the whole line exactly and takes the first match. "%AppDir%" therefore finds only
    // that exact line and not "%AppDir%\Help", and a repeated line such as "Back=< Back" always
    // resolves to its first copy.
    const auto it = std::find(lines.begin(), lines.end(), line);
    // EXPECT_NE marks the test failed but lets it go on, so the case that asked for the line still
    // runs.
    EXPECT_NE(it, lines.end()) << line;
    return static_cast<std::size_t>(it - lines.begin()) + 1;
}

// Returns the replaced line's 1-based number, which a case uses directly as the expected line.
std::size_t replaceLine(std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    const std::size_t at = lineOf(lines, from);
    lines[at - 1] = to;
    return at;
}

std::size_t insertAfter(std::vector<std::string>& lines, const std::string& after, const std::string& line) {
    const std::size_t at = lineOf(lines, after);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
    return at + 1;
}

// Returns the number the removed line had, which the line after it now holds.
std::size_t removeLine(std::vector<std::string>& lines, const std::string& line) {
    const std::size_t at = lineOf(lines, line);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at - 1));
    return at;
}

// The message text is not compared, so rewording a message does not break a case.
struct Expected {
    std::string file;
    std::size_t line;
    Severity severity;
    std::string code;
};

// name is printed next to every failed expectation, so it shows which case went wrong.
struct Case {
    const char* name;
    // Makes the fault; returns where it should be reported.
    std::function<Expected(TestCd&)> fault;
};

// Single-letter severities keep the rows of the case table short.
constexpr Severity E = Severity::error;
constexpr Severity W = Severity::warning;

// File names exactly as findings give them. The language names are capitalised as the script lists
// them, unlike the lower-case keys of TestCd::files.
const std::string script = "Setup.ini";
const std::string deutsch = "Deutsch.dat";
const std::string english = "English.dat";

// Cuts the text at each CR LF and stops when no CR LF is left, so any text after the last one is
// dropped. The fixture's files always end with CR LF, so nothing is lost.
std::vector<std::string> languageLines(const TestCd& cd, const std::string& name) {
    std::vector<std::string> lines;
    std::string text = cd.files.at(name);
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos; text.erase(0, at + 2)) lines.push_back(text.substr(0, at));
    return lines;
}

// Turns a language file into lines and back again, so a case can edit it with the same line
// helpers it uses for the script.
void editLanguage(TestCd& cd, const std::string& name, const std::function<void(std::vector<std::string>&)>& edit) {
    auto lines = languageLines(cd, name);
    edit(lines);
    cd.files[name] = crlf(lines);
}

// Each case runs on its own fresh TestCd, so only its one change is present.
const std::vector<Case> cases = {
    {"a last line without CR LF", [](TestCd& cd) {
         // An extra record with no CR LF after it. It is expected one line past the joined script.
         cd.scriptText = crlf(cd.script) + "%AppDir%\\more.ini,A,B,C";
         return Expected{script, cd.script.size() + 1, E, "last-line-unread"};
     }},
    {"a lone LF", [](TestCd& cd) {
         std::string text = crlf(cd.script);
         text.replace(text.find("CompanyName=Acme\r\n"), 18, "CompanyName=Acme\n");
         cd.scriptText = text;
         return Expected{script, 4, E, "lone-lf"};
     }},
    {"a section header inside a value", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "ProductVersion=1.0", "ProductVersion=1.0 [DIALOGS]"), E,
                         "header-in-value"};
     }},
    {"a section written twice", [](TestCd& cd) {
         // The duplicate is reported at the second [DIALOGS] header. The header is the
         // second-to-last line because its key line follows it.
         cd.script.push_back("[DIALOGS]");
         cd.script.push_back("SplashWindow=Yes");
         return Expected{script, cd.script.size() - 1, W, "duplicate-section"};
     }},
    {"a section the installer never reads", [](TestCd& cd) {
         cd.script.push_back("[OPTIONS]");
         cd.script.push_back("Colour=Blue");
         return Expected{script, cd.script.size() - 1, W, "unknown-section"};
     }},
    {"a blank before =", [](TestCd& cd) {
         // A blank before "=" counts as a near miss of a known key, an error, rather than an
         // unknown key.
         return Expected{script, replaceLine(cd.script, "EnableUninstaller=Yes", "EnableUninstaller =Yes"), E,
                         "key-near-miss"};
     }},
    {"a misspelt key", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "WelcomeDialog=Yes", "WelcomDialog=Yes"), E, "key-near-miss"};
     }},
    {"a key in another section", [](TestCd& cd) {
         // A valid key placed under [DIALOGS], which is not its section.
         return Expected{script, insertAfter(cd.script, "WelcomeDialog=Yes", "ProductURL=http://www.example.com/"), E,
                         "key-in-wrong-section"};
     }},
    {"an unknown key", [](TestCd& cd) {
         return Expected{script, insertAfter(cd.script, "WelcomeDialog=Yes", "Colour=Blue"), W, "unknown-key"};
     }},
    {"a key set twice", [](TestCd& cd) {
         // WelcomeDialog is set a second time after FinishDialog. The warning falls on the second
         // setting.
         return Expected{script, insertAfter(cd.script, "FinishDialog=Yes", "WelcomeDialog=No"), W, "duplicate-key"};
     }},
    {"a settings line without =", [](TestCd& cd) {
         // A settings line without "=" is only a warning. It is the same code ReportTest gets from
         // a directive written after the first section.
         return Expected{script, insertAfter(cd.script, "FinishDialog=Yes", "StartDialog"), W, "missing-equals"};
     }},
    {"True for a page flag", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "WelcomeDialog=Yes", "WelcomeDialog=True"), E, "yes-no-reading"};
     }},
    {"Y for a run-after-install", [](TestCd& cd) {
         // In the clean script RunAfterInstall is set to True while the page flags use Yes, so the
         // expected spelling depends on the key. Y matches neither.
         return Expected{script, replaceLine(cd.script, "RunAfterInstall=True", "RunAfterInstall=Y"), E,
                         "yes-no-reading"};
     }},
    {"Yes with a trailing blank for a check box", [](TestCd& cd) {
         // Only a trailing blank follows Yes, yet the case expects the same error as for True and
         // Y.
         return Expected{script,
                         replaceLine(cd.script, "Show_RunApplication_CheckBox=True", "Show_RunApplication_CheckBox=Yes "),
                         E, "yes-no-reading"};
     }},
    {"a yes/no value that is neither", [](TestCd& cd) {
         // A value that is neither spelling is only a warning, unlike the three cases above.
         return Expected{script, replaceLine(cd.script, "LicenseDialog=Yes", "LicenseDialog=Sure"), W, "yes-no-unclear"};
     }},
    {"an unknown %Name%", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "AfterInstall=%AppDir%\\readme.txt", "AfterInstall=%AppFolder%\\readme.txt"),
                         E, "unknown-variable"};
     }},
    {"an unknown %Name% in a record", [](TestCd& cd) {
         // The misspelt name sits in a record's first field, not in a settings value.
         return Expected{script,
                         replaceLine(cd.script, "%AppDir%\\tool.ini,Settings,Language,English",
                                     "%AppDri%\\tool.ini,Settings,Language,English"),
                         E, "unknown-variable"};
     }},
    {"a value that refers to itself", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "CompanyName=Acme", "CompanyName=Acme %CompanyName%"), E,
                         "self-reference"};
     }},
    {"a folder record with a comma", [](TestCd& cd) {
         // A folder record has a single field, so the comma yields a second one, which is a
         // warning.
         return Expected{script, replaceLine(cd.script, "%AppDir%", "%AppDir%,Tools"), W, "record-fields"};
     }},
    {"a file record of two fields", [](TestCd& cd) {
         // Too few fields is an error, while the seven-field case below is only a warning.
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tool.exe"), E,
                         "record-fields"};
     }},
    {"a value record of seven fields", [](TestCd& cd) {
         return Expected{script,
                         replaceLine(cd.script, "value,HKLM,Software\\Acme\\Tool,Path,s,%AppDir%",
                                     "value,HKLM,Software\\Acme\\Tool,Path,s,%AppDir%,more"),
                         W, "record-fields"};
     }},
    {"an unknown registry root", [](TestCd& cd) {
         // Only the short root name passes. The full name is an error.
         return Expected{script,
                         replaceLine(cd.script, "value,HKLM,Software\\Acme\\Tool,Runs,d,0x10",
                                     "value,HKEY_LOCAL_MACHINE,Software\\Acme\\Tool,Runs,d,0x10"),
                         E, "registry-root"};
     }},
    {"a registry record neither key nor value", [](TestCd& cd) {
         // The record kind is compared with letter case, so "Value" is neither key nor value. The
         // upper-case shortcut type "I" below fails the same way.
         return Expected{script,
                         replaceLine(cd.script, "value,HKLM,Software\\Acme\\Tool,Runs,d,0x10",
                                     "Value,HKLM,Software\\Acme\\Tool,Runs,d,0x10"),
                         E, "record-kind"};
     }},
    {"an unknown value type", [](TestCd& cd) {
         return Expected{script,
                         replaceLine(cd.script, "value,HKLM,Software\\Acme\\Tool,Runs,d,0x10",
                                     "value,HKLM,Software\\Acme\\Tool,Runs,x,0x10"),
                         E, "value-type"};
     }},
    {"an empty value type", [](TestCd& cd) {
         // An empty type field is a warning, while an unknown letter is an error.
         return Expected{script,
                         replaceLine(cd.script, "value,HKLM,Software\\Acme\\Tool,Runs,d,0x10",
                                     "value,HKLM,Software\\Acme\\Tool,Runs,,0x10"),
                         W, "value-type-empty"};
     }},
    {"a replace mode that never replaces", [](TestCd& cd) {
         // The replace-mode, install-flags and number-field cases each change one number field of
         // the tool.exe record.
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tool.exe,%AppDir%\\tool.exe,0,7,0"),
                         W, "replace-mode"};
     }},
    {"install flags without a meaning", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tool.exe,%AppDir%\\tool.exe,65,0,0"),
                         W, "install-flags"};
     }},
    {"a number field that is no number", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tool.exe,%AppDir%\\tool.exe,0,always,0"),
                         W, "number-field"};
     }},
    {"an upper-case shortcut type", [](TestCd& cd) {
         return Expected{script,
                         replaceLine(cd.script, "i,%AppSCFolder%\\Acme on the Web,http://www.example.com/",
                                     "I,%AppSCFolder%\\Acme on the Web,http://www.example.com/"),
                         E, "shortcut-type"};
     }},
    {"a shortcut without link path", [](TestCd& cd) {
         return Expected{script,
                         replaceLine(cd.script, "i,%AppSCFolder%\\Acme on the Web,http://www.example.com/",
                                     "i,,http://www.example.com/"),
                         E, "link-path-empty"};
     }},
    {"a shortcut to a .pif", [](TestCd& cd) {
         // ".PIF" in capitals still counts, so the extension is compared without letter case.
         return Expected{script,
                         replaceLine(cd.script,
                                     "s,%AppSCFolder%\\Acme Tool,%AppDir%\\tool.exe,,%AppDir%\\tool.exe,0,1,%AppDir%,Acme Tool",
                                     "s,%AppSCFolder%\\Acme Tool,%AppDir%\\tool.PIF,,%AppDir%\\tool.exe,0,1,%AppDir%,Acme Tool"),
                         W, "pif-target"};
     }},
    {"an ini record without a file", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "%AppDir%\\tool.ini,Settings,Language,English", ",Settings,Language,English"),
                         E, "ini-no-file"};
     }},
    {"a member the archive lacks", [](TestCd& cd) {
         // "tools.exe" is not in the archive's directory.
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tools.exe,%AppDir%\\tool.exe,0,0,0"),
                         E, "missing-member"};
     }},
    {"a destination without a folder", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tool.exe,tool.exe,0,0,0"),
                         E, "no-folder"};
     }},
    {"a licence file that is not on the CD", [](TestCd& cd) {
         // Removing the file from the CD makes the finding appear on the License_Pathname line
         // that names it.
         cd.files.erase("docs\\licence.txt");
         return Expected{script, lineOf(cd.script, "License_Pathname=%SourceDir%\\Docs\\licence.txt"), E, "missing-file"};
     }},
    {"no archive", [](TestCd& cd) {
         cd.archive.reset();
         return Expected{script, 1, E, "no-archive"};
     }},
    {"a path over 259 characters", [](TestCd& cd) {
         // 240 characters plus ".exe" under %AppDir% pass the limit once %AppDir% is expanded.
         return Expected{script,
                         replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0",
                                     "x,tool.exe,%AppDir%\\" + std::string(240, 'x') + ".exe,0,0,0"),
                         E, "path-too-long"};
     }},
    {"too little disk space", [](TestCd& cd) {
         return Expected{script, replaceLine(cd.script, "RequiredDiskSpace=100", "RequiredDiskSpace=50"), W, "disk-space"};
     }},
    {"a language file that is missing", [](TestCd& cd) {
         // Deutsch appears only in SetupLanguages, so that line carries the finding.
         cd.files.erase("deutsch.dat");
         return Expected{script, lineOf(cd.script, "SetupLanguages=English,Deutsch"), E, "language-file-missing"};
     }},
    {"a language file without CHARSET", [](TestCd& cd) {
         editLanguage(cd, "deutsch.dat", [](auto& lines) { removeLine(lines, "CHARSET=0"); });
         return Expected{deutsch, 2, W, "charset-missing"};
     }},
    {"a language file without a text a page shows", [](TestCd& cd) {
         // The header's line number is read inside the edit, after the removal, so it matches the
         // edited file.
         std::size_t header = 0;
         editLanguage(cd, "deutsch.dat", [&](auto& lines) {
             removeLine(lines, "Static2=Click Finish.");
             header = lineOf(lines, "[FINISH_DIALOG]");
         });
         return Expected{deutsch, header, W, "language-text-missing"};
     }},
    {"a language file without the uninstaller's lines", [](TestCd& cd) {
         editLanguage(cd, "english.dat", [](auto& lines) { lines.resize(lines.size() - 2); });
         return Expected{english, 1, W, "uninstall-texts-missing"};
     }},
    {"two records with one destination", [](TestCd& cd) {
         // TOOL.EXE and tool.exe count as one destination, so destinations are compared without
         // letter case.
         return Expected{script, insertAfter(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,lib.dll,%AppDir%\\TOOL.EXE,0,0,0"),
                         W, "duplicate-destination"};
     }},
    {"a folder record naming the Windows folder", [](TestCd& cd) {
         // The trailing backslash does not hide the Windows folder.
         return Expected{script, insertAfter(cd.script, "%AppDir%", "%WinDir%\\"), E, "unsafe-folder"};
     }},
    {"a folder record naming the Start menu's programs", [](TestCd& cd) {
         return Expected{script, insertAfter(cd.script, "%AppDir%", "%StartMenuPrograms%"), E, "unsafe-folder"};
     }},
    {"a folder record naming a drive root", [](TestCd& cd) {
         return Expected{script, insertAfter(cd.script, "%AppDir%", "D:\\"), E, "unsafe-folder"};
     }},
    {"a key record at a shared key", [](TestCd& cd) {
         // A Run key under HKCU is expected to be reported as shared.
         return Expected{script,
                         insertAfter(cd.script, "key,HKLM,Software\\Acme\\Tool",
                                     "key,HKCU,Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                         E, "shared-registry-key"};
     }},
    {"a file kept out of the log in the application folder", [](TestCd& cd) {
         // The clean file record lib.dll uses flag 4 under %WinSysDir%. Flag 8 on a destination
         // under %AppDir% is expected to give this warning.
         return Expected{script, replaceLine(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,tool.exe,%AppDir%\\tool.exe,8,0,0"),
                         W, "unrecorded-in-appdir"};
     }},
    {"a folder made on the way and not recorded", [](TestCd& cd) {
         // Both bin and bin\sub are missing from [APPLICATION_FOLDERS], yet exactly one finding is
         // expected.
         return Expected{script, insertAfter(cd.script, "x,tool.exe,%AppDir%\\tool.exe,0,0,0", "x,lib.dll,%AppDir%\\bin\\sub\\lib.dll,0,0,0"),
                         W, "folder-not-recorded"};
     }},
    {"a parent key made on the way and not recorded", [](TestCd& cd) {
         // The warning lands on the child key's record, which now has no record for its parent.
         removeLine(cd.script, "key,HKLM,Software\\Acme");
         return Expected{script, lineOf(cd.script, "key,HKLM,Software\\Acme\\Tool"), W, "key-not-recorded"};
     }},
    {"a value whose key no record makes", [](TestCd& cd) {
         // No key record makes Software\Acme\Other.
         return Expected{script,
                         replaceLine(cd.script, "value,HKLM,Software\\Acme\\Tool,Runs,d,0x10",
                                     "value,HKLM,Software\\Acme\\Other,Runs,d,0x10"),
                         W, "value-key-missing"};
     }},
    {"a font record without face name", [](TestCd& cd) {
         // Leaving out the font record's last field, the face name, gives the warning.
         return Expected{script, replaceLine(cd.script, "x,acme.ttf,%FontsDir%\\acme.ttf,0,0,0,Acme Sans", "x,acme.ttf,%FontsDir%\\acme.ttf,0,0,0"),
                         W, "font-face-missing"};
     }},
};

TEST(ScriptCheckerTest, TheCleanCdGivesNoFinding) {
    // The baseline every case depends on. If it fails, every case below picks up extra findings.
    const auto findings = TestCd().check();
    EXPECT_TRUE(findings.empty()) << describe(findings);
}

TEST(ScriptCheckerTest, EachFaultGivesItsOneFindingAtItsLine) {
    // A fresh TestCd for each case keeps one case's change out of the next.
    for (const Case& c : cases) {
        TestCd cd;
        const Expected expected = c.fault(cd);
        const auto findings = cd.check();
        // ASSERT_EQ returns from the whole test, so the first case with the wrong count stops the
        // cases after it.
        ASSERT_EQ(findings.size(), 1u) << c.name << "\n" << describe(findings);
        const Finding& f = findings.front();
        EXPECT_EQ(f.code, expected.code) << c.name << "\n" << describe(findings);
        EXPECT_EQ(f.file, expected.file) << c.name;
        EXPECT_EQ(f.line, expected.line) << c.name << "\n" << describe(findings);
        EXPECT_EQ(f.severity, expected.severity) << c.name;
    }
}

}  // namespace
}  // namespace setup::check
