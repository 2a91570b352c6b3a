/*
 * Fills the list with the user's own Start-menu program folders and selects the script's default
 * folder in it; a clicked folder's name is copied into the edit box. Next stores the edit box's
 * text as the program group, refusing an empty one, and Back resets the group to the script's
 * default.
 */
#include "installer/ui/pages/ProgramGroupPage.h"

#include "common/win32/Handles.h"
#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/pages/ControlText.h"

#include <shlobj.h>

#include <string>

namespace setup {
namespace {

constexpr TextBinding texts[] = {
    {IDC_TEXT1, "ProgmanText1"}, {IDC_TEXT2, "ProgmanText2"}, {IDC_MAIN_EDIT, "OutputProgramGroup"},
    {IDC_TEXT3, "ProgmanText3"}, {IDC_BACK, "ProgmanBack"},   {IDC_NEXT, "ProgmanNext"},
    {IDCANCEL, "ProgmanCancel"}};
constexpr PageLayout layout{"ProgmanTitle", texts};

}  // namespace

ProgramGroupPage::ProgramGroupPage(HWND dialog, SetupSettings& settings) : StandardPage(dialog, settings, layout) {}

bool ProgramGroupPage::prepare() {
    listProgramFolders();
    // Selected without a notification, so the box keeps OutputProgramGroup.
    const std::string folder = settings().defaultShortcutFolderName();
    ::SendMessageA(item(IDC_LIST), LB_SELECTSTRING, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(folder.c_str()));
    return true;
}

// The user's own program folders (not the all users' ones); the list box
// sorts them. Without the folder the list stays empty.
void ProgramGroupPage::listProgramFolders() {
    char programs[MAX_PATH] = "";
    // If the folder's path cannot be got, the list is left empty.
    if (!::SHGetSpecialFolderPathA(dialog(), programs, CSIDL_PROGRAMS, FALSE)) return;
    const std::string pattern = std::string(programs) + "\\*.*";
    WIN32_FIND_DATAA entry{};
    const win32::UniqueFindHandle search(::FindFirstFileA(pattern.c_str(), &entry));
    if (!search) return;
    do {
        // Skips every name starting with a dot, "." and ".." among them, and every entry that is
        // not a directory.
        if (entry.cFileName[0] == '.' || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        ::SendMessageA(item(IDC_LIST), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.cFileName));
    } while (::FindNextFileA(search.get(), &entry));
}

bool ProgramGroupPage::command(int id, int notification) {
    if (id != IDC_LIST || notification != LBN_SELCHANGE) return false;
    // Only a change of selection copies the name; LB_SELECTSTRING in prepare sends no
    // LBN_SELCHANGE, so the box keeps its text there.
    if (const auto name = selectedListText(item(IDC_LIST))) setText(item(IDC_MAIN_EDIT), *name);
    return true;
}

bool ProgramGroupPage::beforeNext() {
    const std::string group = editText(item(IDC_MAIN_EDIT));
    // An empty name is refused: false is returned and the group setting is not written.
    if (group.empty()) return false;
    settings().setProgramGroup(group);
    return true;
}

// Back undoes a group stored by an earlier Next, so the setting is the script's default again.
void ProgramGroupPage::beforeBack() { settings().setProgramGroup(settings().defaultShortcutFolderName()); }

}  // namespace setup
