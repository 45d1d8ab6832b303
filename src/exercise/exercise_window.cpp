/*
 * Keeps the frame every exercise window shares: its column, answer chain, stored blank and start
 * timer. BuildControls clears these before each build, and ReleaseControls clears them before the
 * window's controls go. The column is added in stored order. Answer boxes get their key rule and
 * are cleared, read and marked in the chain's order.
 */
#include "exercise/exercise_window.h"

#include "exercise/colors.h"

namespace nbx {

// Resetting first keeps pointers to a previous load's controls from surviving into this one;
// BuildWindow then hands over the new ones through AddButtonColumn and UseAnswerBoxes.
void ExerciseWindowBase::BuildControls(Layout& layout) {
    column_ = {};
    answers_ = {};
    ResetPanels();
    blank_.clear();
    startTimer_ = nullptr;
    showNewExerciseOnLoad_ = false;
    BuildWindow(layout);
}

void ExerciseWindowBase::ReleaseControls() {
    column_ = {};
    answers_ = {};
    ResetPanels();
    startTimer_ = nullptr;
    ReleaseWindow();
}

// Each hook reads answers_ at keypress time, so it always follows the chain currently stored, not
// a copy taken here.
void ExerciseWindowBase::UseAnswerBoxes(AnswerChain chain, QString blank) {
    answers_ = std::move(chain);
    blank_ = std::move(blank);
    for (TextBox* box : answers_.boxes)
        box->setKeyHook([this, box](int& key) { AnswerBoxKeyPress(key, answers_, *box); });
}

Timer* ExerciseWindowBase::AddStartTimer(Layout& layout, QString name,
                                         std::function<void()> handler) {
    // The timer switches itself off after the handler returns, so it makes the first exercise only
    // once per load. startTimer_ is checked because ReleaseControls sets it to null.
    startTimer_ = layout.add(StartTimerSpec(std::move(name), [this, handler = std::move(handler)] {
        handler();
        if (startTimer_)
            startTimer_->setEnabled(false);
    }));
    return startTimer_;
}

ButtonColumn ExerciseWindowBase::AddButtonColumn(Layout& layout, ColumnDesign design) {
    const ColumnPlace& place = design.place;
    const auto addButton = [&](ColumnRole role, ColumnButtonDesign& button, bool visible) {
        CommandButtonSpec spec = ColumnButtonSpec(place, role, std::move(button.name),
                                                  std::move(button.onClick), visible);
        spec.tabIndex = button.tabIndex;
        CommandButton* added = layout.add(std::move(spec));
        if (button.into)
            *button.into = added;
        return added;
    };
    // The start timer runs the "&Ny opgave" handler itself, as the window's own
    // code calls its handlers (not a click, which a disabled button refuses).
    std::function<void()> onStart =
        design.onStart ? std::move(design.onStart) : design.newExercise.onClick;
    ButtonColumn column;
    // A "&Ny opgave" meant to appear on load is added hidden; Form_Load shows it.
    column.newExercise =
        addButton(ColumnRole::NewExercise, design.newExercise, !design.newExerciseShownOnLoad);
    const auto addHelp = [&] { column.help = addButton(ColumnRole::Help, design.help, true); };
    const auto addOk = [&] {
        column.ok = addButton(ColumnRole::Judge, design.ok, !design.okStoredHidden);
    };
    if (place.order == ColumnOrder::HelpBeforeOk) {
        addHelp();
        addOk();
    } else {
        addOk();
        addHelp();
    }
    VerdictDesign& v = design.verdict;
    if (v.two) {
        column.verdict = AddVerdictLabels(layout, place, std::move(v.right), std::move(v.wrong),
                                          v.wrongStored, v.rightIndex);
        if (v.rightInto)
            *v.rightInto = column.verdict.right();
        if (v.wrongInto)
            *v.wrongInto = column.verdict.wrong();
    } else {
        column.verdict =
            AddVerdictLabel(layout, place, std::move(v.name), std::move(v.storedCaption));
        if (v.into)
            *v.into = column.verdict.one();
    }
    // The column is not used until every control has been added, so UseColumn receives the
    // finished set.
    column.give = addButton(ColumnRole::Give, design.give, false);

    AddStartTimer(layout, std::move(design.startTimer), std::move(onStart));
    showNewExerciseOnLoad_ = design.newExerciseShownOnLoad;
    UseColumn(column);
    return column;
}

void ExerciseWindowBase::Form_Load() {
    if (showNewExerciseOnLoad_ && column_.newExercise)
        column_.newExercise->setVisible(true);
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
    // Qualified so the call reaches the free function rather than recursing into this member.
    nbx::MarkWrongBoxes(judgement, answers_.boxes);
}

void ExerciseWindowBase::FocusFirstAnswerBox() {
    if (!answers_.boxes.empty())
        answers_.boxes.front()->SetFocus();
}

} // namespace nbx
