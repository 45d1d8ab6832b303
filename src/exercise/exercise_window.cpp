#include "exercise/exercise_window.h"

#include "exercise/colors.h"

namespace nbx {

void ExerciseWindowBase::BuildControls(Layout& layout) {
    column_ = {};
    answers_ = {};
    panels_ = {};
    blank_.clear();
    startTimer_ = nullptr;
    BuildWindow(layout);
}

void ExerciseWindowBase::ReleaseControls() {
    column_ = {};
    answers_ = {};
    panels_ = {};
    startTimer_ = nullptr;
    ReleaseWindow();
}

void ExerciseWindowBase::UseAnswerBoxes(AnswerChain chain, QString blank) {
    answers_ = std::move(chain);
    blank_ = std::move(blank);
    for (TextBox* box : answers_.boxes)
        box->setKeyHook([this, box](int& key) { AnswerBoxKeyPress(key, answers_, *box); });
}

Timer* ExerciseWindowBase::AddStartTimer(Layout& layout, QString name,
                                         std::function<void()> handler) {
    startTimer_ = layout.add(StartTimerSpec(std::move(name), [this, handler = std::move(handler)] {
        handler();
        if (startTimer_)
            startTimer_->setEnabled(false);
    }));
    return startTimer_;
}

void ExerciseWindowBase::ClearAnswerBoxes() {
    for (TextBox* box : answers_.boxes) {
        box->setText(blank_);
        box->setBackColor(BoxWhite());
    }
}

void ExerciseWindowBase::WhitenAnswerBoxes() {
    for (TextBox* box : answers_.boxes)
        box->setBackColor(BoxWhite());
}

std::vector<double> ExerciseWindowBase::ReadAnswerBoxes() const {
    std::vector<double> typed;
    typed.reserve(answers_.boxes.size());
    for (const TextBox* box : answers_.boxes)
        typed.push_back(ReadBox(*box));
    return typed;
}

void ExerciseWindowBase::MarkWrongBoxes(const Judgement& judgement) {
    nbx::MarkWrongBoxes(judgement, answers_.boxes);
}

void ExerciseWindowBase::FocusFirstAnswerBox() {
    if (!answers_.boxes.empty())
        answers_.boxes.front()->SetFocus();
}

} // namespace nbx
