/*
 * Describes the file-in-use question as constant tables for the shared question dialog and runs it
 * with no owner window.
 */
#include "installer/ui/dialogs/InUseDialog.h"

#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/dialogs/QuestionDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {
namespace {

// The file's name, taken from the setting InUseFilePathname, is the second text, between the two
// explanations.
constexpr QuestionText texts[] = {
    {IDC_TEXT1, "InUseDialogText1"},         {IDC_TEXT2, "InUseFilePathname"}, {IDC_TEXT3, "InUseDialogText2"},
    {IDC_IN_USE_RETRY, "InUseDialogRetry"}, {IDCANCEL, "InUseDialogCancel"},  {IDC_IN_USE_ABORT, "InUseDialogAbort"},
};
constexpr QuestionAnswer answers[] = {
    {IDC_IN_USE_RETRY, SM_INUSE_RETRY}, {IDCANCEL, SM_INUSE_CANCEL}, {IDC_IN_USE_ABORT, SM_INUSE_ABORT}};
// The unanswered value is SM_INUSE_CANCEL, and IDC_IN_USE_ICON is the control that receives the
// exclamation icon.
constexpr Question fileInUse{IDD_IN_USE, "InUseDialogTitle", texts, answers, SM_INUSE_CANCEL, IDC_IN_USE_ICON};

}  // namespace

unsigned askFileInUse(SetupSettings& settings) { return ask(fileInUse, nullptr, settings); }

}  // namespace setup
