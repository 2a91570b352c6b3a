// One installation: the record sections of the script in their fixed order,
// each record through its handler, both bars and the status text moved, the
// uninstaller registered, the logs written and one final report, finished or
// stopped. Portable: the handlers, the progress and the pause are interfaces,
// so tests follow every call of a run.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/engine/driver/InstallHandlers.h"
#include "installer/engine/driver/InstallHost.h"
#include "installer/engine/driver/InstallSections.h"
#include "installer/logs/ErrorLog.h"
#include "installer/engine/progress/InstallProgress.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace setup {

// Every record, applied or only imitated, costs this pause.
inline constexpr std::chrono::milliseconds recordPause{50};

// The status text while the registry, file-type, shortcut and ini sections
// run: "创建注册表项" in the Chinese ANSI code page (GBK), as every status
// text is ANSI.
inline constexpr std::string_view registryStatusText = "\xB4\xB4\xBD\xA8\xD7\xA2\xB2\xE1\xB1\xED\xCF\xEE";

class InstallRun {
public:
    enum class End { finished, stopped, failed };

    InstallRun(SetupSettings& settings, InstallProgress& progress, InstallHandlers& handlers, InstallHost& host);
    InstallRun(const InstallRun&) = delete;
    InstallRun& operator=(const InstallRun&) = delete;

    // The whole installation. Nothing leaves it: a failure ends the run as
    // finished after the logs are written, and is kept for failure(). The
    // final report to the progress is its last act.
    End run() noexcept;

    // Asks the run to stop after the record it is applying (from any
    // thread): the user leaves Setup. It ends as stopped, logs kept.
    void requestStop() noexcept { stopRequested_ = true; }

    // What ended the run as failed, null otherwise. Read once the run ended.
    std::exception_ptr failure() const noexcept { return failure_; }

    // Records of the counted sections: the overall bar's range.
    std::uint32_t countedRecords();

private:
    End install();
    // Runs the sections of the table from first to last, inclusive.
    void runSections(std::size_t first, std::size_t last);
    void runSection(const InstallSection& section);
    void stepBoth();
    bool stopping() const noexcept { return stopRequested_ || settings_.cancelRequested(); }
    // Closes the handlers and writes error.log; its failure is dropped when
    // one is being reported already.
    void closeHandlers(bool reportFailure);
    // restartNeeded from what the run left: a file waiting for the restart,
    // or ForceRestart. Set on every end, so a stopped run still asks.
    void noteRestart() noexcept;
    // A stopped run that recorded something can still be removed from
    // Add/Remove Programs: the uninstaller is registered as at a whole run.
    void registerAfterStop() noexcept;

    // Passes every entry on to the log and notes that this run recorded one.
    class EntryWatch : public LogRecorder {
    public:
        void watch(LogRecorder& log) noexcept { log_ = &log; }
        bool recordedAny() const noexcept { return recordedAny_; }
        void addEntry(FileCategory category, LogKind kind, std::string_view text) override {
            recordedAny_ = true;
            log_->addEntry(category, kind, text);
        }

    private:
        LogRecorder* log_ = nullptr;
        bool recordedAny_ = false;
    };

    SetupSettings& settings_;
    InstallProgress& progress_;
    InstallHandlers& handlers_;
    InstallHost& host_;

    std::atomic<bool> stopRequested_{false};
    bool imitation_ = false;
    LogRecorder* log_ = nullptr;
    EntryWatch entries_;
    bool registryOpen_ = false;
    std::unique_ptr<ErrorLog> errors_;
    std::exception_ptr failure_;
};

}  // namespace setup
