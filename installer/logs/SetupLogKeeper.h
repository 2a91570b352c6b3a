// Holds the one installation log of a run: made fresh by the installation
// (create-log) or from the earlier log when installing over an existing
// installation (open-existing-log), and finished at program end, when it is
// written if it was not and then stored complemented unless text is asked for.
//
// The keeper has no lock: its owner (the settings store) calls it under its
// own lock.
#pragma once

#include "installer/logs/LogRecorder.h"
#include "installer/logs/LogSettings.h"
#include "installer/logs/SetupLog.h"
#include "installer/files/TextFileStore.h"

#include <memory>
#include <optional>
#include <string>

namespace setup {

inline constexpr int uninstallDialogLineCount = 15;

class SetupLogKeeper : public LogRecorder {
public:
    SetupLogKeeper(LogSettings& settings, TextFileStore& store) : settings_(settings), store_(store) {}

    // The installation starts: a held log moves to the current "AppDir" with
    // every entry it has; else a new one is made there. A new log, and a held
    // one whose earlier file gave no "[COMMON]", get the product name, the
    // fifteen uninstall dialog lines and the before-uninstall command.
    SetupLog& createLog(bool disabled);
    // A log that starts from the existing file in "AppDir" (never disabled);
    // it replaces any log held before. It is written only once an
    // installation has used it (createLog).
    SetupLog& openExistingLog();
    bool holdsLog() const noexcept { return log_ != nullptr; }

    // Into the held log; nothing when none is held (before one is made, or
    // after finish).
    void addEntry(FileCategory category, LogKind kind, std::string_view text) override;

    // Writes the held log unless it is disabled or written (may raise
    // FileException code 5).
    void writeLog();

    // Discards the held log, writing it if it was not written (may raise
    // FileException code 5), then the complement step on the file this run
    // wrote, if it wrote one; no other file is touched. An earlier log that
    // no installation used is dropped unwritten.
    void finish();

    // The store the log is written through.
    TextFileStore& store() const noexcept { return store_; }

private:
    void addCommonPart(SetupLog& log);

    LogSettings& settings_;
    TextFileStore& store_;
    std::unique_ptr<SetupLog> log_;
    bool usedByRun_ = false;
};

}  // namespace setup
