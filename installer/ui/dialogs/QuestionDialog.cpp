/*
 * Runs a Question through the shared dialog runner. A local factory gives runDialog a
 * QuestionDialog bound to the question and the settings. onInit fills the title, the texts and the
 * optional icon, and onCommand ends the dialog with the answer mapped to the pressed control. ask
 * then checks the result against the same answer table.
 */
#include "installer/ui/dialogs/QuestionDialog.h"

#include "installer/ui/framework/DialogRunner.h"

#include <algorithm>

namespace setup {
namespace {

// Holds references only; they stay valid because the factory and the question outlive the modal
// run inside ask.
class QuestionFactory final : public PageFactory {
public:
    QuestionFactory(const Question& question, SetupSettings& settings) noexcept
        : question_(question), settings_(settings) {}
    std::unique_ptr<DialogObject> create(HWND dialog) override {
        return std::make_unique<QuestionDialog>(dialog, settings_, question_);
    }

private:
    const Question& question_;
    SetupSettings& settings_;
};

}  // namespace

bool QuestionDialog::onInit(HWND dialog) {
    applyFonts();
    setTitleFrom(question_.titleSetting);
    for (const auto& text : question_.texts) setItemTextFrom(text.controlId, text.setting);
    // An exclamationIcon of 0 means the question has no icon control.
    if (question_.exclamationIcon)
        ::SendMessageW(item(question_.exclamationIcon), STM_SETICON,
                       reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_EXCLAMATION)), 0);
    centreOnScreen(dialog);
    return true;
}

bool QuestionDialog::onCommand(HWND, int id, int) {
    const auto& answers = question_.answers;
    // An id missing from the table gives false, which leaves the message to the dialog manager's
    // default handling.
    const auto chosen = std::find_if(answers.begin(), answers.end(), [id](const auto& a) { return a.controlId == id; });
    return chosen != answers.end() && endWith(chosen->answer);
}

unsigned ask(const Question& question, HWND owner, SetupSettings& settings) {
    QuestionFactory factory(question, settings);
    const INT_PTR result = runDialog(question.templateId, owner, factory);
    const auto& answers = question.answers;
    const bool answered = std::any_of(answers.begin(), answers.end(),
                                      [result](const auto& a) { return static_cast<INT_PTR>(a.answer) == result; });
    // A result found in no entry of the table, such as the -1 that runDialog gives for a dialog it
    // could not create, is replaced by the question's unanswered value.
    return answered ? static_cast<unsigned>(result) : question.unanswered;
}

}  // namespace setup
