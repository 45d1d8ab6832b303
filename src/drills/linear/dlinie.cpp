/*
 * Runs the straight-line window: the start timer and "&Ny opgave" clear the plot and answer boxes,
 * redraw the axes, put a new exercise in exercise_ and write its statement. "&OK" judges the two
 * typed numbers against exercise_'s keys and draws a red line for a wrong attempt or the green key
 * line otherwise, while "&Giv svaret" writes and draws the key. Each "Vis" button fills one help
 * panel from exercise_ and each "&Luk" closes one kind's panel. Every handler reads exercise_, so
 * it must hold the new exercise before the statement or any panel is filled.
 */
#include "drills/linear/dlinie.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/plot.h"

namespace nbx {

dlinie::dlinie()
    : ExerciseWindow(QStringLiteral("dlinie"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Den rette linie")}) {}

// Must run after ClearPlot, which wipes the axes; the label places are plot coordinates, so they
// depend on the frame that Timer1_Timer sets with PlotFrame.
void dlinie::drawFixedParts() {
    PictureBox& plot = *ui->Picture1;
    DrawAxes(plot, 10, -10, -10, 10);
    DrawTickDots(plot, Axis::X, -10, 1, 10, 0.1f);
    DrawTickDots(plot, Axis::Y, -9, 1, 10, 0.07f);
    PlaceLabelAt(*ui->Label6, 4.7f, -0.2f);
    PlaceLabelAt(*ui->Label7, -1, -4.5f);
    PlaceLabelAt(*ui->Label8, -5.2f, -0.2f);
    PlaceLabelAt(*ui->Label9, -0.8f, 5.3f);
}

void dlinie::showStatement() {
    const StraightLineStatement statement = StatementOf(exercise_);
    ui->Label1->setCaption(statement.task);
    ui->Label3->setCaption(statement.firstGiven);
    ui->Label4->setCaption(statement.secondGiven);
}

// Command1_Click first resets the window and closes the panels as for any new exercise; its random
// exercise is then replaced and the statement written again from the one passed in.
void dlinie::Pose(const StraightLineExercise& exercise) {
    Command1_Click();
    exercise_ = exercise;
    showStatement();
}

void dlinie::Command1_Click() {
    column_.Enter(FrameState::Posed);
    ClearPlot(*ui->Picture1);
    ClearAnswerBoxes();
    drawFixedParts();
    exercise_ = MakeStraightLineExercise(SlopeZero::Redrawn);
    showStatement();
    ui->Text1->SetFocus();
    // Closes the panel of each of the five kinds, so no worked solution of the previous exercise
    // stays in view, whichever kind was open.
    Command7_Click();
    Command9_Click();
    Command10_Click();
    Command12_Click();
    Command14_Click();
}

// The first exercise of a visit: sets the plot's frame, leaves the boxes'
// colour and the panels as stored, and lets the given slope be 0.
void dlinie::Timer1_Timer() {
    // Only this path sets the plot's frame; Command1_Click and drawFixedParts rely on it having
    // run first.
    PlotFrame(*ui->Picture1, -10, 10, 10, -10);
    column_.Enter(FrameState::Posed);
    ClearPlot(*ui->Picture1);
    ui->Text1->setText(QString());
    ui->Text2->setText(QString());
    drawFixedParts();
    exercise_ = MakeStraightLineExercise(SlopeZero::Allowed);
    showStatement();
    ui->Text1->SetFocus();
}

void dlinie::Command2_Click() {
    WhitenAnswerBoxes();
    const std::vector<double> typed = ReadAnswerBoxes();
    // typed[0] is the slope box and typed[1] the intercept box; the judgement flags each box on
    // its own, so MarkWrongBoxes can mark just the wrong one.
    const Judgement judgement = JudgeStraightLine(typed[0], typed[1], exercise_);
    MarkWrongBoxes(judgement);
    if (judgement.verdict() == Verdict::Wrong) {
        // Every wrong attempt adds its line; they stay until the next exercise.
        DrawLineOver(*ui->Picture1, typed[0], typed[1], -10, 10, MarkRed());
        column_.Enter(FrameState::Wrong);
        ui->Text1->SetFocus();
    } else {
        // Otherwise the key is drawn, not the typed numbers, and the focus goes to "&Ny opgave".
        column_.Enter(FrameState::Right);
        DrawLineOver(*ui->Picture1, exercise_.answerSlope, exercise_.answerIntercept, -10, 10,
                     DarkGreen());
        ui->Command1->SetFocus();
    }
}

// Writes the key texts into both boxes and draws the key line, then whitens the boxes so no
// wrong-marking from an earlier attempt stays on the given answer.
void dlinie::Command3_Click() {
    ui->Command1->SetFocus();
    const StraightLineAnswer answer = GivenAnswerOf(exercise_);
    ui->Text1->setText(answer.slope);
    ui->Text2->setText(answer.intercept);
    DrawLineOver(*ui->Picture1, exercise_.answerSlope, exercise_.answerIntercept, -10, 10,
                 DarkGreen());
    column_.Enter(FrameState::Given);
    WhitenAnswerBoxes();
}

void dlinie::Command4_Click() {
    panels_.Open(exercise_.kind);
}

void dlinie::Command5_Click() {
    const TwoPointsSlopeSolution s = TwoPointsSlopeOf(exercise_);
    ui->Picture3->setVisible(true);
    ui->Label20->setCaption(s.numerator);
    ui->Label21->setCaption(s.denominator);
    ui->Label28->setCaption(s.result);
    // Called after both captions are set, so it works on the current numerator and denominator.
    LayOutFraction(*ui->Label20, *ui->Label21, *ui->Line2, 480);
}

void dlinie::Command6_Click() {
    const InterceptSolution s = TwoPointsInterceptOf(exercise_);
    ui->Label26->setVisible(true);
    ui->Label27->setVisible(true);
    ui->Label26->setCaption(s.equation);
    ui->Label27->setCaption(s.result);
}

void dlinie::Command7_Click() {
    panels_.Close(StraightLineKind::TwoPoints);
}

void dlinie::Command8_Click() {
    const InterceptSolution s = SlopeAndPointInterceptOf(exercise_);
    ui->Label34->setVisible(true);
    ui->Label35->setVisible(true);
    ui->Label34->setCaption(s.equation);
    ui->Label35->setCaption(s.result);
}

void dlinie::Command9_Click() {
    panels_.Close(StraightLineKind::SlopeAndPoint);
}

void dlinie::Command10_Click() {
    panels_.Close(StraightLineKind::SlopeAndYCrossing);
}

void dlinie::Command11_Click() {
    const XCrossingSolution s = XCrossingOf(exercise_);
    ui->Picture7->setVisible(true);
    ui->Label44->setCaption(s.equation);
    ui->Label45->setCaption(s.yIsZero);
    ui->Label46->setCaption(s.solvedForIntercept);
    ui->Label47->setCaption(s.result);
}

void dlinie::Command12_Click() {
    panels_.Close(StraightLineKind::SlopeAndXCrossing);
}

void dlinie::Command13_Click() {
    const TwoPointsSlopeSolution s = BothCrossingsSlopeOf(exercise_);
    ui->Picture9->setVisible(true);
    ui->Label63->setCaption(s.numerator);
    ui->Label64->setCaption(s.denominator);
    ui->Label65->setCaption(s.result);
}

void dlinie::Command14_Click() {
    panels_.Close(StraightLineKind::BothCrossings);
}

} // namespace nbx
