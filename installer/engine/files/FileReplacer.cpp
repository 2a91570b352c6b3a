#include "installer/engine/files/FileReplacer.h"

#include "common/win32/Handles.h"
#include "installer/core/WinSetupSystem.h"
#include "installer/files/PathText.h"
#include "installer/engine/files/ReplacementNames.h"
#include "installer/files/WinFile.h"
#include "installer/engine/files/WinInitRename.h"
#include "installer/engine/records/RecordLayouts.h"

#include <windows.h>

namespace setup {
namespace {

bool copyOver(const std::string& from, const std::string& to) { return ::CopyFileA(from.c_str(), to.c_str(), FALSE); }

// The old file moves aside to a free numbered name at once and the prepared
// file takes its place; the old one is deleted at restart. True when the
// destination holds the new file now.
bool swapNow(const std::string& prepared, const std::string& destination) {
    const auto aside = freeSwapName(destination, fileExists);
    if (!aside || !::MoveFileExA(destination.c_str(), aside->c_str(), MOVEFILE_COPY_ALLOWED)) return false;
    if (!::CopyFileA(prepared.c_str(), destination.c_str(), TRUE)) {
        // Never leave the destination empty until the restart: the old file
        // goes back, and the move at restart replaces it then.
        ::MoveFileExA(aside->c_str(), destination.c_str(), MOVEFILE_COPY_ALLOWED);
        return false;
    }
    // The new file is in place either way. When its deletion at restart
    // cannot be registered the old one may still go now; else it stays.
    if (!::MoveFileExA(aside->c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT)) ::DeleteFileA(aside->c_str());
    return true;
}

}  // namespace

FileReplacer::FileReplacer(InUseQuestion& question, SetupSettings& settings, WindowsFamily family)
    : question_(question), settings_(settings), family_(family) {}

Replacement FileReplacer::replaceFile(const std::string& prepared, const std::string& destination,
                                      std::uint32_t installFlags) {
    for (;;) {
        if (copyOver(prepared, destination)) return Replacement::done;
        if (!(installFlags & askWhenInUse)) break;
        settings_.set("InUseFilePathname", destination);
        const InUseAnswer answer = question_.ask(destination);
        if (answer == InUseAnswer::retry) continue;
        if (answer == InUseAnswer::abort) {
            settings_.requestCancel();
            return Replacement::abandoned;
        }
        break;
    }
    switch (family_) {
    case WindowsFamily::nt: return replaceOnNtFamily(prepared, destination);
    case WindowsFamily::windows95: return replaceThroughWinInit(prepared, destination);
    case WindowsFamily::other: break;
    }
    return Replacement::abandoned;
}

Replacement FileReplacer::replaceOnNtFamily(const std::string& prepared, const std::string& destination) {
    restartScheduled_ = true;
    if (swapNow(prepared, destination)) return Replacement::swapped;
    // The move at restart must be allowed to replace the old file, or it would
    // find the destination taken and leave it as it is.
    return ::MoveFileExA(prepared.c_str(), destination.c_str(), MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING)
               ? Replacement::atRestart
               : Replacement::abandoned;
}

Replacement FileReplacer::replaceThroughWinInit(const std::string& prepared, const std::string& destination) {
    restartScheduled_ = true;
    // Without the Windows folder there is no WinInit.Ini to add to; a bare
    // name would write one into the current folder instead.
    const std::string folder = windowsFolder();
    if (folder.empty() || !addWinInitRename(folder, shortPathOf(destination), shortPathOf(prepared)))
        return Replacement::abandoned;
    return Replacement::atRestart;
}

bool addWinInitRename(const std::string& windowsFolder, const std::string& destination, const std::string& source) {
    const std::string path = joinPath(windowsFolder, "WinInit.Ini");
    win32::UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    std::string text;
    char buffer[4096];
    DWORD moved = 0;
    for (;;) {
        // A file read only in part is left alone rather than cut short.
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &moved, nullptr)) return false;
        if (moved == 0) break;
        text.append(buffer, moved);
    }
    insertRenameEntry(text, renameEntryLine(destination, source));
    if (::SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
    DWORD written = 0;
    return ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size() && ::SetEndOfFile(file.get());
}

std::string shortPathOf(const std::string& path) {
    char shortPath[MAX_PATH];
    const DWORD length = ::GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return path;
    return std::string(shortPath, length);
}

}  // namespace setup
