/*
 * Builds wizard pages from a table of per-slot layouts: onInit applies the fonts, the optional
 * picture, the title and each control's text from its setting, then the prepare hook. Back, Next,
 * Yes, Cancel and No are handled alike for every slot. The Welcome and Finish slots get subclasses
 * that hide Back or take the Finish check boxes. StandInFactory::create picks the layout and the
 * class for its slot.
 */
#include "installer/ui/pages/StandInPage.h"

#include "installer/core/PageTexts.h"
#include "installer/core/SetupSettings.h"
#include "installer/resources/SetupResourceIds.h"
#include "installer/ui/dialogs/ExitSetupDialog.h"
#include "installer/ui/framework/SequenceMessages.h"

#include <stdexcept>

namespace setup {
namespace {

// These lists repeat the bindings of the page classes' own tables, licenseTexts and LicensePage's
// list naming the same five pairs, so changing one leaves the other as it was.
constexpr TextBinding languageTexts[] = {
    {IDC_TEXT1, "LanguageText1"}, {IDC_NEXT, "LanguageNext"}, {IDCANCEL, "LanguageCancel"}};
constexpr TextBinding welcomeTexts[] = {
    {IDC_TEXT1, "WelcomeText1"}, {IDC_TEXT2, "WelcomeText2"}, {IDC_TEXT3, "WelcomeText3"},
    {IDC_TEXT4, "WelcomeText4"}, {IDC_BACK, "WelcomeBack"},   {IDC_NEXT, "WelcomeNext"},
    {IDCANCEL, "WelcomeCancel"}};
constexpr TextBinding licenseTexts[] = {
    {IDC_TEXT1, "LicenseText1"}, {IDC_TEXT2, "LicenseText2"}, {IDC_BACK, "LicenseBack"},
    {IDC_LICENSE_YES, "LicenseYes"}, {IDC_LICENSE_NO, "LicenseNo"}};
constexpr TextBinding readmeTexts[] = {
    {IDC_TEXT1, "ReadmeText1"}, {IDC_BACK, "ReadmeBack"}, {IDC_NEXT, "ReadmeNext"}, {IDCANCEL, "ReadmeCancel"}};
constexpr TextBinding userInfoTexts[] = {
    {IDC_TEXT1, "UserInfoText1"}, {IDC_TEXT2, "UserInfoText2"}, {IDC_TEXT3, "UserInfoText3"},
    {IDC_TEXT4, "UserInfoText4"}, {IDC_BACK, "UserInfoBack"},   {IDC_NEXT, "UserInfoNext"},
    {IDCANCEL, "UserInfoCancel"}};
constexpr TextBinding targetDirTexts[] = {
    {IDC_TEXT1, "TargetDirText1"}, {IDC_TEXT2, "TargetDirText2"},   {IDC_TEXT3, "TargetDirText3"},
    {IDC_TEXT4, "TargetDirText4"}, {IDC_TEXT5, "TargetDirText5"},   {IDC_TEXT7, "TargetDirText7"},
    {IDC_MAIN_EDIT, "AppDir"},     {IDC_BROWSE, "TargetDirBrowse"}, {IDC_BACK, "TargetDirBack"},
    {IDC_NEXT, "TargetDirNext"},   {IDCANCEL, "TargetDirCancel"}};
constexpr TextBinding programGroupTexts[] = {
    {IDC_TEXT1, "ProgmanText1"}, {IDC_TEXT2, "ProgmanText2"}, {IDC_MAIN_EDIT, "OutputProgramGroup"},
    {IDC_TEXT3, "ProgmanText3"}, {IDC_BACK, "ProgmanBack"},   {IDC_NEXT, "ProgmanNext"},
    {IDCANCEL, "ProgmanCancel"}};
constexpr TextBinding iconOptionsTexts[] = {
    {IDC_TEXT1, "IconOptionsText1"},          {IDC_TEXT2, "IconOptionsText2"},
    {IDC_DESKTOP_YES, "IconOptionsYes"},      {IDC_DESKTOP_NO, "IconOptionsNo"},
    {IDC_TEXT3, "IconOptionsText3"},          {IDC_QUICK_LAUNCH_YES, "IconOptionsYes"},
    {IDC_QUICK_LAUNCH_NO, "IconOptionsNo"},   {IDC_BACK, "IconOptionsBack"},
    {IDC_NEXT, "IconOptionsNext"},            {IDCANCEL, "IconOptionsCancel"}};
constexpr TextBinding startTexts[] = {
    {IDC_TEXT1, "StartSText1"}, {IDC_TEXT2, "StartSText2"}, {IDC_BACK, "StartBack"},
    {IDC_NEXT, "StartNext"},    {IDCANCEL, "StartCancel"}};
// The Process slot only names its Cancel button here.
constexpr TextBinding processTexts[] = {{IDCANCEL, "ProcessCancel"}};
constexpr TextBinding finishTexts[] = {
    {IDC_TEXT1, "FinishText1"}, {IDC_VIEW_README, "FinishCheck1"}, {IDC_RUN_APPLICATION, "FinishCheck2"},
    {IDC_TEXT2, "FinishText2"}, {IDC_BACK, "FinishBack"},           {IDC_FINISH, "FinishFinish"}};

// Indexed by slot.
const StandInLayout layouts[] = {
    {0, "", {}},
    {IDD_LANGUAGE, "LanguageTitle", languageTexts},
    {IDD_WELCOME, "WelcomeTitle", welcomeTexts},
    {IDD_LICENSE, "LicenseTitle", licenseTexts},
    {IDD_README, "ReadmeTitle", readmeTexts},
    {IDD_USER_INFO, "UserInfoTitle", userInfoTexts},
    {IDD_TARGET_DIR, "TargetDirTitle", targetDirTexts},
    {IDD_PROGRAM_GROUP, "ProgmanTitle", programGroupTexts},
    {IDD_ICON_OPTIONS, "IconOptionsTitle", iconOptionsTexts},
    {IDD_START, "StartTitle", startTexts},
    {IDD_PROCESS, "ProcessTitle", processTexts},
    {IDD_FINISH, "FinishTitle", finishTexts},
};

// The Welcome page has no way back when there is no Language page.
class WelcomeStandIn final : public StandInPage {
public:
    using StandInPage::StandInPage;

protected:
    // When DlgLanguageDialog is false, Back is hidden, leaving Next and Cancel.
    void prepare() override {
        if (!settings().getBool("DlgLanguageDialog")) ::ShowWindow(item(IDC_BACK), SW_HIDE);
    }
};

// The last page: its two check boxes as the script sets them; Finish takes
// them as the user's choices. Esc and the close box do nothing.
class FinishStandIn final : public StandInPage {
public:
    using StandInPage::StandInPage;
    // Only Finish is handled; Cancel returns false here and never reaches the base class's exit
    // question.
    bool onCommand(HWND, int id, int) override {
        if (id != IDC_FINISH) return false;
        settings().setViewReadme(ticked(IDC_VIEW_README));
        settings().setRunApplication(ticked(IDC_RUN_APPLICATION));
        return endWith(SM_NEXT);
    }

protected:
    void prepare() override {
        showBox(IDC_VIEW_README, settings().showViewReadmeCheckBox(), settings().viewReadmeChecked());
        showBox(IDC_RUN_APPLICATION, settings().showRunApplicationCheckBox(), settings().runApplicationChecked());
    }

private:
    // Sets the check through BM_SETCHECK on the control, with the same effect as FinishPage's
    // CheckDlgButton; a hidden box is left unchecked.
    void showBox(int id, bool shown, bool checked) {
        ::ShowWindow(item(id), shown ? SW_SHOW : SW_HIDE);
        ::SendMessageW(item(id), BM_SETCHECK, shown && checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // A hidden box counts as not ticked, whatever its check state.
    bool ticked(int id) {
        return ::IsWindowVisible(item(id)) && ::SendMessageW(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
};

}  // namespace

// prepare runs after the texts are set, so a subclass can hide controls that already show their
// texts.
bool StandInPage::onInit(HWND dialog) {
    applyFonts();
    // Only a dialog with an IDC_PICTURE control gets the image object; onDestroy releases it.
    if (HWND picture = item(IDC_PICTURE)) picture_ = std::make_unique<CustomImageControl>(picture, settings());
    setTitleFrom(layout_.titleSetting);
    for (const TextBinding& text : layout_.texts) setItemTextFrom(text.controlId, text.setting);
    prepare();
    centreOnScreen(dialog);
    return true;
}

bool StandInPage::onCommand(HWND dialog, int id, int) {
    switch (id) {
    case IDC_BACK:
        return endWith(SM_BACK);
    // Next and the licence's Yes both end the page with SM_NEXT.
    case IDC_NEXT:
    case IDC_LICENSE_YES:
        return endWith(SM_NEXT);
    // Both go through confirmExit; endWith is reached only on a confirmed exit, as && stops at a
    // false answer.
    case IDCANCEL:
    case IDC_LICENSE_NO:
        // Resume leaves the page as it was and the command unhandled.
        return confirmExit(dialog, settings()) && endWith(SM_QUIT);
    default:
        return false;
    }
}

// The image object is released while the dialog's windows still exist.
void StandInPage::onDestroy(HWND) { picture_.reset(); }

const StandInLayout* standInLayout(int slot) {
    // Slots from languagePage to finishPage index layouts directly, so the table's rows have to
    // follow the slot numbers; anything outside that range gives null.
    return slot >= languagePage && slot <= finishPage ? &layouts[slot] : nullptr;
}

std::unique_ptr<DialogObject> StandInFactory::create(HWND dialog) {
    const StandInLayout* layout = standInLayout(slot_);
    // A slot without a layout throws rather than creating a page.
    if (!layout) throw std::logic_error("no page for this step");
    // Welcome and Finish take their own classes; every other slot gets the base class with its
    // row's texts.
    switch (slot_) {
    case welcomePage:
        return std::make_unique<WelcomeStandIn>(dialog, settings_, *layout);
    case finishPage:
        return std::make_unique<FinishStandIn>(dialog, settings_, *layout);
    default:
        return std::make_unique<StandInPage>(dialog, settings_, *layout);
    }
}

}  // namespace setup
