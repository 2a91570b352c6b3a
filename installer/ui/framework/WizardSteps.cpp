/*
 * Holds the step table in slot order, so slot n sits at index n − 1. Steps are chosen by scanning
 * the table forward or backward and asking the caller's predicate which slots are enabled.
 */
#include "installer/ui/framework/WizardSteps.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {
namespace {

constexpr WizardStep steps[] = {
    {1, SM_SHOW_LANGUAGE, IDD_LANGUAGE},
    {2, SM_SHOW_WELCOME, IDD_WELCOME},
    {3, SM_SHOW_LICENSE, IDD_LICENSE},
    {4, SM_SHOW_README, IDD_README},
    {5, SM_SHOW_USER_INFO, IDD_USER_INFO},
    {6, SM_SHOW_TARGET_DIR, IDD_TARGET_DIR},
    {7, SM_SHOW_PROGRAM_GROUP, IDD_PROGRAM_GROUP},
    {8, SM_SHOW_ICON_OPTIONS, IDD_ICON_OPTIONS},
    {9, SM_SHOW_START, IDD_START},
    {10, SM_SHOW_PROCESS, IDD_PROCESS},
    {11, SM_SHOW_FINISH, IDD_FINISH},
    {12, SM_FINAL_ACTIONS, 0},
};
constexpr int lastSlot = 12;

}  // namespace

const WizardStep* stepOfSlot(int slot) { return slot >= 1 && slot <= lastSlot ? &steps[slot - 1] : nullptr; }

const WizardStep* stepOfShowMessage(unsigned message) {
    for (const auto& step : steps)
        if (step.showMessage == message) return &step;
    return nullptr;
}

unsigned nextStepMessage(const SlotEnabled& enabled, int currentSlot) {
    // A negative current slot starts the scan at slot 1.
    for (int slot = currentSlot < 0 ? 1 : currentSlot + 1; slot <= lastSlot; ++slot)
        if (enabled(slot)) return steps[slot - 1].showMessage;
    return SM_QUIT;
}

unsigned previousStepMessage(const SlotEnabled& enabled, int currentSlot) {
    // A current slot above 13 starts the scan at slot 12; slot 13 itself also starts at 12,
    // through currentSlot − 1.
    for (int slot = currentSlot > lastSlot + 1 ? lastSlot : currentSlot - 1; slot >= 1; --slot)
        if (enabled(slot)) return steps[slot - 1].showMessage;
    return SM_QUIT;
}

unsigned startStepMessage(int startSlot) {
    const WizardStep* step = stepOfSlot(startSlot);
    return step ? step->showMessage : SM_QUIT;
}

unsigned pageOutcome(long long dialogResult) {
    switch (dialogResult) {
    case SM_NEXT:
    case SM_BACK:
    case SM_QUIT:
        // The cast loses nothing: only the three small sequence numbers reach it.
        return static_cast<unsigned>(dialogResult);
    default:
        return SM_QUIT;
    }
}

}  // namespace setup
