#include "installer/ui/pages/InUseDialogQuestion.h"

#include "installer/ui/dialogs/InUseDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

namespace setup {

InUseAnswer InUseDialogQuestion::ask(const std::string& /*fileInUse: the dialog reads InUseFilePathname*/) {
    switch (askFileInUse(settings_)) {
        case SM_INUSE_RETRY: return InUseAnswer::retry;
        case SM_INUSE_ABORT: return InUseAnswer::abort;
        default: return InUseAnswer::cancel;  // Cancel, Esc, the close box
    }
}

}  // namespace setup
