/*
 * Runs the level-1 vertical-addition window: posing an exercise, judging the seven answer boxes,
 * giving the answer and showing the two help steps. All of these work through the Laddi1Exercise
 * kept in exercise_ and the functions of laddi1_exercise. Each new exercise is built from the
 * previous one, so fields it does not set carry over. Help step 1 rounds the break for good, so
 * what "&OK" accepts afterwards depends on whether step 1 was shown.
 */
#include "drills/vertical_addition/laddi1.h"

#include "exercise/colors.h"
#include "exercise/plot.h"

#include <algorithm>

namespace nbx {

Laddi1::Laddi1()
    : ExerciseWindow(QStringLiteral("Laddi1"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Lodret addition - Niveau 1")}) {}

void Laddi1::Timer1_Timer() {
    column_.verdict.PaintWrongMarkRed();
    // The first exercise copies upperEnd when neither function falls, and Laddi1GivenTexts writes
    // it into the upper-end box even then.
    exercise_.upperEnd = 0;
    Command1_Click();
    ui->Label53->setVisible(false);
}

void Laddi1::focusFirstRow() {
    (exercise_.intervalCount == 1 ? ui->Text4 : ui->Text1)->SetFocus();
}

std::array<double, 7> Laddi1::typed() const {
    const std::vector<double> read = ReadAnswerBoxes();
    std::array<double, 7> values{};
    // Takes the first seven values read, so ReadAnswerBoxes must return at least seven.
    std::copy_n(read.begin(), values.size(), values.begin());
    return values;
}

void Laddi1::Command1_Click() {
    showExercise(DrawLinePair());
}

void Laddi1::Pose(const LinePair& pair) {
    showExercise(pair);
}

void Laddi1::showExercise(const LinePair& pair) {
    Controls& c = *ui;
    panels_.ResetAll();
    for (Label* result : {c.Label46, c.Label48, c.Label51, c.Label54})
        result->setCaption(QStringLiteral(" "));

    exercise_ = Laddi1ExerciseOf(pair, exercise_);
    const Laddi1Exercise& e = exercise_;
    c.Label5->setCaption(GivenLineText(e.given.first()));
    c.Label3->setCaption(GivenLineText(e.given.second()));

    DrawVerticalFrameTicks(c.plots);
    ClearVerticalPlots(c.plots);
    DrawPlotLines(*c.plots.Picture3, std::array{SmallPlotLine(e.given.first())});
    DrawPlotLines(*c.plots.Picture4, std::array{SmallPlotLine(e.given.second())});

    ClearAnswerBoxes();
    const RowsShown shown = RowsShownFor(e.intervalCount, e.hasUpperEnd);
    for (WidgetControl* firstRow : std::initializer_list<WidgetControl*>{
             c.Text1, c.Text2, c.Text3, c.Label9, c.Label11, c.Label13, c.Label37})
        firstRow->setVisible(shown.row[0]);
    // A lone row starts at 0 itself: its "<Q" reads "≤Q".
    c.Label38->setVisible(!shown.row[0]);
    c.Label39->setVisible(shown.row[0]);
    focusFirstRow();
    c.Text7->setVisible(shown.upper[1]);
    c.Label4->setVisible(shown.upper[1]);
    column_.Enter(FrameState::Posed);
}

void Laddi1::Command2_Click() {
    WhitenAnswerBoxes();
    column_.Enter(FrameState::Posed);
    const Judgement judgement = JudgeLaddi1(typed(), exercise_);
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
        DrawPlotLines(*ui->plots.Picture6, KeyLines(Laddi1Key(exercise_)), KeyGreen());
        return;
    }
    MarkWrongBoxes(judgement);
    column_.Enter(FrameState::Wrong);
    focusFirstRow();
}

void Laddi1::Command4_Click() {
    Controls& c = *ui;
    c.Picture7->setVisible(false);
    c.Command1->SetFocus();
    column_.Enter(FrameState::Given);
    // What the student typed, before the key overwrites it.
    DrawPlotLines(*c.plots.Picture6, Laddi1TypedLines(typed(), exercise_), MarkRed());
    WhitenAnswerBoxes();
    // The key is drawn after the red typed lines, so it lies on top where they overlap.
    DrawPlotLines(*c.plots.Picture6, KeyLines(Laddi1Key(exercise_)), KeyGreen());
    WriteBoxes(AnswerBoxes(), Laddi1GivenTexts(exercise_));
}

void Laddi1::Command6_Click() {
    panels_.Open();
}

void Laddi1::luk_Click() {
    panels_.Close();
    focusFirstRow();
}

void Laddi1::Vis1_Click() {
    Controls& c = *ui;
    c.Vis2->SetFocus();
    const SmallPlotMarks marks = Laddi1Markers(exercise_);
    DrawMarkerBlocks(*c.plots.Picture3, marks.first, *c.plots.Picture4, marks.second);
    // The guide lines stand where the break is before it is rounded for good.
    DrawGuideLines(*c.plots.Picture3, *c.plots.Picture4, Laddi1GuideLines(exercise_));
    // From here on the break is the rounded value, both for the intervals text below and for all
    // later judging and giving.
    RoundBreakForGood(exercise_);
    c.Label46->setCaption(Laddi1IntervalsText(exercise_));
}

void Laddi1::Vis2_Click() {
    // Step 2 repeats step 1 first, so its markers and text show even if step 1 was skipped; the
    // focus then moves on to Luk.
    Vis1_Click();
    Controls& c = *ui;
    c.Luk->SetFocus();
    const Laddi1Solution solution = Laddi1SolutionOf(exercise_);
    // Picture8 holds the one-interval line and Picture9 the two lines; only one of them is
    // visible.
    c.Picture8->setVisible(solution.single.has_value());
    c.Picture9->setVisible(!solution.single.has_value());
    if (solution.single) {
        c.Label48->setCaption(*solution.single);
    } else {
        c.Label51->setCaption(solution.firstLine);
        c.Label54->setCaption(solution.secondLine);
    }
}

} // namespace nbx
