// Dialog templates and control ids of uninstall.exe; the tests drive the
// windows by them.
#pragma once

#define IDD_UNINSTALL 100
#define IDD_IN_USE 101

#define IDC_MESSAGE 1009    // the question, the progress text, the end text
#define IDC_ITEM 1010       // the item being removed
#define IDC_PROGRESS 1020   // the progress bar
#define IDC_REMAINING 1017  // the end page's list of what stays
// IDOK (1) starts the removal and, on the end page, closes; IDCANCEL (2)
// leaves before anything is removed. The in-use question: IDC_MESSAGE,
// IDRETRY (4) and IDIGNORE (5).
