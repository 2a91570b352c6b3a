// Record lines against their layouts, the archive's members they name, the
// destinations and paths they make, and the disk space the script asks for.
#include "installer/check/CheckContext.h"

#include "installer/core/NearMiss.h"
#include "installer/core/TextNumbers.h"
#include "installer/engine/driver/InstallSections.h"
#include "installer/files/PathText.h"
#include "installer/engine/records/RecordFields.h"
#include "installer/engine/records/RecordLayouts.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace setup::check {
namespace {

// Member names are stored under this key, and record sources are looked up by it, so ASCII case
// never matters. A byte such as 0xE9 stays as it is.
std::string foldedAscii(std::string_view text) {
    // minizip's comparison without letter case folds ASCII letters only.
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A decimal field that atoi reads as something other than what it shows.
bool isPlainDecimal(std::string_view field) {
    // Returns true for an empty field, or for an optional sign followed by at least one digit and
    // nothing else. "12" and "-3" pass, but "+", " 5" and "1x" do not.
    if (field.empty()) return true;
    std::size_t i = field.front() == '-' || field.front() == '+' ? 1 : 0;
    return i < field.size() &&
           std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i), field.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// An InstallFlags bit outside this mask is reported by its value as having no meaning.
constexpr std::uint32_t knownInstallFlags =
    registerWithRegsvr32 | countAsSharedLibrary | notRecordedInLog | setFileAttributes | askWhenInUse;

class RecordCheck {
public:
    explicit RecordCheck(CheckContext& context) : context_(context) {
        // Without an archive the map stays empty and member checks are skipped. emplace keeps the
        // first of two members whose names fold alike. The pointers point into the input's member
        // list.
        if (context.input().archive)
            for (const ListedMember& m : *context.input().archive) members_.emplace(foldedAscii(m.name), &m);
    }

    void run() {
        const SectionFile& script = context_.script();
        // Records are walked section by section in installSections order. Each one is checked and
        // then stored in the context, where later checks such as the language check read it.
        for (std::size_t s = 0; s < installSections.size(); ++s) {
            const InstallSection& section = installSections[s];
            for (std::size_t i = 0, n = script.lineCount(section.name); i < n; ++i) {
                ScriptRecord record{s, context_.lineOf(section.name, i),
                                    context_.expand(*script.line(section.name, i, true), substitutedComma)};
                check(section, record);
                context_.records().push_back(std::move(record));
            }
        }
        // These run after every record, because checkMember sums installedBytes_ as it goes and
        // checkDiskSpace needs the total.
        checkArchivePresent();
        checkDiskSpace();
    }

private:
    void error(std::size_t line, std::string_view code, std::string text) {
        context_.findings().error(context_.scriptLabel(), line, code, std::move(text));
    }
    void warning(std::size_t line, std::string_view code, std::string text) {
        context_.findings().warning(context_.scriptLabel(), line, code, std::move(text));
    }

    void check(const InstallSection& section, const ScriptRecord& record) {
        const RecordFields fields(record.text);
        switch (section.handler) {
        case HandlerKind::folder: checkFolder(record, fields); break;
        case HandlerKind::file: checkFile(record, fields, false); break;
        case HandlerKind::font: checkFile(record, fields, true); break;
        case HandlerKind::registry: checkRegistry(record, fields); break;
        case HandlerKind::fileType: checkFileType(record, fields); break;
        case HandlerKind::shortcut: checkShortcut(record, fields); break;
        case HandlerKind::iniFile: checkIni(record, fields); break;
        }
    }

    void tooManyFields(const ScriptRecord& record, const RecordFields& fields, std::size_t expected,
                       std::string_view kind, std::string_view hint) {
        if (fields.count() <= expected) return;
        warning(record.line, "record-fields",
                std::string(kind) + " has " + std::to_string(expected) + " field" + (expected == 1 ? "" : "s") + ", this line " +
                    std::to_string(fields.count()) + ": the text after comma " + std::to_string(expected) +
                    " is ignored" + std::string(hint));
    }

    void checkPathLength(const ScriptRecord& record, std::string_view path) {
        if (fitsPathBuffer(path)) return;
        // pathBufferSize - 1 leaves room for the terminating NUL, so it is the largest path length
        // in characters.
        error(record.line, "path-too-long",
              "the path is " + std::to_string(path.size()) +
                  " characters long with typical folders; the installer's paths hold at most " +
                  std::to_string(pathBufferSize - 1));
    }

    void checkNumber(const ScriptRecord& record, std::string_view name, std::string_view field) {
        // Plain decimals and empty fields pass. Anything else is warned about with the value
        // readDecimalField gives it.
        if (isPlainDecimal(field)) return;
        warning(record.line, "number-field",
                std::string(name) + " \"" + std::string(field) + "\" reads as " + std::to_string(readDecimalField(field)));
    }

    void checkFolder(const ScriptRecord& record, const RecordFields& fields) {
        tooManyFields(record, fields, 1, "a folder record", " (write a comma in a folder name as &comma;)");
        const FolderRecord folder = parseFolderRecord(record.text);
        if (folder.path.empty()) error(record.line, "empty-path", "the folder record names no folder");
        checkPathLength(record, folder.path);
    }

    void checkFile(const ScriptRecord& record, const RecordFields& fields, bool font) {
        const std::string_view kind = font ? "a font record" : "a file record";
        // With fewer than 3 fields the line is reported and no further check of it runs.
        if (fields.count() < 3) {
            error(record.line, "record-fields",
                  std::string(kind) + " needs at least 3 fields (x,member,destination): the line is ignored");
            return;
        }
        // A font record takes a seventh field, its face name, which a file record does not have.
        tooManyFields(record, fields, font ? 7 : 6, kind,
                      font ? "" : " (write a comma in a member or destination as &comma;)");
        const FileRecord file = font ? parseFontRecord(record.text)->file : *parseFileRecord(record.text);
        if (font && fields.raw(7).empty())
            warning(record.line, "font-face-missing", "the font record gives no face name (field 7)");

        checkNumber(record, "InstallFlags", fields.raw(4));
        checkNumber(record, "ReplaceMode", fields.raw(5));
        checkNumber(record, "attributes", fields.raw(6));
        // The unknown part is the flags with the known bits masked off, so only the stray bits
        // show in the message.
        if (const std::uint32_t unknown = file.installFlags & ~knownInstallFlags)
            warning(record.line, "install-flags",
                    "InstallFlags " + std::to_string(file.installFlags) + " holds bits without a meaning (" +
                        std::to_string(unknown) + "); the bits are 2, 4, 8, 16 and 32");
        // Font records skip the ReplaceMode range check.
        if (!font && (file.replaceMode < 0 || file.replaceMode > 6))
            warning(record.line, "replace-mode",
                    "ReplaceMode " + std::to_string(file.replaceMode) +
                        " never replaces an existing file; the modes are 0 to 6");

        checkMember(record, file.source);
        if (file.destination.find('\\') == std::string::npos)
            error(record.line, "no-folder",
                  "the destination \"" + file.destination + "\" has no folder (no backslash): the installer installs nothing");
        checkPathLength(record, file.destination);
    }

    void checkMember(const ScriptRecord& record, const std::string& member) {
        // Without an archive nothing is checked here, and checkArchivePresent reports that once.
        if (!context_.input().archive) return;
        const auto found = members_.find(foldedAscii(member));
        if (found != members_.end()) {
            // Each record adds its member's size, so a member named by two records counts twice.
            installedBytes_ += found->second->size;
            return;
        }
        std::string text = "\"" + member + "\" is not a member of " + context_.input().archiveLabel +
                           ": the installer installs nothing";
        // On a miss the name is tried again with backslashes turned into slashes. The hint is
        // added only when that changed the name and then finds a member: "bin\app.exe" finds
        // "bin/app.exe".
        std::string slashed = member;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        if (const auto stored = members_.find(foldedAscii(slashed)); slashed != member && stored != members_.end())
            text += "; the archive holds \"" + stored->second->name + "\" (members name their folders with /)";
        error(record.line, "missing-member", text);
    }

    void checkRegistry(const ScriptRecord& record, const RecordFields& fields) {
        const RegistryRecord reg = parseRegistryRecord(record.text);
        static constexpr std::string_view roots[] = {"HKCR", "HKCU", "HKLM", "HKU"};
        static constexpr std::string_view longRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                                         "HKEY_LOCAL_MACHINE", "HKEY_USERS"};
        // An unknown root gets one error. It can carry two hints: the short form when the long one
        // was written ("HKEY_USERS" suggests HKU), and a near miss.
        if (!reg.root) {
            std::string text = "\"" + reg.rootText + "\" is no registry root: the record is skipped (the roots are "
                                                     "HKCR, HKCU, HKLM and HKU)";
            for (std::size_t i = 0; i < std::size(longRoots); ++i)
                if (reg.rootText == longRoots[i]) text += "; write " + std::string(roots[i]);
            if (const auto meant = nearMiss(reg.rootText, roots)) text += "; did you mean " + std::string(*meant) + "?";
            error(record.line, "registry-root", text);
        }
        static constexpr std::string_view kinds[] = {"key", "value"};
        // The kind is checked even when the root was bad, so one line can get two errors.
        switch (reg.kind) {
        case RegistryRecord::Kind::invalid: {
            std::string text = "\"" + reg.kindText + "\" is neither key nor value: the record is skipped";
            if (const auto meant = nearMiss(reg.kindText, kinds)) text += "; did you mean " + std::string(*meant) + "?";
            error(record.line, "record-kind", text);
            break;
        }
        case RegistryRecord::Kind::key:
            tooManyFields(record, fields, 3, "a key record", " (write a comma in a key as &comma;)");
            break;
        case RegistryRecord::Kind::value:
            // Fewer than 6 fields is an error, but the record is still parsed and the value type
            // still checked.
            if (fields.count() < 6)
                error(record.line, "record-fields",
                      "a value record has 6 fields (value,root,key,name,type,data), this line " +
                          std::to_string(fields.count()) + ": the missing ones read as empty");
            tooManyFields(record, fields, 6, "a value record", " (write a comma in the data as &comma;)");
            checkValueType(record, reg);
            break;
        }
    }

    void checkValueType(const ScriptRecord& record, const RegistryRecord& reg) {
        if (reg.valueType.empty()) {
            warning(record.line, "value-type-empty", "the value record has no type: the installer writes nothing");
            return;
        }
        // Only the first letter decides, without regard to case, so "string", "S" and "dword" all
        // pass.
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(reg.valueType.front())));
        if (letter != 's' && letter != 'd' && letter != 'b')
            error(record.line, "value-type",
                  "\"" + reg.valueType + "\" is no value type: the value is not written (the types are s, d and b)");
    }

    void checkFileType(const ScriptRecord& record, const RecordFields& fields) {
        // Fewer than 4 fields is an error, while 4 or 5 pass without a finding although the
        // message lists 6.
        if (fields.count() < 4)
            error(record.line, "record-fields",
                  "a file-type record has 6 fields (.ext,type,description,command,icon,index), this line " +
                      std::to_string(fields.count()));
        tooManyFields(record, fields, 6, "a file-type record", " (write a comma as &comma;)");
        const FileTypeRecord type = parseFileTypeRecord(record.text);
        if (type.extension.empty() || type.extension.front() != '.')
            warning(record.line, "file-type-extension", "\"" + type.extension + "\" is no extension: it starts without a dot");
        if (type.typeName.empty())
            error(record.line, "file-type-name", "the file-type record names no type (field 2)");
    }

    void checkShortcut(const ScriptRecord& record, const RecordFields& fields) {
        const ShortcutRecord link = parseShortcutRecord(record.text);
        const auto kind = link.kind();
        if (kind == ShortcutRecord::Kind::unknown) {
            std::string text = "\"" + link.type + "\" is no shortcut type: the shortcut is not made (s a shell link, "
                                                  "i or w an internet shortcut)";
            if (!link.type.empty() && (link.type.front() == 'S' || link.type.front() == 'I' || link.type.front() == 'W'))
                text += "; the type is compared in lower case";
            error(record.line, "shortcut-type", text);
        }
        // Without a link path the field-count and path-length checks are skipped.
        if (link.linkPath.empty()) {
            error(record.line, "link-path-empty", "the shortcut has no link path (field 2): it is not made");
            return;
        }
        if (link.linkPath.find('\\') == std::string::npos)
            error(record.line, "no-folder", "the link path \"" + link.linkPath + "\" has no folder (no backslash)");
        if (kind == ShortcutRecord::Kind::shellLink) {
            tooManyFields(record, fields, 9, "a shell link record", " (shortcut records cannot hold a comma)");
            checkNumber(record, "the icon index", fields.raw(6));
            checkNumber(record, "the show command", fields.raw(7));
            // The target's extension decides what the link is saved as, so the path length is
            // measured with that extension appended.
            const std::string_view extension = shellLinkExtension(link.target);
            if (extension == ".pif")
                warning(record.line, "pif-target",
                        "the target ends with .pif: the shortcut is saved as \"" + link.linkPath + ".pif\", not .lnk");
            checkPathLength(record, link.linkPath + std::string(extension));
        } else if (kind == ShortcutRecord::Kind::internetShortcut) {
            tooManyFields(record, fields, 3, "an internet shortcut record", " (shortcut records cannot hold a comma)");
            checkPathLength(record, link.linkPath + std::string(internetShortcutExtension));
        }
    }

    void checkIni(const ScriptRecord& record, const RecordFields& fields) {
        // Without a file name the record is reported once and its field count is not checked.
        if (parseIniRecord(record.text).file.empty()) {
            error(record.line, "ini-no-file", "the ini record names no file (field 1): nothing is written");
            return;
        }
        if (fields.count() < 4)
            warning(record.line, "record-fields",
                    "an ini record has 4 fields (file,section,key,value), this line " + std::to_string(fields.count()));
        tooManyFields(record, fields, 4, "an ini record", " (ini records cannot hold a comma)");
    }

    void checkArchivePresent() {
        if (context_.input().archive) return;
        error(1, "no-archive",
              context_.input().archiveLabel + " is missing or is no zip archive: the installer stops with \"File not found\"");
    }

    void checkDiskSpace() {
        const SectionFile& script = context_.script();
        const std::string required = script.readText("SETUP_INFO", "RequiredDiskSpace", {});
        if (required.empty() || !context_.input().archive) return;
        const std::uint64_t kilobytes = readUnsigned(context_.expand(required), 10);
        // The installed bytes are rounded up to whole kilobytes: 1025 bytes gives 2 KB. The key's
        // value is expanded and read in base 10.
        const std::uint64_t needed = (installedBytes_ + 1023) / 1024;
        if (kilobytes < needed)
            warning(context_.keyLine("SETUP_INFO", "RequiredDiskSpace"), "disk-space",
                    "RequiredDiskSpace is " + std::to_string(kilobytes) + " KB, but the file records install " +
                        std::to_string(needed) + " KB");
    }

    CheckContext& context_;
    // Keyed by foldedAscii of the member's name.
    std::unordered_map<std::string, const ListedMember*> members_;
    // The sum of the sizes of every member a file or font record names, counted once per record.
    std::uint64_t installedBytes_ = 0;
};

}  // namespace

void checkRecords(CheckContext& context) { RecordCheck(context).run(); }

}  // namespace setup::check
