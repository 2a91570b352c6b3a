/*
 * Describes the reinstall question as constant tables for the shared question dialog.
 */
#include "installer/ui/dialogs/ReinstallDialog.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/dialogs/QuestionDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {
namespace {

constexpr QuestionText texts[] = {
    {IDC_TEXT1, "ReinstallDialogText"},
    {IDC_REINSTALL_YES, "ReinstallDialogYes"},
    {IDC_REINSTALL_NO, "ReinstallDialogNo"},
    {IDC_REINSTALL_CANCEL, "ReinstallDialogCancel"},
};
// The Cancel button and IDCANCEL, which covers Esc and the close box, share SM_REINSTALL_CANCEL.
constexpr QuestionAnswer answers[] = {{IDC_REINSTALL_YES, SM_REINSTALL_UNINSTALL},
                                      {IDC_REINSTALL_NO, SM_REINSTALL_OVER},
                                      {IDC_REINSTALL_CANCEL, SM_REINSTALL_CANCEL},
                                      {IDCANCEL, SM_REINSTALL_CANCEL}};
// The dialog has no icon control, and a dialog that cannot be shown counts as Cancel.
constexpr Question reinstall{IDD_REINSTALL, "ReinstallDialogTitle", texts, answers, SM_REINSTALL_CANCEL};

}  // namespace

// The owner is null because the question is asked before any window of the installer exists.
unsigned askReinstall(SetupSettings& settings) { return ask(reinstall, nullptr, settings); }

}  // namespace setup
