/*
 * Helpers for Windows-style paths. Most of them first pass their input through normalisedPath,
 * which turns slashes into backslashes, collapses repeated separators and drops a trailing one, so
 * callers may pass raw paths. The comparisons also fold ASCII case.
 */
#include "uninstaller/plan/RemovalPaths.h"

#include <algorithm>

namespace uninstall {
namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isNetworkPath(std::string_view path) { return path.size() >= 2 && path[0] == '\\' && path[1] == '\\'; }

}  // namespace

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string normalisedPath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/') c = '\\';
        // A backslash right after another is dropped unless the first one sits at index 0, so a
        // leading "\\" survives; for example, "C:\\a//b" becomes "C:\a\b".
        if (c == '\\' && !out.empty() && out.back() == '\\' && out.size() != 1) continue;
        out += c;
    }
    const bool driveRoot = out.size() == 3 && out[1] == ':';
    // The trailing separator is kept on a drive root such as "C:\" and on strings of two
    // characters or fewer, such as "\\".
    if (out.size() > 2 && out.back() == '\\' && !driveRoot) out.pop_back();
    return out;
}

bool isAbsolutePath(std::string_view raw) {
    const std::string path = normalisedPath(raw);
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && path[2] == '\\') return true;
    // "\\server\share": a server and a share name, both present.
    if (!isNetworkPath(path)) return false;
    const std::size_t shareStart = path.find('\\', 2);
    // shareStart > 2 rules out an empty server name, and shareStart + 1 < size rules out an empty
    // share name.
    return shareStart != std::string::npos && shareStart > 2 && shareStart + 1 < path.size();
}

bool hasDotLevel(std::string_view raw) {
    const std::string path = normalisedPath(raw);
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view level = std::string_view(path).substr(start, end - start);
        if (level == "." || level == "..") return true;
        start = end + 1;
    }
    return false;
}

bool isRootPath(std::string_view raw) {
    const std::string path = normalisedPath(raw);
    // A drive is a root only as "C:" or "C:\"; "C:\a" is not.
    if (path.size() >= 2 && isLetter(path[0]) && path[1] == ':') return path.size() == 2 || path == path.substr(0, 2) + "\\";
    if (!isNetworkPath(path)) return false;
    const std::size_t shareStart = path.find('\\', 2);
    if (shareStart == std::string::npos) return true;  // "\\server"
    return path.find('\\', shareStart + 1) == std::string::npos;  // "\\server\share"
}

bool samePath(std::string_view a, std::string_view b) {
    return asciiLower(normalisedPath(a)) == asciiLower(normalisedPath(b));
}

bool isInside(std::string_view path, std::string_view folder) {
    std::string p = asciiLower(normalisedPath(path));
    std::string f = asciiLower(normalisedPath(folder));
    if (f.empty()) return false;
    // The appended separator stops "C:\ab" from counting as inside "C:\a", and the strict size
    // check means a folder is not inside itself.
    if (f.back() != '\\') f += '\\';
    return p.size() > f.size() && p.compare(0, f.size(), f) == 0;
}

std::string parentOf(std::string_view raw) {
    const std::string path = normalisedPath(raw);
    const std::size_t at = path.rfind('\\');
    if (at == std::string::npos) return {};
    // The parent of "C:\a" is the drive root "C:\" rather than "C:".
    if (at == 2 && path[1] == ':') return path.substr(0, 3);
    return path.substr(0, at);
}

std::string_view lastLevel(std::string_view path) {
    const std::size_t at = path.find_last_of("\\/");
    return at == std::string_view::npos ? path : path.substr(at + 1);
}

std::size_t depthOf(std::string_view path) {
    const std::string p = normalisedPath(path);
    // Counts separators after normalising, so "C:\a\b" has depth 2 and "C:\" has depth 1.
    return static_cast<std::size_t>(std::count(p.begin(), p.end(), '\\'));
}

}  // namespace uninstall
