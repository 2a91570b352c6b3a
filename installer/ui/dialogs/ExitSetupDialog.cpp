/*
 * Describes the Exit Setup question as constant tables for the shared question dialog, and reduces
 * its answer to leave or stay for the page.
 */
#include "installer/ui/dialogs/ExitSetupDialog.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/dialogs/QuestionDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {
namespace {

constexpr QuestionText texts[] = {
    {IDC_TEXT1, "ExitSetupText1"}, {IDC_TEXT2, "ExitSetupText2"}, {IDC_TEXT3, "ExitSetupText3"},
    {IDC_BACK, "ExitResume"},      {IDC_EXIT_SETUP, "ExitExit"},
};
// IDCANCEL maps to SM_QUIT, so Esc and the close box leave Setup just as the Exit Setup button
// does.
constexpr QuestionAnswer answers[] = {{IDC_EXIT_SETUP, SM_QUIT}, {IDCANCEL, SM_QUIT}, {IDC_BACK, SM_RESUME}};
constexpr Question exitSetup{IDD_EXIT_SETUP, "ExitSetupTitle", texts, answers, SM_RESUME};

}  // namespace

// Only SM_QUIT gives true; Resume and the unanswered SM_RESUME both keep the user in Setup.
bool confirmExit(HWND pageDialog, SetupSettings& settings) { return ask(exitSetup, pageDialog, settings) == SM_QUIT; }

}  // namespace setup
