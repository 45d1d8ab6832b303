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

void Rogt::Pose(float a, float b, float c) {
    Command5_Click();
    exercise_ = QuadraticExerciseOf(a, b, c, QuadraticWindow::RootsAndVertex);
    ui->Label29->setCaption(PolynomialText(exercise_));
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
    c.rootRows.Show(RootCount::None);
    column_.Enter(FrameState::AwaitingChoice);
    c.Label5->setVisible(true);
    c.Label22->setVisible(true);
    exercise_ = MakeQuadraticExercise(QuadraticWindow::RootsAndVertex);
    c.Label29->setCaption(PolynomialText(exercise_));
    ClearAnswerBoxes();
    showVertexRow();
}

// The choice poses the exercise with its root rows; it changes no text and
// no colour.
void Rogt::Option_Click(RootCount chosen) {
    Controls& c = *ui;
    column_.Enter(FrameState::Posed);
    c.rootRows.Show(chosen);
    showVertexRow();
    TextBox* const focus[] = {c.Text10, c.Text11, c.Text15}; // in RootCount's order
    focus[static_cast<int>(chosen)]->SetFocus();
}

// Judges the roots as the roots window does and the vertex beside them; one
// verdict for both, the focus on the first red box the student sees.
void Rogt::Command1_Click() {
    Controls& c = *ui;
    column_.verdict.Hide();
    WhitenAnswerBoxes();
    const std::vector<double> typed = ReadAnswerBoxes(); // roots, P, Q
    const std::optional<RootCount> chosen = c.rootCount.Chosen();
    const RootsAndVertexJudgement j =
        JudgeRootsAndVertex(chosen, typed[0], typed[1], typed[2], typed[3], exercise_);
    if (j.rootsRight)
        c.rootCount.MarkRight(*chosen);
    for (double root : j.ticks)
        DrawRootTick(*c.Picture1, root);
    // Hidden root boxes turn red too, and show it when a later choice shows them.
    MarkWrongBoxes(j.boxes);
    column_.Enter(j.verdict() == Verdict::Right ? FrameState::Right : FrameState::Wrong);
    const std::optional<RootsAndVertexBox> focus =
        FocusAfterJudging(j, c.Text10->Visible(), c.Text11->Visible());
    if (focus)
        AnswerBoxes()[static_cast<std::size_t>(*focus)]->SetFocus();
    if (j.verdict() == Verdict::Right)
        DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                     kCurveLimit);
}

// Gives the roots of the right choice and the vertex; the student's choice
// stays chosen beside the green option. Nothing is judged or marked.
void Rogt::Command9_Click() {
    Controls& c = *ui;
    column_.Enter(FrameState::Given);
    c.Command5->SetFocus();
    DrawParabola(*c.Picture1, exercise_.coefA, exercise_.coefB, exercise_.coefC, kCurveStart,
                 kCurveLimit);
    WhitenAnswerBoxes();
    const GivenRootsAndVertex given = GivenRootsAndVertexOf(exercise_);
    c.rootRows.Give(given.roots, c.rootCount);
    c.Text14->setText(given.vertexQ);
    c.Text15->setText(given.vertexP);
}

void Rogt::Command2_Click() {
    MsgBox(kRootsAndVertexHelpMessage);
}

} // namespace nbx
