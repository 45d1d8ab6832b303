/*
 * Runs the linear interpolation window. "&Ny opgave" draws a new exercise, shows its statement and
 * plots the points A and B. "&OK" judges the typed coordinate, and "&Giv svaret" writes the
 * rounded answer. Both then draw the solution, but only "&Giv svaret" adds the student's own point
 * in red. The help buttons fill and uncover only the current kind's column. Every handler reads
 * exercise_, which is set only by "&Ny opgave".
 */
#include "drills/linear/lininter.h"

#include "exercise/colors.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

// Half the size of the crosses that mark points.
constexpr double kCrossHalf = 0.35;

void DrawStroke(PictureBox& box, const InterpolationStroke& s, const QColor& colour) {
    DrawSegmentD(box, s.x1, s.y1, s.x2, s.y2, colour);
}

} // namespace

Lininter::Lininter()
    : ExerciseWindow(
          QStringLiteral("Lininter"),
          FormSpec{.caption = QStringLiteral("Numbrix - Lineær interpolation/ekstrapolation")}) {}

void Lininter::Command3_Click() {
    Controls& c = *ui;
    PictureBox& plot = *c.Picture1;
    ClearPlot(plot);
    PlotFrame(plot, -7, 16.5f, 15, -5);
    DrawAxes(plot, 16.5f, -5, -7, 15);
    DrawTickDots(plot, Axis::X, -7, 1, 15, 0.1f);
    DrawTickDots(plot, Axis::Y, -5, 1, 17, 0.1f);

    // The help panel closes with both columns covered and neither "Vis" pressable.
    c.Command11->setEnabled(false);
    c.Command12->setEnabled(false);
    // The reset happens before the new exercise is drawn, so no column filled from the previous
    // exercise stays uncovered.
    panels_.ResetAll();

    for (Label* shown : {c.Label3, c.Label9, c.Label13, c.Label14, c.Label15, c.Label16, c.Label17})
        shown->setVisible(true);
    c.Text1->setVisible(true);
    column_.Enter(FrameState::Posed);
    ClearAnswerBoxes();

    // exercise_ is replaced here before the captions and crosses below read it, so the statement
    // and the plot always show the same exercise.
    exercise_ = MakeInterpolationExercise();
    const InterpolationStatement s = StatementOf(exercise_);
    c.Label3->setCaption(s.pointA);
    c.Label9->setCaption(s.pointB);
    c.Label13->setCaption(s.givenLetter);
    c.Label15->setCaption(s.givenValue);
    c.Label16->setCaption(s.askedLetter);

    DrawCross(plot, exercise_.qA, exercise_.pA, kCrossHalf, PlotBlue());
    DrawCross(plot, exercise_.qB, exercise_.pB, kCrossHalf, PlotBlue());
    c.Text1->SetFocus();

    // Each letter's top-left corner half a unit below its point: to the lower right of its
    // cross in the upward frame.
    c.Label26->setVisible(true);
    c.Label27->setVisible(true);
    c.Label26->setTop(exercise_.pA - 0.5f);
    c.Label27->setTop(exercise_.pB - 0.5f);
    c.Label26->setLeft(exercise_.qA);
    c.Label27->setLeft(exercise_.qB);
}

void Lininter::Command1_Click() {
    Controls& c = *ui;
    // The window has one answer box, Text1, so index 0 is its value. It is compared with the
    // unrounded answerValue.
    const Judgement judgement = JudgeInterpolation(ReadAnswerBoxes()[0], exercise_);
    if (judgement.verdict() == Verdict::Wrong) {
        column_.Enter(FrameState::Wrong);
        c.Text1->SetFocus();
        MarkWrongBoxes(judgement);
        return;
    }
    // Only a right answer whitens the box: a red one stays red through further wrong tries.
    WhitenAnswerBoxes();
    column_.verdict.Hide();
    column_.Enter(FrameState::Right);
    c.Command3->SetFocus();
    // The kind is read back from Label13, which StatementOf set to "Q" exactly when
    // exercise_.kind() is GivenQ, so both sources agree.
    drawSolution(InterpolationKindOf(c.Label13->Caption()));
}

void Lininter::Command2_Click() {
    Controls& c = *ui;
    column_.Enter(FrameState::Given);
    c.Command3->SetFocus();
    // The student's value must be read before the next line overwrites Text1. Read afterwards, it
    // would be the given answer, and the red cross would sit on the solution.
    const double typed = ReadAnswerBoxes()[0];
    c.Text1->setText(GivenAnswerOf(exercise_));
    WhitenAnswerBoxes();
    const InterpolationKind kind = InterpolationKindOf(c.Label13->Caption());
    // For the Q kind this is (givenQ, typed); for the P kind it is (typed, givenP).
    const InterpolationPoint student = TypedPoint(exercise_, kind, typed);
    drawSolution(kind, &student);
    c.Command3->SetFocus();
}

void Lininter::drawSolution(InterpolationKind kind, const InterpolationPoint* typed) {
    PictureBox& plot = *ui->Picture1;
    const InterpolationSolution s = SolutionOf(exercise_, kind);
    // The line spans x from -7 to 15, the same range the plot frame uses.
    DrawLineOver(plot, s.line.slope, s.line.intercept, -7, 15, PlotBlue());
    for (const InterpolationStroke& guide : s.guides)
        DrawStroke(plot, guide, DarkGreen());
    // typed is null after a right answer, so only "&Giv svaret" draws a red cross. It is drawn
    // before the arrowheads, which therefore stay on top of it.
    if (typed)
        DrawCross(plot, typed->x, typed->y, kCrossHalf, MarkRed());
    for (const InterpolationStroke& stroke : s.arrowheads)
        DrawStroke(plot, stroke, DarkGreen());
}

void Lininter::Command10_Click() {
    Controls& c = *ui;
    panels_.Open();
    c.Picture3->setVisible(true);
    // Only the current kind's column is filled and can be uncovered.
    const InterpolationHelp help = HelpOf(exercise_);
    const bool givenQ = exercise_.kind() == InterpolationKind::GivenQ;
    (givenQ ? c.Command11 : c.Command12)->setEnabled(true);
    // Labels 91 to 94 belong to the Q column and 95 to 98 to the P column. In each, the order is
    // numerator, denominator, slope, formula.
    Label* const column[] = {givenQ ? c.Label91 : c.Label95, givenQ ? c.Label92 : c.Label96,
                             givenQ ? c.Label93 : c.Label97, givenQ ? c.Label94 : c.Label98};
    column[0]->setCaption(help.numerator);
    column[1]->setCaption(help.denominator);
    column[2]->setCaption(help.slope);
    column[3]->setCaption(help.formula);
}

void Lininter::Command11_Click() {
    // Hiding the cover shows the filled Q column. Closing the panel puts the cover back, because
    // its rules undo reveals.
    ui->Label99->setVisible(false);
    ui->Command13->SetFocus();
}

void Lininter::Command12_Click() {
    ui->Label100->setVisible(false);
    ui->Command13->SetFocus();
}

void Lininter::Command13_Click() {
    panels_.Close();
}

} // namespace nbx
