/*
 * Runs the fraction window's buttons over the exercise stored in exercise_. Pose clears the
 * previous answer and shows the new fractions. OK and Give the answer set the frame state in
 * column_ and show the reduced result, while Help and Show fill the panels from HelpOf and
 * SolutionOf. Numbers of varying length are re-widened each time from their stored place, so a
 * label widened for a long number shrinks back for a short one.
 */
#include "drills/algebra/brok.h"

#include "drills/algebra/algebra_labels.h"
#include "exercise/colors.h"
#include "exercise/formula.h"
#include "platform/numbers.h"

namespace nbx {

namespace {

// The fixed-width labels that show numbers of up to four characters, with
// their stored Left and Width.
struct StoredPlace {
    // These values are in twips, the unit WidenToCaption converts the measured width into.
    float left, width;
};
// Labels that stand above one another share a place, so the numerator and the denominator start
// from the same Left and Width.
constexpr StoredPlace kReducedPart{5160, 615};   // Label9, Label11
constexpr StoredPlace kValuesPart{1080, 255};    // brokk(9), brokk(10)
constexpr StoredPlace kThirdStepPart{1680, 255}; // brokk(12), brokk(13), Label23

// The caption is set first because the widening measures it.
void ShowNumber(Label& label, const QString& text, StoredPlace stored) {
    label.setCaption(text);
    WidenToCaption(label, stored.left, stored.width);
}

// Numerator over denominator, both sizing themselves to their numbers; the
// narrower is widened to the wider and stops sizing itself.
void SetFraction(Label& numerator, Label& denominator, LineShape& bar, float left, float n,
                 float d) {
    numerator.setAutoSize(true);
    denominator.setAutoSize(true);
    numerator.setCaption(NumText(n));
    denominator.setCaption(NumText(d));
    // The narrower label is picked before LayOutFraction can change either width. When the widths
    // are equal, the numerator is picked.
    Label& widened = numerator.Width() > denominator.Width() ? denominator : numerator;
    LayOutFraction(numerator, denominator, bar, left);
    widened.setAutoSize(false);
}

} // namespace

Brok::Brok()
    : ExerciseWindow(QStringLiteral("Brok"), FormSpec{.caption = QStringLiteral("Numbrix - Brøker"),
                                                      .clientWidth = 9540,
                                                      .clientHeight = 6165}) {}

// Every trace of the previous exercise (colours, typed text, the reduced fraction or whole number)
// is cleared before the new exercise is stored and shown. The focus then goes to the numerator
// box.
void Brok::Pose(const FractionExercise& exercise) {
    WhitenAnswerBoxes();
    panels_.ResetAll();
    ui->Label12->setVisible(false);
    ClearAnswerBoxes();
    column_.Enter(FrameState::Posed);
    ui->Label9->setCaption(QString());
    ui->Label11->setCaption(QString());
    ui->Line4->setVisible(false);
    ui->Label10->setVisible(false);
    exercise_ = exercise;
    showExercise();
    ui->Text1->SetFocus();
}

void Brok::showExercise() {
    const FractionExercise& e = exercise_;
    SetFraction(*ui->Label1, *ui->Label2, *ui->Line1, 600, e.a, e.b);
    SetFraction(*ui->Label4, *ui->Label5, *ui->Line2, 2160, e.c, e.d);
    ui->Label3->setCaption(e.operatorSymbol);
}

void Brok::Command1_Click() {
    Pose(MakeFractionExercise());
}

void Brok::Command2_Click() {
    ui->Label12->setVisible(false);
    WhitenAnswerBoxes();
    const std::vector<double> typed = ReadAnswerBoxes();
    const FractionJudgement judged = JudgeFraction(typed[0], typed[1], exercise_);
    // A zero denominator comes back as a refusal. The focus returns to the denominator box, and
    // the frame state is left unchanged.
    if (judged.refusal) {
        MsgBox(*judged.refusal);
        ui->Text2->SetFocus();
        return;
    }
    if (judged.judgement.verdict() == Verdict::Right) {
        ui->Command1->SetFocus();
        column_.Enter(FrameState::Right);
        // The typed numerator decides whether the reduced fraction appears: a numerator already
        // equal to the lowest-terms one hides it.
        showLowestTerms(typed[0]);
    } else {
        column_.Enter(FrameState::Wrong);
        ui->Text1->SetFocus();
        MarkWrongBoxes(judged.judgement);
    }
}

void Brok::Command3_Click() {
    WhitenAnswerBoxes();
    ui->Command1->SetFocus();
    column_.Enter(FrameState::Given);
    // The unreduced result is written into the boxes and read back, so the display behaves as if
    // the student had typed it. For 1/2 * 2/3, the boxes get 2 over 6 and the display shows 1 over
    // 3.
    ui->Text1->setText(NumText(exercise_.resultNumerator));
    ui->Text2->setText(NumText(exercise_.resultDenominator));
    showLowestTerms(ReadBox(*ui->Text1));
}

void Brok::showLowestTerms(double typedNumerator) {
    const LowestTermsDisplay shown = LowestTermsOf(exercise_, typedNumerator);
    using Shows = LowestTermsDisplay::Shows;
    if (shown.shows == Shows::Whole) {
        ui->Label12->setVisible(true);
        ui->Label10->setVisible(true);
        ui->Label12->setCaption(shown.whole);
    } else if (shown.shows == Shows::Fraction) {
        ui->Label10->setVisible(true);
        ui->Line4->setVisible(true);
        ShowNumber(*ui->Label9, shown.numerator, kReducedPart);
        ShowNumber(*ui->Label11, shown.denominator, kReducedPart);
    }
}

void Brok::Command4_Click() {
    const FractionHelp help = HelpOf(exercise_);
    ui->Picture1->setVisible(true);
    ui->Label17->setCaption(exercise_.operatorSymbol);
    ui->Label15->setCaption(help.task);
    ui->Label24->setCaption(help.method);
    ui->Label21->setCaption(help.numeratorFormula);
    ui->Label22->setCaption(help.denominatorFormula);
    // The numerator formula always sets the width.
    ui->Label22->setWidth(ui->Label21->Width());
    // The formula's bar ends at the right edge of the numerator formula.
    ui->Line7->setX2(ui->Label21->Left() + ui->Label21->Width());
    panels_.Open();
}

void Brok::Command5_Click() {
    const FractionSolution s = SolutionOf(exercise_);
    const ControlArray<Label>& k = ui->brokk;
    ui->Picture2->setVisible(true);
    ui->Line12->setVisible(true);
    // The third-step controls are shown and emptied first, since the previous exercise may have
    // hidden them or left captions in them.
    for (int i : {11, 12, 13})
        k[i]->setVisible(true);
    k[12]->setCaption(QString());
    k[13]->setCaption(QString());
    ui->Label23->setVisible(false);

    k[0]->setCaption(s.a);
    k[1]->setCaption(s.b);
    k[2]->setCaption(s.op);
    k[3]->setCaption(s.c);
    k[4]->setCaption(s.d);
    k[6]->setCaption(s.expandedNumerator);
    k[7]->setCaption(s.expandedDenominator);
    ShowNumber(*k[9], s.valuesNumerator, kValuesPart);
    ShowNumber(*k[10], s.valuesDenominator, kValuesPart);
    // The expanded products are stacked at Left 1080, the same place where the computed values
    // start.
    LayOutFraction(*k[6], *k[7], *ui->Line10, 1080);

    using Step = FractionSolution::ThirdStep;
    switch (s.third) {
    // A whole result replaces the third fraction with Label23 alone.
    case Step::Whole:
        k[12]->setVisible(false);
        k[13]->setVisible(false);
        ui->Line12->setVisible(false);
        ui->Label23->setVisible(true);
        ShowNumber(*ui->Label23, s.whole, kThirdStepPart);
        break;
    case Step::None:
        for (int i : {11, 12, 13})
            k[i]->setVisible(false);
        ui->Line12->setVisible(false);
        break;
    case Step::Fraction:
        ShowNumber(*k[12], s.thirdNumerator, kThirdStepPart);
        ShowNumber(*k[13], s.thirdDenominator, kThirdStepPart);
        break;
    }
}

void Brok::Command6_Click() {
    panels_.Close();
}

} // namespace nbx
