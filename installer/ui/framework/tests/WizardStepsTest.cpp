// The sequencer's choice of steps over the page table that a script gives.
#include "installer/core/tests/LoadFixture.h"
#include "installer/ui/framework/SequenceMessages.h"
#include "installer/ui/framework/WizardSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace setup {
namespace {

// Loads a language file with character set 0 and one script per test. walkForward and backFrom
// drive the step functions over the loaded store's page table, as the sequencer would.
class WizardStepsTest : public testing::LoadTest {
protected:
    void SetUp() override { language("English.dat", {"[FONT]", "CHARSET=0"}); }

    // The show messages a user meets pressing Next from the start step on.
    std::vector<unsigned> walkForward(SetupSettings& s) {
        std::vector<unsigned> shown;
        unsigned message = startStepMessage(s.startPage());
        // The limit of 20 stops a walk that never reaches SM_QUIT; the table has only 12 steps.
        while (message != SM_QUIT && shown.size() < 20) {
            shown.push_back(message);
            const WizardStep* step = stepOfShowMessage(message);
            if (!step) break;
            // Sets the current page as the sequencer's show does before running a page.
            s.setCurrentPage(step->slot);
            // The walk stops at FinalActions, since nextStepMessage from slot 12 could only give
            // SM_QUIT.
            if (message == SM_FINAL_ACTIONS) break;
            message = nextStepMessage([&](int slot) { return s.pageEnabled(slot); }, step->slot);
        }
        return shown;
    }
    unsigned backFrom(SetupSettings& s, int slot) {
        return previousStepMessage([&](int n) { return s.pageEnabled(n); }, slot);
    }
};

TEST_F(WizardStepsTest, EveryPageOn) {
    script({"[DIALOGS]", "LanguageDialog=Yes", "WelcomeDialog=Yes", "LicenseDialog=Yes", "ReadmeDialog=Yes",
            "UserInfoDialog=Yes", "TargetDirectoryDialog=Yes", "ProgramGroupDialog=Yes",
            "ProgramIconOptionsDialog=Yes", "StartDialog=Yes", "FinishDialog=Yes"});
    SetupSettings& s = load();
    EXPECT_EQ(walkForward(s),
              (std::vector<unsigned>{SM_SHOW_LANGUAGE, SM_SHOW_WELCOME, SM_SHOW_LICENSE, SM_SHOW_README,
                                     SM_SHOW_USER_INFO, SM_SHOW_TARGET_DIR, SM_SHOW_PROGRAM_GROUP,
                                     SM_SHOW_ICON_OPTIONS, SM_SHOW_START, SM_SHOW_PROCESS, SM_SHOW_FINISH,
                                     SM_FINAL_ACTIONS}));
    // Back from Welcome (slot 2) scans slot 1, which is enabled, and gives Language; back from
    // Finish (11) finds Process (10).
    EXPECT_EQ(backFrom(s, welcomePage), SM_SHOW_LANGUAGE);
    EXPECT_EQ(backFrom(s, finishPage), SM_SHOW_PROCESS);
    // Back from Language scans no slot at all, so the wizard quits.
    EXPECT_EQ(backFrom(s, languagePage), SM_QUIT);
}

TEST_F(WizardStepsTest, EveryDialogSwitchOff) {
    script({"[DIALOGS]", "LanguageDialog=No", "WelcomeDialog=No", "FinishDialog=No"});
    // Slots 10 and 12 stay in the walk with the dialogs switched off, while the other slots are
    // off without a Yes of their own.
    EXPECT_EQ(walkForward(load()), (std::vector<unsigned>{SM_SHOW_PROCESS, SM_FINAL_ACTIONS}));
}

TEST_F(WizardStepsTest, OnlyFinishAfterProcess) {
    script({"[DIALOGS]", "FinishDialog=Yes"});
    SetupSettings& s = load();
    EXPECT_EQ(walkForward(s), (std::vector<unsigned>{SM_SHOW_PROCESS, SM_SHOW_FINISH, SM_FINAL_ACTIONS}));
    // Back from Process, the first page shown, leaves without confirmation.
    EXPECT_EQ(backFrom(s, processPage), SM_QUIT);
}

TEST_F(WizardStepsTest, QuietScriptShowsOnlyProcess) {
    // SetupType=1 outweighs the Yes of Welcome, License and Finish, leaving only Process and
    // FinalActions.
    script({"[SETUP_INFO]", "SetupType=1", "[DIALOGS]", "WelcomeDialog=Yes", "LicenseDialog=Yes", "FinishDialog=Yes"});
    EXPECT_EQ(walkForward(load()), (std::vector<unsigned>{SM_SHOW_PROCESS, SM_FINAL_ACTIONS}));
}

TEST_F(WizardStepsTest, BackOnTheFirstPageShownQuits) {
    // The License page is the first: Language and Welcome are off.
    script({"[DIALOGS]", "LicenseDialog=Yes", "StartDialog=Yes"});
    SetupSettings& s = load();
    EXPECT_EQ(startStepMessage(s.startPage()), SM_SHOW_LICENSE);
    EXPECT_EQ(backFrom(s, licensePage), SM_QUIT);
    // Back from Start (slot 9) scans slots 8 down to 4, all off, then finds License at 3.
    EXPECT_EQ(backFrom(s, startPageSlot), SM_SHOW_LICENSE);
}

TEST(WizardStepTableTest, SlotsMessagesAndTemplates) {
    // The template ids of slots 1 to 12 in order; slot 12, FinalActions, has none.
    const int templates[] = {145, 130, 131, 135, 143, 136, 137, 161, 138, 144, 139, 0};
    for (int slot = 1; slot <= 12; ++slot) {
        const WizardStep* step = stepOfSlot(slot);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->templateId, templates[slot - 1]) << slot;
        // Each show message maps back to its own slot's entry, so no two slots share one.
        EXPECT_EQ(stepOfShowMessage(step->showMessage), step);
    }
    EXPECT_EQ(stepOfSlot(0), nullptr);
    EXPECT_EQ(stepOfSlot(13), nullptr);
    EXPECT_EQ(stepOfShowMessage(SM_NEXT), nullptr);
    // Slot 0 is outside the table, so the start quits.
    EXPECT_EQ(startStepMessage(0), SM_QUIT);
}

TEST(PageOutcomeTest, OnlyThePagesOwnResultsPass) {
    EXPECT_EQ(pageOutcome(SM_NEXT), SM_NEXT);
    EXPECT_EQ(pageOutcome(SM_BACK), SM_BACK);
    EXPECT_EQ(pageOutcome(SM_QUIT), SM_QUIT);
    // A dialog that could not be created (-1, or 0 for a bad owner) ends
    // Setup through the close step.
    EXPECT_EQ(pageOutcome(-1), SM_QUIT);
    EXPECT_EQ(pageOutcome(0), SM_QUIT);
    // SM_RESUME is a sequence number too, but not a page result.
    EXPECT_EQ(pageOutcome(SM_RESUME), SM_QUIT);
}

}  // namespace
}  // namespace setup
