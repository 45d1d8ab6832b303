#include "drills/quadratic/rogt.h"

#include "drills/quadratic/quadratic_plot.h"
#include "exercise/colors.h"

namespace nbx {

namespace {

constexpr double kCurveStart = -7;
constexpr double kCurveLimit = 1000;

} // namespace

Rogt::Rogt()
    : ExerciseWindow(QStringLiteral("Rogt"),
                     FormSpec{.caption = QStringLiteral(
                                  "Numbrix - Andengradspolynomiet - Rødder og toppunkt")}) {}

void Rogt::Form_Load() {
    ui->Command5->setVisible(true);
}

void Rogt::Timer1_Timer() {
    Command5_Click();
}

std::optional<RootCount> Rogt::chosen() const {
    return ui->rootCount.Chosen();
}

void Rogt::Pose(float a, float b, float c) {
    Command5_Click();
    SetCoefficients(exercise_, a, b, c, QuadraticWindow::RootsAndVertex);
    ui->Label29->setCaption(PolynomialText(exercise_));
}

void Rogt::showRootRows(RootCount roots) {
    Controls& c = *ui;
    const bool two = roots == RootCount::Two;
    const bool one = roots == RootCount::Double;
    c.Label3->setVisible(two);
    c.Text10->setVisible(two);
    c.Label4->setVisible(two);
    c.Label7->setVisible(one);
    c.Text11->setVisible(two || one);
}

void Rogt::showVertexRow() {
    Controls& c = *ui;
    for (WidgetControl* control :
         std::initializer_list<WidgetControl*>{c.Label2, c.Text14, c.Label14, c.Text15, c.Label15})
        control->setVisible(true);
}

// A new polynomial with no choice made: "&OK" waits for it, and the focus
// stays where it was.
void Rogt::Command5_Click() {
    Controls& c = *ui;
    SetUpParabolaPlot(*c.Picture1, kRootsAndVertexPlot);
    c.rootCount.Reset();
    for (OptionButton* option : c.rootCount.options())
        option->setVisible(true);
    c.Frame1->setVisible(true);
    showRootRows(RootCount::None);
    column_.verdict.Hide();
    c.Command1->setVisible(false);
    c.Command9->setVisible(false);
    c.Label5->setVisible(true);
    c.Label22->setVisible(true);
    MakeQuadraticExercise(exercise_, QuadraticWindow::RootsAndVertex);
    c.Label29->setCaption(PolynomialText(exercise_));
    ClearAnswerBoxes();
    showVertexRow();
}

// A choice changes no text and no colour.
void Rogt::Option1_Click() {
    Controls& c = *ui;
    column_.verdict.Hide();
    c.Command9->setVisible(false);
    showRootRows(RootCount::Two);
    showVertexRow();
    c.Command1->setVisible(true);
    c.Command5->setVisible(true);
    c.Text10->SetFocus();
}

void Rogt::Option2_Click() {
    Controls& c = *ui;
    column_.verdict.Hide();
    c.Command9->setVisible(false);
    showRootRows(RootCount::Double);
    showVertexRow();
    c.Command1->setVisible(true);
    c.Command5->setVisible(true);
    c.Text11->SetFocus();
}

void Rogt::Option3_Click() {
    Controls& c = *ui;
    column_.verdict.Hide();
    c.Command9->setVisible(false);
    showRootRows(RootCount::None);
    showVertexRow();
    c.Command1->setVisible(true);
    c.Command5->setVisible(true);
    c.Text15->SetFocus();
}

// Judges the roots as the roots window does and the vertex beside them; one
// verdict for both, the focus on the first red box in Enter order.
void Rogt::Command1_Click() {
    Controls& c = *ui;
    column_.verdict.Hide();
    WhitenAnswerBoxes();
    const std::vector<double> typed = ReadAnswerBoxes(); // Text10, Text11, Text15, Text14
    const RootsAndVertexJudgement j =
        JudgeRootsAndVertex(chosen(), typed[0], typed[1], typed[3], typed[2], exercise_);
    if (j.roots.verdict == Verdict::Right) {
        c.Command1->setVisible(false);
        c.Command9->setVisible(false);
        c.rootCount.MarkRight(*c.rootCount.Chosen());
    } else {
        for (double root : j.roots.ticks)
            DrawRootTick(*c.Picture1, root);
        c.Command9->setVisible(true);
    }
    // Hidden root boxes turn red too, and show it when a later choice shows them.
    MarkWrongBoxes(Judgement{
        {j.roots.boxes.wrong[0], j.roots.boxes.wrong[1], j.vertex.wrong[1], j.vertex.wrong[0]}});
    if (j.vertex.verdict() == Verdict::Wrong)
        c.Command9->setVisible(true);
    if (j.verdict == Verdict::Right) {
        column_.verdict.Show(Verdict::Right);
    } else {
        column_.verdict.Show(Verdict::Wrong);
        c.Command1->setVisible(c.Command9->Visible());
    }
    const std::optional<RootsAndVertexBox> focus =
        FocusAfterJudging(j, c.Text10->Visible(), c.Text11->Visible());
    if (focus) {
        TextBox* const boxes[] = {c.Text10, c.Text11, c.Text15, c.Text14};
        boxes[static_cast<int>(*focus)]->SetFocus();
    }
    if (j.verdict == Verdict::Right)
        DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                     kCurveLimit);
}

// Gives the roots of the right choice and the vertex; the student's choice
// stays chosen beside the green option. Nothing is judged or marked.
void Rogt::Command9_Click() {
    Controls& c = *ui;
    c.Command9->setVisible(false);
    c.Command1->setVisible(false);
    c.Command5->SetFocus();
    DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                 kCurveLimit);
    for (OptionButton* option : c.rootCount.options())
        option->setBackColor(ButtonFace());
    WhitenAnswerBoxes();
    const GivenRootsAndVertex given = GivenRootsAndVertexOf(exercise_);
    showRootRows(given.roots.roots);
    switch (given.roots.roots) {
    case RootCount::Two:
        c.Text10->setText(given.roots.first);
        c.Text11->setText(given.roots.second);
        break;
    case RootCount::Double:
        c.Text11->setText(given.roots.second);
        break;
    case RootCount::None:
        break;
    }
    c.rootCount.MarkRight(given.roots.roots);
    c.Text14->setText(given.vertexQ);
    c.Text15->setText(given.vertexP);
    c.Command1->setVisible(false);
    column_.verdict.Hide();
}

void Rogt::Command2_Click() {
    MsgBox(kRootsAndVertexHelpMessage);
}

} // namespace nbx
