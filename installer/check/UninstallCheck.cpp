// What would make an uninstallation unsafe or incomplete. The uninstaller
// removes what setup.log lists: a system folder or a shared registry key
// listed there would go with the product, and a folder or key made on the
// way but not listed stays behind. A file record lists only the last folder
// it makes, a key record only its own key.
#include "installer/check/CheckContext.h"

#include "installer/check/TypicalFolders.h"
#include "installer/engine/driver/InstallSections.h"
#include "installer/files/PathText.h"
#include "installer/engine/records/RecordLayouts.h"

#include <cctype>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace setup::check {
namespace {

// Lowers ASCII byte by byte; every path and key below is compared in this form, so letter case
// never matters.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Keys every Windows has and many programs share, below HKLM, HKCU or a
// user of HKU.
constexpr std::string_view sharedKeyPaths[] = {
    "",
    "software",
    "software\\classes",
    "software\\microsoft",
    "software\\microsoft\\windows",
    "software\\microsoft\\windows\\currentversion",
    "software\\microsoft\\windows\\currentversion\\run",
    "software\\microsoft\\windows\\currentversion\\runonce",
    "software\\microsoft\\windows\\currentversion\\runonceex",
    "software\\microsoft\\windows\\currentversion\\runservices",
    "software\\microsoft\\windows\\currentversion\\runservicesonce",
    "software\\microsoft\\windows\\currentversion\\uninstall",
    "software\\microsoft\\windows\\currentversion\\app paths",
    "software\\microsoft\\windows\\currentversion\\explorer",
    "software\\microsoft\\windows\\currentversion\\shareddlls",
    "software\\microsoft\\windows\\currentversion\\policies",
    "software\\microsoft\\windows nt",
    "software\\microsoft\\windows nt\\currentversion",
    "software\\microsoft\\windows nt\\currentversion\\fonts",
    "software\\microsoft\\windows nt\\currentversion\\winlogon",
    "software\\policies",
    "system",
    "system\\currentcontrolset",
    "system\\currentcontrolset\\control",
    "system\\currentcontrolset\\services",
    "environment",
    "control panel",
};
// Keys directly below HKCR that count as shared: class roots, common file types and common
// extensions.
constexpr std::string_view sharedClassesKeys[] = {
    "", "clsid", "interface", "typelib", "appid", "*", "folder", "directory", "drive",
    "exefile", "txtfile", "htmlfile", ".exe", ".txt", ".htm", ".html", ".dll", ".ini", ".bat",
};

// "ROOT\lowered sub-key" of each shared key.
const std::unordered_set<std::string>& sharedKeys() {
    // Built once: each path of sharedKeyPaths under both HKLM and HKCU, and each classes key under
    // HKCR, in the "ROOT\lowered sub-key" form that registryRecord builds, so one set lookup
    // matches them. HKU keys reach these entries through keyPath's mapping to HKCU.
    static const auto keys = [] {
        std::unordered_set<std::string> k;
        for (const std::string_view key : sharedKeyPaths)
            for (const char* root : {"HKLM\\", "HKCU\\"}) k.insert(root + std::string(key));
        for (const std::string_view key : sharedClassesKeys) k.insert("HKCR\\" + std::string(key));
        return k;
    }();
    return keys;
}

// Walks the records once, in script order, keeping a model of the folders and registry keys that
// exist so far; what each record makes is added to it, so later records are judged against what
// earlier ones created.
class UninstallCheck {
public:
    // Seeds the model with the system folders as the context expands them; a name with no value or
    // an empty one is skipped and so is never reported as unsafe.
    explicit UninstallCheck(CheckContext& context) : context_(context) {
        for (const std::string_view name : systemFolderNames())
            if (const std::string* folder = context.value(name); folder && !folder->empty())
                addExistingFolder(lowered(withoutTrailingBackslash(*folder)), name);
    }

    void run() {
        // Without the uninstaller, folder and shortcut records are skipped; file and registry
        // records still run for duplicate destinations and missing value keys, and file-type
        // records always add their keys.
        const bool uninstaller = context_.uninstallerEnabled();
        for (const ScriptRecord& record : context_.records()) {
            // Fonts go through the file check; ini-file records are not examined.
            switch (installSections[record.section].handler) {
            case HandlerKind::folder:
                if (uninstaller) folderRecord(record);
                break;
            case HandlerKind::file:
            case HandlerKind::font: fileRecord(record, uninstaller); break;
            case HandlerKind::shortcut:
                if (uninstaller) shortcutRecord(record);
                break;
            case HandlerKind::registry:
                registryRecord(record, uninstaller);
                break;
            case HandlerKind::fileType: fileTypeRecord(record); break;
            case HandlerKind::iniFile: break;
            }
        }
    }

private:
    void addExistingFolder(const std::string& folder, std::string_view name) {
        systemFolders_.emplace(folder, name);
        // The folders above it exist too.
        for (std::size_t at = folder.find('\\'); at != std::string::npos; at = folder.find('\\', at + 1))
            systemAncestors_.insert(folder.substr(0, at));
        // Every ancestor collected so far is copied again on each call; repeats do nothing in a
        // set.
        existingFolders_.insert(systemAncestors_.begin(), systemAncestors_.end());
        existingFolders_.insert(folder);
    }

    static bool isAbsolute(std::string_view path) {
        // Absolute means a drive-lettered path with a backslash third, or a path starting with two
        // backslashes; folders of other paths never enter the model.
        return (hasDriveLetter(path) && path.size() >= 3 && path[2] == '\\') || path.substr(0, 2) == "\\\\";
    }

    // Drive roots and the folders of the system, or the folders above them.
    std::optional<std::string> systemFolderName(const std::string& folder) const {
        // Two characters or fewer with a drive letter, as a root like "c:" is after its trailing
        // backslash is removed.
        if (folder.size() <= 2 && hasDriveLetter(folder)) return "a drive root";
        if (const auto it = systemFolders_.find(folder); it != systemFolders_.end()) return "%" + it->second + "%";
        if (systemAncestors_.count(folder)) return "a folder above the system's own folders";
        return std::nullopt;
    }

    // Creates the folder's missing levels; returns those it made, parents first.
    std::vector<std::string> makeFolders(std::string_view path) {
        std::vector<std::string> made;
        // When the levels cannot be worked out, nothing counts as made.
        const auto levels = directoryChainLevels(path);
        if (!levels) return made;
        for (const std::string& level : *levels) {
            std::string key = lowered(level);
            // A level not yet known is recorded as made and becomes known, so a second record into
            // the same folder makes nothing; the level is returned as written, keeping the
            // script's spelling for messages.
            if (existingFolders_.insert(key).second) made.push_back(level);
        }
        return made;
    }

    void folderRecord(const ScriptRecord& record) {
        // Compared without a trailing backslash, the form the system folders were stored in.
        const std::string path = withoutTrailingBackslash(parseFolderRecord(record.text).path);
        if (path.empty()) return;
        if (const auto name = systemFolderName(lowered(path)))
            context_.findings().error(context_.scriptLabel(), record.line, "unsafe-folder",
                                      "the folder record names \"" + path + "\", " + *name +
                                          ": an uninstaller would take it for the product's own and remove it");
        // The levels it makes just enter the model without a finding, so later file records into
        // them see them as existing.
        if (isAbsolute(path)) makeFolders(path);
    }

    void fileRecord(const ScriptRecord& record, bool uninstaller) {
        const auto file = parseFileRecord(record.text);
        if (!file) return;
        const std::string destination = lowered(file->destination);
        // Destinations are compared lowered: the first record of a path keeps its line, and each
        // later one warns pointing back to it, with or without the uninstaller.
        if (const auto [it, first] = destinations_.emplace(destination, record.line); !first)
            context_.findings().warning(context_.scriptLabel(), record.line, "duplicate-destination",
                                        "\"" + file->destination + "\" is installed already by line " +
                                            std::to_string(it->second) +
                                            ": the later record replaces it, and setup.log lists it twice");
        if (!uninstaller) return;
        const std::string& appDir = context_.appDir();
        // Example: with appDir "C:\App", "c:\app\x.dll" matches because the prefix is compared
        // lowered and the next character is a backslash, while "c:\apps\x.dll" does not.
        if (file->has(notRecordedInLog) && !appDir.empty() && destination.size() > appDir.size() &&
            destination.compare(0, appDir.size(), lowered(appDir)) == 0 && destination[appDir.size()] == '\\')
            context_.findings().warning(context_.scriptLabel(), record.line, "unrecorded-in-appdir",
                                        "flag 8 keeps \"" + file->destination +
                                            "\" out of setup.log, but it is in the application folder: "
                                            "the uninstaller leaves it, and the folder with it");
        const std::string folder = splitPath(file->destination).folder;
        // Relative folders are not modelled.
        if (!isAbsolute(folder)) return;
        const auto made = makeFolders(folder);
        // The record lists the folder it made last, the path itself.
        for (const std::string& level : made)
            if (lowered(level) != lowered(withoutTrailingBackslash(folder)))
                context_.findings().warning(context_.scriptLabel(), record.line, "folder-not-recorded",
                                            "the folder \"" + level +
                                                "\" is made for this file but not listed in setup.log, so it stays "
                                                "after uninstalling: add a folder record for it");
    }

    void shortcutRecord(const ScriptRecord& record) {
        // No finding here: the levels just become known, so later file records into them are not
        // reported.
        const ShortcutRecord link = parseShortcutRecord(record.text);
        const std::string folder = splitPath(link.linkPath).folder;
        // The shortcut's folder chain lists every level it makes.
        if (isAbsolute(folder)) makeFolders(folder);
    }

    // "ROOT\sub-key" as written; a key below a user of HKU counts as below HKCU.
    static std::string keyPath(const RegistryRecord& reg) {
        // Example: a users-root sub-key "someuser\Software\X" becomes "HKCU\Software\X"; a users
        // sub-key without a backslash keeps its own root name.
        const std::string sub = withoutTrailingBackslash(reg.subKey);
        if (*reg.root == RegistryRoot::users) {
            const std::size_t slash = sub.find('\\');
            if (slash != std::string::npos) return "HKCU\\" + sub.substr(slash + 1);
        }
        return std::string(nameOf(*reg.root)) + "\\" + sub;
    }

    void registryRecord(const ScriptRecord& record, bool uninstaller) {
        const RegistryRecord reg = parseRegistryRecord(record.text);
        if (!reg.root) return;
        const std::string written = keyPath(reg);
        // The root as it is, the sub-key without letter case (same length:
        // only ASCII letters change).
        const std::size_t rootEnd = written.find('\\');
        // Only the part from the first backslash on is lowered, so "HKLM\Software\Acme" becomes
        // "HKLM\software\acme", matching sharedKeys and existingKeys_.
        const std::string key = written.substr(0, rootEnd) + lowered(written.substr(rootEnd));
        // A value record only needs its key to exist already, made by an earlier key or file-type
        // record or shared; it is checked even without the uninstaller and adds nothing to the
        // model.
        if (reg.kind == RegistryRecord::Kind::value) {
            if (!keyExists(key))
                context_.findings().warning(context_.scriptLabel(), record.line, "value-key-missing",
                                            "no key record makes \"" + std::string(nameOf(*reg.root)) + "\\" +
                                                reg.subKey + "\" before this line, and a value never creates its key");
            return;
        }
        // Records of other kinds end here.
        if (reg.kind != RegistryRecord::Kind::key) return;
        // A shared key is an error only when an uninstaller would remove it; the key still enters
        // the model either way.
        if (uninstaller && sharedKeys().count(key))
            context_.findings().error(context_.scriptLabel(), record.line, "shared-registry-key",
                                      std::string("\"").append(nameOf(*reg.root)) + "\\" + reg.subKey +
                                          "\" is a key Windows and other programs share: an uninstaller would take "
                                          "it for the product's own and remove it");
        // Every level of the key is made; only the key itself is listed.
        for (std::size_t at = key.find('\\', key.find('\\') + 1); at != std::string::npos; at = key.find('\\', at + 1)) {
            const std::string level = key.substr(0, at);
            // A missing level enters the model even without the uninstaller, and warns just once:
            // the insert fails for any later key under the same parent.
            if (!keyExists(level) && existingKeys_.insert(level).second && uninstaller)
                context_.findings().warning(context_.scriptLabel(), record.line, "key-not-recorded",
                                            "the key \"" + written.substr(0, at) +
                                                "\" is made for this key but not listed in setup.log, so it stays "
                                                "after uninstalling: add a key record for it before this one");
        }
        // The key itself becomes known, so later value records and deeper keys below it find it.
        existingKeys_.insert(key);
    }

    void fileTypeRecord(const ScriptRecord& record) {
        const FileTypeRecord type = parseFileTypeRecord(record.text);
        // A file-type record counts as making the extension key, the type key, its
        // shell\open\command chain and its defaulticon key under HKCR, so value records into them
        // find their key; it is never reported.
        const std::string name = "HKCR\\" + lowered(type.typeName);
        for (const std::string& key : {"HKCR\\" + lowered(type.extension), name, name + "\\shell",
                                       name + "\\shell\\open", name + "\\shell\\open\\command", name + "\\defaulticon"})
            existingKeys_.insert(key);
    }

    // Existence depends on record order: a value record placed before the key record that makes
    // its key warns.
    bool keyExists(const std::string& key) const { return existingKeys_.count(key) || sharedKeys().count(key); }

    CheckContext& context_;
    std::map<std::string, std::string> systemFolders_;  // lowered path -> variable name
    std::unordered_set<std::string> systemAncestors_;  // lowered: the folders above those
    std::unordered_set<std::string> existingFolders_;  // lowered: those, and what the records make
    std::unordered_set<std::string> existingKeys_;      // "ROOT\lowered sub-key" made by the records
    // Lowered destination mapped to the script line of its first file record.
    std::unordered_map<std::string, std::size_t> destinations_;
};

}  // namespace

// A fresh check per call, so the model is rebuilt from the context's folder values each time.
void checkUninstallation(CheckContext& context) { UninstallCheck(context).run(); }

}  // namespace setup::check
