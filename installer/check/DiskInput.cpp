/*
 * Fills a CheckInput from the disk. It finds Setup.ini, reads it whole, and hands over closures
 * that look up files beside it as Windows would on a CD: backslash-separated and in any letter
 * case. It also locates the archive and parses an optional variables file. A failure comes back as
 * the string alternative of the variant.
 */
#include "installer/check/DiskInput.h"

#include "installer/check/TypicalFolders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace setup::check {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> readWhole(const fs::path& path) {
    std::error_code error;
    // A missing path or a folder gives none instead of an empty text.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    // Binary mode keeps CR bytes, so the line-end checks see the file as it is.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // Compares byte by byte with ASCII case folding.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A name below a folder as Windows finds it on a CD: folders separated by
// backslashes, every part in any letter case.
std::optional<fs::path> findBeside(const fs::path& folder, std::string_view name) {
    // An empty folder means the current folder.
    fs::path at = folder.empty() ? fs::path(".") : folder;
    std::string rest(name);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    std::size_t start = 0;
    // Using <= lets the last part be read; e.g. "Docs\Read.TXT" yields "Docs", then "Read.TXT",
    // and start then passes the end and stops the loop.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        const std::string part = rest.substr(start, end - start);
        start = end + 1;
        // Doubled, leading or trailing separators give empty parts, which are skipped.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at / "..";
            continue;
        }
        std::error_code error;
        // An exact-case hit avoids scanning the folder.
        if (fs::exists(at / part, error)) {
            at = at / part;
            continue;
        }
        std::optional<fs::path> match;
        // If several entries differ only in case, the last one listed wins; a listing error ends
        // the scan with no match.
        for (fs::directory_iterator it(at, error), end; !error && it != end; it.increment(error))
            if (sameIgnoringCase(it->path().filename().string(), part)) match = it->path();
        if (!match) return std::nullopt;
        at = *match;
    }
    return at;
}

// Forward slashes in labels on every platform.
std::string labelOf(const fs::path& path) { return path.generic_string(); }

}  // namespace

std::variant<CheckInput, std::string> readDiskInput(const Options& options) {
    CheckInput input;
    fs::path script = options.target;
    std::error_code error;
    if (fs::is_directory(script, error)) {
        const auto found = findBeside(script, "Setup.ini");
        if (!found) return "no Setup.ini in " + options.target;
        script = *found;
    }
    const auto text = readWhole(script);
    if (!text) return "cannot read " + options.target;
    input.scriptText = *text;
    input.scriptLabel = labelOf(script);
    const fs::path folder = script.parent_path();
    // The trailing slash lets besideLabel append a file name directly.
    input.folderLabel = folder.empty() ? std::string() : labelOf(folder) + "/";
    // The closures capture the folder by value, so they remain usable after this function returns.
    input.readBeside = [folder](std::string_view name) -> std::optional<std::string> {
        const auto path = findBeside(folder, name);
        return path ? readWhole(*path) : std::nullopt;
    };
    input.existsBeside = [folder](std::string_view name) {
        const auto path = findBeside(folder, name);
        std::error_code e;
        return path && fs::is_regular_file(*path, e);
    };
    input.startLanguage = options.language;

    // A --zip path is used as given; otherwise setup.zip is looked for beside the script in any
    // case, and if it is not found the archive stays none.
    const auto archive = options.archive.empty() ? findBeside(folder, "setup.zip") : fs::path(options.archive);
    // A missing archive is still named in reports by where it was expected.
    input.archiveLabel = archive ? labelOf(*archive) : input.folderLabel + "setup.zip";
    if (archive) input.archive = ZipArchive(archive->string()).members();

    if (!options.variables.empty()) {
        const auto file = readWhole(options.variables);
        if (!file) return "cannot read " + options.variables;
        VariablesFile values = parseVariablesFile(*file);
        // A non-zero badLine is the line that is not Name=Value, reported in file:line form.
        if (values.badLine)
            return options.variables + ":" + std::to_string(values.badLine) + ": a line reads Name=Value";
        input.variables = std::move(values.values);
    }
    return input;
}

}  // namespace setup::check
