/*
 * Supplies the fixed values that checks expand predefined variables with, the subset of those
 * names that are system folders, and a parser for a Name=Value variables file. Both tables are
 * built on first call and then returned by reference, so every check in a run sees the same
 * values.
 */
#include "installer/check/TypicalFolders.h"

namespace setup::check {
namespace {

constexpr const char* profile = "C:\\Documents and Settings\\Administrator";
constexpr const char* allUsers = "C:\\Documents and Settings\\All Users";

}  // namespace

const NamedValues& typicalFolders() {
    // Built once in a lambda; user and common prefix the per-user and all-users folders.
    static const NamedValues values = [] {
        const std::string user = profile;
        const std::string common = allUsers;
        // Values may hold references of their own, as AppSCFolder and CommonAppSCFolder do with
        // %OutputProgramGroup%, and some entries are empty.
        return NamedValues{
            {"ProgramFiles", "C:\\Program Files"},
            {"CreateDesktopIcon", "Yes"},
            {"CreateQuickLaunchIcon", "Yes"},
            {"SetupDir", "D:\\Install"},
            {"WinDir", "C:\\WINDOWS"},
            {"WinSysDir", "C:\\WINDOWS\\system32"},
            {"Desktop", user + "\\Desktop"},
            {"FontsDir", "C:\\WINDOWS\\Fonts"},
            {"StartUp", user + "\\Start Menu\\Programs\\Startup"},
            {"StartMenu", user + "\\Start Menu"},
            {"StartMenuPrograms", user + "\\Start Menu\\Programs"},
            {"AppSCFolder", user + "\\Start Menu\\Programs\\%OutputProgramGroup%"},
            {"CommonDesktop", common + "\\Desktop"},
            {"CommonStartUp", common + "\\Start Menu\\Programs\\Startup"},
            {"CommonStartMenu", common + "\\Start Menu"},
            {"ApplicationData", user + "\\Application Data"},
            {"ControlPanel", ""},
            {"Favorites", user + "\\Favorites"},
            {"MyDocuments", user + "\\My Documents"},
            {"CommonStartMenuPrograms", common + "\\Start Menu\\Programs"},
            {"CommonAppSCFolder", common + "\\Start Menu\\Programs\\%OutputProgramGroup%"},
            {"QuickLaunchBar", user + "\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch"},
            {"TempDir", "C:\\DOCUME~1\\ADMINI~1\\LOCALS~1\\Temp\\"},
            {"SourceDir", "D:\\Install"},
            {"Imitation", ""},
            {"CommonFiles", "C:\\Program Files\\Common Files"},
            {"InUseFilePathname", ""},
        };
    }();
    return values;
}

const std::vector<std::string_view>& systemFolderNames() {
    // Each name here also appears in typicalFolders; AppSCFolder, CommonAppSCFolder and the
    // entries that are not folders are left out.
    static const std::vector<std::string_view> names = {
        "ProgramFiles", "CommonFiles",   "WinDir",          "WinSysDir",   "FontsDir",
        "Desktop",      "StartUp",       "StartMenu",       "StartMenuPrograms",
        "CommonDesktop", "CommonStartUp", "CommonStartMenu", "CommonStartMenuPrograms",
        "ApplicationData", "Favorites",  "MyDocuments",     "QuickLaunchBar", "TempDir",
    };
    return names;
}

VariablesFile parseVariablesFile(std::string_view text) {
    VariablesFile file;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a trailing newline leaves no empty line
        // behind.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // One CR is stripped, so CR LF files parse like LF ones.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank means only spaces and tabs, and a comment sign counts only in the first column, so
        // an indented ";" line is parsed as an entry.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == ';' || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            // Parsing stops at the first line without "="; the values read before it stay in
            // file.values next to badLine.
            file.badLine = number;
            return file;
        }
        // Split at the first "=" with nothing trimmed: "A = b" gives the name "A " and the value "
        // b", and any later "=" stays in the value.
        file.values.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return file;
}

}  // namespace setup::check
