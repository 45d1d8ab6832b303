#include "drills/quadratic/roedder.h"

#include "drills/quadratic/quadratic_plot.h"
#include "drills/quadratic/roedder_exercise.h"
#include "exercise/colors.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

constexpr double kCurveStart = -10;
constexpr double kCurveLimit = 2000;

} // namespace

Rødder::Rødder()
    : ExerciseWindow(
          QStringLiteral("Rødder"),
          FormSpec{.caption = QStringLiteral("Numbrix - Andengradspolynomiet - Rødder")}) {}

void Rødder::showPolynomial() {
    const QString text = PolynomialText(exercise_);
    ui->Label91->setCaption(text);
    ui->Label92->setCaption(text);
}

void Rødder::Pose(float a, float b, float c) {
    Command6_Click();
    exercise_ = QuadraticExerciseOf(a, b, c, QuadraticWindow::Roots);
    showPolynomial();
    ui->Label45->setCaption(DiscriminantLine(exercise_));
}

// "&Ny opgave" hides the answer boxes but leaves their texts and colours, and
// does not move the focus: the student first chooses the number of roots.
void Rødder::Command6_Click() {
    Controls& c = *ui;
    ClearPlot(*c.Picture1);
    panels_.ResetAll();
    SetUpParabolaPlot(*c.Picture1, kRootsPlot);
    c.rootCount.Reset();
    c.rootRows.Show(RootCount::None);
    column_.Enter(FrameState::AwaitingChoice);
    c.Label5[0]->setVisible(true);

    c.Label26->setCaption(kGeneralPolynomial);
    for (Label* denominator : {c.Label34, c.Label38, c.Label42})
        denominator->setCaption(kRootsDenominator);
    c.Label22->setVisible(true);
    exercise_ = MakeQuadraticExercise(QuadraticWindow::Roots);
    showPolynomial();
    c.Label5[1]->setVisible(true);
    c.Frame1->setVisible(true);
    for (OptionButton* option : c.rootCount.options())
        option->setVisible(true);
    c.Label6->setCaption(kRootsGeneralDiscriminant);
    c.Label45->setCaption(DiscriminantLine(exercise_));

    for (Label* number : {c.Label60, c.Label62, c.Label64, c.Label74, c.Label67, c.Label69,
                          c.Label71, c.Label75, c.Label78, c.Label80, c.Label84})
        number->setCaption(QString());
    for (const auto& rows : c.rowsOf)
        for (Control* control : rows)
            control->setVisible(false);
}

// The choice poses the exercise: its rows shown with their boxes emptied
// and every box white; a box the choice hides keeps its text (and without
// roots its colour).
void Rødder::Option_Click(RootCount chosen) {
    Controls& c = *ui;
    column_.Enter(FrameState::Posed);
    c.rootRows.Show(chosen);
    switch (chosen) {
    case RootCount::Two:
        c.Text8->setText(QString());
        c.Text9->setText(QString());
        WhitenAnswerBoxes();
        c.Text8->SetFocus();
        break;
    case RootCount::Double:
        c.Text9->setText(QString());
        WhitenAnswerBoxes();
        c.Text9->SetFocus();
        break;
    case RootCount::None:
        c.Command2->SetFocus();
        break;
    }
}

// Judges the choice and the roots; the focus stays where it is.
void Rødder::Command2_Click() {
    Controls& c = *ui;
    WhitenAnswerBoxes();
    column_.verdict.Hide();
    const std::vector<double> typed = ReadAnswerBoxes();
    const RootsJudgement judgement =
        JudgeRoots(c.rootCount.Chosen(), typed[0], typed[1], exercise_);
    MarkWrongBoxes(judgement.boxes);
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        c.rootCount.MarkRight(exercise_.roots());
        DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                     kCurveLimit);
        return;
    }
    column_.Enter(FrameState::Wrong);
    for (double root : judgement.ticks)
        DrawRootTick(*c.Picture1, root);
}

// Gives the answer with the right number of roots; the student's choice stays
// chosen beside the green option.
void Rødder::Command10_Click() {
    Controls& c = *ui;
    WhitenAnswerBoxes();
    column_.Enter(FrameState::Given);
    c.rootRows.Give(GivenRootsOf(exercise_), c.rootCount);
    DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                 kCurveLimit);
    c.Command6->SetFocus();
}

// Fills the current part for the number of roots and opens the panel on its
// first "Vis"; steps revealed earlier stay revealed.
void Rødder::Command1_Click() {
    Controls& c = *ui;
    const RootsWorkedSolution s = RootsWorkedSolutionOf(exercise_);
    for (Control* control : c.rowsOf[static_cast<std::size_t>(s.rows)])
        control->setVisible(true);
    switch (s.rows) {
    case RootCount::Two:
        c.Label60->setCaption(s.b);
        c.Label67->setCaption(s.b);
        c.Label62->setCaption(s.discriminant);
        c.Label69->setCaption(s.discriminant);
        c.Label64->setCaption(s.denominator);
        c.Label71->setCaption(s.denominator);
        c.Label74->setCaption(s.root1);
        c.Label75->setCaption(s.root2);
        break;
    case RootCount::Double:
        c.Label78->setCaption(s.doubleNumerator);
        c.Label80->setCaption(s.denominator);
        c.Label84->setCaption(s.root1);
        break;
    case RootCount::None:
        break;
    }
    panels_.Open();
}

void Rødder::Command5_Click() {
    ui->Label90->setVisible(false);
    ui->Command4->SetFocus();
}

void Rødder::Command4_Click() {
    ui->Label90->setVisible(false);
    ui->Label89->setVisible(false);
    ui->Command7->SetFocus();
}

void Rødder::Command7_Click() {
    for (Label* cover : {ui->Label90, ui->Label89, ui->Label88})
        cover->setVisible(false);
    ui->Command3->SetFocus();
}

// Hides the panel and leaves its covers and texts as they are.
void Rødder::Command3_Click() {
    ui->Picture2->setVisible(false);
}

} // namespace nbx
