// File records ("APPLICATION_FILES", "SHARED_FILES", "SYSTEM_FILES"): each
// brings one member of the archive to its destination, as its replace mode
// says, and records what it installed, counted, registered and marked.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/files/ArchiveReader.h"
#include "installer/engine/files/FileInstaller.h"
#include "installer/engine/files/FileReplacer.h"
#include "installer/engine/files/InUseQuestion.h"
#include "installer/logs/LogRecorder.h"
#include "installer/engine/progress/InstallProgress.h"
#include "installer/engine/records/RecordHandler.h"

#include <string>

namespace setup {

class FileRecordHandler : public RecordHandler {
public:
    // Opens the archive, by default "setup.zip" in the current folder. Raises
    // FileException with that name and code 1 when it cannot be opened. The
    // progress receives each destination as status text and the bytes of the
    // member being extracted on the section bar.
    FileRecordHandler(LogRecorder& log, InstallProgress& progress, InUseQuestion& question, SetupSettings& settings,
                      const std::string& archivePath = "setup.zip");

    // The category of the entries from now on (application, shared or
    // system files); application at first.
    void setCategory(FileCategory category) noexcept { category_ = category; }

    // One file record. A line of fewer than three fields, a destination
    // folder that cannot be made and a member that cannot be installed
    // leave no trace.
    void apply(const std::string& line) override;

    // Some file of this installation waits for the next start of Windows.
    bool restartScheduled() const noexcept { return replacer_.restartScheduled(); }

    // For the font records, which install through the same archive.
    FileInstaller& installer() noexcept { return installer_; }
    LogRecorder& log() noexcept { return log_; }

private:
    LogRecorder& log_;
    InstallProgress& progress_;
    ArchiveReader archive_;
    FileReplacer replacer_;
    FileInstaller installer_;
    FileCategory category_ = FileCategory::application;
};

}  // namespace setup
