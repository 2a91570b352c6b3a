/*
 * Carries out an UninstallPlan's actions in plan order through Removals, asks RemovalHost about
 * files in use and reports progress, and collects an ItemReport for each skipped line and each
 * reported action. The program's own removal and the folders that hold it wait until the end and
 * are handed to removeSelfAfterExit together. A failed before-uninstall command ends the run at
 * once. The outcomes recorded so far decide whether the entry, the log files and the program are
 * held back. When anything was left, the lines still to be retried are written back as a new
 * setup.log in the log's own order.
 */
#include "uninstaller/plan/RemovalRun.h"

#include "uninstaller/plan/RemovalPaths.h"

#include <algorithm>
#include <set>
#include <utility>

namespace uninstall {

using setup::LogSection;

namespace {

// Used by remaining(), which drops notRun items separately.
bool isGone(Outcome outcome) { return outcome == Outcome::removed || outcome == Outcome::alreadyGone; }

// Holds the running state for one pass over the plan: the reports so far, the paths scheduled for
// restart, and the deferred self action.
class Run {
public:
    Run(const UninstallLog& log, const UninstallPlan& plan, Removals& system, RemovalHost& host)
        : log_(log), plan_(plan), system_(system), host_(host) {}

    // Skipped plan lines come first in the report, then the actions in plan order.
    RemovalResult run() {
        for (const auto& line : plan_.skipped)
            result_.items.push_back({Outcome::skipped, line.line + " (" + describe(line.reason) + ")"});
        const std::size_t count = plan_.actions.size();
        std::vector<const Action*> afterSelf;
        for (std::size_t i = 0; i < count; ++i) {
            const Action& action = plan_.actions[i];
            // Called before any decision about the action, so deferred and held-back actions are
            // counted too.
            host_.progress(i, count, action);
            if (action.phase == ActionPhase::afterSelf) {
                afterSelf.push_back(&action);
                continue;
            }
            if (heldBack(action)) {
                report(action, Outcome::notRun);
                continue;
            }
            if (action.kind == ActionKind::deleteSelf) {
                self_ = &action;  // with its folders, once everything else is done
                continue;
            }
            const Outcome outcome = carryOut(action);
            // The font-change broadcast is carried out but never reported, so it has no item and
            // never stays in a leftover log.
            if (action.kind == ActionKind::fontChangeNews) continue;
            report(action, outcome);
            // The failed command is reported first. No further action, self removal or leftover
            // log follows, and exitCode then gives exitNothingRemoved.
            if (action.kind == ActionKind::runCommand && outcome == Outcome::failed) {
                result_.stopped = true;
                return std::move(result_);
            }
        }
        // Reached only when no command failed.
        finishSelf(afterSelf);
        if (anyLeft_) writeLeftoverLog();
        return std::move(result_);
    }

private:
    // The end (entry, log files, program) waits while anything is left.
    bool heldBack(const Action& action) {
        // anyLeft_ reflects only items reported before this one, so only a left item earlier in
        // the plan holds an action back. notEmpty, kept and scheduled outcomes hold nothing back.
        if (action.phase != ActionPhase::entry && action.phase != ActionPhase::logFiles &&
            action.phase != ActionPhase::self)
            return false;
        return anyLeft_;
    }

    // Each outcome is kept with its action for the leftover log. Scheduled targets are kept so
    // that a folder emptied only at restart can be scheduled too.
    void report(const Action& action, Outcome outcome) {
        result_.items.push_back({outcome, describe(action)});
        outcomes_.push_back({&action, outcome});
        if (outcome == Outcome::left) anyLeft_ = true;
        if (outcome == Outcome::scheduled) scheduled_.push_back(action.target);
    }

    Outcome carryOut(const Action& action) {
        switch (action.kind) {
        // A command or an unregistration has no missing state: success counts as removed, anything
        // else as failed.
        case ActionKind::runCommand: return system_.runCommand(action.target) ? Outcome::removed : Outcome::failed;
        case ActionKind::unregisterLibrary:
            return system_.unregisterLibrary(action.target) ? Outcome::removed : Outcome::failed;
        case ActionKind::deleteFile: return removeFile(action.target);
        case ActionKind::removeFont:
            // The font's value and the loaded font go first, then the file is removed like any
            // other.
            system_.unloadFont(action.target, action.name);
            return removeFile(action.target);
        case ActionKind::fontChangeNews: system_.broadcastFontChange(); return Outcome::removed;
        case ActionKind::releaseSharedFile: return releaseShared(action.target);
        case ActionKind::deleteIniKey: return fromDelete(system_.deleteIniKey(action.target, action.key, action.name));
        case ActionKind::deleteRegistryValue: return deleteValue(action);
        case ActionKind::deleteRegistryKey: return deleteKey(action);
        case ActionKind::deleteFolder: return deleteFolder(action.target);
        case ActionKind::deleteSelf: break;  // finishSelf
        }
        // Not reached for deleteSelf, which run() sets aside before carryOut.
        return Outcome::left;
    }

    static Outcome fromDelete(DeleteResult result) {
        switch (result) {
        case DeleteResult::removed: return Outcome::removed;
        case DeleteResult::missing: return Outcome::alreadyGone;
        case DeleteResult::inUse:
        case DeleteResult::failed: return Outcome::left;
        }
        return Outcome::left;
    }

    Outcome removeFile(const std::string& path) {
        for (;;) {
            const DeleteResult result = system_.deleteFile(path);
            // Each inUse result asks the host, and the delete is tried again as long as it answers
            // true, with no limit on the count. Once the host declines, or the delete fails for
            // another reason, the file is scheduled for restart. A missing file gives alreadyGone.
            if (result == DeleteResult::inUse && host_.retryInUse(path)) continue;
            if (result == DeleteResult::inUse || result == DeleteResult::failed)
                return system_.scheduleDeletion(path) ? Outcome::scheduled : Outcome::left;
            return fromDelete(result);
        }
    }

    Outcome releaseShared(const std::string& path) {
        const std::optional<std::uint32_t> count = system_.sharedCount(path);
        // Example: a count of 3 becomes 2 and the file is kept. A count of 1, or no count at all,
        // lets the file be removed.
        if (count && *count > 1) {
            system_.setSharedCount(path, *count - 1);
            return Outcome::kept;
        }
        const Outcome outcome = removeFile(path);
        // A file that stays keeps its count, so a second run finds it as it was.
        if (count && outcome != Outcome::left) system_.deleteSharedCount(path);
        return outcome;
    }

    Outcome deleteValue(const Action& action) {
        // The candidates are the possible ways to split the line into key and name. The first
        // candidate that exists is the one deleted; when none exists, the value counts as already
        // gone.
        for (const auto& candidate : action.valueNames)
            if (system_.registryValueExists(action.root, candidate.key, candidate.name))
                return fromDelete(system_.deleteRegistryValue(action.root, candidate.key, candidate.name));
        return Outcome::alreadyGone;
    }

    Outcome deleteKey(const Action& action) {
        // A key that still holds anything stays as notEmpty, which does not mark the run as having
        // left items.
        switch (system_.registryKeyState(action.root, action.key)) {
        case ContainerState::missing: return Outcome::alreadyGone;
        case ContainerState::notEmpty: return Outcome::notEmpty;
        case ContainerState::empty: return system_.deleteRegistryKey(action.root, action.key) ? Outcome::removed : Outcome::left;
        }
        return Outcome::left;
    }

    Outcome deleteFolder(const std::string& path) {
        switch (system_.folderState(path)) {
        case ContainerState::missing: return Outcome::alreadyGone;
        case ContainerState::empty:
            if (system_.deleteFolder(path)) return Outcome::removed;
            return system_.scheduleDeletion(path) ? Outcome::scheduled : Outcome::left;
        case ContainerState::notEmpty: {
            // Emptied at the restart by files scheduled inside it: it can go then too.
            const bool waits = std::any_of(scheduled_.begin(), scheduled_.end(),
                                           [&](const std::string& item) { return isInside(item, path); });
            // Folders come deepest first, so an inner folder scheduled just before this one also
            // counts as a scheduled item inside it.
            if (waits && system_.scheduleDeletion(path)) return Outcome::scheduled;
            return Outcome::notEmpty;
        }
        }
        return Outcome::left;
    }

    void finishSelf(const std::vector<const Action*>& afterSelf) {
        // No self action was reached, because it was not listed or it was held back. The afterSelf
        // folders then get neither an operation nor a report, and writeLeftoverLog lists them.
        if (!self_) return;
        std::vector<std::string> folders;
        for (const Action* folder : afterSelf) folders.push_back(folder->target);
        Outcome outcome = Outcome::removed;
        // The folders go in plan order, deepest first, so an inner folder can be emptied before
        // its parent.
        if (!system_.removeSelfAfterExit(self_->target, folders)) {
            // The program could not see to its own removal: the next start of Windows does.
            outcome = system_.scheduleDeletion(self_->target) ? Outcome::scheduled : Outcome::left;
            // The folders' scheduling results are not checked, and the folders are not reported.
            for (const auto& folder : folders) system_.scheduleDeletion(folder);
        } else {
            // A folder that a restart empties goes at the restart too, after what it holds.
            for (const Action* folder : afterSelf) {
                const bool waits = std::any_of(scheduled_.begin(), scheduled_.end(), [&](const std::string& item) {
                    return isInside(item, folder->target);
                });
                // The other afterSelf folders are left to removeSelfAfterExit and get no report of
                // their own.
                if (waits && system_.scheduleDeletion(folder->target)) report(*folder, Outcome::scheduled);
            }
        }
        // The program is reported last, after every folder.
        report(*self_, outcome);
    }

    // What stays listed: what is left, keys and folders that still hold
    // something, the end that was held back (entry, log files, program and
    // the folders holding it), and the before-uninstall command, which the
    // next run needs as much as this one did.
    void writeLeftoverLog() {
        // Pairs of section and text. A line repeated in the log stays at each of its occurrences,
        // and lines the plan skipped are not in the set, so they drop out of the new log.
        std::set<std::pair<LogSection, std::string>> stays;
        for (const auto& [action, outcome] : outcomes_) {
            const bool again = outcome == Outcome::left || outcome == Outcome::notEmpty ||
                               outcome == Outcome::notRun || action->kind == ActionKind::runCommand;
            if (again) stays.insert({action->section, action->line});
        }
        // afterSelf folders always stay listed, since none of them is ever reported as gone.
        for (const auto& action : plan_.actions)
            if (action.phase == ActionPhase::afterSelf) stays.insert({action.section, action.line});
        std::array<std::vector<std::string>, setup::logSectionCount> sections;
        // Index 0 is [COMMON], written from commonLines. The other sections keep the log's line
        // order.
        for (std::size_t s = 1; s < setup::logSectionCount; ++s) {
            const auto section = static_cast<LogSection>(s);
            for (const auto& line : log_.lines(section))
                if (stays.count({section, line})) sections[s].push_back(line);
        }
        std::string text = leftoverLogText(log_.commonLines, sections);
        // leftoverLog is set only when the write succeeded.
        if (system_.writeLog(text)) result_.leftoverLog = std::move(text);
    }

    const UninstallLog& log_;
    const UninstallPlan& plan_;
    Removals& system_;
    RemovalHost& host_;
    RemovalResult result_;
    // Pointers into plan_.actions, so the plan must outlive the Run.
    std::vector<std::pair<const Action*, Outcome>> outcomes_;
    // Targets of the actions reported as scheduled, whether files or folders.
    std::vector<std::string> scheduled_;
    // Set in run() and acted on in finishSelf.
    const Action* self_ = nullptr;
    // Set by the first left outcome and never cleared.
    bool anyLeft_ = false;
};

}  // namespace

bool RemovalResult::restartNeeded() const {
    return std::any_of(items.begin(), items.end(), [](const ItemReport& i) { return i.outcome == Outcome::scheduled; });
}

std::vector<ItemReport> RemovalResult::remaining() const {
    std::vector<ItemReport> out;
    for (const auto& item : items)
        if (!isGone(item.outcome) && item.outcome != Outcome::notRun) out.push_back(item);
    return out;
}

int RemovalResult::exitCode() const {
    // A stopped run outranks every other outcome.
    if (stopped) return exitNothingRemoved;
    const bool partly = std::any_of(items.begin(), items.end(), [](const ItemReport& i) {
        // notEmpty, kept or skipped items alone still give exitRemoved.
        return i.outcome == Outcome::left || i.outcome == Outcome::scheduled || i.outcome == Outcome::failed;
    });
    return partly ? exitPartly : exitRemoved;
}

RemovalResult runRemoval(const UninstallLog& log, const UninstallPlan& plan, Removals& system, RemovalHost& host) {
    return Run(log, plan, system, host).run();
}

}  // namespace uninstall
