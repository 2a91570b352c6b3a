/*
 * Implements the text file store on disk, with each call opening its own WinFile that closes when
 * the call returns. readWhole needs the whole file in one read. replace empties or creates the
 * target. overwrite writes over the start of an existing file without shortening it.
 */
#include "installer/files/WinTextFileStore.h"

#include "installer/files/WinFile.h"

#include <windows.h>

namespace setup {
namespace {

bool writeAll(WinFile& file, std::string_view bytes) {
    DWORD moved = 0;
    // An empty buffer needs no write call and counts as written, so replace can leave an empty
    // file behind.
    return bytes.empty() || file.write(bytes.data(), static_cast<DWORD>(bytes.size()), moved);
}

}  // namespace

std::optional<std::string> WinTextFileStore::readWhole(const std::string& path) {
    WinFile file;
    DWORD size = 0;
    if (!file.open(path, WinFile::readExisting) || !file.size(size)) return std::nullopt;
    std::string bytes(size, '\0');
    DWORD moved = 0;
    if (size != 0 && !file.read(bytes.data(), size, moved)) return std::nullopt;
    return bytes;
}

bool WinTextFileStore::replace(const std::string& path, std::string_view bytes) {
    WinFile file;
    return file.open(path, WinFile::createForWrite) && writeAll(file, bytes);
}

bool WinTextFileStore::overwrite(const std::string& path, std::string_view bytes) {
    WinFile file;
    return file.open(path, WinFile::readWriteExisting) && file.seek(0, WinFile::fromStart) && writeAll(file, bytes);
}

bool WinTextFileStore::moveOver(const std::string& from, const std::string& to) {
    if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    // The Windows 95 family has no MoveFileEx: the old file goes first.
    if (::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return false;
    // Without MoveFileEx the target is deleted first, because MoveFileA fails when the target
    // exists.
    if (::GetFileAttributesA(to.c_str()) != INVALID_FILE_ATTRIBUTES && !::DeleteFileA(to.c_str())) return false;
    return ::MoveFileA(from.c_str(), to.c_str());
}

void WinTextFileStore::remove(const std::string& path) { ::DeleteFileA(path.c_str()); }

}  // namespace setup
