// The numbers of the wizard's sequence. Each is a window message of the main
// window (from WM_USER, 1024) and also a dialog result: a page ends with one
// and it is posted to the main window unchanged. A WM_COMMAND with the same
// number as its id has the same effect as the message.
#pragma once

namespace setup {

inline constexpr unsigned SM_RESUME = 1025;              // Exit Setup answered Resume; never posted
inline constexpr unsigned SM_QUIT = 1026;                // leave the wizard: the close step
inline constexpr unsigned SM_START = 1027;               // start the wizard, once the splash is done
inline constexpr unsigned SM_NEXT = 1028;                // the current page ended with Next
inline constexpr unsigned SM_BACK = 1029;                // the current page ended with Back
inline constexpr unsigned SM_SHOW_LANGUAGE = 1031;       // show the Language page (slot 1)
inline constexpr unsigned SM_SHOW_WELCOME = 1032;        // show the Welcome page (slot 2)
inline constexpr unsigned SM_SHOW_LICENSE = 1033;        // show the License page (slot 3)
inline constexpr unsigned SM_SHOW_TARGET_DIR = 1034;     // show the destination folder page (slot 6)
inline constexpr unsigned SM_SHOW_PROGRAM_GROUP = 1035;  // show the program folder page (slot 7)
inline constexpr unsigned SM_SHOW_ICON_OPTIONS = 1036;   // show the icon options page (slot 8)
inline constexpr unsigned SM_SHOW_START = 1037;          // show the Start page (slot 9)
inline constexpr unsigned SM_SHOW_PROCESS = 1038;        // show the Process dialog (slot 10)
inline constexpr unsigned SM_SHOW_README = 1039;         // show the Readme page (slot 4)
inline constexpr unsigned SM_SHOW_USER_INFO = 1040;      // show the user information page (slot 5)
inline constexpr unsigned SM_SHOW_FINISH = 1041;         // show the Finish page (slot 11)
inline constexpr unsigned SM_FINAL_ACTIONS = 1043;       // after the last page: readme, application (slot 12)
inline constexpr unsigned SM_REINSTALL_UNINSTALL = 1047; // reinstall dialog: Yes, run the earlier uninstaller
inline constexpr unsigned SM_REINSTALL_OVER = 1048;      // reinstall dialog: No, install over it
inline constexpr unsigned SM_REINSTALL_CANCEL = 1049;    // reinstall dialog: Cancel, Esc, close box
inline constexpr unsigned SM_INUSE_RETRY = 1050;         // in-use dialog: Retry
inline constexpr unsigned SM_INUSE_CANCEL = 1051;        // in-use dialog: Cancel, Esc, close box
inline constexpr unsigned SM_INUSE_ABORT = 1052;         // in-use dialog: Abort the installation
inline constexpr unsigned SM_INSTALL_DONE = 1053;        // worker to the Process dialog: installation ended
inline constexpr unsigned SM_INSTALL_ABORTED = 1054;     // worker to the Process dialog: stopped by Abort
inline constexpr unsigned SM_RUN_APPLICATION = 1055;     // readme viewer ended: run the application

}  // namespace setup
