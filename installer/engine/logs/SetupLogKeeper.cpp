/*
 * Builds, replaces and finishes the one SetupLog the keeper owns. createLog fills a new log's
 * common lines only once, and finish must run last, since it gives up the log and then rewrites
 * the stored file.
 */
#include "installer/engine/logs/SetupLogKeeper.h"

#include "installer/engine/files/PathText.h"

namespace setup {
namespace {
constexpr const char* logFileName = "setup.log";
}

SetupLog& SetupLogKeeper::createLog(bool disabled) {
    // A second call returns the held log unchanged, so the disabled flag of the first call stands.
    if (log_) return *log_;
    log_ = std::make_unique<SetupLog>(store_, settings_.appDir(), logFileName, SetupLog::newLog, disabled);
    log_->addCommonLine("Application_Name=" + settings_.productName());
    for (int i = 0; i < uninstallDialogLineCount; ++i) log_->addCommonLine(settings_.uninstallDialogLine(i));
    if (const auto command = settings_.beforeUninstallCommand())
        log_->addEntry(LogKind::runCommand, "BeforeUninstall=" + *command);
    return *log_;
}

SetupLog& SetupLogKeeper::openExistingLog() {
    log_ = std::make_unique<SetupLog>(store_, settings_.appDir(), logFileName, SetupLog::existingLog, false);
    return *log_;
}

void SetupLogKeeper::finish() {
    // Moving the pointer out empties log_ whatever writeLog does; if it raises, the complement
    // step below does not run.
    if (auto held = std::move(log_)) held->writeLog();
    if (!settings_.textLogFileFormat()) complementStoredLog(store_, joinPath(settings_.appDir(), logFileName));
}

}  // namespace setup
