#include "installer/engine/driver/InstallRun.h"

#include "installer/engine/driver/RecordSkipRules.h"
#include "installer/engine/records/RecordFields.h"

namespace setup {

InstallRun::InstallRun(SetupSettings& settings, InstallProgress& progress, InstallHandlers& handlers,
                       InstallHost& host)
    : settings_(settings), progress_(progress), handlers_(handlers), host_(host) {}

std::uint32_t InstallRun::countedRecords() {
    std::uint32_t total = 0;
    for (const auto& section : installSections) {
        if (section.counted) total += static_cast<std::uint32_t>(settings_.scriptLineCount(section.name));
    }
    return total;
}

InstallRun::End InstallRun::run() noexcept {
    End end;
    try {
        end = install();
    } catch (...) {
        failure_ = std::current_exception();
        end = End::failed;
    }
    if (end != End::finished) noteRestart();
    if (end == End::stopped) registerAfterStop();
    if (end != End::finished) {
        try {
            closeHandlers(end == End::stopped);
        } catch (...) {
            // error.log could not be written after a stop: that is what the
            // user must learn, so the stop becomes a failure.
            failure_ = std::current_exception();
            end = End::failed;
        }
    }
    if (end == End::failed && log_) {
        // What was installed before the failure stays listed for the
        // uninstaller. A second failure here only echoes the first.
        try {
            settings_.writeLog();
        } catch (...) {
        }
    }
    if (end == End::stopped)
        progress_.stopped();
    else
        progress_.finished();
    return end;
}

InstallRun::End InstallRun::install() {
    progress_.setOverallRange(countedRecords(), 1);
    progress_.setStatus("");

    imitation_ = settings_.getBool("Imitation");
    log_ = &settings_.createLog(imitation_ || !settings_.getBool("EnableUninstaller"));
    entries_.watch(*log_);
    errors_ = std::make_unique<ErrorLog>(settings_.logFiles(), settings_.appDir(), *log_);
    handlers_.open(HandlerKind::file, entries_, *errors_);

    // The three groups of files and folders; an Abort in the in-use dialog
    // ends the run at the end of its group.
    runSections(section::applicationFolders, section::fontFiles - 1);
    if (stopping()) return End::stopped;
    handlers_.open(HandlerKind::font, entries_, *errors_);
    runSections(section::fontFiles, section::systemFolders - 1);
    if (stopping()) return End::stopped;
    runSections(section::systemFolders, section::shortcutFolders - 1);
    if (stopping()) return End::stopped;

    runSections(section::shortcutFolders, section::shortcutFolders);
    noteRestart();
    if (stopRequested_) return End::stopped;

    progress_.setStatus(registryStatusText);
    for (std::size_t index = section::registryEntries; index <= section::iniFiles; ++index) {
        const InstallSection& current = installSections[index];
        handlers_.open(current.handler, entries_, *errors_);
        if (current.handler == HandlerKind::registry) registryOpen_ = true;
        runSection(current);
        if (stopRequested_) return End::stopped;
    }

    if (!imitation_ && settings_.getBool("EnableUninstaller")) handlers_.registerUninstaller();

    progress_.setStatus("");
    errors_->write();
    settings_.writeLog();

    progress_.hide();
    host_.runAfterInstall();
    closeHandlers(true);
    return End::finished;
}

void InstallRun::runSections(std::size_t first, std::size_t last) {
    for (std::size_t index = first; index <= last; ++index) {
        runSection(installSections[index]);
        // Leaving Setup stops after the current record, in any section.
        if (stopRequested_) return;
    }
}

void InstallRun::runSection(const InstallSection& section) {
    const std::size_t count = settings_.scriptLineCount(section.name);
    progress_.setSectionRange(static_cast<std::uint32_t>(count), 1);
    const IconChoices icons{settings_.getBool("CreateDesktopIcon"), settings_.getBool("CreateQuickLaunchIcon")};
    for (std::size_t index = 0; index < count; ++index) {
        if (stopRequested_) return;
        std::string line;
        if (imitation_ || !settings_.scriptLine(section.name, index, line)) {
            stepBoth();
            continue;
        }
        if (skipsRecord(section.name, line, icons)) continue;
        handlers_.apply(section.handler, section.category, expandedRecordLine(settings_, line));
        if (stopping()) return;
        stepBoth();
    }
}

void InstallRun::stepBoth() {
    host_.pause(recordPause);
    progress_.stepOverall();
    progress_.stepSection();
}

void InstallRun::noteRestart() noexcept {
    try {
        host_.setRestartNeeded(handlers_.restartScheduled() || settings_.getBool("ForceRestart"));
    } catch (...) {
        // Only the store's own failures can come here; the restart question
        // is then left as it was.
    }
}

void InstallRun::registerAfterStop() noexcept {
    if (imitation_ || !entries_.recordedAny() || !errors_) return;
    try {
        if (!settings_.getBool("EnableUninstaller")) return;
        if (!registryOpen_) handlers_.open(HandlerKind::registry, entries_, *errors_);
        registryOpen_ = true;
        handlers_.registerUninstaller();
    } catch (...) {
        // The stop is what the user asked for; a failed registration shows
        // in the missing entry, and setup.log still lists what was installed.
    }
}

void InstallRun::closeHandlers(bool reportFailure) {
    handlers_.closeAll();
    if (!errors_) return;
    auto errors = std::move(errors_);
    if (reportFailure) errors->write();
    // Otherwise the destructor writes what is left and drops a failure.
}

}  // namespace setup
