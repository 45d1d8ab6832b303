/*
 * Runs the definite-integral window. poseExercise clears the plot, the help rows and the answer
 * box, stores the exercise, writes its captions and draws the graph. "&OK" judges the one typed
 * answer and shades the area only when it is right. "&Giv svaret" writes the answer in, draws the
 * graph again with the smaller limit and shades the area. "&Hjælp" writes the letter, number and
 * antiderivative rows, lays their labels side by side and opens the panel. Every handler reads
 * exercise_, so an exercise must be posed before the other buttons are used.
 */
#include "drills/integration/integ.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

// The frame of the plot: Q from -1 to 8, p from -65 to 65.
constexpr float kLeft = -1, kTop = 65, kRight = 8, kBottom = -65;

// The graph's curve: from Q = -10 in steps of 0.05 until |p| passes the
// limit; a straight line runs across from -15 to 15.
constexpr double kCurveStart = -10, kCurveStep = 0.05;
// The curve stops once |p| passes the limit. It is 2000 when posed and 1000 when the answer is
// given, and the given curve is drawn over the posed one without clearing the plot.
constexpr double kPosedLimit = 2000, kGivenLimit = 1000;
constexpr float kLineFrom = -15, kLineTo = 15;

// Where the number row and the antiderivative row start: after a label that
// never moves.
constexpr float kNumberRowLeft = 360, kAntiderivativeRowLeft = 480;

} // namespace

Integ::Integ()
    : ExerciseWindow(QStringLiteral("Integ"),
                     FormSpec{.caption = QStringLiteral(
                                  "Numbrix - Integralregning - Bestemt integrale - Niveau 1"),
                              .clientWidth = 9570,
                              .clientHeight = 6555}) {}

void Integ::setUpPlot() {
    PictureBox& plot = *ui->Picture1;
    PlotFrame(plot, kLeft, kTop, kRight, kBottom);
    DrawAxes(plot, kTop, kBottom, -15, 15);
    DrawTickDots(plot, Axis::X, -15, 1, 15, 0.25f);
    DrawTickDots(plot, Axis::X, -15, 5, 15, 0.5f);
    DrawTickDots(plot, Axis::Y, -70, 10, 70, 0.05f);
    DrawTickDots(plot, Axis::X, -15, 5, 15, 0.7f);
    DrawTickDots(plot, Axis::Y, -70, 10, 70, 0.075f);
    DrawTickDots(plot, Axis::X, -15, 5, 15, 0.9f);
    DrawTickDots(plot, Axis::Y, -70, 10, 70, 0.1f);
}

void Integ::drawPolynomialGraph(double limit) {
    const DefiniteIntegralExercise& e = exercise_;
    // When coefA is 0, p has no Q² term, so it is drawn as a straight line from coefB and coefC
    // across Q = -15 to 15 instead of as a sampled curve.
    if (e.coefA == 0) {
        DrawLineOver(*ui->Picture1, e.coefB, e.coefC, kLineFrom, kLineTo);
        return;
    }
    DrawCurve(
        *ui->Picture1, [e](double x) { return e.p(x); }, kCurveStart, kCurveStep, limit);
}

void Integ::shadeArea() {
    const DefiniteIntegralExercise& e = exercise_;
    ShadeArea(
        *ui->Picture1, [e](double x) { return e.p(x); }, e.lowerBound, e.upperBound, PlotBlue());
}

void Integ::writeTermSlots(const TermSlots& terms) {
    const auto write = [](const auto& labels, const auto& captions) {
        // Only slots holding a caption are written, and an empty optional leaves the label as it
        // was. This is why poseExercise blanks every row before writing the posed captions.
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (captions[i])
                labels[i]->setCaption(*captions[i]);
    };
    write(ui->letterTerms, terms.letterRow);
    write(ui->numberTerms, terms.numberRow);
    write(ui->antiderivativeTerms, terms.antiderivativeRow);
}

void Integ::Command8_Click() {
    poseExercise(MakeDefiniteIntegralExercise());
}

void Integ::Pose(const DefiniteIntegralExercise& exercise) {
    poseExercise(exercise);
}

void Integ::poseExercise(const DefiniteIntegralExercise& exercise) {
    Controls& c = *ui;
    ClearPlot(*c.Picture1);
    panels_.ResetAll();
    c.Label30->setCaption(QString());
    c.Label32->setCaption(QString());
    // Both labels are made visible again on each pose, so hiding them for a linear exercise does
    // not carry over to the next one.
    c.label31->setVisible(true);
    c.Label32->setVisible(true);
    setUpPlot();
    c.Label6->setCaption(QString());
    // Only the new exercise's captions remain in the rows.
    for (auto* row : {&c.letterTerms, &c.numberTerms})
        for (Label* label : *row)
            label->setCaption(QString());
    for (Label* label : c.antiderivativeTerms)
        label->setCaption(QString());
    c.Label87->setCaption(QString());

    // exercise_ must be stored before PosedCaptionsOf and drawPolynomialGraph run, since the graph
    // is drawn from exercise_.
    exercise_ = exercise;
    const PosedCaptions captions = PosedCaptionsOf(exercise_);
    c.Label6->setCaption(captions.statementPolynomial);
    c.Label48->setCaption(captions.antiderivativeRowPolynomial);
    c.Label72->setCaption(captions.numberRowIntegrand);
    writeTermSlots(captions.terms);

    column_.Enter(FrameState::Posed);
    c.Command8->setVisible(true);
    c.Label13->setVisible(true);
    ClearAnswerBoxes();
    c.Text22->SetFocus();
    c.Label51->setVisible(true);

    c.label31->setCaption(glyph::Squared);
    // A linear integrand has no squared term, so the Q² glyph and the part of the integrand after
    // it are hidden.
    if (exercise_.coefA == 0) {
        c.label31->setVisible(false);
        c.Label32->setVisible(false);
    }
    c.Label11->setVisible(true);
    c.Label12->setVisible(true);
    c.Label11->setCaption(captions.upper);
    c.Label12->setCaption(captions.lower);
    c.Label46->setCaption(captions.upper);
    c.Label47->setCaption(captions.lower);
    c.Label87->setCaption(captions.numberRowResult);
    drawPolynomialGraph(kPosedLimit);
}

void Integ::Command4_Click() {
    WhitenAnswerBoxes();
    column_.verdict.Hide();
    // Only the first answer box is judged. A wrong answer marks the boxes and sends focus back to
    // Text22 without shading; the area is shaded only on a right answer.
    const Judgement judgement = JudgeDefiniteIntegral(ReadAnswerBoxes().front(), exercise_);
    if (judgement.verdict() == Verdict::Wrong) {
        column_.Enter(FrameState::Wrong);
        MarkWrongBoxes(judgement);
        ui->Text22->SetFocus();
        return;
    }
    column_.Enter(FrameState::Right);
    ui->Command8->SetFocus();
    shadeArea();
}

void Integ::Command12_Click() {
    // The answer is written without being judged, and the boxes are whitened so no earlier red
    // marking remains.
    ui->Text22->setText(GivenAnswerOf(exercise_));
    column_.Enter(FrameState::Given);
    WhitenAnswerBoxes();
    drawPolynomialGraph(kGivenLimit);
    shadeArea();
    ui->Command8->SetFocus();
}

void Integ::Command1_Click() {
    Controls& c = *ui;
    const HelpCaptions captions = HelpCaptionsOf(exercise_);
    c.Label30->setCaption(captions.letterIntegrandHead);
    if (captions.letterIntegrandTail)
        c.Label32->setCaption(*captions.letterIntegrandTail);
    writeTermSlots(captions.terms);

    // Each label follows its neighbour without a gap, hidden and empty ones
    // with their widths.
    std::vector<Label*> letterRow{c.Label30, c.label31, c.Label32, c.Label33};
    letterRow.insert(letterRow.end(), c.letterTerms.begin(), c.letterTerms.end());
    FlowLabels(letterRow, 0);
    // The number row and the antiderivative row start just right of Label72 and Label48, which
    // stay put. A longer integrand caption therefore pushes the whole row to the right.
    c.Label52->setLeft(kNumberRowLeft + c.Label72->Width());
    c.Label93->setLeft(kAntiderivativeRowLeft + c.Label48->Width());
    std::vector<Label*> antiderivativeRow{c.Label93};
    antiderivativeRow.insert(antiderivativeRow.end(), c.antiderivativeTerms.begin(),
                             c.antiderivativeTerms.end());
    FlowLabels(antiderivativeRow, 0);
    std::vector<Label*> numberRow{c.Label52};
    numberRow.insert(numberRow.end(), c.numberTerms.begin(), c.numberTerms.end());
    numberRow.push_back(c.Label87);
    FlowLabels(numberRow, 0);

    c.Label1->setCaption(GeneralAntiderivativeText());
    c.Label44->setCaption(GeneralIntegralText());
    panels_.Open();
}

void Integ::Command2_Click() {
    // Hiding the cover box uncovers the panel's contents, and focus moves on to the close button.
    ui->Picture3->setVisible(false);
    ui->Command3->SetFocus();
}

void Integ::Command3_Click() {
    panels_.Close();
}

} // namespace nbx
