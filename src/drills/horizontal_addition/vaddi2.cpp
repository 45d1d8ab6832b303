/*
 * Runs the three-function window. Each button and help step asks the ThreeFunction* functions for
 * texts and strokes based on exercise_, writes the texts into boxes TextN, and draws the strokes
 * on the plots that plots() maps. exercise_ is the state they all share: Pose stores a new one,
 * and showExercise resets the panels, interval rows, boxes and plots for it. The help steps build
 * on each other: Vis3 runs Vis2, which runs Vis1, so each step repeats the earlier ones before
 * adding its own.
 */
#include "drills/horizontal_addition/vaddi2.h"

#include "exercise/plot.h"

namespace nbx {

namespace {

// A Vis step that goes on to show the answer draws the last piece out to here.
constexpr double kShownTo = 50;
// After a right answer the last piece runs to the right edge.
constexpr double kPlotEdge = 20;

} // namespace

Vaddi2::Vaddi2()
    : ExerciseWindow(QStringLiteral("Vaddi2"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 2")}) {
}

// at() throws std::out_of_range for any number above 31.
TextBox* Vaddi2::Box(int number) const {
    return ui->text.at(static_cast<std::size_t>(number));
}

// The given functions go on Picture4, Picture5 and Picture7, and the resulting function on
// Picture9.
StrokeTargets Vaddi2::plots() const {
    return {.function1 = ui->Picture4,
            .function2 = ui->Picture5,
            .function3 = ui->Picture7,
            .result = ui->Picture9};
}

void Vaddi2::write(const BoxTexts& texts) {
    WriteBoxTexts([this](int n) { return Box(n); }, texts);
}

void Vaddi2::Command1_Click() {
    Pose(MakeThreeFunctionExercise(exercise_));
}

void Vaddi2::Pose(const ThreeFunctionExercise& exercise) {
    exercise_ = exercise;
    showExercise();
}

void Vaddi2::showExercise() {
    Controls& c = *ui;
    panels_.ResetAll();
    c.Label25->setCaption(QStringLiteral(" "));
    c.Label27->setCaption(QStringLiteral(" "));
    // Focus goes to Text1, the first help-table box. The hint labels were blanked just before.
    Box(1)->SetFocus();
    column_.Enter(FrameState::Posed);

    // The second row always shows: it holds the only interval, or the second.
    const IntervalRowsShown shown = ThreeFunctionRowsShown(exercise_);
    for (Control* first : std::initializer_list<Control*>{
             c.Label63, c.Label64, c.Label13, c.Label65, c.Label9, Box(21), Box(22), Box(23)})
        first->setVisible(shown.row[0]);
    c.Label23->setVisible(shown.lone);
    c.Label11->setVisible(shown.upper[1]);
    Box(27)->setVisible(shown.upper[1]);
    for (Control* third : std::initializer_list<Control*>{c.Label70, c.Label71, c.Label72,
                                                          c.Label73, Box(28), Box(29), Box(30)})
        third->setVisible(shown.row[2]);
    c.Label44->setVisible(shown.upper[2]);
    Box(31)->setVisible(shown.upper[2]);

    // Text1..Text20 form the help table and are blanked to a single space. The interval rows are
    // left to ClearAnswerBoxes.
    for (int n = 1; n <= 20; ++n)
        Box(n)->setText(QStringLiteral(" "));
    ClearAnswerBoxes();

    const auto statement = ThreeFunctionStatement(exercise_.draw);
    const std::array<std::pair<Label*, Label*>, 3> numbers{
        {{c.Label2, c.Label3}, {c.Label5, c.Label6}, {c.Label32, c.Label33}}};
    for (std::size_t i = 0; i < statement.size(); ++i) {
        numbers[i].first->setCaption(statement[i].slope);
        numbers[i].second->setCaption(statement[i].intercept);
    }

    // The plots are cleared before the frame ticks and the given functions are drawn again, so
    // strokes from the earlier exercise don't remain.
    for (PictureBox* plot : {c.Picture5, c.Picture4, c.Picture7, c.Picture9})
        ClearPlot(*plot);
    DrawAdditionFrameTicks({c.Picture1, c.Picture2, c.Picture6}, *c.Picture8);
    DrawStrokes(plots(), ThreeFunctionGivenStrokes(exercise_.draw));
}

// Poses the first exercise, then removes Label49, the cover over the statement row.
void Vaddi2::Timer1_Timer() {
    Command1_Click();
    ui->Label49->setVisible(false);
    column_.verdict.PaintWrongMarkRed();
}

void Vaddi2::Command2_Click() {
    // Whitening first clears marks left by an earlier try. On Right, the key is drawn out to
    // kPlotEdge.
    WhitenAnswerBoxes();
    const RowsJudgement judgement =
        JudgeThreeFunctions(exercise_, [this](int n) { return ReadBox(*Box(n)); });
    if (judgement.verdict == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
        DrawStrokes(plots(), ThreeFunctionKeyPieces(exercise_, kPlotEdge));
        return;
    }
    column_.Enter(FrameState::Wrong);
    // Focus goes to the first row shown. A lone interval lives in the second row, Text24..Text26.
    Box(exercise_.intervalCount == 1 ? 24 : 21)->SetFocus();
    MarkWrongBoxes(judgement.marked);
}

void Vaddi2::Command3_Click() {
    panels_.Open();
}

void Vaddi2::Command4_Click() {
    panels_.ResetAll();
    // What the student typed, read before the keys overwrite it.
    DrawStrokes(plots(),
                ThreeFunctionTypedPieces(exercise_, [this](int n) { return ReadBox(*Box(n)); }));
    DrawStrokes(plots(), ThreeFunctionKeyPieces(exercise_, kShownTo));
    ui->Command1->SetFocus();
    column_.Enter(FrameState::Given);
    WhitenAnswerBoxes();
    write(ThreeFunctionHelpTable(exercise_));
    write(ThreeFunctionIntervalRows(exercise_));
}

void Vaddi2::Command7_Click() {
    panels_.Close();
}

void Vaddi2::Vis1_Click() {
    ui->Vis2->SetFocus();
    write(ThreeFunctionPriceColumn(exercise_));
    DrawStrokes(plots(), ThreeFunctionMarkerBlocks(exercise_));
}

// Vis1 runs first; the full help table then replaces the price column it wrote.
void Vaddi2::Vis2_Click() {
    Vis1_Click();
    ui->Vis3->SetFocus();
    const HintLines hint = ThreeFunctionHint(exercise_);
    ui->Label25->setCaption(hint.first);
    // The second hint line is written only when there is one. Otherwise Label27 keeps the blank
    // that showExercise gave it.
    if (!hint.second.isEmpty())
        ui->Label27->setCaption(hint.second);
    DrawStrokes(plots(), ThreeFunctionQuantityBands(exercise_));
    write(ThreeFunctionHelpTable(exercise_));
}

void Vaddi2::Vis3_Click() {
    Vis2_Click();
    // OK is hidden before the key fills the interval rows, so those filled rows can't be sent to
    // judging.
    ui->Command2->setVisible(false);
    ui->Command7->SetFocus();
    DrawStrokes(plots(), ThreeFunctionStackedBands(exercise_));
    DrawStrokes(plots(), ThreeFunctionKeyPieces(exercise_, kShownTo));
    WhitenAnswerBoxes();
    write(ThreeFunctionIntervalRows(exercise_));
}

} // namespace nbx
