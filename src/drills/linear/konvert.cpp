#include "drills/linear/konvert.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

// The fraction bars of the panel's rows, in its user units.
constexpr float kBarY = 5.35f;
// Gaps of the converted row in the panel's user units (about 98 and 73 twips).
constexpr float kGap = 0.4f;
constexpr float kNarrowGap = 0.3f;

// A line across the plot from x = 0 to x = 20, its y already 15 - P.
void DrawAcross(PictureBox& plot, const ConversionLineEnds& line, Ink colour = {}) {
    DrawSegmentD(plot, 0, line.yAt0, 20, line.yAt20, colour);
}

void DrawBarUnder(PictureBox& panel, const Label& label) {
    DrawSegment(panel, label.Left(), kBarY, label.Left() + label.Width(), kBarY);
}

} // namespace

Konvert::Konvert()
    : ExerciseWindow(QStringLiteral("Konvert"),
                     FormSpec{.caption = QStringLiteral("Numbrix - Funktionskonvertering")}) {}

// "FORKERT" is stored in a darker red; from the first exercise of a visit on it shows MarkRed.
void Konvert::Timer1_Timer() {
    column_.verdict.PaintWrongMarkRed();
    Command1_Click();
}

void Konvert::Command1_Click() {
    Controls& c = *ui;
    // The panel closes and loses its bars and its current row.
    panels_.ResetAll();
    ClearPlot(*c.Picture3);
    for (Label* blank : {c.Label12[1], c.Label20[1], c.Label16[1], c.Label18[1], c.Label28[1],
                         c.Label24[1], c.Label42})
        blank->setCaption(QStringLiteral(" "));
    c.Label1->setVisible(true);

    ClearAnswerBoxes();
    column_.Enter(FrameState::Posed);

    exercise_ = MakeConversionExercise();
    c.Label1->setCaption(ConversionStatement(exercise_));

    // The frame box is never cleared: its ticks are drawn again over the old ones.
    DrawFrameTicks(*c.Picture1, 1, 21, 1, [](double v) {
        return std::vector<Segment>{{v, 15.2, v, 15.4}};
    });
    DrawFrameTicks(*c.Picture1, 0.2, 15.2, 1, [](double v) {
        return std::vector<Segment>{{0.8, v, 1, v}};
    });

    c.Label4->setCaption(GivenFunctionCaption(exercise_));
    ClearPlot(*c.Picture2);
    DrawAcross(*c.Picture2, GivenConversionLine(exercise_));
    c.Text1->SetFocus();
}

void Konvert::Command2_Click() {
    Controls& c = *ui;
    WhitenAnswerBoxes();
    column_.verdict.Hide();
    c.Command4->setVisible(false);
    const std::vector<double> typed = ReadAnswerBoxes();
    const Judgement judgement = JudgeConversion(typed[0], typed[1], exercise_);
    MarkWrongBoxes(judgement);
    if (judgement.verdict() == Verdict::Wrong) {
        column_.Enter(FrameState::Wrong);
        c.Text1->SetFocus();
        return;
    }
    column_.Enter(FrameState::Right);
    c.Command1->SetFocus();
    // The statement stays hidden if the panel had hidden it.
    c.Picture3->setVisible(false);
    DrawAcross(*c.Picture2, ConvertedLine(exercise_), KeyGreen());
}

void Konvert::Command4_Click() {
    Controls& c = *ui;
    c.Picture3->setVisible(false);
    const std::vector<double> typed = ReadAnswerBoxes();
    DrawAcross(*c.Picture2, TypedConversionLine(typed[0], typed[1]), MarkRed());
    DrawAcross(*c.Picture2, ConvertedLine(exercise_), KeyGreen());
    WhitenAnswerBoxes();
    RoundKeysToThousandths(exercise_);
    const ConversionAnswer answer = GivenAnswerOf(exercise_);
    c.Text1->setText(answer.slope);
    c.Text2->setText(answer.intercept);
    c.Command1->SetFocus();
    column_.Enter(FrameState::Given);
}

void Konvert::Hjælp_Click() {
    Controls& c = *ui;
    c.Label1->setVisible(false);
    panels_.Open();

    // The example: the demand P = -Q + 10 over pieces in ink and over hours in green, drawn
    // again on every opening over the same strokes.
    PictureBox& example = *c.Picture4;
    DrawSegment(example, 1, 1, 1, 9);
    DrawSegment(example, 0, 10, 20, 10);
    DrawSegment(example, 0, 0, 10, 10);
    DrawSegment(example, 0, 5, 20, 10, KeyGreen());

    // The bars of the general formula, erased by every new exercise.
    DrawSegment(*c.Picture3, 1.58f, kBarY, 2.4f, kBarY);
    DrawSegment(*c.Picture3, 3.8f, kBarY, 4.3f, kBarY);

    const ConversionHelpData data = HelpDataOf(exercise_);
    c.Label39->setCaption(data.givenFunction);
    c.Label40->setCaption(data.factor);
}

// The row is laid out twice on one click: the first pass places labels by the widths that
// later captions of the same pass are about to change; the second places them by the new ones.
void Konvert::Vis_Click() {
    layOutConvertedRow();
    layOutConvertedRow();
}

void Konvert::layOutConvertedRow() {
    Controls& c = *ui;
    RoundKeysToThousandths(exercise_);
    const ConversionRow row = ConvertedRowOf(exercise_);
    c.luk->SetFocus();
    c.Label41->setVisible(true);

    Label& lead = *c.Label12[1];
    Label& slopeNumerator = *c.Label20[1];
    Label& slopeDenominator = *c.Label16[1];
    Label& kPlus = *c.Label18[1];
    Label& interceptNumerator = *c.Label28[1];
    Label& interceptDenominator = *c.Label24[1];

    const bool whole = exercise_.factorKind == ConversionFactorKind::Whole;
    if (whole) {
        interceptNumerator.setWidth(1);
        interceptDenominator.setWidth(1);
    } else {
        // Switched here only, never back: a later whole factor keeps this sizing.
        interceptNumerator.setAutoSize(false);
        interceptDenominator.setAutoSize(true);
        interceptDenominator.setCaption(row.interceptDenominator);
    }
    lead.setCaption(row.lead);
    FlowLabels({&lead, &slopeDenominator}, kGap);
    slopeDenominator.setCaption(row.slopeDenominator);
    FlowLabels({&slopeDenominator, &kPlus}, kGap);
    kPlus.setCaption(row.kPlus);
    FractionOverWidth(slopeNumerator, slopeDenominator);
    if (whole) {
        // b follows "K + "; f takes b's Left and keeps its own width.
        FlowLabels({&kPlus, &interceptNumerator}, kNarrowGap);
        interceptDenominator.setLeft(interceptNumerator.Left());
        interceptDenominator.setCaption(row.interceptDenominator);
    } else {
        // f follows "K + "; b takes f's Left and width.
        FlowLabels({&kPlus, &interceptDenominator}, kNarrowGap);
        FractionOverWidth(interceptNumerator, interceptDenominator);
    }
    FlowLabels({&interceptDenominator, c.Label42}, kGap);
    c.Label42->setCaption(row.result);
    slopeNumerator.setCaption(row.slopeNumerator);
    interceptNumerator.setCaption(row.interceptNumerator);

    DrawBarUnder(*c.Picture3, slopeDenominator);
    DrawBarUnder(*c.Picture3, whole ? interceptNumerator : interceptDenominator);
}

void Konvert::luk_Click() {
    panels_.Close();
    ui->Label1->setVisible(true);
}

} // namespace nbx
