/*
 * Chooses how one member reaches its destination. A missing destination is extracted to directly;
 * an existing one first gets a temporary copy, which FileReplacer puts in place or which is
 * deleted when the compared facts keep the old file. The outcome reports whether the record counts
 * as installed and whether the copy was deferred.
 */
#include "installer/engine/files/FileInstaller.h"

#include "installer/engine/files/FileFactsReading.h"
#include "installer/files/PathText.h"
#include "installer/files/WinFile.h"

#include <windows.h>

namespace setup {

FileInstaller::FileInstaller(ArchiveReader& archive, FileReplacer& replacer) : archive_(archive), replacer_(replacer) {}

InstallOutcome FileInstaller::installFile(const std::string& member, const std::string& destination,
                                          std::uint32_t installFlags, int replaceMode) {
    // Existence is tested before the mode, so even a keeping mode installs a file that is missing.
    if (!fileExists(destination)) return extractToNewFile(member, destination);
    switch (ruleForMode(replaceMode)) {
    case ExistingFileRule::replace: return installUnconditionally(member, destination, installFlags);
    case ExistingFileRule::compare: return installCompared(member, destination, installFlags, replaceMode);
    case ExistingFileRule::keep: break;
    }
    // Keep: the existing file stays and still counts as installed, with nothing deferred.
    return {true, false};
}

InstallOutcome FileInstaller::installUnconditionally(const std::string& member, const std::string& destination,
                                                     std::uint32_t installFlags) {
    // Tested again because font records call this directly, without going through installFile.
    if (!fileExists(destination)) return extractToNewFile(member, destination);
    const auto copy = extractToTemporaryCopy(member, destination);
    if (!copy) return {};
    return putInPlace(*copy, destination, installFlags);
}

InstallOutcome FileInstaller::extractToNewFile(const std::string& member, const std::string& destination) {
    // extractTo writes whichever member is current, so locate must succeed first.
    return {archive_.locate(member) && archive_.extractTo(destination), false};
}

InstallOutcome FileInstaller::installCompared(const std::string& member, const std::string& destination,
                                              std::uint32_t installFlags, int replaceMode) {
    const auto copy = extractToTemporaryCopy(member, destination);
    if (!copy) return {};
    if (replacesExisting(replaceMode, factsForMode(destination, replaceMode), factsForMode(*copy, replaceMode)))
        return putInPlace(*copy, destination, installFlags);
    ::DeleteFileA(copy->c_str());
    return {true, false};
}

std::optional<std::string> FileInstaller::extractToTemporaryCopy(const std::string& member,
                                                                 const std::string& destination) {
    char copy[MAX_PATH];
    // Beside the destination: a replacement at restart moves the copy, which
    // only works on the destination's own volume. A folder that takes no new
    // file falls back to the temporary folder.
    std::string besideDestination = splitPath(destination).folder;
    // A drive root such as "C:" becomes "C:\" so that GetTempFileName gets the root folder, not
    // the drive's current directory.
    if (!besideDestination.empty() && besideDestination.back() == ':') besideDestination += '\\';
    if (besideDestination.empty() || !::GetTempFileNameA(besideDestination.c_str(), "tmp", 0, copy)) {
        char temporary[MAX_PATH];
        const DWORD length = ::GetTempPathA(MAX_PATH, temporary);
        // A length at or above MAX_PATH means the buffer was too small and is treated as failure.
        if (length == 0 || length >= MAX_PATH || !::GetTempFileNameA(temporary, "tmp", 0, copy)) return std::nullopt;
    }
    if (archive_.locate(member) && archive_.extractTo(copy)) return std::string(copy);
    ::DeleteFileA(copy);
    return std::nullopt;
}

InstallOutcome FileInstaller::putInPlace(const std::string& copy, const std::string& destination,
                                         std::uint32_t installFlags) {
    const Replacement replacement = replacer_.replaceFile(copy, destination, installFlags);
    // Only the move at restart still needs the copy.
    if (replacement != Replacement::atRestart) ::DeleteFileA(copy.c_str());
    // Swapped, atRestart and abandoned all set deferredCopy; abandoned still counts as installed.
    return {true, replacement != Replacement::done};
}

}  // namespace setup
