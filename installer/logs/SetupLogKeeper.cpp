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
        // An earlier log that was missing or unreadable gave no "[COMMON]",
        // which the uninstaller reads by position: it gets the lines of a
        // new log.
        if (log_->lines(LogSection::common).empty()) addCommonPart(*log_);
        usedByRun_ = true;
        return *log_;
    }
    log_ = std::make_unique<SetupLog>(store_, settings_.appDir(), logFileName, SetupLog::newLog, disabled);
    addCommonPart(*log_);
    usedByRun_ = true;
    return *log_;
}

SetupLog& SetupLogKeeper::openExistingLog() {
    log_ = std::make_unique<SetupLog>(store_, settings_.appDir(), logFileName, SetupLog::existingLog, false);
    usedByRun_ = false;
    return *log_;
}

void SetupLogKeeper::addCommonPart(SetupLog& log) {
    log.addCommonLine("Application_Name=" + settings_.productName());
    for (int i = 0; i < uninstallDialogLineCount; ++i) log.addCommonLine(settings_.uninstallDialogLine(i));
    if (const auto command = settings_.beforeUninstallCommand())
        log.addEntry(FileCategory::application, LogKind::runCommand, "BeforeUninstall=" + *command);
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
    // An earlier log opened for an installation that never started (the
    // wizard was left first) stays as it is: nothing was added to it, and
    // its folder may even be gone.
    if (!usedByRun_) {
        held->discard();
        return;
    }
    held->writeLog();
    if (held->written() && !settings_.textLogFileFormat()) complementStoredLog(store_, held->path());
}

}  // namespace setup
