/*
 * Turns the store's current and enabled pages into show messages for the main window, and runs the
 * page of a show message through its slot's factory. The page's result goes back to the main
 * window as the next sequence message.
 */
#include "installer/ui/framework/PageSequencer.h"

#include "installer/core/SetupSettings.h"
#include "installer/ui/framework/DialogRunner.h"
#include "installer/ui/framework/WizardSteps.h"

namespace setup {

void PageSequencer::send(unsigned message) { ::SendMessageW(mainWindow_, message, 0, 0); }

void PageSequencer::start() { send(startStepMessage(settings_.startPage())); }

void PageSequencer::next() {
    send(nextStepMessage([this](int slot) { return settings_.pageEnabled(slot); }, settings_.currentPage()));
}

void PageSequencer::back() {
    send(previousStepMessage([this](int slot) { return settings_.pageEnabled(slot); }, settings_.currentPage()));
}

void PageSequencer::show(unsigned showMessage) {
    const WizardStep* step = stepOfShowMessage(showMessage);
    // Unknown messages, and the FinalActions step whose template is 0, run no page here.
    if (!step || step->templateId == 0) return;
    // The current page is set before the dialog runs, so a later next or back steps on from this
    // slot.
    settings_.setCurrentPage(step->slot);
    std::unique_ptr<PageFactory> factory = factoryOfSlot_(step->slot, settings_);
    const INT_PTR result = runDialog(step->templateId, mainWindow_, *factory);
    ::PostMessageW(mainWindow_, pageOutcome(result), 0, 0);
}

}  // namespace setup
