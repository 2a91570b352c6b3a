/*
 * Turns one file record line into an installed file and its log entries. The steps run in order:
 * status text, then the destination folder, then the installer's decision, then the record's flags
 * (log entry, shared count, registration, attributes). The flag steps are applied only when the
 * file counts as installed. The archive, replacer and installer are members built in declaration
 * order, so the installer receives references to the two built just before it.
 */
#include "installer/engine/files/FileRecordHandler.h"

#include "common/win32/EventTrace.h"
#include "installer/files/DirectoryTree.h"
#include "installer/files/FileException.h"
#include "installer/engine/files/LibraryRegistration.h"
#include "installer/files/PathText.h"
#include "installer/engine/files/SharedLibraryCounts.h"
#include "installer/engine/records/RecordLayouts.h"

#include <windows.h>

namespace setup {

FileRecordHandler::FileRecordHandler(LogRecorder& log, InstallProgress& progress, InUseQuestion& question,
                                     SetupSettings& settings, const std::string& archivePath)
    : log_(log),
      progress_(progress),
      archive_(archivePath, progress),
      replacer_(question, settings),
      installer_(archive_, replacer_) {
    // A handler is never built over an archive that did not open, so apply never checks it again.
    if (!archive_.isOpen()) throw FileException(archivePath, FileException::fileNotFound);
}

void FileRecordHandler::apply(const std::string& line) {
    const auto record = parseFileRecord(line);
    if (!record) return;
    const std::string& destination = record->destination;
    progress_.setStatus(destination);
    win32::traceMark("file status queued");

    // Only the last folder is recorded: the one the file goes into.
    const std::string folder = splitPath(destination).folder;
    if (makeDirectoryTree(folder))
        log_.addEntry(category_, LogKind::folder, folder);
    else if (::GetLastError() != ERROR_ALREADY_EXISTS)
        return;

    win32::traceMark("file folder made");
    const InstallOutcome outcome =
        installer_.installFile(record->source, destination, record->installFlags, record->replaceMode);
    if (!outcome.installed) return;
    const bool recorded = !record->has(notRecordedInLog);
    if (recorded) log_.addEntry(category_, LogKind::file, destination);
    if (record->has(countAsSharedLibrary)) raiseSharedCount(destination);
    // A deferred file does not yet stand at its destination in its new form, so it is neither
    // registered nor logged as registered, though its shared count still rises.
    if (record->has(registerWithRegsvr32) && !outcome.deferredCopy) {
        registerLibrary(destination);
        if (recorded) log_.addEntry(category_, LogKind::registeredLibrary, destination);
    }
    if (record->has(setFileAttributes)) ::SetFileAttributesA(destination.c_str(), record->attributes);
    win32::traceMark("file recorded");
}

}  // namespace setup
