/*
 * Runs the kinked-integral window over the pure exercise rules. Posing an exercise resets the help
 * panels and redraws both plots on the same frame. It then shows the statement and answer box,
 * stores the exercise in exercise_ and writes its statement and worked rows into labels. "&OK" and
 * "&Giv svaret" read exercise_ and shade the whole area blue on the main plot. "&Hjælp" fills the
 * part values and the total, "Vis" uncovers the worked solution and shades its parts red and green
 * on the help plot, and "&Luk" closes the panel.
 */
#include "drills/integration/integ2.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

// Both plots: Q from 0 to 10, P from -10 to 20.
constexpr float kLeft = 0, kTop = 20, kRight = 10, kBottom = -10;
// Piece 2 runs on until its dots leave the band |P| <= 20.
constexpr float kPieceLimit = 20;
// The stored left of both integrands, which the "dQ =" after them follow.
constexpr float kIntegrandLeft = 4200;
constexpr float kAfterIntegrand = 20;

// Both plots get the same frame, so dot curves and shading land at the same places on each.
void SetUpPlot(PictureBox& box) {
    ClearPlot(box);
    PlotFrame(box, kLeft, kTop, kRight, kBottom);
    DrawAxes(box, kTop, kBottom, 0, 20);
    DrawTickDots(box, Axis::X, -7, 1, 20, 0.1f);
    DrawTickDots(box, Axis::Y, -10, 1, 20, 0.1f);
    DrawTickDots(box, Axis::Y, -10, 1, 20, 0.05f);
    DrawTickDots(box, Axis::Y, -10, 1, 20, 0.075f);
}

} // namespace

Integ2::Integ2()
    : ExerciseWindow(QStringLiteral("Integ2"),
                     FormSpec{.caption = QStringLiteral(
                                  "Numbrix - Integralregning - Bestemt integrale - Niveau 2"),
                              .clientWidth = 9585,
                              .clientHeight = 6165}) {}

// Piece 1 is drawn from Q=0, as the statement's "for 0<Q<k" reads, not from v; only the shading
// starts at v.
void Integ2::drawPieces(PictureBox& box) {
    const KinkedIntegralExercise& e = exercise_;
    DrawDotCurve(box, e.slope1, e.intercept1, 0, DotCurveEnd::AtX(e.kinkQ));
    DrawDotCurve(box, e.slope2, e.intercept2, e.kinkQ, DotCurveEnd::BeyondY(kPieceLimit));
}

// Piece 1 from v to k, then piece 2 from k to w: the column at k is piece 2's.
void Integ2::shadeParts(PictureBox& box, const QColor& red, const QColor& green) {
    const KinkedIntegralExercise e = exercise_;
    ShadeArea(
        box, [e](double x) { return e.slope1 * x + e.intercept1; }, e.lowerBound, e.kinkQ, red);
    ShadeArea(
        box, [e](double x) { return e.slope2 * x + e.intercept2; }, e.kinkQ, e.upperBound, green);
}

void Integ2::Command3_Click() {
    poseExercise(MakeKinkedIntegralExercise());
}

void Integ2::Pose(const KinkedIntegralExercise& exercise) {
    poseExercise(exercise);
}

void Integ2::poseExercise(const KinkedIntegralExercise& exercise) {
    Controls& c = *ui;
    panels_.ResetAll();
    SetUpPlot(*c.Picture1);
    // The help plot is drawn while it is hidden; the drawing stays.
    SetUpPlot(*c.Picture3);
    for (Control* control : c.statement)
        control->setVisible(true);
    c.Text1->setVisible(true);
    column_.Enter(FrameState::Posed);
    ClearAnswerBoxes();

    // Stored before drawPieces, the statement and the worked rows, which all read exercise_ rather
    // than the argument.
    exercise_ = exercise;
    drawPieces(*c.Picture1);
    const KinkedStatement statement = StatementOf(exercise_);
    c.Label2->setCaption(statement.slope1);
    c.Label5->setCaption(statement.intercept1);
    c.Label7->setCaption(statement.slope2);
    c.Label10->setCaption(statement.intercept2);
    c.Label12->setCaption(statement.kink);
    c.Label13->setCaption(statement.lower);
    c.Label29->setCaption(statement.kink);
    c.Label28->setCaption(statement.upper);
    c.Label18->setCaption(statement.kink);
    c.Label20->setCaption(statement.kink);

    const KinkedWorkedRows rows = WorkedRowsOf(exercise_);
    c.Label71->setCaption(rows.redIntegrand);
    c.Label83->setCaption(rows.greenIntegrand);
    for (std::size_t i = 0; i < c.redRow.size(); ++i) {
        c.redRow[i]->setCaption(rows.redTerms[i]);
        c.greenRow[i]->setCaption(rows.greenTerms[i]);
    }
    // Runs after the integrands' captions are set, since the width is theirs: an integrand 700
    // wide puts "dQ =" at 4200 + 700 + 20 = 4920.
    c.Label74->setLeft(kIntegrandLeft + c.Label71->Width() + kAfterIntegrand);
    c.Label104->setLeft(kIntegrandLeft + c.Label83->Width() + kAfterIntegrand);
    // The rows are flowed only after every caption is set, so each label follows its neighbour's
    // new width.
    FlowLabels(c.redRow, 0);
    FlowLabels(c.greenRow, 0);
    c.Label72->setCaption(statement.kink);
    c.Label73->setCaption(statement.lower);
    c.Label85->setCaption(statement.kink);
    c.Label84->setCaption(statement.upper);
    // The help plot gets its pieces now, while hidden, so "Vis" only has to shade it.
    drawPieces(*c.Picture3);
    c.Text1->SetFocus();
}

void Integ2::Command1_Click() {
    // The window has one answer box, so front() is the typed value; on a wrong answer Text1 gets
    // the focus back for another try.
    const Judgement judgement = JudgeKinkedIntegral(ReadAnswerBoxes().front(), exercise_);
    if (judgement.verdict() == Verdict::Wrong) {
        column_.Enter(FrameState::Wrong);
        MarkWrongBoxes(judgement);
        ui->Text1->SetFocus();
        return;
    }
    WhitenAnswerBoxes();
    column_.verdict.Hide();
    column_.Enter(FrameState::Right);
    ui->Command3->SetFocus();
    // Both parts are shaded in the same blue, so the main plot shows the whole area and not the
    // split at k.
    shadeParts(*ui->Picture1, PlotBlue(), PlotBlue());
}

void Integ2::Command2_Click() {
    column_.Enter(FrameState::Given);
    ui->Text1->setText(GivenAnswerOf(exercise_));
    shadeParts(*ui->Picture1, PlotBlue(), PlotBlue());
    WhitenAnswerBoxes();
    ui->Command3->SetFocus();
}

void Integ2::Command4_Click() {
    Controls& c = *ui;
    panels_.Open();
    const KinkedHelpValues values = HelpValuesOf(exercise_);
    c.Label96->setCaption(values.redValue);
    c.Label101->setCaption(values.greenValue);
    c.Label93->setCaption(values.totalRedPart);
    c.Label98->setCaption(values.totalGreenPart);
    c.Label103->setCaption(values.total);
    // Each part value follows the last term of its row; in the total row, red, "+" and green are
    // flowed 30 apart.
    FlowLabels({c.redRow.back(), c.Label96}, 0);
    FlowLabels({c.greenRow.back(), c.Label101}, 0);
    FlowLabels({c.Label93, c.Label95, c.Label98}, 30);
    // Placed after the line above has moved the green part, so the total follows its new place.
    FlowLabels({c.Label98, c.Label103}, 0);
}

// Hiding the cover box uncovers the worked solution; the help plot already carries its pieces and
// now gets red over v..k and green over k..w.
void Integ2::Command6_Click() {
    ui->Picture4->setVisible(false);
    ui->Command5->SetFocus();
    shadeParts(*ui->Picture3, MarkRed(), DarkGreen());
}

// The focus leaves the closed panel for the box while "&OK" shows, else for
// "&Ny opgave".
void Integ2::Command5_Click() {
    panels_.Close();
    if (ui->Command1->Visible())
        ui->Text1->SetFocus();
    else
        ui->Command3->SetFocus();
}

} // namespace nbx
