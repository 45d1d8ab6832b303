/*
 * Runs the level-3 horizontal-addition window, where the exercise is a KinkSumExercise held in
 * exercise_. Command1 draws a new exercise and showExercise clears the window, fits the help-table
 * columns and statement labels to the draw's kink kind, draws the given functions and shows the
 * interval rows it needs. Command2 judges the typed rows and Command4 gives the answer. Vis1..Vis3
 * are help steps, each running the one before it, so any step shows everything up to it. All
 * strokes go to the three plots from plots().
 */
#include "drills/horizontal_addition/vaddi3.h"

#include "exercise/plot.h"

#include <initializer_list>

namespace nbx {

namespace {

// The six-column header is shown for a JumpUp kink, whose two branches fill columns a and b; the
// four-column header is used otherwise.
const QString kSixColumns =
    QStringLiteral("P          Q1a       Q1b        Q2    Qtotala  Qtotalb");
const QString kFourColumns = QStringLiteral("              P           Q1          Q2     Qtotal");

// The outer help-table columns, shown only for a kink with two branches.
constexpr std::array<int, 10> kOuterColumns{11, 17, 23, 29, 35, 16, 22, 28, 34, 44};

// Sets the same visibility on every control in the list.
void SetVisible(std::initializer_list<Control*> controls, bool visible) {
    for (Control* c : controls)
        c->setVisible(visible);
}

} // namespace

Vaddi3::Vaddi3()
    : ExerciseWindow(QStringLiteral("Vaddi3"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Vandret addition - Niveau 3")}) {
}

TextBox* Vaddi3::Box(int number) const {
    return ui->text.at(static_cast<std::size_t>(number));
}

// Function 1 is drawn on Picture4, function 2 on Picture3 and the result on Picture7.
StrokeTargets Vaddi3::plots() const {
    return {.function1 = ui->Picture4, .function2 = ui->Picture3, .result = ui->Picture7};
}

void Vaddi3::write(const BoxTexts& texts) {
    WriteBoxTexts([this](int n) { return Box(n); }, texts);
}

// Box 11 is an outer column, visible only for JumpUp, so the table starts there; otherwise it
// starts at box 12.
TextBox* Vaddi3::firstTableBox() const {
    return Box(exercise_.draw.kind == KinkKind::JumpUp ? 11 : 12);
}

void Vaddi3::Command1_Click() {
    Pose(MakeKinkSumExercise(exercise_));
}

void Vaddi3::Pose(const KinkSumExercise& exercise) {
    exercise_ = exercise;
    showExercise();
}

// Resets the panels, hint captions, verdict, plots and boxes before anything of the new draw is
// shown. Boxes 11..44 are blanked except 36..39, which belong to the interval rows and are cleared
// by ClearAnswerBoxes.
void Vaddi3::showExercise() {
    Controls& c = *ui;
    panels_.ResetAll();
    c.Label1->setCaption(QStringLiteral(" "));
    c.Label2->setCaption(QStringLiteral(" "));
    column_.Enter(FrameState::Posed);
    for (PictureBox* plot : {c.Picture4, c.Picture3, c.Picture7})
        ClearPlot(*plot);
    ClearAnswerBoxes();
    for (int n = 11; n <= 44; ++n)
        if (n < 36 || n > 39)
            Box(n)->setText(QStringLiteral(" "));

    const KinkSumDraw& d = exercise_.draw;
    const bool jump = d.kind == KinkKind::JumpUp;
    for (const int n : kOuterColumns)
        Box(n)->setVisible(jump);
    c.Label9->setCaption(jump ? kSixColumns : kFourColumns);
    // Only SteeperAfter and FlatterAfter use Label41; the other kinds show Label3 in its place.
    const bool closedKink = d.kind == KinkKind::SteeperAfter || d.kind == KinkKind::FlatterAfter;
    c.Label41->setVisible(closedKink);
    c.Label3->setVisible(!closedKink);
    const KinkSumStatementNumbers statement = KinkSumStatement(d);
    c.Label27->setCaption(statement.piece1.slope);
    c.Label28->setCaption(statement.piece1.intercept);
    // Both kinked pieces show the same kink caption.
    c.Label29->setCaption(statement.kink);
    c.label31->setCaption(statement.piece2.slope);
    c.Label32->setCaption(statement.piece2.intercept);
    c.Label33->setCaption(statement.kink);
    c.Label35->setCaption(statement.linear.slope);
    c.Label36->setCaption(statement.linear.intercept);
    DrawStrokes(plots(), KinkSumGivenStrokes(d));
    DrawAdditionFrameTicks({c.Picture1, c.Picture2}, *c.Picture6);

    firstTableBox()->SetFocus();
    showIntervalRows();
}

// Row B always shows; rows A, C and D, the upper boxes and the bound texts before them come
// and go with the count and the upper end. A hidden row keeps its bound text.
void Vaddi3::showIntervalRows() {
    Controls& c = *ui;
    const IntervalRowsShown shown = KinkSumRowsShown(exercise_);
    // Row A's three boxes and their labels follow shown.row[0].
    SetVisible({Box(1), Box(2), Box(3), c.Label11, c.Label13, c.Label15}, shown.row[0]);
    Box(7)->setVisible(shown.upper[1]);
    // Row B's bound text changes with whether its upper box shows.
    c.Label21->setCaption(LowerBoundText(shown.upper[1]));
    SetVisible({Box(8), Box(9), Box(10), c.Label22, c.Label23, c.Label24, c.Label25}, shown.row[2]);
    Box(36)->setVisible(shown.upper[2]);
    if (shown.row[2])
        c.Label25->setCaption(LowerBoundText(shown.upper[2]));
    SetVisible({Box(37), Box(38), Box(39), c.Label37, c.Label38, c.Label39, c.Label40},
               shown.row[3]);
    Box(47)->setVisible(shown.upper[3]);
    if (shown.row[3])
        c.Label40->setCaption(LowerBoundText(shown.upper[3]));
}

// Runs once at start: poses the first exercise, hides Label64 and sets the wrong mark's colour.
void Vaddi3::Timer1_Timer() {
    Command1_Click();
    ui->Label64->setVisible(false);
    column_.verdict.PaintWrongMarkRed();
}

void Vaddi3::Command2_Click() {
    // The boxes are whitened first so marks from an earlier check do not stay.
    WhitenAnswerBoxes();
    const RowsJudgement judgement =
        JudgeKinkSum(exercise_, [this](int n) { return ReadBox(*Box(n)); });
    if (judgement.verdict == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
        DrawStrokes(plots(), KinkSumKeyPieces(exercise_));
        return;
    }
    column_.Enter(FrameState::Wrong);
    MarkWrongBoxes(judgement.marked);
    // With one interval, focus goes to box 4 in row B; otherwise it goes to box 1 in row A.
    Box(exercise_.intervalCount == 1 ? 4 : 1)->SetFocus();
}

void Vaddi3::Command3_Click() {
    const bool jump = exercise_.draw.kind == KinkKind::JumpUp;
    ui->Label42->setVisible(jump);
    ui->Label5->setVisible(!jump);
    panels_.Open();
}

void Vaddi3::luk_Click() {
    panels_.Close();
    firstTableBox()->SetFocus();
}

void Vaddi3::Command4_Click() {
    ui->Picture5->setVisible(false);
    column_.Enter(FrameState::Given);
    ui->Command1->SetFocus();
    WhitenAnswerBoxes();
    // What the student typed, read before the keys overwrite it.
    DrawStrokes(plots(), KinkSumTypedPieces(exercise_, [this](int n) { return ReadBox(*Box(n)); }));
    write(KinkSumIntervalRows(exercise_, KeyJoins::Given));
    DrawStrokes(plots(), KinkSumKeyPieces(exercise_));
    DrawStrokes(plots(), KinkSumKeyJoins(exercise_, KeyJoins::Given));
    write(KinkSumHelpTable(exercise_));
}

void Vaddi3::Vis1_Click() {
    write(KinkSumPriceColumn(exercise_));
    DrawStrokes(plots(), KinkSumMarkerBlocks(exercise_));
    ui->Vis2->SetFocus();
}

void Vaddi3::Vis2_Click() {
    // Each step first runs the one before, so Vis3 also writes the price column, bands, table and
    // hint.
    Vis1_Click();
    DrawStrokes(plots(), KinkSumQuantityBands(exercise_));
    write(KinkSumHelpTable(exercise_));
    const KinkSumHintLines hint = KinkSumHint(exercise_);
    // A missing hint line leaves the " " caption set by showExercise.
    if (hint.first)
        ui->Label1->setCaption(*hint.first);
    if (hint.second)
        ui->Label2->setCaption(*hint.second);
    ui->Vis3->SetFocus();
}

void Vaddi3::Vis3_Click() {
    // Entering Given comes before the earlier steps run, so the verdict column already reads given
    // while they draw.
    column_.Enter(FrameState::Given);
    Vis2_Click();
    ui->Luk->SetFocus();
    DrawStrokes(plots(), KinkSumStackedBands(exercise_));
    WhitenAnswerBoxes();
    write(KinkSumIntervalRows(exercise_, KeyJoins::Shown));
    DrawStrokes(plots(), KinkSumKeyPieces(exercise_));
    DrawStrokes(plots(), KinkSumKeyJoins(exercise_, KeyJoins::Shown));
}

} // namespace nbx
