/*
 * Turns an UninstallLog into an UninstallPlan: the sound lines of each section become Actions, and
 * the rest are recorded as skipped with a reason. Planner builds the list in one fixed order,
 * which RemovalRun follows: before-uninstall commands, libraries, files, fonts, shared files, ini
 * keys, registry values, and registry keys deepest first. The uninstall entry's values and key
 * follow, then the log files and the folders. Last come the program and the folders that hold it.
 * Root, relative and dot-level paths, protected folders, and shared registry keys never become
 * actions.
 */
#include "uninstaller/plan/UninstallPlan.h"

#include "uninstaller/plan/RemovalPaths.h"

#include <algorithm>
#include <array>
#include <optional>

namespace uninstall {

using setup::LogSection;

namespace {

constexpr std::string_view beforeUninstallPrefix = "BeforeUninstall=";

// Keys that Windows and every program share: never removed, even when empty
// and listed. Compared without letter case, below any root.
constexpr std::array<std::string_view, 18> sharedKeys = {
    "software\\microsoft",
    "software\\classes",
    "software\\microsoft\\windows",
    "software\\microsoft\\windows\\currentversion",
    "software\\microsoft\\windows\\currentversion\\uninstall",
    "software\\microsoft\\windows\\currentversion\\shareddlls",
    "software\\microsoft\\windows\\currentversion\\run",
    "software\\microsoft\\windows\\currentversion\\runonce",
    "software\\microsoft\\windows\\currentversion\\app paths",
    "software\\microsoft\\windows\\currentversion\\fonts",
    "software\\microsoft\\windows nt",
    "software\\microsoft\\windows nt\\currentversion",
    "software\\microsoft\\windows nt\\currentversion\\fonts",
    "clsid",
    "interface",
    "typelib",
    "appid",
    "*",
};

// The root test comes first, so "C:\" is reported as a root rather than for any other reason.
std::optional<SkipReason> pathProblem(std::string_view path) {
    if (isRootPath(path)) return SkipReason::root;
    if (!isAbsolutePath(path)) return SkipReason::notAbsolute;
    if (hasDotLevel(path)) return SkipReason::dotLevel;
    return std::nullopt;
}

// Example: HKLM "SOFTWARE" is protected as a first level, while HKCR "MyApp.Document" is not
// unless it is listed, as "clsid" is. Normalising drops trailing backslashes, so
// "Software\Microsoft\" still matches.
bool isProtectedKey(std::string_view root, std::string_view key) {
    const std::string k = asciiLower(normalisedPath(key));
    // An empty key would name the root itself.
    if (k.empty()) return true;
    // The first level of the machine's and the users' trees (SOFTWARE,
    // SYSTEM, a user's hive...) holds everyone's keys.
    if (root != "HKCR" && k.find('\\') == std::string::npos) return true;
    return std::find(sharedKeys.begin(), sharedKeys.end(), k) != sharedKeys.end();
}

struct Planner {
    const UninstallLog& log;
    const PlanInput& input;
    UninstallPlan plan;
    std::string entryKey;
    std::string errorLogPath;
    bool selfListed = false;

    void skip(LogSection section, const std::string& line, SkipReason reason) {
        plan.skipped.push_back({section, line, reason});
    }

    // The returned reference is valid only until the next push_back onto plan.actions, so callers
    // set their extra field at once.
    Action& add(ActionKind kind, LogSection section, const std::string& line, std::string target = {}) {
        Action action;
        action.kind = kind;
        action.section = section;
        action.line = line;
        action.target = std::move(target);
        plan.actions.push_back(std::move(action));
        return plan.actions.back();
    }

    // A file is refused when its own path equals a protected folder.
    bool checkFilePath(LogSection section, const std::string& line, std::string_view path) {
        std::optional<SkipReason> problem = pathProblem(path);
        if (!problem) {
            for (const auto& folder : input.protectedFolders)
                if (samePath(path, folder)) problem = SkipReason::protectedFolder;
        }
        if (problem) skip(section, line, *problem);
        return !problem;
    }

    // A folder is also refused when a protected folder lies inside it: if "C:\Windows\Fonts" is
    // protected, "C:\Windows" is refused.
    bool checkFolderPath(LogSection section, const std::string& line, std::string_view path) {
        std::optional<SkipReason> problem = pathProblem(path);
        if (!problem) {
            for (const auto& folder : input.protectedFolders)
                if (samePath(path, folder) || isInside(folder, path)) problem = SkipReason::protectedFolder;
        }
        if (problem) skip(section, line, *problem);
        return !problem;
    }

    void runCommands() {
        for (const auto& line : log.lines(LogSection::runApps)) {
            // Only "BeforeUninstall=" lines with a command after the prefix become actions.
            if (line.starts_with(beforeUninstallPrefix) && line.size() > beforeUninstallPrefix.size())
                add(ActionKind::runCommand, LogSection::runApps, line, line.substr(beforeUninstallPrefix.size()));
            else
                skip(LogSection::runApps, line, SkipReason::badLine);
        }
    }

    void libraries() {
        for (const auto& line : log.lines(LogSection::regDlls))
            if (checkFilePath(LogSection::regDlls, line, line))
                add(ActionKind::unregisterLibrary, LogSection::regDlls, line, line);
    }

    void files(LogSection section) {
        for (const auto& line : log.lines(section)) {
            if (!checkFilePath(section, line, line)) continue;
            // The running program is not deleted here. It is noted, and folders() gives it its own
            // deleteSelf action.
            if (section == LogSection::appFiles && samePath(line, input.selfPath)) {
                selfListed = true;
                continue;
            }
            // setup.log and error.log listed among the program's files wait for logFiles(). In
            // stdFiles they are deleted like any other file.
            const bool logFile = section == LogSection::appFiles &&
                                 (samePath(line, input.logPath) || samePath(line, errorLogPath));
            if (!logFile) add(ActionKind::deleteFile, section, line, line);
        }
    }

    void fonts() {
        bool any = false;
        for (const auto& line : log.lines(LogSection::fonts)) {
            const std::size_t comma = line.find(',');
            // The line needs "path,name" with a non-empty name, which may itself hold commas. An
            // empty path fails the path check instead.
            if (comma == std::string::npos || comma + 1 == line.size()) {
                skip(LogSection::fonts, line, SkipReason::badLine);
                continue;
            }
            const std::string path = line.substr(0, comma);
            if (!checkFilePath(LogSection::fonts, line, path)) continue;
            add(ActionKind::removeFont, LogSection::fonts, line, path).name = line.substr(comma + 1);
            any = true;
        }
        // One broadcast follows all the fonts, and only when at least one font action was added.
        // It has an empty line.
        if (any) add(ActionKind::fontChangeNews, LogSection::fonts, {});
    }

    void sharedFiles() {
        for (const auto& line : log.lines(LogSection::sharedFiles))
            if (checkFilePath(LogSection::sharedFiles, line, line))
                add(ActionKind::releaseSharedFile, LogSection::sharedFiles, line, line);
    }

    void iniKeys() {
        for (const auto& line : log.lines(LogSection::iniKeys)) {
            const std::size_t first = line.find(',');
            const std::size_t second = first == std::string::npos ? first : line.find(',', first + 1);
            // The line needs "file,section,key" with non-empty parts. The key takes everything
            // after the second comma, commas included.
            if (second == std::string::npos || first == 0 || second == first + 1 || second + 1 == line.size()) {
                skip(LogSection::iniKeys, line, SkipReason::badLine);
                continue;
            }
            Action& action = add(ActionKind::deleteIniKey, LogSection::iniKeys, line, line.substr(0, first));
            action.key = line.substr(first + 1, second - first - 1);
            action.name = line.substr(second + 1);
        }
    }

    // "ROOT,rest" with a known root; none after a skip.
    std::optional<std::pair<std::string, std::string>> registryLine(LogSection section, const std::string& line) {
        // The root is the text before the first comma and must match exactly, letter case
        // included.
        const std::size_t comma = line.find(',');
        const std::string root = line.substr(0, comma);
        if (comma == std::string::npos || !isRegistryRoot(root)) {
            skip(section, line, SkipReason::badRoot);
            return std::nullopt;
        }
        return std::make_pair(root, line.substr(comma + 1));
    }

    void registryValues() {
        std::vector<Action> entryValues;
        for (const auto& line : log.lines(LogSection::regValues)) {
            const auto parts = registryLine(LogSection::regValues, line);
            if (!parts) continue;
            const auto& [root, rest] = *parts;
            Action action;
            action.kind = ActionKind::deleteRegistryValue;
            action.section = LogSection::regValues;
            action.line = line;
            action.root = root;
            // Each comma from the last back to the second character is a possible split, the last
            // one first. "Software\A,B,C" gives key "Software\A,B" with name "C", then key
            // "Software\A" with name "B,C".
            for (std::size_t at = rest.rfind(','); at != std::string::npos && at > 0; at = rest.rfind(',', at - 1))
                action.valueNames.push_back({rest.substr(0, at), rest.substr(at + 1)});
            if (action.valueNames.empty()) {
                skip(LogSection::regValues, line, SkipReason::badLine);
                continue;
            }
            // The first candidate is the one describe() shows.
            action.key = action.valueNames.front().key;
            action.name = action.valueNames.front().name;
            // Values of the product's own uninstall entry under HKLM (key compared without letter
            // case) are kept apart, so they go at the end, just before the entry's key.
            const bool ofEntry = root == "HKLM" && std::any_of(action.valueNames.begin(), action.valueNames.end(),
                                                               [&](const RegistryValueName& v) {
                                                                   return asciiLower(v.key) == asciiLower(entryKey);
                                                               });
            if (ofEntry) {
                action.phase = ActionPhase::entry;
                entryValues.push_back(std::move(action));
            } else {
                plan.actions.push_back(std::move(action));
            }
        }
        // registryKeys() appends the entry's key to these and adds them all to the plan.
        entryParts = std::move(entryValues);
    }

    std::vector<Action> entryParts;

    void registryKeys() {
        std::vector<Action> keys;
        for (const auto& line : log.lines(LogSection::regEntry)) {
            const auto parts = registryLine(LogSection::regEntry, line);
            if (!parts) continue;
            const auto& [root, key] = *parts;
            if (isProtectedKey(root, key)) {
                skip(LogSection::regEntry, line, SkipReason::protectedKey);
                continue;
            }
            Action action;
            action.kind = ActionKind::deleteRegistryKey;
            action.section = LogSection::regEntry;
            action.line = line;
            action.root = root;
            action.key = key;
            // The entry's key goes after its values, since a key is deleted only when it is empty.
            if (root == "HKLM" && asciiLower(normalisedPath(key)) == asciiLower(entryKey)) {
                action.phase = ActionPhase::entry;
                entryParts.push_back(std::move(action));
            } else {
                keys.push_back(std::move(action));
            }
        }
        // Deeper keys come first, so a parent can already be empty by its turn.
        sortDeepestFirst(keys, [](const Action& a) { return depthOf(a.key); });
        for (auto& key : keys) plan.actions.push_back(std::move(key));
        // The entry's values, then its key.
        for (auto& part : entryParts) plan.actions.push_back(std::move(part));
    }

    void logFiles() {
        // error.log before setup.log: the log is the last thing that lets a
        // second run retry.
        for (const auto& line : log.lines(LogSection::appFiles)) {
            // Added only when listed in the program's files with a path that passes pathProblem. A
            // path listed twice is added twice.
            if (!pathProblem(line) && samePath(line, errorLogPath))
                add(ActionKind::deleteFile, LogSection::appFiles, line, line).phase = ActionPhase::logFiles;
        }
        for (const auto& line : log.lines(LogSection::appFiles)) {
            if (!pathProblem(line) && samePath(line, input.logPath))
                add(ActionKind::deleteFile, LogSection::appFiles, line, line).phase = ActionPhase::logFiles;
        }
    }

    void folders() {
        std::vector<Action> found;
        for (LogSection section : {LogSection::appDir, LogSection::appFolders}) {
            for (const auto& line : log.lines(section)) {
                if (!checkFolderPath(section, line, line)) continue;
                Action action;
                action.kind = ActionKind::deleteFolder;
                action.section = section;
                action.line = line;
                action.target = line;
                // A folder that holds the listed program can go only after the program has ended,
                // so it is kept for the end.
                action.phase = selfListed && isInside(input.selfPath, line) ? ActionPhase::afterSelf
                                                                            : ActionPhase::folders;
                found.push_back(std::move(action));
            }
        }
        // Both sections are merged before sorting, so depth decides the order across them.
        sortDeepestFirst(found, [](const Action& a) { return depthOf(a.target); });
        for (auto& folder : found)
            if (folder.phase == ActionPhase::folders) plan.actions.push_back(folder);
        if (selfListed) {
            // Added only when the program's own path was listed in the program's files.
            Action& self = add(ActionKind::deleteSelf, LogSection::appFiles, input.selfPath, input.selfPath);
            self.phase = ActionPhase::self;
            // The line as the log has it, for a log of what stays.
            for (const auto& line : log.lines(LogSection::appFiles))
                if (samePath(line, input.selfPath)) self.line = line;
        }
        // Deepest first: the order in which removeSelfAfterExit receives them.
        for (auto& folder : found)
            if (folder.phase == ActionPhase::afterSelf) plan.actions.push_back(folder);
    }

    template <typename Depth>
    static void sortDeepestFirst(std::vector<Action>& actions, Depth depth) {
        // stable_sort keeps the log's order among entries of equal depth.
        std::stable_sort(actions.begin(), actions.end(),
                         [&](const Action& a, const Action& b) { return depth(a) > depth(b); });
    }

    UninstallPlan run() {
        // Both are needed before the sections are read: entryKey by the registry steps,
        // errorLogPath by files() and logFiles().
        entryKey = uninstallEntryKey(log.productName);
        // For "C:\App\setup.log" this gives "C:\App\error.log".
        errorLogPath = parentOf(input.logPath) + "\\error.log";
        runCommands();
        libraries();
        files(LogSection::appFiles);
        files(LogSection::stdFiles);
        fonts();
        sharedFiles();
        iniKeys();
        // This must precede registryKeys(), which adds the entry values collected here. files()
        // likewise must precede folders(), which reads selfListed.
        registryValues();
        registryKeys();
        logFiles();
        folders();
        return std::move(plan);
    }
};

}  // namespace

// Upper-case names only: "hklm" is not a root.
bool isRegistryRoot(std::string_view root) { return root == "HKCR" || root == "HKCU" || root == "HKLM" || root == "HKU"; }

std::string uninstallEntryKey(std::string_view productName) {
    // The product name is appended as it stands: "Foo" gives
    // "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Foo".
    return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + std::string(productName);
}

UninstallPlan planUninstall(const UninstallLog& log, const PlanInput& input) {
    // The fields go in declaration order: plan, entryKey, errorLogPath, selfListed and entryParts
    // all start empty.
    return Planner{log, input, {}, {}, {}, false, {}}.run();
}

// The text of each action's ItemReport.
std::string describe(const Action& action) {
    switch (action.kind) {
    case ActionKind::runCommand: return "run before uninstalling: " + action.target;
    case ActionKind::unregisterLibrary: return "unregister library " + action.target;
    case ActionKind::deleteFile: return "delete file " + action.target;
    case ActionKind::removeFont: return "remove font " + action.target + " (" + action.name + ")";
    case ActionKind::fontChangeNews: return "tell every window that the fonts changed";
    case ActionKind::releaseSharedFile: return "release shared file " + action.target + " (delete it when no other product uses it)";
    case ActionKind::deleteIniKey:
        return "delete ini key " + action.name + " of [" + action.key + "] in " + action.target;
    case ActionKind::deleteRegistryValue:
        return "delete registry value " + action.name + " of " + action.root + "\\" + action.key;
    case ActionKind::deleteRegistryKey:
        return "delete registry key " + action.root + "\\" + action.key + " (when it holds nothing else)";
    case ActionKind::deleteFolder: return "delete folder " + action.target + " (when empty)";
    case ActionKind::deleteSelf: return "delete program " + action.target + " (once it has ended)";
    }
    // Reached only for a value outside the listed kinds.
    return {};
}

std::string describe(SkipReason reason) {
    switch (reason) {
    case SkipReason::notAbsolute: return "not a full path";
    case SkipReason::dotLevel: return "path with a . or .. level";
    case SkipReason::root: return "a drive or share root";
    case SkipReason::protectedFolder: return "a folder of Windows or of the shell";
    case SkipReason::protectedKey: return "a registry key Windows and other programs share";
    case SkipReason::badRoot: return "unknown registry root";
    case SkipReason::badLine: return "not a line of this section";
    }
    // Reached only for a value outside the listed reasons.
    return {};
}

}  // namespace uninstall
