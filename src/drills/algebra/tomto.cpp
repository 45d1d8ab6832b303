/*
 * Runs the two-equation window, where the student picks whether two lines intersect, are parallel
 * or coincide and types the intersection. Each attempt resets the plot, answer row and options and
 * then shows two equations from MakeTwoLinesExercise. "&OK" judges the chosen relation and the
 * typed values, and "&Giv svaret" draws the lines and fills in the answer. There is one help panel
 * per equation form, each with its own worked solution. exercise_ and axisMax_ hold the current
 * exercise and plot scale, which setAxisScale, drawLines and the judging read. Timer1_Timer poses
 * the first exercise of a visit; Pose also resets the options and closes both panels.
 */
#include "drills/algebra/tomto.h"

#include "drills/algebra/algebra_labels.h"
#include "exercise/colors.h"

namespace nbx {

namespace {

// Label35's stored Left and Width: its widest captions need a few twips more.
constexpr float kLabel35Left = 2520, kLabel35Width = 1815;

// Half of each axis maximum, written at the middle of both axes.
const QString kMiddleOf10 = QStringLiteral("5");
const QString kMiddleOf100 = QStringLiteral("50");

} // namespace

tomto::tomto()
    : ExerciseWindow(QStringLiteral("tomto"),
                     FormSpec{.caption = QStringLiteral("Numbrix - 2 ligninger med 2 ubekendte"),
                              .clientWidth = 9660,
                              .clientHeight = 6585}) {}

// The answer row of Picture2 and Label4 is hidden until an option reveals it.
void tomto::resetForAttempt() {
    column_.Enter(FrameState::Posed);
    ui->Picture2->setVisible(false);
    ui->Label4->setVisible(false);
    PictureBox& plot = *ui->Picture1;
    plot.setDrawWidth(1);
    ui->Text1->setText(QString());
    ui->Text2->setText(QString());
    ClearPlot(plot);
    // The frame is set back to 0–10, whatever scale the previous exercise used.
    PlotFrame(plot, 0, 10, 10, 0);
    for (OptionButton* option : options_.options())
        option->setBackColor(ButtonFace());
}

void tomto::showExercise(const TwoLinesExercise& exercise) {
    exercise_ = exercise;
    ui->Label2->setCaption(exercise.line1);
    ui->Label3->setCaption(exercise.line2);
}

// Command4_Click closes form b's panel and Command6_Click closes form a's. Timer1_Timer skips
// these steps because the layout is still fresh.
void tomto::Pose(const TwoLinesExercise& exercise) {
    resetForAttempt();
    WhitenAnswerBoxes();
    showExercise(exercise);
    options_.Reset();
    Command4_Click();
    Command6_Click();
}

void tomto::Command1_Click() {
    Pose(MakeTwoLinesExercise(ZeroReplacement::NewExercise));
}

// The first exercise of a visit: the boxes, options and panels are fresh
// from the stored layout; the middle axis numbers start at the 10-unit scale.
void tomto::Timer1_Timer() {
    ui->Label6->setCaption(kMiddleOf10);
    ui->Label7->setCaption(kMiddleOf10);
    resetForAttempt();
    showExercise(MakeTwoLinesExercise(ZeroReplacement::StartTimer));
}

void tomto::setAxisScale() {
    axisMax_ = AxisMaxOf(exercise_);
    // AxisMaxOf returns only 10 or 100, so the middle number is either "5" or "50".
    const QString middle = axisMax_ == 100 ? kMiddleOf100 : kMiddleOf10;
    ui->Label7->setCaption(middle);
    ui->Label6->setCaption(middle);
}

void tomto::drawLines(const Ink& colour) {
    PictureBox& plot = *ui->Picture1;
    const auto axisMax = static_cast<float>(axisMax_);
    // Each line is drawn from Q = 0 to the axis maximum. PlotLineOf turns both forms into a slope
    // and intercept.
    for (int line : {1, 2}) {
        const TwoEquationLine l = PlotLineOf(exercise_, line);
        DrawLineOver(plot, l.slope, l.intercept, 0, axisMax, colour);
    }
    // Only intersecting lines get the blue dot, placed at Q across and P up.
    if (exercise_.relation == LineRelation::Intersecting)
        DrawBigDot(plot, ToSingle(exercise_.intersectionQ), ToSingle(exercise_.intersectionP),
                   PlotBlue());
}

void tomto::Command2_Click() {
    // The scale and frame are set before judging, so the plot is redrawn even for a wrong answer.
    setAxisScale();
    const auto axisMax = static_cast<float>(axisMax_);
    PlotFrame(*ui->Picture1, 0, axisMax, axisMax, 0);
    const std::vector<double> typed = ReadAnswerBoxes();
    const Judgement judgement = JudgeTwoLines(options_.Chosen(), typed[0], typed[1], exercise_);
    if (judgement.verdict() == Verdict::Right) {
        WhitenAnswerBoxes();
        ui->Command1->SetFocus();
        column_.Enter(FrameState::Right);
        // On a right answer, form a's lines are drawn dark green and form b's in the default Ink.
        drawLines(exercise_.form == EquationForm::A ? Ink(DarkGreen()) : Ink());
    } else {
        // The focus moves to Text2 only while the answer row is actually showing.
        if (ui->Picture2->Visible() && ui->Text1->Visible())
            ui->Text2->SetFocus();
        WhitenAnswerBoxes();
        column_.Enter(FrameState::Wrong);
        // Marked whatever was chosen, also while the row is hidden.
        MarkWrongBoxes(judgement);
    }
}

void tomto::Command3_Click() {
    WhitenAnswerBoxes();
    setAxisScale();
    drawLines(DarkGreen());
    // Chosen from code, the option runs its click as a student's would.
    options_.at(exercise_.relation)->setValue(true);
    options_.MarkRight(exercise_.relation);
    // Q and P are written in only for intersecting lines. Otherwise the answer row is left as it
    // was.
    if (exercise_.relation == LineRelation::Intersecting) {
        ui->Text1->setText(GivenQ(exercise_));
        ui->Text2->setText(GivenP(exercise_));
        ui->Picture2->setVisible(true);
        ui->Label4->setVisible(true);
    }
    ui->Command1->SetFocus();
    column_.Enter(FrameState::Given);
}

void tomto::Option1_Click() {
    // Choosing "skærer hinanden" reveals the answer row. The other two options hide it.
    ui->Label4->setVisible(true);
    ui->Picture2->setVisible(true);
    ui->Text2->SetFocus();
}

void tomto::Option2_Click() {
    ui->Label4->setVisible(false);
    ui->Picture2->setVisible(false);
}

void tomto::Option3_Click() {
    Option2_Click();
}

void tomto::Command7_Click() {
    // Before the first exercise there is no form, so "&Hjælp" does nothing.
    if (!exercise_.form)
        return;
    panels_.Open(*exercise_.form);
    // The panel opens in any case, but its solution box is shown only when HelpShowsSolution says
    // the lines intersect.
    if (HelpShowsSolution(exercise_)) {
        PictureBox* box = *exercise_.form == EquationForm::A ? ui->Picture4 : ui->Picture6;
        box->setVisible(true);
    }
}

void tomto::Command5_Click() {
    const FormASolution s = FormASolutionOf(exercise_);
    for (Label* label : {ui->Label34, ui->Label35, ui->Label36, ui->Label37})
        label->setVisible(true);
    ui->Label34->setCaption(s.sidesEqual);
    ui->Label35->setCaption(s.collected);
    WidenToCaption(*ui->Label35, kLabel35Left, kLabel35Width);
    ui->Label36->setCaption(s.q);
    ui->Label37->setCaption(s.p);
}

void tomto::Command6_Click() {
    panels_.Close(EquationForm::A);
}

void tomto::Command10_Click() {
    const FormBSolution s = FormBSolutionOf(exercise_);
    for (Label* label :
         {ui->Label54, ui->Label56, ui->Label57, ui->Label58, ui->Label59, ui->Label60})
        label->setVisible(true);
    ui->Line10->setVisible(true);
    ui->Label56->setCaption(s.numerator);
    ui->Label57->setCaption(s.denominator);
    const float numeratorEnd = ui->Label56->Left() + ui->Label56->Width();
    const float denominatorEnd = ui->Label57->Left() + ui->Label57->Width();
    // The bar reaches whichever right edge is further out, numerator or denominator, so it covers
    // the longer of the two.
    ui->Line10->setX2(denominatorEnd > numeratorEnd ? denominatorEnd : numeratorEnd);
    ui->Label58->setCaption(s.qValue);
    ui->Label59->setCaption(s.equationI);
    ui->Label60->setCaption(s.p);
}

void tomto::Command4_Click() {
    panels_.Close(EquationForm::B);
}

} // namespace nbx
