// The language file: opening it, the texts read at start-up and on switching.
// Every text is stored only when the file gives a non-empty one, so a text
// that a file lacks keeps its earlier value.
#include "installer/core/SetupSettings.h"

namespace setup {

void SetupSettings::storeTexts(const SectionFile& file, const TextSection& section) {
    for (const TextKey& k : section.keys) storeIfNotEmpty(file, section.name, k.key, k.storedAs);
}

void SetupSettings::openLanguageFile(std::string_view fileName) {
    language_.reset();
    const auto read = [this](const std::string& path) { return system_.readFile(path); };
    language_ = std::make_unique<SectionFile>(SectionFile::open(system_.programFolder(), fileName, read));
}

void SetupSettings::readAlwaysLanguageTexts() {
    storeTexts(*language_, characterSetTexts());
    storeTexts(*language_, reinstallTexts());
    storeTexts(*language_, fileInUseTexts());
}

void SetupSettings::readPageLanguageTexts(int slot) {
    for (const TextSection& section : pageTextSections(slot)) storeTexts(*language_, section);
}

void SetupSettings::readFinishLanguageTexts(bool viewReadmeBox, bool runApplicationBox) {
    const FinishTexts& finish = finishTexts();
    const SectionFile& file = *language_;
    storeTexts(file, finish.texts);
    if (viewReadmeBox) storeIfNotEmpty(file, finish.texts.name, finish.viewReadme.key, finish.viewReadme.storedAs);
    if (runApplicationBox)
        storeIfNotEmpty(file, finish.texts.name, finish.runApplication.key, finish.runApplication.storedAs);
    storeTexts(file, finish.buttons);
}

void SetupSettings::readExitLanguageTexts() { storeTexts(*language_, exitSetupTexts()); }

void SetupSettings::loadLanguage(std::string_view name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    openLanguageFile(std::string(name) + ".dat");
    set("DefaultSetupLanguage", name);
    rereadLanguageTexts();
}

void SetupSettings::rereadLanguageTexts() {
    // The reinstall texts and the language page's own are not read again.
    storeTexts(*language_, characterSetTexts());
    storeTexts(*language_, fileInUseTexts());
    for (int slot = welcomePage; slot <= startPageSlot; ++slot)
        if (getBool(pageFlagName(slot))) readPageLanguageTexts(slot);
    readPageLanguageTexts(processPage);
    if (getBool(pageFlagName(finishPage))) readFinishLanguageTexts(true, true);
    readExitLanguageTexts();
}

}  // namespace setup
