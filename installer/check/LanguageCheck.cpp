// The language files: each one the script names must be there, with its
// character set, every text the enabled pages show and, with the
// uninstaller, the lines handed to it. A text a file lacks shows the
// dialog's placeholder, or the previous language's text.
#include "installer/check/CheckContext.h"

#include "installer/core/LanguageList.h"
#include "installer/core/PageTexts.h"
#include "installer/core/ScriptKeys.h"
#include "installer/engine/records/RecordLayouts.h"

#include <set>

namespace setup::check {
namespace {

// The "DIALOGS" key stored under a page's flag name ("DlgWelcomeDialog").
std::string dialogsKeyOf(std::string_view flagName) {
    // Returns an empty key when no flag key is stored under that name, and settingIsYes is then
    // asked about "".
    for (const ScriptKey& k : dialogFlagKeys())
        if (flagName == k.storedAs) return k.key;
    return {};
}

// Keys of one section that a language file must give, with the reason quoted in the warning.
// section points into the page-text tables.
struct TextGroup {
    const TextSection* section;
    std::vector<TextKey> keys;  // the keys shown
    std::string why;
};

class LanguageCheck {
public:
    explicit LanguageCheck(CheckContext& context) : context_(context) {}

    void run() {
        const SectionFile& script = context_.script();
        // A start language from the input wins over the script's DefaultSetupLanguage. With
        // neither, the check uses English.dat. "German" becomes "German.dat".
        const std::string defaultLanguage =
            context_.input().startLanguage.empty()
                ? context_.expand(script.readText("SETUP_INFO", "DefaultSetupLanguage", {}))
                : context_.input().startLanguage;
        const std::string startFile = defaultLanguage.empty() ? std::string("English.dat") : defaultLanguage + ".dat";
        // The groups must exist before the first checkFile, because checkFile tests every group
        // against each file.
        collectShownTexts();
        checkFile(startFile, context_.keyLine("SETUP_INFO", "DefaultSetupLanguage"));

        // The other languages matter only when the language dialog is on and the setup is not
        // quiet. Otherwise only the start file is checked.
        if (!context_.settingIsYes("DIALOGS", "LanguageDialog") || context_.quiet()) return;
        const std::string list = context_.expand(script.readText("SETUP_INFO", "SetupLanguages", {}));
        // seen starts with the start file so that it is not checked twice. A language listed twice
        // is checked once.
        std::set<std::string> seen{startFile};
        // languageNameAt returns no value past the last entry, which ends the loop. Empty entries
        // between commas are skipped.
        for (std::size_t i = 0;; ++i) {
            const auto name = languageNameAt(list, i);
            if (!name) break;
            if (name->empty()) continue;
            if (seen.insert(*name + ".dat").second)
                checkFile(*name + ".dat", context_.keyLine("SETUP_INFO", "SetupLanguages"));
        }
    }

private:
    void show(const TextSection& section, std::string why) {
        groups_.push_back({&section, {section.keys.begin(), section.keys.end()}, std::move(why)});
    }

    void collectShownTexts() {
        if (!context_.quiet()) {
            // Each page slot from languagePage to startPageSlot whose DIALOGS key is yes adds all
            // of its text sections.
            for (int slot = languagePage; slot <= startPageSlot; ++slot) {
                const std::string key = dialogsKeyOf(pageFlagName(slot));
                if (!context_.settingIsYes("DIALOGS", key)) continue;
                for (const TextSection& section : pageTextSections(slot)) show(section, key + " is on");
                anyPage_ = true;
            }
            if (context_.settingIsYes("DIALOGS", "FinishDialog")) {
                const FinishTexts& finish = finishTexts();
                show(finish.texts, "FinishDialog is on");
                show(finish.buttons, "FinishDialog is on");
                if (context_.scriptIsYes("FINISH_DIALOG", "Show_ViewReadme_CheckBox"))
                    groups_.push_back({&finish.texts, {finish.viewReadme}, "Show_ViewReadme_CheckBox is on"});
                if (context_.scriptIsYes("FINISH_DIALOG", "Show_RunApplication_CheckBox"))
                    groups_.push_back({&finish.texts, {finish.runApplication}, "Show_RunApplication_CheckBox is on"});
                anyPage_ = true;
            }
            // The Exit Setup texts are needed only once some page or the finish dialog is shown.
            // anyPage_ is set only inside this non-quiet branch.
            if (anyPage_) show(exitSetupTexts(), "a page is shown, and with it the Exit Setup question");
        }
        // The progress dialog shows its title and its Cancel button only.
        const TextSection& process = pageTextSections(processPage).front();
        // This group is added even for a quiet setup, but it asks only for Dialog_Title and
        // Cancel.
        TextGroup progress{&process, {}, "the progress dialog is always shown"};
        for (const TextKey& k : process.keys)
            if (std::string_view(k.key) == "Dialog_Title" || std::string_view(k.key) == "Cancel") progress.keys.push_back(k);
        groups_.push_back(std::move(progress));

        // The file-in-use texts are required even when quiet. The reinstall texts need the
        // uninstaller, TestReinstall and a non-quiet setup.
        if (asksWhenInUse()) show(fileInUseTexts(), "a file record asks when its file is in use (flag 32)");
        if (context_.uninstallerEnabled() && context_.settingIsYes("SETUP_INFO", "TestReinstall") && !context_.quiet())
            show(reinstallTexts(), "TestReinstall is on");
    }

    bool asksWhenInUse() const {
        // Reads the records stored in the context, which the record check fills as it walks the
        // install sections.
        for (const ScriptRecord& r : context_.records())
            if (const auto file = parseFileRecord(r.text); file && file->has(askWhenInUse)) return true;
        return false;
    }

    void checkFile(const std::string& name, std::size_t scriptLine) {
        auto& findings = context_.findings();
        // An input without a readBeside function is treated as if the file were missing.
        const auto text = context_.input().readBeside ? context_.input().readBeside(name) : std::nullopt;
        if (!text) {
            // A missing file ends its check here, so no text warnings follow for it.
            findings.error(context_.scriptLabel(), scriptLine, "language-file-missing",
                           "the language file \"" + name + "\" is not beside the script" +
                               (name == "English.dat" ? " (without DefaultSetupLanguage the installer opens English.dat)"
                                                      : ""));
            return;
        }
        const SectionFile file(*text);
        const std::string label = context_.besideLabel(name);
        checkLineEnds(file, label, findings);
        // The names the reader uses, from these fixed sections and every page section up to
        // processPage. checkSectionHeaders can then catch one of them whose first "[NAME]" falls
        // inside a line.
        std::set<std::string> names{"FONT", "STRINGS", "UNINSTALL_DIALOG", "REINSTALL_DIALOG", "FILE_IN_USE_DIALOG",
                                    "EXIT_SETUP_DIALOG", "FINISH_DIALOG"};
        for (int slot = languagePage; slot <= processPage; ++slot)
            for (const TextSection& section : pageTextSections(slot)) names.insert(section.name);
        checkSectionHeaders(file, label, names, findings);

        if (file.readText("FONT", "CHARSET", {}).empty())
            findings.warning(label, file.headerLineNumber("FONT").value_or(1), "charset-missing",
                             "[FONT] CHARSET is missing: the dialogs' fonts get the default character set");
        for (const TextGroup& group : groups_) checkGroup(file, label, group);
        // Only the section's line count is checked, and with no uninstaller it is not checked at
        // all.
        if (context_.uninstallerEnabled() && file.lineCount("UNINSTALL_DIALOG") == 0)
            findings.warning(label, 1, "uninstall-texts-missing",
                             "[UNINSTALL_DIALOG] is missing or empty: the uninstaller gets no texts through setup.log");
    }

    void checkGroup(const SectionFile& file, const std::string& label, const TextGroup& group) {
        const std::string section = group.section->name;
        const auto header = file.headerLineNumber(section);
        std::string missing;
        // Missing keys are joined with ", " into a single warning per group, for example "[X]
        // lacks A, B (FinishDialog is on)".
        for (const TextKey& k : group.keys)
            if (file.readText(section, k.key, {}).empty()) missing += (missing.empty() ? "" : ", ") + std::string(k.key);
        if (missing.empty()) return;
        context_.findings().warning(label, header.value_or(1), "language-text-missing",
                                    (header ? "[" + section + "] lacks " + missing : "[" + section + "] is missing") +
                                        " (" + group.why + ")");
    }

    CheckContext& context_;
    std::vector<TextGroup> groups_;
    bool anyPage_ = false;
};

}  // namespace

void checkLanguageFiles(CheckContext& context) { LanguageCheck(context).run(); }

}  // namespace setup::check
