// Resource numbers of Setup.exe: the dialog templates, the icon, the side
// picture and the control ids the templates share. Read by the resource
// compiler too, so plain defines only.
#pragma once

// Icon and pictures.
#define IDI_SETUP 107
#define IDB_SIDE_PICTURE 134

// Dialog templates.
#define IDD_EXIT_SETUP 129
#define IDD_WELCOME 130
#define IDD_LICENSE 131
#define IDD_README 135
#define IDD_TARGET_DIR 136
#define IDD_PROGRAM_GROUP 137
#define IDD_START 138
#define IDD_FINISH 139
#define IDD_USER_INFO 143
#define IDD_PROCESS 144
#define IDD_LANGUAGE 145
#define IDD_IN_USE 148
#define IDD_REINSTALL 159
#define IDD_ICON_OPTIONS 161

// Controls shared across the templates.
#define IDC_BACK 1000
#define IDC_EXIT_SETUP 1001
#define IDC_NEXT 1003
#define IDC_MAIN_EDIT 1005
#define IDC_BROWSE 1006
#define IDC_TEXT1 1009
#define IDC_TEXT2 1010
#define IDC_TEXT3 1011
#define IDC_TEXT4 1012
#define IDC_TEXT5 1013
#define IDC_IN_USE_ICON 1014
#define IDC_TEXT7 1015
#define IDC_LIST 1017
#define IDC_FINISH 1018
#define IDC_VIEW_README 1020
#define IDC_RUN_APPLICATION 1021
#define IDC_DESKTOP_YES 1027
#define IDC_DESKTOP_NO 1028
#define IDC_QUICK_LAUNCH_YES 1029
#define IDC_USER_EDIT2 1030
#define IDC_USER_EDIT3 1031
#define IDC_OVERALL_PROGRESS 1032
#define IDC_STATUS_TEXT 1033
#define IDC_SECTION_PROGRESS 1034
#define IDC_REQUIRED_SPACE 1037
#define IDC_FREE_SPACE 1038
#define IDC_PICTURE 1040
#define IDC_QUICK_LAUNCH_NO 1043
#define IDC_REINSTALL_CANCEL 1056
#define IDC_REINSTALL_YES 1059
#define IDC_REINSTALL_NO 1060

// License page buttons (the system's Yes and No ids).
#define IDC_LICENSE_YES 6
#define IDC_LICENSE_NO 7
// In-use dialog buttons (the system's Retry, Cancel and Abort ids).
#define IDC_IN_USE_RETRY 4
#define IDC_IN_USE_ABORT 3
