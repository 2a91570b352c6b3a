// The wizard's step table and the sequencer's choice of the next step:
// for each slot its show message and its dialog template, and which step
// Next, Back and the start lead to over the store's page table.
#pragma once

#include <functional>

namespace setup {

struct WizardStep {
    int slot;
    unsigned showMessage;
    int templateId;  // 0 for FinalActions, which has no page
};

// Slots 1 to 12; null for any other.
const WizardStep* stepOfSlot(int slot);
// The step whose show message this is (SM_SHOW_LANGUAGE to SM_SHOW_FINISH,
// SM_FINAL_ACTIONS); null for any other number.
const WizardStep* stepOfShowMessage(unsigned message);

using SlotEnabled = std::function<bool(int slot)>;

// The show message of the first enabled slot after the current one, up to
// slot 12; SM_QUIT when there is none.
unsigned nextStepMessage(const SlotEnabled& enabled, int currentSlot);
// The show message of the last enabled slot before the current one, down to
// slot 1; SM_QUIT when there is none (Back on the first page shown).
unsigned previousStepMessage(const SlotEnabled& enabled, int currentSlot);
// The show message of the start slot; SM_QUIT for a slot outside the table.
unsigned startStepMessage(int startSlot);

// What the sequencer posts for a page's dialog result: the page's own
// result (SM_NEXT, SM_BACK, SM_QUIT); anything else, such as the failure
// of a dialog that could not be created, leaves Setup through the close
// step rather than waiting for a result that never comes.
unsigned pageOutcome(long long dialogResult);

}  // namespace setup
