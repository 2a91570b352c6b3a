// The installer's one store of named text values, with %Name% expansion on
// every read, the yes/no, number and font readers, the wizard's page table,
// the finish choices and the abort flag. It owns the script, the language
// file, the before-install program and the installation log. Creating it
// loads Setup.ini and the language file and checks for setup.zip.
//
// Every operation holds the store's lock, so the installation worker and the
// user interface may use it at the same time; no operation waits on another
// thread.
#pragma once

#include "installer/core/FontDescription.h"
#include "installer/core/PageTexts.h"
#include "installer/core/RunAppRecord.h"
#include "installer/core/SectionFile.h"
#include "installer/core/SetupSystem.h"
#include "installer/logs/LogRecorder.h"
#include "installer/logs/LogSettings.h"
#include "installer/logs/SetupLogKeeper.h"
#include "installer/files/TextFileStore.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace setup {


class SetupSettings final : public LogSettings {
public:
    struct NoLoad {};

    // Sets the predefined variables, loads "Setup.ini" from the program's
    // folder and the language file it names, and checks for "setup.zip" in
    // the current folder. Raises FileException when one of them is missing.
    SetupSettings(SetupSystem& system, TextFileStore& logFiles);
    // An empty store: nothing set, nothing loaded.
    SetupSettings(SetupSystem& system, TextFileStore& logFiles, NoLoad);
    SetupSettings(const SetupSettings&) = delete;
    SetupSettings& operator=(const SetupSettings&) = delete;
    // Not where the run normally ends: the program calls endRun itself, so a
    // log that cannot be written reaches its top-level handler. Only a run
    // left without endRun (an unwinding failure) is ended here, and then a
    // failure to write the log is dropped, since nothing may leave a
    // destructor.
    ~SetupSettings() override;

    // Named values.
    void set(std::string_view name, std::string_view value);
    // Creates an empty entry for a name that has none; the stored value is
    // never changed by reading.
    std::string get(std::string_view name, bool expandValue = true);
    // True when the expanded value starts with "Y", "y" or "1".
    bool getBool(std::string_view name);
    // The expanded value as strtoul reads it; 0 when empty.
    std::uint32_t getNumber(std::string_view name, int base);
    FontDescription getFont(std::string_view name);
    // Replaces %Name% references; creates no entries.
    void expand(std::string& text);
    std::string expanded(std::string_view text);
    // The same, with every comma an inserted value brings turned into
    // valueComma (see expandReferences).
    std::string expanded(std::string_view text, char valueComma);

    // Named shortcuts.
    std::string productName() override { return get("ProductName"); }
    std::string companyName() { return get("CompanyName"); }
    std::string productVersion() { return get("ProductVersion"); }
    std::string appDir() override { return get("AppDir"); }
    std::string defaultInstallationPath() { return get("DefaultInstallationPath"); }
    std::string defaultDirectoryName() { return get("DefaultDirectoryName"); }
    std::string defaultShortcutFolderName() { return get("DefaultShortcutFolderName"); }
    std::string programGroup() { return get("OutputProgramGroup"); }
    void setAppDir(std::string_view path) { set("AppDir", path); }
    void setProgramGroup(std::string_view group) { set("OutputProgramGroup", group); }

    // Texts and files.
    // Key n of the language file's "STRINGS" (markers replaced, not expanded).
    std::string message(int number);
    // The index-th name of SetupLanguages (expanded); false with "English"
    // when the list is shorter.
    bool languageName(std::size_t index, std::string& name);
    // Switches to "<name>.dat" in the program's folder; raises FileException
    // code 2 when it is missing (the current file is closed then).
    void loadLanguage(std::string_view name);
    std::size_t scriptLineCount(std::string_view section);
    // Markers replaced; false when there is no script or no such line.
    bool scriptLine(std::string_view section, std::size_t index, std::string& line);

    // Flags.
    void requestCancel() noexcept { cancelRequested_ = true; }
    bool cancelRequested() const noexcept { return cancelRequested_; }
    bool isQuiet();
    bool pageEnabled(int slot);
    int startPage();
    int currentPage();
    void setCurrentPage(int slot);

    // Finish page: the script's options and the user's choices.
    bool showViewReadmeCheckBox();
    bool viewReadmeChecked();
    bool showRunApplicationCheckBox();
    bool runApplicationChecked();
    void setViewReadme(bool on);
    void setRunApplication(bool on);
    bool viewReadme();
    bool runApplication();

    // Programs of the script.
    // Null when RunBeforeInstall is off. Set at load and never changed.
    const RunAppRecord* beforeInstallProgram();
    // Raw texts; none when the script defines none.
    std::optional<std::string> afterInstallCommand();
    std::optional<std::string> rawBeforeUninstallCommand();

    // The installation log (LogSettings for the log's own needs).
    std::string uninstallDialogLine(int index) override;
    std::optional<std::string> beforeUninstallCommand() override;
    bool textLogFileFormat() override { return getBool("TextLogFileFormat"); }
    // The installation starts: the held log (an earlier one opened for a
    // reinstallation) moves to the current AppDir with all its entries; else
    // a new one is made in AppDir. The recorder adds each entry under the
    // store's lock and drops entries once the run has ended; it lives as long
    // as the store.
    LogRecorder& createLog(bool disabled);
    // A log continuing the earlier one in AppDir (installing over it); the
    // same recorder.
    LogRecorder& openExistingLog();
    bool holdsLog();
    // The driver's normal end: writes the held log, under the lock, unless it
    // is written or disabled. Raises FileException code 5 when it cannot be
    // written. Nothing after endRun.
    void writeLog();
    // The end of the run, called by the program's end: writes the held log
    // if it was not written, discards it, then stores the file this run wrote
    // complemented unless TextLogFileFormat says text. Raises FileException
    // code 5 when the log cannot be written. Runs once; from then on every
    // entry is dropped. A worker still adding entries must be asked to stop
    // and waited for before the store itself is destroyed.
    void endRun();
    // The file store setup.log is written through; the run's other log,
    // error.log, is written through it too.
    TextFileStore& logFiles() noexcept { return logKeeper_.store(); }

private:
    // The installation log as the installation sees it: each entry under the
    // store's lock, none once the run has ended.
    class LockedLogRecorder final : public LogRecorder {
    public:
        explicit LockedLogRecorder(SetupSettings& store) : store_(store) {}
        void addEntry(FileCategory category, LogKind kind, std::string_view text) override;

    private:
        SetupSettings& store_;
    };

    std::string& entry(std::string_view name);
    const std::string* find(std::string_view name) const;
    std::string expandedUnlocked(std::string_view text, char valueComma = ',') const;

    // Loading (SetupScriptLoad.cpp).
    void load();
    void setPredefinedVariables();
    void storeAlways(const SectionFile& file, std::string_view section, std::string_view key,
                     std::string_view storedAs, std::string_view defaultText = {});
    void storeIfNotEmpty(const SectionFile& file, std::string_view section, std::string_view key,
                         std::string_view storedAs);
    // Every key of the section that the file gives a non-empty text for.
    void storeTexts(const SectionFile& file, const TextSection& section);
    void loadPages();
    void fillPageTable(const std::array<bool, pageSlotCount + 1>& shown);

    // Language files (LanguageFiles.cpp).
    void openLanguageFile(std::string_view fileName);
    void readStartLanguageTexts();
    void readPageLanguageTexts(int slot);
    void readFinishLanguageTexts(bool viewReadmeBox, bool runApplicationBox);
    void readExitLanguageTexts();
    void readAlwaysLanguageTexts();
    void rereadLanguageTexts();

    SetupSystem& system_;
    std::recursive_mutex mutex_;
    std::atomic<bool> cancelRequested_{false};
    std::unique_ptr<SectionFile> script_;
    std::unique_ptr<SectionFile> language_;
    SetupLogKeeper logKeeper_;
    LockedLogRecorder logRecorder_{*this};
    std::map<std::string, std::string, std::less<>> values_;
    std::optional<RunAppRecord> beforeInstall_;
    std::optional<std::string> afterInstall_;
    std::optional<std::string> beforeUninstall_;
    std::array<bool, pageSlotCount + 1> pageEnabled_{};  // slot 0 unused
    int startPage_ = 0;
    int currentPage_ = 0;
    bool quiet_ = false;
    bool showViewReadmeBox_ = false;
    bool viewReadmeChecked_ = false;
    bool showRunApplicationBox_ = false;
    bool runApplicationChecked_ = false;
    bool viewReadme_ = false;
    bool runApplication_ = false;
    bool runEnded_ = false;
};

}  // namespace setup
