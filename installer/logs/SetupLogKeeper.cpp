#include "installer/logs/SetupLogKeeper.h"

namespace setup {
namespace {
constexpr const char* logFileName = "setup.log";
}

SetupLog& SetupLogKeeper::createLog(bool disabled) {
    if (log_) {
        // Installing over an earlier installation: the target page may have
        // chosen another folder since the earlier log was opened, and the
        // log must lie where the uninstaller is sent.
        log_->moveTo(settings_.appDir());
        return *log_;
    }
    log_ = std::make_unique<SetupLog>(store_, settings_.appDir(), logFileName, SetupLog::newLog, disabled);
    log_->addCommonLine("Application_Name=" + settings_.productName());
    for (int i = 0; i < uninstallDialogLineCount; ++i) log_->addCommonLine(settings_.uninstallDialogLine(i));
    if (const auto command = settings_.beforeUninstallCommand())
        log_->addEntry(FileCategory::application, LogKind::runCommand, "BeforeUninstall=" + *command);
    return *log_;
}

SetupLog& SetupLogKeeper::openExistingLog() {
    log_ = std::make_unique<SetupLog>(store_, settings_.appDir(), logFileName, SetupLog::existingLog, false);
    return *log_;
}

void SetupLogKeeper::addEntry(FileCategory category, LogKind kind, std::string_view text) {
    if (log_) log_->addEntry(category, kind, text);
}

void SetupLogKeeper::writeLog() {
    if (log_) log_->writeLog();
}

void SetupLogKeeper::finish() {
    const auto held = std::move(log_);
    if (!held) return;
    held->writeLog();
    if (held->written() && !settings_.textLogFileFormat()) complementStoredLog(store_, held->path());
}

}  // namespace setup
