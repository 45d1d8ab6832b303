/*
 * Runs the demand-function exercise window. Each button handler reads or updates the shared
 * exercise_, the four answer boxes, the plot and the button column's state. MakeDemandExercise
 * draws a new exercise from the previous one, and its statement goes to four labels. JudgeDemand
 * judges the typed answers, and each judged or given line is drawn on the plot.
 */
#include "drills/linear/afsaet.h"

#include "exercise/colors.h"
#include "exercise/plot.h"

namespace nbx {

afsæt::afsæt()
    : ExerciseWindow(QStringLiteral("afsæt"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Afsætningsfunktioner")}) {}

namespace {

// A demand line in the plot's stored frame, y = 10 - P.
void DrawDemandLine(PictureBox& plot, const PlotSegment& s, const QColor& colour) {
    DrawSegmentD(plot, s.x1, s.y1, s.x2, s.y2, colour);
}

} // namespace

void afsæt::showStatement() {
    const DemandStatement s = StatementOf(exercise_);
    ui->Label1->setCaption(s.task);
    ui->Label4->setCaption(s.firstGiven);
    ui->Label5->setCaption(s.secondGiven);
    ui->Label104->setCaption(s.validity);
}

void afsæt::Pose(const DemandExercise& exercise) {
    // Resets the window as "&Ny opgave" does, which also draws a random exercise; the given
    // exercise then replaces that one and the statement is written again.
    Command1_Click();
    exercise_ = exercise;
    showStatement();
}

void afsæt::Command1_Click() {
    ui->Text1->SetFocus();
    ClearPlot(*ui->Picture1);
    column_.Enter(FrameState::Posed);
    ClearAnswerBoxes();
    // The previous exercise is passed in, so the fields that a kind does not work out keep their
    // values.
    exercise_ = MakeDemandExercise(exercise_);
    showStatement();
    panels_.CloseAll();
}

void afsæt::Command2_Click() {
    WhitenAnswerBoxes();
    const std::vector<double> t = ReadAnswerBoxes();
    const DemandTyped typed{t[0], t[1], t[2], t[3]};
    const Judgement judgement = JudgeDemand(typed, exercise_);
    MarkWrongBoxes(judgement);
    if (judgement.verdict() == Verdict::Right) {
        column_.Enter(FrameState::Right);
        DrawDemandLine(*ui->Picture1, KeyLineOf(exercise_), KeyGreen());
        ui->Command1->SetFocus();
    } else {
        // Every wrong attempt adds its line; they stay until the next exercise.
        column_.Enter(FrameState::Wrong);
        DrawDemandLine(*ui->Picture1, TypedLineOf(typed), MarkRed());
        ui->Text1->SetFocus();
    }
}

void afsæt::Command3_Click() {
    WhitenAnswerBoxes();
    const QStringList given = GivenAnswerOf(exercise_);
    for (std::size_t i = 0; i < AnswerBoxes().size(); ++i)
        AnswerBoxes()[i]->setText(given[static_cast<qsizetype>(i)]);
    column_.verdict.one()->setBackColor(DarkGreen());
    DrawDemandLine(*ui->Picture1, KeyLineOf(exercise_), KeyGreen());
    column_.Enter(FrameState::Given);
    ui->Command1->SetFocus();
}

void afsæt::Command4_Click() {
    panels_.Open(PanelOf(exercise_));
}

void afsæt::ShowStep(DemandPanel panel, std::size_t step) {
    // at() throws for a step beyond the panel's row of controls; a label with no matching text
    // gets an empty caption from QStringList::value.
    const DemandStepControls& controls = ui->steps.at(static_cast<std::size_t>(panel)).at(step);
    const QStringList texts = WorkedStep(panel, step, exercise_);
    for (std::size_t i = 0; i < controls.captions.size(); ++i)
        controls.captions[i]->setCaption(texts.value(static_cast<qsizetype>(i)));
    for (Control* c : controls.shows)
        c->setVisible(true);
}

void afsæt::ClosePanel(DemandPanel panel) {
    panels_.Close(panel);
}

} // namespace nbx
