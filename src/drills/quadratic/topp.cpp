/*
 * Runs the vertex window: each new exercise resets the help panels and the plot, draws a
 * polynomial and writes the statement and the help texts from it. "&OK" judges the typed P and Q,
 * then either draws the parabola or moves the focus to a wrong box. "&Giv svaret" writes the
 * rounded vertex, crosses out the typed point and draws the parabola. The help buttons only open,
 * uncover and close the help panel.
 */
#include "drills/quadratic/topp.h"

#include "drills/quadratic/quadratic_exercise.h"
#include "drills/quadratic/quadratic_plot.h"
#include "exercise/colors.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

constexpr double kCurveStart = -7;
constexpr double kCurveLimit = 1000;
constexpr double kCrossHalf = 0.5;

} // namespace

Topp::Topp()
    : ExerciseWindow(
          QStringLiteral("Topp"),
          FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Toppunkt")}) {}

// The statement, the polynomial and every text of the help panel.
void Topp::showExercise() {
    Controls& c = *ui;
    const VertexExercise& e = exercise_;
    c.Label22->setVisible(true);
    c.Label22->setCaption(kVertexStatement);
    c.Label5->setVisible(true);
    const QString polynomial = PolynomialText(e.coefA, e.coefB, e.coefC);
    c.Label61->setCaption(polynomial);
    c.Label1->setCaption(polynomial);

    // The help panel shows this exercise's numbers worked into the general formulas, so it must be
    // rewritten for every new exercise.
    const VertexWorkedSolution s = VertexWorkedSolutionOf(e);
    c.Label51->setCaption(s.discriminant);
    c.Label28->setCaption(kGeneralPolynomial);
    c.Label47->setCaption(kVertexGeneralDiscriminant);
    c.Label33->setCaption(kVertexGeneralQDenominator);
    c.Label36->setCaption(kVertexGeneralPDenominator);
    c.Label43->setCaption(s.minusB);
    c.Label44->setCaption(s.twoA);
    c.Label45->setCaption(s.minusD);
    c.Label46->setCaption(s.fourA);
    c.Label48->setCaption(s.vertex);
}

void Topp::Pose(const VertexExercise& exercise) {
    // Resets the window and draws a random exercise, which the given one then replaces;
    // showExercise runs again so every text follows the given polynomial.
    Command7_Click();
    exercise_ = exercise;
    showExercise();
}

// A new exercise with empty boxes, the focus in the P box.
void Topp::Command7_Click() {
    Controls& c = *ui;
    SetUpParabolaPlot(*c.Picture1, kVertexPlot);
    // Any help panel left open from the last exercise is closed before the new one is shown.
    panels_.ResetAll();
    column_.Enter(FrameState::Posed);
    // The exercise is drawn before showExercise, which reads exercise_ for every text it writes.
    exercise_ = MakeVertexExercise();
    ClearAnswerBoxes();
    showExercise();
    for (WidgetControl* shown : std::initializer_list<WidgetControl*>{
             c.Text7, c.Text16, c.Label2, c.Label5, c.Label14, c.Label15})
        shown->setVisible(true);
    // Focus goes to the P box, which comes first in the Enter chain.
    c.Text16->SetFocus();
}

void Topp::Command3_Click() {
    Controls& c = *ui;
    column_.verdict.Hide();
    WhitenAnswerBoxes();
    const std::vector<double> typed = ReadAnswerBoxes(); // P, Q
    const Judgement judgement = JudgeVertex(typed[0], typed[1], exercise_);
    MarkWrongBoxes(judgement);
    // On a right answer the focus stays where it was and the parabola confirms the vertex.
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                     kCurveLimit);
        return;
    }
    column_.Enter(FrameState::Wrong);
    (FocusAfterWrong(judgement) == VertexBox::Q ? c.Text7 : c.Text16)->SetFocus();
}

// Writes the rounded vertex and marks the point the student had typed with a
// red cross before the parabola.
void Topp::Command11_Click() {
    Controls& c = *ui;
    // The typed values are read before the boxes are overwritten by the given vertex.
    const double typedQ = ReadBox(*c.Text7);
    const double typedP = ReadBox(*c.Text16);
    WhitenAnswerBoxes();
    const GivenVertex given = GivenVertexOf(exercise_);
    c.Text7->setText(given.q);
    c.Text16->setText(given.p);
    column_.Enter(FrameState::Given);
    // The cross is drawn first, so the parabola lies over it.
    DrawCross(*c.Picture1, typedQ, typedP, kCrossHalf, MarkRed());
    DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                 kCurveLimit);
    c.Command7->SetFocus();
}

void Topp::Command1_Click() {
    panels_.Open();
}

void Topp::Command2_Click() {
    // Removes the cover over the current numbers so the worked values show, then moves the focus
    // to "&Luk".
    ui->Label49->setVisible(false);
    ui->Command4->SetFocus();
}

void Topp::Command4_Click() {
    panels_.Close();
}

} // namespace nbx
