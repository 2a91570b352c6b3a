// Files the pages and windows show from the CD: the licence and readme texts
// and the pictures. A missing one shows an empty box or no picture, and
// nothing tells the user why.
#include "installer/check/CheckContext.h"

#include "installer/files/PathText.h"

#include <algorithm>
#include <cctype>

namespace setup::check {
namespace {

bool startsWithFolder(std::string_view path, std::string_view folder) {
    if (folder.empty() || path.size() <= folder.size() || path[folder.size()] != '\\') return false;
    return std::equal(folder.begin(), folder.end(), path.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The path below the CD's installer folder, which the installer runs in;
// none for a path elsewhere, which a check cannot see.
std::optional<std::string> onTheCd(const CheckContext& context, const std::string& path) {
    for (const char* folder : {"SourceDir", "SetupDir"})
        if (const std::string* value = context.value(folder); value && startsWithFolder(path, *value))
            return path.substr(value->size() + 1);
    if (hasDriveLetter(path) || (!path.empty() && path.front() == '\\')) return std::nullopt;
    return path;
}

struct ShownFile {
    const char* flagSection;
    const char* flag;
    const char* section;
    const char* key;
    const char* what;
    Severity severity;
};

constexpr ShownFile shownFiles[] = {
    {"DIALOGS", "LicenseDialog", "LICENSE_DIALOG", "License_Pathname", "the licence page shows an empty box", Severity::error},
    {"DIALOGS", "ReadmeDialog", "README_DIALOG", "Readme_Pathname", "the readme page shows an empty box", Severity::error},
    {"DIALOGS", "CustomDialogImage", "DIALOGS", "CustomDialogBitmap_Pathname", "the pages show no picture", Severity::warning},
    {"DIALOGS", "SplashWindow", "SPLASH_WINDOW", "Bitmap_Pathname", "no splash window is shown", Severity::warning},
};

}  // namespace

void checkCdFiles(CheckContext& context) {
    for (const ShownFile& f : shownFiles) {
        // A quiet setup shows no page and no splash.
        if (!context.settingIsYes(f.flagSection, f.flag) || context.quiet()) continue;
        const std::string path = context.expand(context.script().readText(f.section, f.key, {}));
        const std::size_t line = context.keyLine(f.section, f.key);
        if (path.empty()) {
            context.findings().add(context.scriptLabel(), line, f.severity, "missing-file",
                                   std::string(f.flag) + " is on but [" + f.section + "] " + f.key +
                                       " names no file: " + f.what);
            continue;
        }
        const auto relative = onTheCd(context, path);
        if (!relative || !context.input().existsBeside || context.input().existsBeside(*relative)) continue;
        context.findings().add(context.scriptLabel(), line, f.severity, "missing-file",
                               "\"" + path + "\" is not on the CD beside the script: " + f.what);
    }
}

}  // namespace setup::check
