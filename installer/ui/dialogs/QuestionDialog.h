// The installer's questions outside the page sequence (Exit Setup, a file in
// use, an earlier installation): one dialog that sets its texts from the
// settings and ends with the answer of the button chosen.
#pragma once

#include "installer/ui/framework/WizardPage.h"

#include <windows.h>

#include <span>
#include <string_view>

namespace setup {

struct QuestionText {
    int controlId;
    std::string_view setting;
};

struct QuestionAnswer {
    int controlId;  // IDCANCEL's answer is also Esc's and the close box's
    unsigned answer;
};

struct Question {
    int templateId;
    std::string_view titleSetting;
    std::span<const QuestionText> texts;
    std::span<const QuestionAnswer> answers;
    unsigned unanswered;      // when the dialog could not be shown
    int exclamationIcon = 0;  // a static control that shows the exclamation icon, or 0
};

class QuestionDialog final : public WizardPage {
public:
    QuestionDialog(HWND dialog, SetupSettings& settings, const Question& question) noexcept
        : WizardPage(dialog, settings), question_(question) {}
    bool onInit(HWND dialog) override;
    bool onCommand(HWND dialog, int id, int notification) override;

private:
    const Question& question_;
};

// Shows the question modally over owner (or with none) and returns the
// answer of the button chosen, or the question's unanswered value.
unsigned ask(const Question& question, HWND owner, SetupSettings& settings);

}  // namespace setup
