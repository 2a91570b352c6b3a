// The record handlers of one installation on the real system: the file,
// folder and font handlers over setup.zip, the registry, file-type,
// shortcut and ini handlers, each made when the run reaches its section.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/driver/InstallHandlers.h"
#include "installer/engine/files/FileRecordHandler.h"
#include "installer/engine/files/FolderRecordHandler.h"
#include "installer/engine/files/FontRecordHandler.h"
#include "installer/engine/files/InUseQuestion.h"
#include "installer/engine/progress/InstallProgress.h"
#include "installer/engine/records/FileTypeRecordHandler.h"
#include "installer/engine/records/IniFileRecordHandler.h"
#include "installer/engine/records/RegistryRecordHandler.h"
#include "installer/engine/records/ShortcutRecordHandler.h"

#include <memory>

namespace setup {

class WinInstallHandlers final : public InstallHandlers {
public:
    // The progress shows each file's destination and its bytes; the question
    // is put when a file to replace is in use.
    WinInstallHandlers(SetupSettings& settings, InstallProgress& progress, InUseQuestion& question) noexcept
        : settings_(settings), progress_(progress), question_(question) {}
    ~WinInstallHandlers() override { closeAll(); }

    void open(HandlerKind kind, LogRecorder& log, ErrorRecorder& errors) override;
    void closeAll() noexcept override;
    void apply(HandlerKind kind, FileCategory category, const std::string& line) override;
    bool restartScheduled() override { return files_ && files_->restartScheduled(); }
    void registerUninstaller() override;

private:
    void applyRecord(HandlerKind kind, FileCategory category, const std::string& line);

    SetupSettings& settings_;
    InstallProgress& progress_;
    InUseQuestion& question_;
    std::unique_ptr<FileRecordHandler> files_;
    std::unique_ptr<FolderRecordHandler> folders_;
    std::unique_ptr<FontRecordHandler> fonts_;
    std::unique_ptr<RegistryRecordHandler> registry_;
    std::unique_ptr<FileTypeRecordHandler> fileTypes_;
    std::unique_ptr<ShortcutRecordHandler> shortcuts_;
    std::unique_ptr<IniFileRecordHandler> iniFiles_;
};

}  // namespace setup
