/*
 * Holds the installer's named text values in a map behind a recursive mutex. Each read goes
 * through `get` or `expanded`, which resolve `%Name%` references against the same map; the yes/no,
 * number and font readers are built on `get`. The other public methods read or set the wizard and
 * finish-page state under the same lock, and forward the installation log to the log keeper. The
 * lock is recursive, so a method that holds it may call another public method. `runEnded_` gates
 * the log: once it is set, `createLog`, `openExistingLog` and `writeLog` leave the keeper alone,
 * and `finish` is never reached a second time.
 */
#include "installer/core/SetupSettings.h"

#include "installer/core/Expansion.h"
#include "installer/core/LanguageList.h"
#include "installer/core/TextNumbers.h"
#include "installer/core/YesNoRules.h"

namespace setup {

using Lock = std::lock_guard<std::recursive_mutex>;

// Delegating first makes the object complete before `load` runs, so a throw from `load` goes
// through `~SetupSettings`.
SetupSettings::SetupSettings(SetupSystem& system, TextFileStore& logFiles)
    : SetupSettings(system, logFiles, NoLoad{}) {
    Lock lock(mutex_);
    try {
        load();
    } catch (...) {
        // The delegated constructor has finished, so the destructor runs:
        // a store that never loaded has no run to end, and must not
        // complement a log it did not write.
        runEnded_ = true;
        // Rethrown unchanged, so the caller gets `load`'s own exception (`FileException` when a
        // file is missing).
        throw;
    }
}

// The keeper is handed this store as its `LogSettings`, which supplies the product name, `AppDir`,
// the uninstall dialog lines and the before-uninstall command.
SetupSettings::SetupSettings(SetupSystem& system, TextFileStore& logFiles, NoLoad)
    : system_(system), logKeeper_(*this, logFiles) {}

SetupSettings::~SetupSettings() {
    try {
        // When the program has already called `endRun`, this returns at once because `runEnded_`
        // is set.
        endRun();
    } catch (...) {
        // Only reached when the program's end did not call endRun itself.
    }
}

// Inserts an empty value on a miss, so a name that has been read once stays in the map; `std::map`
// keeps the returned reference valid while other entries are added. The transparent `std::less<>`
// lets the lookup use the `string_view` directly.
std::string& SetupSettings::entry(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) it = values_.emplace(std::string(name), std::string()).first;
    return it->second;
}

// Never inserts; expansion uses this so that expanding text creates no entries.
const std::string* SetupSettings::find(std::string_view name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

// The caller must hold the lock. Each referenced name is looked up with `find`, so an unknown name
// reaches `expandReferences` as null and adds nothing to the map.
std::string SetupSettings::expandedUnlocked(std::string_view text, char valueComma) const {
    return expandReferences(text, [this](std::string_view name) { return find(name); }, valueComma);
}

void SetupSettings::set(std::string_view name, std::string_view value) {
    Lock lock(mutex_);
    entry(name) = std::string(value);
}

// Returns a copy, so the caller's text stays valid after the lock is released. With expansion on,
// the stored text is expanded each time it is read and is never replaced.
std::string SetupSettings::get(std::string_view name, bool expandValue) {
    Lock lock(mutex_);
    const std::string& value = entry(name);
    return expandValue ? expandedUnlocked(value) : value;
}

// Reads the expanded value, so a setting holding `%Other%` answers by `Other`'s text.
bool SetupSettings::getBool(std::string_view name) {
    return settingReadsYes(get(name));
}

// For example, base 0 reads "0x10" as 16 and "010" as 8.
std::uint32_t SetupSettings::getNumber(std::string_view name, int base) { return readUnsigned(get(name), base); }

FontDescription SetupSettings::getFont(std::string_view name) { return parseFontDescription(get(name)); }

void SetupSettings::expand(std::string& text) {
    Lock lock(mutex_);
    text = expandedUnlocked(text);
}

std::string SetupSettings::expanded(std::string_view text) {
    Lock lock(mutex_);
    return expandedUnlocked(text);
}

std::string SetupSettings::expanded(std::string_view text, char valueComma) {
    Lock lock(mutex_);
    return expandedUnlocked(text, valueComma);
}

// Key 12 is looked up as the text "12"; the result is empty when no language file is open.
std::string SetupSettings::message(int number) {
    Lock lock(mutex_);
    if (!language_) return {};
    return language_->readText("STRINGS", std::to_string(number), {});
}

// `name` always receives a usable text, falling back to "English" when the list is shorter; the
// return value tells the two cases apart.
bool SetupSettings::languageName(std::size_t index, std::string& name) {
    auto found = languageNameAt(get("SetupLanguages"), index);
    name = found ? std::move(*found) : std::string("English");
    return found.has_value();
}

// With no script loaded, every section counts 0 lines.
std::size_t SetupSettings::scriptLineCount(std::string_view section) {
    Lock lock(mutex_);
    return script_ ? script_->lineCount(section) : 0;
}

// On failure `line` is cleared, so a caller never keeps a previous line by mistake.
bool SetupSettings::scriptLine(std::string_view section, std::size_t index, std::string& line) {
    Lock lock(mutex_);
    auto found = script_ ? script_->line(section, index, true) : std::nullopt;
    line = found ? std::move(*found) : std::string();
    return found.has_value();
}

bool SetupSettings::isQuiet() {
    Lock lock(mutex_);
    return quiet_;
}

// Slot 0 and out-of-range slots answer false rather than reading outside `pageEnabled_`, whose
// index 0 is unused; for example slot 0 or `pageSlotCount + 1` gives false.
bool SetupSettings::pageEnabled(int slot) {
    Lock lock(mutex_);
    return slot >= 1 && slot <= pageSlotCount && pageEnabled_[static_cast<std::size_t>(slot)];
}

int SetupSettings::startPage() {
    Lock lock(mutex_);
    return startPage_;
}

int SetupSettings::currentPage() {
    Lock lock(mutex_);
    return currentPage_;
}

// Stored as given, with no range check.
void SetupSettings::setCurrentPage(int slot) {
    Lock lock(mutex_);
    currentPage_ = slot;
}

bool SetupSettings::showViewReadmeCheckBox() {
    Lock lock(mutex_);
    return showViewReadmeBox_;
}

bool SetupSettings::viewReadmeChecked() {
    Lock lock(mutex_);
    return viewReadmeChecked_;
}

bool SetupSettings::showRunApplicationCheckBox() {
    Lock lock(mutex_);
    return showRunApplicationBox_;
}

bool SetupSettings::runApplicationChecked() {
    Lock lock(mutex_);
    return runApplicationChecked_;
}

// The `show`/`Checked` readers above give the script's options as fixed at load; these two setters
// record the user's choice, which `viewReadme` and `runApplication` report.
void SetupSettings::setViewReadme(bool on) {
    Lock lock(mutex_);
    viewReadme_ = on;
}

void SetupSettings::setRunApplication(bool on) {
    Lock lock(mutex_);
    runApplication_ = on;
}

bool SetupSettings::viewReadme() {
    Lock lock(mutex_);
    return viewReadme_;
}

bool SetupSettings::runApplication() {
    Lock lock(mutex_);
    return runApplication_;
}

// The pointer refers into `beforeInstall_` and stays valid after the lock is released, because the
// record is only set at load.
const RunAppRecord* SetupSettings::beforeInstallProgram() {
    Lock lock(mutex_);
    return beforeInstall_ ? &*beforeInstall_ : nullptr;
}

// The raw text, unexpanded; `runAfterInstall` expands it when the program runs.
std::optional<std::string> SetupSettings::afterInstallCommand() {
    Lock lock(mutex_);
    return afterInstall_;
}

std::optional<std::string> SetupSettings::rawBeforeUninstallCommand() {
    Lock lock(mutex_);
    return beforeUninstall_;
}

std::string SetupSettings::uninstallDialogLine(int index) {
    Lock lock(mutex_);
    // A negative index is refused before the cast, where it would wrap to a huge `size_t`.
    if (!language_ || index < 0) return {};
    return language_->line("UNINSTALL_DIALOG", static_cast<std::size_t>(index), false).value_or(std::string());
}

std::optional<std::string> SetupSettings::beforeUninstallCommand() {
    Lock lock(mutex_);
    if (!beforeUninstall_) return std::nullopt;
    // Expanded at call time, so it reflects the current `AppDir` and other values.
    return expandedUnlocked(*beforeUninstall_);
}

LogRecorder& SetupSettings::createLog(bool disabled) {
    Lock lock(mutex_);
    // After the run has ended the keeper is not touched, but the same recorder is still returned;
    // its entries are then dropped.
    if (!runEnded_) logKeeper_.createLog(disabled);
    return logRecorder_;
}

LogRecorder& SetupSettings::openExistingLog() {
    Lock lock(mutex_);
    if (!runEnded_) logKeeper_.openExistingLog();
    return logRecorder_;
}

bool SetupSettings::holdsLog() {
    Lock lock(mutex_);
    return logKeeper_.holdsLog();
}

void SetupSettings::writeLog() {
    Lock lock(mutex_);
    if (!runEnded_) logKeeper_.writeLog();
}

// The flag is set before `finish`, so a throw from `finish` (for example a log that cannot be
// written) still counts as ended, and the destructor does not try again.
void SetupSettings::endRun() {
    Lock lock(mutex_);
    if (runEnded_) return;
    runEnded_ = true;
    logKeeper_.finish();
}

void SetupSettings::LockedLogRecorder::addEntry(FileCategory category, LogKind kind, std::string_view text) {
    // Taking the store's lock orders entries from the worker against the user interface's calls
    // and against `endRun`.
    Lock lock(store_.mutex_);
    // After the end of the run the keeper holds no log: the entry is dropped.
    store_.logKeeper_.addEntry(category, kind, text);
}

}  // namespace setup
