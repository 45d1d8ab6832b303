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
    exercise_.key.upperEnd = 0;
    Command1_Click();
    ui->Label83->setVisible(false);
    ui->Label39->setBackColor(MarkRed());
}

void Laddi2::focusFirstRow() {
    (exercise_.key.intervalCount == 1 ? ui->Text4 : ui->Text1)->SetFocus();
}

std::array<double, 15> Laddi2::typed() const {
    const std::vector<double> read = ReadAnswerBoxes();
    std::array<double, 15> values{};
    std::copy_n(read.begin(), values.size(), values.begin());
    return values;
}

void Laddi2::Command1_Click() {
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
    const KinkedFunction& f1 = pair.one;
    const KinkedFunction& f2 = pair.two;
    const PieceCaptions one = CaptionsOf(f1);
    c.Label1->setCaption(one.firstTemplate);
    c.Label3->setCaption(one.firstIntercept);
    c.Label2->setCaption(one.firstSlope);
    c.Label4->setCaption(one.firstKink);
    c.Label5->setCaption(one.secondTemplate);
    c.Label41->setCaption(one.secondIntercept);
    c.Label6->setCaption(one.secondSlope);
    c.Label42->setCaption(one.secondKink);
    const PieceCaptions two = CaptionsOf(f2);
    c.Label43->setCaption(two.firstTemplate);
    c.Label44->setCaption(two.firstSlope);
    c.Label45->setCaption(two.firstIntercept);
    c.Label46->setCaption(two.firstKink);
    c.Label47->setCaption(two.secondTemplate);
    c.Label49->setCaption(two.secondIntercept);
    c.Label48->setCaption(two.secondSlope);
    c.Label50->setCaption(two.secondKink);
    DrawPlotLines(*c.plots.Picture3, SmallPlotLines(f1));
    DrawPlotLines(*c.plots.Picture4, SmallPlotLines(f2));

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
    column_.Enter(FrameState::Posed);
    WhitenAnswerBoxes();
    const Judgement judgement = JudgeLaddi2(typed(), exercise_.key);
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        ui->Command1->SetFocus();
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
    DrawPlotLines(*c.plots.Picture6, KeyLines(Laddi2IntervalKey(exercise_.key)), KeyGreen());
    WhitenAnswerBoxes();
    WriteBoxes(AnswerBoxes(), Laddi2GivenTexts(exercise_.key));
}

void Laddi2::Command3_Click() {
    panels_.Open(0);
}

void Laddi2::luk_Click() {
    panels_.Close(0);
    focusFirstRow();
}

void Laddi2::Vis1_Click() {
    Controls& c = *ui;
    c.Vis2->SetFocus();
    std::vector<std::pair<PictureBox*, PlotPoint>> blocks;
    for (const PlotPoint& p : KinkMarkers(exercise_.given.one))
        blocks.emplace_back(c.plots.Picture3, p);
    for (const PlotPoint& p : KinkMarkers(exercise_.given.two))
        blocks.emplace_back(c.plots.Picture4, p);
    DrawMarkerBlocks(blocks);
    DrawGuideLines(*c.plots.Picture3, *c.plots.Picture4, Laddi2GuideLines(exercise_.key));
    const Laddi2Intervals texts = Laddi2IntervalsText(exercise_.key);
    c.Label70->setCaption(texts.heading);
    c.Label71->setCaption(texts.list);
}

void Laddi2::Vis2_Click() {
    Vis1_Click();
    Controls& c = *ui;
    c.Label77->setVisible(true);
    c.Luk->SetFocus();
    const std::vector<QString> lines = Laddi2SolutionLines(exercise_);
    for (std::size_t i = 0; i < lines.size() && i < c.lines.size(); ++i)
        c.lines[i]->setCaption(lines[i]);
}

} // namespace nbx
