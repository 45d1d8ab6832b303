/*
 * Runs the level-2 vertical-addition window. Each new exercise draws a pair of kinked functions,
 * writes and plots them, and derives the answer key through Laddi2KeyOf; only the interval rows
 * that key uses are shown. "&OK" judges the fifteen answer boxes against the key, and "&Giv
 * svaret" plots the typed rows red and the key green before filling the boxes. The two "Vis" steps
 * fill the help panel from the same key. Every handler reads the shared exercise_, so showExercise
 * must run first, and Timer1_Timer does that at start.
 */
#include "drills/vertical_addition/laddi2.h"

#include "exercise/colors.h"
#include "exercise/plot.h"
#include "platform/random.h"

#include <algorithm>

namespace nbx {

Laddi2::Laddi2()
    : ExerciseWindow(QStringLiteral("Laddi2"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Lodret addition - Niveau 2")}) {}

void Laddi2::Timer1_Timer() {
    // Seeds the upper end that Laddi2KeyOf keeps when the first pair's last interval stays open;
    // the first exercise is then drawn and the cover over the given functions hidden.
    exercise_.key.upperEnd = 0;
    Command1_Click();
    ui->Label83->setVisible(false);
    column_.verdict.PaintWrongMarkRed();
}

// With a single interval the answer goes in the row that showExercise always keeps visible, so
// focus lands on Text4 instead of Text1.
void Laddi2::focusFirstRow() {
    (exercise_.key.intervalCount == 1 ? ui->Text4 : ui->Text1)->SetFocus();
}

std::array<double, 15> Laddi2::typed() const {
    const std::vector<double> read = ReadAnswerBoxes();
    std::array<double, 15> values{};
    // Takes the first fifteen values in box order, the shape that JudgeLaddi2 and Laddi2TypedLines
    // take.
    std::copy_n(read.begin(), values.size(), values.begin());
    return values;
}

void Laddi2::Command1_Click() {
    // Re-seeds once per exercise; Pose skips this so a caller can pose a fixed pair.
    Randomize();
    showExercise(DrawKinkedPair());
}

void Laddi2::Pose(const KinkedPair& pair) {
    showExercise(pair);
}

void Laddi2::showExercise(const KinkedPair& pair) {
    Controls& c = *ui;
    c.Picture7->setVisible(false);
    for (Label* result : {c.Label70, c.Label71, c.Label72})
        result->setCaption(QStringLiteral(" "));
    for (Label* line : c.lines)
        line->setCaption(QStringLiteral(" "));
    c.Label77->setVisible(false);
    column_.Enter(FrameState::Posed);

    ClearVerticalPlots(c.plots);
    DrawVerticalFrameTicks(c.plots);
    for (std::size_t f = 0; f < c.given.size(); ++f) {
        const KinkedFunction& given = f == 0 ? pair.one : pair.two;
        const PieceCaptions captions = CaptionsOf(given);
        const PieceLabels& labels = c.given[f];
        labels.firstTemplate->setCaption(captions.firstTemplate);
        labels.firstSlope->setCaption(captions.firstSlope);
        labels.firstIntercept->setCaption(captions.firstIntercept);
        labels.firstKink->setCaption(captions.firstKink);
        labels.secondTemplate->setCaption(captions.secondTemplate);
        labels.secondIntercept->setCaption(captions.secondIntercept);
        labels.secondSlope->setCaption(captions.secondSlope);
        labels.secondKink->setCaption(captions.secondKink);
    }
    DrawPlotLines(*c.plots.Picture3, SmallPlotLines(pair.one));
    DrawPlotLines(*c.plots.Picture4, SmallPlotLines(pair.two));

    // The previous key's upperEnd is passed on so that it survives when the new pair's last
    // interval stays open.
    exercise_ = {pair, Laddi2KeyOf(pair, exercise_.key.upperEnd)};
    const Laddi2Key& key = exercise_.key;
    ClearAnswerBoxes();
    const RowsShown shown = RowsShownFor(key.intervalCount, key.hasUpperEnd);
    for (std::size_t r = 0; r < shown.row.size(); ++r) {
        // The second row's own controls stay: a lone interval uses it too.
        for (WidgetControl* control : c.rows[r])
            control->setVisible(r == 1 || shown.row[r]);
        for (WidgetControl* control : c.uppers[r])
            control->setVisible(shown.upper[r]);
    }
    c.Label61->setVisible(key.intervalCount == 1);
    c.Label37->setCaption(key.intervalCount == 4 ? QStringLiteral("<Q<") : QStringLiteral("<Q"));
    focusFirstRow();
}

void Laddi2::Command2_Click() {
    // Returning to Posed first clears the previous verdict, and the boxes are whitened before new
    // marks are painted.
    column_.Enter(FrameState::Posed);
    WhitenAnswerBoxes();
    const Judgement judgement = JudgeLaddi2(typed(), exercise_.key);
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
        // A right answer is confirmed by drawing the key's rows green on the result plot.
        DrawPlotLines(*ui->plots.Picture6, KeyLines(Laddi2IntervalKey(exercise_.key)), KeyGreen());
        return;
    }
    column_.Enter(FrameState::Wrong);
    focusFirstRow();
    MarkWrongBoxes(judgement);
}

void Laddi2::Command4_Click() {
    Controls& c = *ui;
    c.Picture7->setVisible(false);
    c.Command1->SetFocus();
    column_.Enter(FrameState::Given);
    // What the student typed, before the key overwrites it.
    DrawPlotLines(*c.plots.Picture6, Laddi2TypedLines(typed(), exercise_.key), MarkRed());
    // Drawn after the red lines so the key shows on top where the two coincide.
    DrawPlotLines(*c.plots.Picture6, KeyLines(Laddi2IntervalKey(exercise_.key)), KeyGreen());
    WhitenAnswerBoxes();
    WriteBoxes(AnswerBoxes(), Laddi2GivenTexts(exercise_.key));
}

void Laddi2::Command3_Click() {
    panels_.Open();
}

void Laddi2::luk_Click() {
    panels_.Close();
    focusFirstRow();
}

void Laddi2::Vis1_Click() {
    Controls& c = *ui;
    c.Vis2->SetFocus();
    DrawMarkerBlocks(*c.plots.Picture3, KinkMarkers(exercise_.given.one), *c.plots.Picture4,
                     KinkMarkers(exercise_.given.two));
    DrawGuideLines(*c.plots.Picture3, *c.plots.Picture4, Laddi2GuideLines(exercise_.key));
    const Laddi2Intervals texts = Laddi2IntervalsText(exercise_.key);
    c.Label70->setCaption(texts.heading);
    c.Label71->setCaption(texts.list);
}

void Laddi2::Vis2_Click() {
    // Step 2 runs step 1 first, so the markers, guide lines and interval list are on screen
    // whichever button was pressed.
    Vis1_Click();
    Controls& c = *ui;
    c.Label77->setVisible(true);
    c.Luk->SetFocus();
    const std::vector<QString> lines = Laddi2SolutionLines(exercise_);
    // Bounded by both sizes: at most one line per interval, and only four labels to hold them.
    for (std::size_t i = 0; i < lines.size() && i < c.lines.size(); ++i)
        c.lines[i]->setCaption(lines[i]);
}

} // namespace nbx
