// The language file: opening it, the texts read at start-up and on switching.
// Every text is stored only when the file gives a non-empty one, so a text
// that a file lacks keeps its earlier value.
#include "installer/core/SetupSettings.h"

namespace setup {
namespace {

void readSection(SetupSettings& settings, const SectionFile& file, const TextSection& section) {
    for (const TextKey& k : section.keys) {
        const std::string text = file.readText(section.name, k.key, {});
        if (!text.empty()) settings.set(k.storedAs, text);
    }
}

void readKey(SetupSettings& settings, const SectionFile& file, const char* section, const TextKey& k) {
    const std::string text = file.readText(section, k.key, {});
    if (!text.empty()) settings.set(k.storedAs, text);
}

}  // namespace

void SetupSettings::openLanguageFile(std::string_view fileName) {
    language_.reset();
    const auto read = [this](const std::string& path) { return system_.readFile(path); };
    language_ = std::make_unique<SectionFile>(SectionFile::open(system_.programFolder(), fileName, read));
}

void SetupSettings::readAlwaysLanguageTexts() {
    readSection(*this, *language_, characterSetTexts());
    readSection(*this, *language_, reinstallTexts());
    readSection(*this, *language_, fileInUseTexts());
}

void SetupSettings::readPageLanguageTexts(int slot) {
    for (const TextSection& section : pageTextSections(slot)) readSection(*this, *language_, section);
}

void SetupSettings::readFinishLanguageTexts(bool viewReadmeBox, bool runApplicationBox) {
    const auto sections = pageTextSections(finishPage);
    const TextSection& finish = sections.front();
    const auto keys = finish.keys;
    // In the file's table order: title and texts, the two boxes, the buttons.
    readKey(*this, *language_, finish.name, keys[0]);
    readKey(*this, *language_, finish.name, keys[1]);
    readKey(*this, *language_, finish.name, keys[2]);
    if (viewReadmeBox) readKey(*this, *language_, finish.name, finishViewReadmeText);
    if (runApplicationBox) readKey(*this, *language_, finish.name, finishRunApplicationText);
    for (std::size_t i = 3; i < keys.size(); ++i) readKey(*this, *language_, finish.name, keys[i]);
}

void SetupSettings::readExitLanguageTexts() { readSection(*this, *language_, exitSetupTexts()); }

void SetupSettings::loadLanguage(std::string_view name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    openLanguageFile(std::string(name) + ".dat");
    set("DefaultSetupLanguage", name);
    rereadLanguageTexts();
}

void SetupSettings::rereadLanguageTexts() {
    // The reinstall texts and the language page's own are not read again.
    readSection(*this, *language_, characterSetTexts());
    readSection(*this, *language_, fileInUseTexts());
    for (int slot = welcomePage; slot <= startPageSlot; ++slot)
        if (getBool(pageFlagName(slot))) readPageLanguageTexts(slot);
    readPageLanguageTexts(processPage);
    if (getBool(pageFlagName(finishPage))) readFinishLanguageTexts(true, true);
    readExitLanguageTexts();
}

}  // namespace setup
