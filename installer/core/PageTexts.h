// Where the wizard's texts live: for each step, the script's flag that turns
// its page on and the language file's sections whose keys become named
// values.
#pragma once

#include <span>
#include <string_view>

namespace setup {

// Wizard steps by their slot in the page table.
enum PageSlot : int {
    languagePage = 1,
    welcomePage = 2,
    licensePage = 3,
    readmePage = 4,
    userInfoPage = 5,
    targetDirPage = 6,
    programGroupPage = 7,
    iconOptionsPage = 8,
    startPageSlot = 9,
    processPage = 10,
    finishPage = 11,
    finalActionsPage = 12,
};
inline constexpr int pageSlotCount = 12;


struct TextKey {
    const char* key;       // in the language file's section
    const char* storedAs;  // name of the value in the store
};

struct TextSection {
    const char* name;
    std::span<const TextKey> keys;
};

// "DlgWelcomeDialog" and so on for slots 1 to 9 and 11; empty otherwise.
std::string_view pageFlagName(int slot);

// The sections of the step's page (slots 1 to 10); none for other slots.
// The finish page has finishTexts.
std::span<const TextSection> pageTextSections(int slot);

// The finish page's texts in the file's order; the two check boxes' texts
// are read only with their box.
struct FinishTexts {
    TextSection texts;  // title and texts
    TextKey viewReadme;
    TextKey runApplication;
    TextSection buttons;
};
const FinishTexts& finishTexts();

// Texts outside the page sequence.
const TextSection& characterSetTexts();
const TextSection& reinstallTexts();
const TextSection& fileInUseTexts();
const TextSection& exitSetupTexts();

}  // namespace setup
