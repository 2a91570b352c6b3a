// Runs an installer dialog modally from the program's own resources, with
// the one dialog procedure that serves every installer dialog.
#pragma once

#include "installer/ui/framework/PageFactory.h"

#include <windows.h>

namespace setup {

// The value the dialog was ended with; -1 when the dialog could not be
// created. A failure caught inside the dialog ends it and is rethrown here.
INT_PTR runDialog(int templateId, HWND owner, PageFactory& factory);

// The procedure behind runDialog: the factory's object in the window's user
// data, messages routed to it. No exception leaves it.
INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace setup
