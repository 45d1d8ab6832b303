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

void Rødder::Form_Load() {
    ui->Command6->setVisible(true);
}

void Rødder::Timer1_Timer() {
    Command6_Click();
}

std::optional<RootCount> Rødder::chosen() const {
    return ui->rootCount.Chosen();
}

void Rødder::showPolynomial() {
    const QString text = PolynomialText(exercise_);
    ui->Label91->setCaption(text);
    ui->Label92->setCaption(text);
}

void Rødder::Pose(float a, float b, float c) {
    Command6_Click();
    SetCoefficients(exercise_, a, b, c, QuadraticWindow::Roots);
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
    c.Text8->setVisible(false);
    c.Text9->setVisible(false);
    for (const ControlArray<Label>* array : {&c.Label1, &c.Label3, &c.Label4, &c.Label5})
        (*array)[0]->setVisible(false);
    column_.verdict.Hide();
    c.Command2->setVisible(false);
    c.Label5[0]->setVisible(true);
    c.Command10->setVisible(false);

    c.Label26->setCaption(kGeneralPolynomial);
    for (Label* denominator : {c.Label34, c.Label38, c.Label42})
        denominator->setCaption(kRootsDenominator);
    c.Label22->setVisible(true);
    MakeQuadraticExercise(exercise_, QuadraticWindow::Roots);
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

void Rødder::hideAnswerRows() {
    Controls& c = *ui;
    for (WidgetControl* control :
         std::initializer_list<WidgetControl*>{c.Text8, c.Text9, c.Label1[0], c.Label3[0],
                                               c.Label4[0], c.Command2, c.Command6, c.Command10})
        control->setVisible(false);
    column_.verdict.Hide();
}

void Rødder::Option1_Click() {
    Controls& c = *ui;
    hideAnswerRows();
    for (TextBox* box : {c.Text8, c.Text9}) {
        box->setVisible(true);
        box->setText(QString());
    }
    WhitenAnswerBoxes();
    for (WidgetControl* shown :
         std::initializer_list<WidgetControl*>{c.Label3[0], c.Label4[0], c.Command2, c.Command6})
        shown->setVisible(true);
    c.Text8->SetFocus();
}

// With a double root the hidden first box keeps what was typed in it.
void Rødder::Option2_Click() {
    Controls& c = *ui;
    hideAnswerRows();
    c.Text9->setVisible(true);
    c.Text9->setText(QString());
    WhitenAnswerBoxes();
    for (WidgetControl* shown :
         std::initializer_list<WidgetControl*>{c.Label1[0], c.Command2, c.Command6})
        shown->setVisible(true);
    c.Text9->SetFocus();
}

void Rødder::Option3_Click() {
    Controls& c = *ui;
    hideAnswerRows();
    c.Command2->setVisible(true);
    c.Command6->setVisible(true);
    c.Command2->SetFocus();
}

// Judges the choice and the roots; the focus stays where it is.
void Rødder::Command2_Click() {
    Controls& c = *ui;
    WhitenAnswerBoxes();
    column_.verdict.Hide();
    const std::vector<double> typed = ReadAnswerBoxes();
    const RootsJudgement judgement = JudgeRoots(chosen(), typed[0], typed[1], exercise_);
    if (judgement.verdict == Verdict::Right) {
        column_.Enter(FrameState::Right);
        c.rootCount.MarkRight(exercise_.roots());
        DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                     kCurveLimit);
        return;
    }
    column_.verdict.Show(Verdict::Wrong);
    for (double root : judgement.ticks)
        DrawRootTick(*c.Picture1, root);
    MarkWrongBoxes(judgement.boxes);
    c.Command10->setVisible(true);
}

// Gives the answer with the right number of roots; the student's choice stays
// chosen beside the green option.
void Rødder::Command10_Click() {
    Controls& c = *ui;
    WhitenAnswerBoxes();
    for (OptionButton* option : c.rootCount.options())
        option->setBackColor(ButtonFace());
    column_.verdict.Hide();
    const GivenRoots given = GivenRootsOf(exercise_);
    c.rootCount.MarkRight(given.roots);
    switch (given.roots) {
    case RootCount::None:
        for (WidgetControl* control : std::initializer_list<WidgetControl*>{
                 c.Label3[0], c.Label4[0], c.Text8, c.Text9, c.Label1[0]})
            control->setVisible(false);
        break;
    case RootCount::Double:
        for (WidgetControl* control :
             std::initializer_list<WidgetControl*>{c.Label3[0], c.Label4[0], c.Text8})
            control->setVisible(false);
        c.Label1[0]->setVisible(true);
        c.Text9->setVisible(true);
        c.Text9->setText(given.second);
        c.Command2->setVisible(false);
        break;
    case RootCount::Two:
        c.Label1[0]->setVisible(false);
        for (WidgetControl* control :
             std::initializer_list<WidgetControl*>{c.Label3[0], c.Label4[0], c.Text8, c.Text9})
            control->setVisible(true);
        c.Text8->setText(given.first);
        c.Text9->setText(given.second);
        c.Command2->setVisible(false);
        WhitenAnswerBoxes();
        break;
    }
    DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                 kCurveLimit);
    c.Command10->setVisible(false);
    c.Command6->SetFocus();
    c.Command2->setVisible(false);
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
