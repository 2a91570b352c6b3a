// What the main window routes the wizard's sequence messages to: the
// start-up and finishing steps and the page sequencer. The main window only
// paints and routes; the program's run control implements these.
#pragma once

namespace setup {

class SetupSteps {
public:
    virtual ~SetupSteps() = default;
    // SM_START, after the window was shown: the start checks, then the first page.
    virtual void start() = 0;
    // SM_NEXT and SM_BACK: the current page ended with Next or Back.
    virtual void next() = 0;
    virtual void back() = 0;
    // A show message (SM_SHOW_LANGUAGE to SM_SHOW_FINISH): that step's page.
    virtual void show(unsigned showMessage) = 0;
    // SM_FINAL_ACTIONS: readme and application after the last page.
    virtual void finalActions() = 0;
    // SM_RUN_APPLICATION: the readme's viewer has ended.
    virtual void runApplication() = 0;
    // SM_QUIT: the close step (restart question, then close).
    virtual void quit() = 0;
};

}  // namespace setup
