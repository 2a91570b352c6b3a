// A small, clean CD for the checker's tests: a script, its language file, a
// licence beside them and the archive's directory, all in memory. A test
// changes one line and looks for the one finding that change makes.
#pragma once

#include "installer/check/CheckInput.h"
#include "installer/check/ScriptChecker.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace setup::check::testing {

// Ends every line with CR LF, the last one included. For example, {"a","b"} gives "a\r\nb\r\n",
// and an empty vector gives an empty string.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline std::vector<std::string> cleanScript() {
    return {
        "; Acme Tool",
        "[GENERAL_INFO]",
        "ProductName=Acme Tool",
        "CompanyName=Acme",
        "ProductVersion=1.0",
        "[SETUP_INFO]",
        "EnableUninstaller=Yes",
        "AddRemoveProgramsDescription=Acme Tool 1.0",
        "DefaultInstallationPath=%ProgramFiles%\\Acme\\Tool",
        "DefaultShortcutFolderName=Acme Tool",
        "DefaultSetupLanguage=English",
        "SetupLanguages=English,Deutsch",
        "RequiredDiskSpace=100",
        "[DIALOGS]",
        "LanguageDialog=Yes",
        "WelcomeDialog=Yes",
        "LicenseDialog=Yes",
        "FinishDialog=Yes",
        "[LICENSE_DIALOG]",
        "License_Pathname=%SourceDir%\\Docs\\licence.txt",
        "[FINISH_DIALOG]",
        "Show_RunApplication_CheckBox=True",
        "Application_Pathname=%AppDir%\\tool.exe",
        "[RUNAPPS]",
        "RunAfterInstall=True",
        "AfterInstall=%AppDir%\\readme.txt",
        "[APPLICATION_FOLDERS]",
        "%ProgramFiles%\\Acme",
        "%AppDir%",
        "[APPLICATION_FILES]",
        "x,tool.exe,%AppDir%\\tool.exe,0,0,0",
        "x,docs/readme.txt,%AppDir%\\readme.txt,32,3,0",
        "x,lib.dll,%WinSysDir%\\acmelib.dll,4,1,0",
        "x,docs/readme.txt,%AppDir%\\Help\\readme.txt,0,0,0",
        "[FONT_FILES]",
        "x,acme.ttf,%FontsDir%\\acme.ttf,0,0,0,Acme Sans",
        "[SHORTCUT_FOLDERS]",
        "%AppDir%\\Help",  // made already by the file above: not listed again, and no system folder
        "[REGISTRY_ENTRIES]",
        "key,HKLM,Software\\Acme",
        "key,HKLM,Software\\Acme\\Tool",
        "value,HKLM,Software\\Acme\\Tool,Path,s,%AppDir%",
        "value,HKLM,Software\\Acme\\Tool,Runs,d,0x10",
        "[FILE_TYPES]",
        ".acme,Acme.Document,Acme document,\"%AppDir%\\tool.exe\" \"%1\",%AppDir%\\tool.exe,0",
        "[SHORTCUTS]",
        "s,%AppSCFolder%\\Acme Tool,%AppDir%\\tool.exe,,%AppDir%\\tool.exe,0,1,%AppDir%,Acme Tool",
        "i,%AppSCFolder%\\Acme on the Web,http://www.example.com/",
        "[INI_FILES]",
        "%AppDir%\\tool.ini,Settings,Language,English",
    };
}

// Both language files start from this text. ScriptCheckerTest cuts its last two lines, the
// [UNINSTALL_DIALOG] header and the line after it, to cause uninstall-texts-missing. It removes
// "CHARSET=0" and "Static2=Click Finish." for the other language cases.
inline std::vector<std::string> cleanLanguage() {
    return {
        "; English texts",
        "[FONT]",
        "CHARSET=0",
        "[LANGUAGE_DIALOG]",
        "Dialog_Title=Language",
        "Static1=Choose a language",
        "Next=Next",
        "Cancel=Cancel",
        "[WELCOME_DIALOG]",
        "Dialog_Title=Welcome",
        "Static1=Welcome to %ProductName%.",
        "Static2=Close other programs first.",
        "Static3=Setup installs %ProductName%.",
        "Static4=Click Next.",
        "Back=< Back",
        "Next=Next >",
        "Cancel=Cancel",
        "[LICENSE_DIALOG]",
        "Dialog_Title=Licence",
        "Static1=Read the agreement.",
        "Static2=Do you accept it?",
        "Back=< Back",
        "Yes=Yes",
        "No=No",
        "[PROCESS_DIALOG]",
        "Dialog_Title=Installing",
        "Cancel=Cancel",
        "[FINISH_DIALOG]",
        "Dialog_Title=Finished",
        "Static1=%ProductName% is installed.",
        "Static2=Click Finish.",
        "Check2=Start %ProductName%",
        "Back=< Back",
        "Finish=Finish",
        "[EXIT_SETUP_DIALOG]",
        "Dialog_Title=Exit Setup",
        "Static1=Setup is not complete.",
        "Static2=You may run it again later.",
        "Static3=Exit Setup?",
        "Resume=Resume",
        "Exit=Exit Setup",
        "[FILE_IN_USE_DIALOG]",
        "Dialog_Title=File in use",
        "Static1=A file is in use:",
        "Static2=%InUseFilePathname%",
        "Retry=Retry",
        "Cancel=Cancel",
        "Abort=Abort",
        "[UNINSTALL_DIALOG]",
        "Uninstall %ProductName%",
    };
}

// The CD: files beside the script by name, compared without letter case.
struct TestCd {
    // Each test edits its own copy of these lines, then check() joins them with CR LF.
    std::vector<std::string> script = cleanScript();
    // Lets a test give exact bytes that crlf() cannot produce, such as a lone LF or a last line
    // without CR LF.
    std::string scriptText;  // used instead of script when not empty
    // Keys must be lower case. Both lookups lower the requested name before searching, so a key
    // with a capital letter would never be found. The licence key uses a backslash, the way the
    // script's License_Pathname names it.
    std::map<std::string, std::string> files = {
        {"english.dat", crlf(cleanLanguage())},
        {"deutsch.dat", crlf(cleanLanguage())},
        {"docs\\licence.txt", "The agreement.\r\n"},
    };
    // Calling reset() makes the run look as if no archive was found. The members' names match the
    // first fields of the script's file and font records.
    std::optional<std::vector<ListedMember>> archive = std::vector<ListedMember>{
        {"tool.exe", 40000}, {"docs/readme.txt", 2000}, {"lib.dll", 8000}, {"acme.ttf", 30000}};
    // Passed to CheckInput unchanged. ReportTest uses them to change folder values such as
    // ProgramFiles.
    std::vector<std::pair<std::string, std::string>> variables;
    std::string startLanguage;

    // Converts each byte through unsigned char first, so bytes above 127 never reach std::tolower
    // as negative values.
    static std::string lowered(std::string_view text) {
        std::string out(text);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    }

    // Builds a new CheckInput on every call, so changes made to the fields between calls take
    // effect. The lambdas capture this, which is safe because checkScript returns before check()
    // does.
    std::vector<Finding> check() const {
        CheckInput input;
        input.scriptText = scriptText.empty() ? crlf(script) : scriptText;
        // Returns a copy of the stored text, or nullopt for a name the map lacks. A nullopt is how
        // the checker learns a file is missing from the CD.
        input.readBeside = [this](std::string_view name) -> std::optional<std::string> {
            const auto it = files.find(lowered(name));
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
        input.existsBeside = [this](std::string_view name) { return files.count(lowered(name)) != 0; };
        input.archive = archive;
        input.variables = variables;
        input.startLanguage = startLanguage;
        return checkScript(input);
    }
};

}  // namespace setup::check::testing
