/*
 * Drives the window for horizontal addition of two linear functions. Every handler leaves the
 * maths to the exercise functions and only writes boxes, labels and plot strokes. Command1_Click
 * and Timer1_Timer pose a new exercise through Pose, which stores it and redraws everything in
 * showExercise. Command2_Click judges what was typed and Command4_Click gives the answer. Vis1 to
 * Vis3 are help steps, each replaying the step before it and adding to it.
 */
#include "drills/horizontal_addition/vaddi1.h"

#include "exercise/plot.h"

namespace nbx {

Vaddi1::Vaddi1()
    : ExerciseWindow(QStringLiteral("Vaddi1"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 1")}) {
}

// at() throws for a number outside the 21 slots; a slot with no box holds null, which showExercise
// skips.
TextBox* Vaddi1::box(int number) const {
    return ui->text.at(static_cast<std::size_t>(number));
}

TypedBoxes Vaddi1::typed() const {
    // The lambda reads the box when it is called, so judging and drawing see the current text.
    return [this](int number) { return ReadBox(*box(number)); };
}

StrokeTargets Vaddi1::plots() const {
    return {.function1 = ui->Picture4, .function2 = ui->Picture5, .result = ui->Picture7};
}

void Vaddi1::writeIntervalRows() {
    WriteBoxTexts([this](int n) { return box(n); }, TwoFunctionIntervalRows(exercise_));
    WhitenAnswerBoxes();
}

void Vaddi1::Command1_Click() {
    // The current exercise goes in as the previous one. A one-interval exercise therefore keeps
    // its first-row function and upper end from it.
    Pose(MakeTwoFunctionExercise(exercise_));
}

void Vaddi1::Pose(const TwoFunctionExercise& exercise) {
    exercise_ = exercise;
    showExercise();
}

void Vaddi1::showExercise() {
    Controls& c = *ui;
    c.Label23->setCaption(QStringLiteral(" "));
    panels_.ResetAll();
    column_.Enter(FrameState::Posed);

    // The last row always shows; its lower ≤ only for a lone interval.
    const IntervalRowsShown shown = TwoFunctionRowsShown(exercise_);
    // The whole first interval row hides together when the exercise has one interval.
    for (Control* first : std::initializer_list<Control*>{
             c.Label35, c.Text4, c.Label36, c.Text5, c.Label37, c.Label11, c.Label9[0], c.Text6})
        first->setVisible(shown.row[0]);
    c.Label13->setVisible(shown.lone);
    c.Text20->setVisible(shown.upper[1]);
    c.Label9[1]->setVisible(shown.upper[1]);

    // Every box holds one blank; only the interval rows turn white.
    for (TextBox* b : c.text)
        if (b)
            b->setText(QStringLiteral(" "));
    ClearAnswerBoxes();

    const auto statement = TwoFunctionStatement(exercise_.draw);
    c.Label2->setCaption(statement[0].slope);
    c.Label3->setCaption(statement[0].intercept);
    c.Label5->setCaption(statement[1].slope);
    c.Label6->setCaption(statement[1].intercept);

    ClearPlot(*c.Picture5);
    ClearPlot(*c.Picture4);
    ClearPlot(*c.Picture7);
    DrawAdditionFrameTicks({c.Picture1, c.Picture2}, *c.Picture6);
    DrawStrokes(plots(), TwoFunctionGivenStrokes(exercise_.draw));
    // Typing starts in the help table's first price box.
    c.Text7->SetFocus();
}

void Vaddi1::Timer1_Timer() {
    Command1_Click();
    ui->Label30->setVisible(false);
    column_.verdict.PaintWrongMarkRed();
}

void Vaddi1::Command2_Click() {
    // Whitening first clears the marks left by an earlier wrong answer.
    WhitenAnswerBoxes();
    const RowsJudgement judgement = JudgeTwoFunctions(exercise_, typed());
    if (judgement.verdict == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
        DrawStrokes(plots(), TwoFunctionKeyPieces(exercise_));
        return;
    }
    column_.Enter(FrameState::Wrong);
    MarkWrongBoxes(judgement.marked);
    (ui->Text4->Visible() ? ui->Text4 : ui->Text1)->SetFocus();
}

void Vaddi1::Command3_Click() {
    panels_.Open();
}

void Vaddi1::Command4_Click() {
    panels_.ResetAll();
    column_.Enter(FrameState::Given);
    // What the student typed, read before the keys overwrite it.
    DrawStrokes(plots(), TwoFunctionTypedPieces(exercise_, typed()));
    const auto write = [this](const BoxTexts& texts) {
        WriteBoxTexts([this](int n) { return box(n); }, texts);
    };
    write(TwoFunctionPriceColumn(exercise_));
    write(TwoFunctionQuantityColumns(exercise_));
    writeIntervalRows();
    // The green key pieces are drawn after the red typed ones, so the key lies on top.
    DrawStrokes(plots(), TwoFunctionKeyPieces(exercise_));
    ui->Command1->SetFocus();
}

void Vaddi1::Command5_Click() {
    panels_.Close();
}

void Vaddi1::Vis1_Click() {
    WriteBoxTexts([this](int n) { return box(n); }, TwoFunctionPriceColumn(exercise_));
    DrawStrokes(plots(), TwoFunctionMarkerBlocks(exercise_));
    ui->Vis2->SetFocus();
}

void Vaddi1::Vis2_Click() {
    // Each help step repeats the previous ones, so Vis3 runs Vis1 and Vis2 before adding its own
    // strokes and texts.
    Vis1_Click();
    DrawStrokes(plots(), TwoFunctionQuantityBands(exercise_));
    WriteBoxTexts([this](int n) { return box(n); }, TwoFunctionQuantityColumns(exercise_));
    ui->Label23->setCaption(TwoFunctionHint(exercise_));
    ui->Vis3->SetFocus();
}

void Vaddi1::Vis3_Click() {
    Vis2_Click();
    // With the whole answer shown, OK is hidden.
    ui->Command2->setVisible(false);
    ui->Command5->SetFocus();
    DrawStrokes(plots(), TwoFunctionStackedBands(exercise_));
    writeIntervalRows();
    DrawStrokes(plots(), TwoFunctionKeyPieces(exercise_));
}

} // namespace nbx
