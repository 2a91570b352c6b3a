/*
 * Makes directory chains with CreateDirectoryA, one level at a time. makeChain serves both
 * makeDirectoryTree and makeFolderChain. It first tries the whole path in one call, and only when
 * that fails does it walk the levels from directoryChainLevels, collecting the levels it made when
 * asked to. makeShortcutFolderChain walks its own levels from shortcutChainLevels, and only on a
 * drive whose root exists; it judges success by isDirectory at the end.
 */
#include "installer/files/DirectoryTree.h"

#include "installer/files/PathText.h"

#include <windows.h>

namespace setup {
namespace {

bool createLevel(const std::string& level) { return ::CreateDirectoryA(level.c_str(), nullptr) != FALSE; }

// The file-folder and folder-record walk; made may be null. The result is
// the outcome of the last creation, the path itself.
bool makeChain(const std::string& given, MadeFolders* made) {
    // A path that is too long fails with ERROR_FILENAME_EXCED_RANGE before anything on disk is
    // touched.
    if (!fitsPathBuffer(given)) {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    const std::string path = withoutTrailingBackslash(given);
    auto created = [made](const std::string& level) {
        const bool ok = createLevel(level);
        if (ok && made) made->push_back(level);
        return ok;
    };
    // When the path is made at the first try, only that level is recorded, so one missing level
    // costs a single call.
    if (created(path)) return true;
    const auto levels = directoryChainLevels(path);
    if (!levels) return false;
    // The result is the last level's outcome, and earlier failures are passed over. For C:\A\B
    // with A present, A fails, B is made, and the result is true. When the path itself already
    // exists, the last creation fails with ERROR_ALREADY_EXISTS and the result is false.
    bool last = false;
    for (const auto& level : *levels) last = created(level);
    return last;
}

}  // namespace

bool isDirectory(const std::string& path) {
    if (!fitsPathBuffer(path)) return false;
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool makeDirectoryTree(const std::string& path) { return makeChain(path, nullptr); }

MadeFolders makeFolderChain(const std::string& path) {
    MadeFolders made;
    makeChain(path, &made);
    return made;
}

ShortcutFolderChain makeShortcutFolderChain(const std::string& path) {
    // An empty path, and a drive path of fewer than four characters such as "C:" or "C:\", count
    // as existing directories and create nothing.
    if (path.empty()) return {true, {}};
    if (!fitsPathBuffer(path)) return {};
    if (hasDriveLetter(path)) {
        if (path.size() < 4) return {true, {}};
        const std::string root = path.substr(0, 2) + "\\";
        const UINT type = ::GetDriveTypeA(root.c_str());
        // A drive with no root fails before any level is attempted, which leaves the caller to
        // report the folder error.
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR) return {};
    }
    if (isDirectory(path)) return {true, {}};
    ShortcutFolderChain chain;
    for (const auto& level : shortcutChainLevels(path))
        if (createLevel(level)) chain.made.push_back(level);
    // Success comes from the final state rather than from the individual creations, so levels that
    // already existed do not count against the call.
    chain.isDirectory = isDirectory(path);
    return chain;
}

}  // namespace setup
