#include "drills/differentiation/diff.h"

#include "exercise/colors.h"
#include "exercise/plot.h"

namespace nbx {

Diff::Diff()
    : ExerciseWindow(QStringLiteral("Diff"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Differentialregning")}) {}

// The plot cleared and framed with its axes and ticks, the help closed with
// its revealed rows hidden again.
void Diff::clearForExercise() {
    PictureBox& plot = *ui->Picture1;
    ClearPlot(plot);
    panels_.ResetAll();
    PlotFrame(plot, -1, 65, 8, -65);
    DrawAxes(plot, 65, -65, -65, 65);
    DrawTickDots(plot, Axis::X, -10, 5, 10, 2);
    DrawTickDots(plot, Axis::X, -2, 1, 10, 1);
    DrawTickDots(plot, Axis::X, -2, 1, 10, 1.5f);
    DrawTickDots(plot, Axis::Y, -70, 10, 70, 0.05f);
    DrawTickDots(plot, Axis::Y, -70, 10, 70, 0.1f);
    DrawTickDots(plot, Axis::Y, -70, 10, 70, 0.075f);
}

// What the accepted draw pass leaves on the window (the answer area reset,
// the statement, q, the texts of the help panel, the box empty and focused),
// then the curve.
void Diff::showExercise() {
    const DerivativeTexts texts = TextsOf(exercise_);
    column_.Enter(FrameState::Posed);
    ClearAnswerBoxes();
    ui->Label5->setVisible(true);
    ui->Label5->setCaption(texts.polynomial);
    ui->Label49->setCaption(texts.panelPolynomial);
    ui->Label47->setCaption(texts.substitution);
    ui->Label37->setCaption(texts.derivative);
    ui->Label1->setVisible(true);
    ui->Label25->setVisible(true);
    ui->Label25->setCaption(texts.pointQ);
    ui->Text1->setVisible(true);
    ui->Text1->SetFocus();
    ui->Command15->setVisible(true);
    ui->Label18->setCaption(texts.derivativeValue);
    ui->Label7->setCaption(texts.substitutionLead);
    const CurveTrace trace = CurveTraceOf(exercise_);
    DrawCurve(
        *ui->Picture1, [this](double x) { return exercise_.P(x); }, trace.x0, kCurveStep,
        trace.limit);
}

void Diff::Command15_Click() {
    clearForExercise();
    exercise_ = MakeDerivativeExercise();
    showExercise();
}

// From (q + h, s·(q + h) − s·q + P(q)) to (q − h, ...): a slope too steep for
// the plot's single-precision coordinates, or typed beyond the double range,
// leaves no segment.
void Diff::drawTangent(double slope, double halfWidth, const QColor& colour) {
    const TangentEnds t = TangentThrough(exercise_, slope, halfWidth);
    DrawSegmentD(*ui->Picture1, t.x1, t.y1, t.x2, t.y2, colour);
}

void Diff::drawExpectedTangent() {
    drawTangent(exercise_.derivativeAtQ, ExpectedTangentHalfWidth(exercise_), DarkGreen());
}

void Diff::Command13_Click() {
    const double typed = ReadAnswerBoxes().front();
    column_.verdict.Hide();
    const Judgement judgement = JudgeDerivative(typed, exercise_);
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        WhitenAnswerBoxes();
        ui->Command15->SetFocus();
        drawExpectedTangent();
    } else {
        column_.Enter(FrameState::Wrong);
        MarkWrongBoxes(judgement);
        ui->Text1->SetFocus();
        // Every wrong attempt adds its tangent until the next exercise.
        drawTangent(typed, kTypedTangentHalfWidth, MarkRed());
    }
}

void Diff::Command14_Click() {
    const double typed = ReadAnswerBoxes().front();
    WhitenAnswerBoxes();
    ui->Text1->setVisible(true);
    ui->Text1->setText(GivenAnswerOf(exercise_));
    column_.Enter(FrameState::Given);
    drawExpectedTangent();
    drawTangent(typed, kTypedTangentHalfWidth, MarkRed());
    ui->Command15->SetFocus();
}

void Diff::Command1_Click() {
    ui->Label26->setCaption(GeneralPolynomialText());
    ui->Label30->setCaption(GeneralDerivativeText());
    panels_.Open();
}

void Diff::Command4_Click() {
    ui->Label37->setVisible(true);
    ui->Command5->SetFocus();
}

// This step includes the first.
void Diff::Command5_Click() {
    ui->Command2->SetFocus();
    ui->Label47->setVisible(true);
    ui->Label18->setVisible(true);
    ui->Label37->setVisible(true);
}

// What "Vis" revealed stays revealed until the next exercise.
void Diff::Command2_Click() {
    panels_.Close();
}

} // namespace nbx
