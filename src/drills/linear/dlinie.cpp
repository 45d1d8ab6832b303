#include "drills/linear/dlinie.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/numeric.h"
#include "exercise/plot.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace nbx {

namespace {

// The kind is 1..5; a draw that comes out as 0 (Rnd = 0) counts as 1.
double drawExerciseKind() {
    const double kind = Int(static_cast<double>(Rnd()) * 5 - 0.001) + 1;
    return kind == 0 ? 1 : kind;
}

QString point(float x, float y) {
    return QStringLiteral("(") + NumText(x) + QStringLiteral(",") + NumText(y) +
           QStringLiteral(")");
}

} // namespace

StraightLineExercise MakeStraightLineExercise(SlopeZero slopeZero) {
    StraightLineExercise e;
    Randomize();
    e.exerciseKind = drawExerciseKind();
    // Every repetition draws all seven again, so that no kind divides by zero.
    do {
        e.pointX1 = DrawSymmetric(10);
        e.pointX2 = DrawSymmetric(10);
        e.pointY1 = DrawSymmetric(10);
        e.pointY2 = DrawSymmetric(10);
        e.givenSlope = DrawSymmetric(5);
        e.yIntercept = DrawSymmetric(10);
        e.xIntercept = DrawSymmetric(10);
    } while (e.pointX1 == e.pointX2 || e.xIntercept == 0 ||
             (slopeZero == SlopeZero::Redrawn && e.givenSlope == 0));

    // Single precision throughout, b always from the unrounded a.
    float a = 0, b = 0;
    switch (static_cast<int>(e.exerciseKind)) {
    case 1:
        a = (e.pointY1 - e.pointY2) / (e.pointX1 - e.pointX2);
        b = e.pointY1 - a * e.pointX1;
        break;
    case 2:
        a = e.givenSlope;
        b = e.pointY1 - a * e.pointX1;
        break;
    case 3:
        a = e.givenSlope;
        b = e.yIntercept;
        break;
    case 4:
        a = e.givenSlope;
        b = -a * e.xIntercept;
        break;
    default:
        a = -e.yIntercept / e.xIntercept;
        b = e.yIntercept;
        break;
    }
    e.answerSlope = RoundToHundredths(a);
    e.answerIntercept = RoundToHundredths(b);
    return e;
}

StraightLineStatement StatementOf(const StraightLineExercise& e) {
    switch (static_cast<int>(e.exerciseKind)) {
    case 1:
        return {
            QStringLiteral("Bestem forskriften for den rette linie gennem følgende to punkter:"),
            QStringLiteral("1. (X,Y) = ") + point(e.pointX1, e.pointY1),
            QStringLiteral("2. (X,Y) = ") + point(e.pointX2, e.pointY2)};
    case 2:
        return {QStringLiteral("Du kender en ret linies hældningskoeficient og et punkt på linien. "
                               "Bestem liniens forskrift."),
                QStringLiteral("Hældningskoefficienten(a) = ") + NumText(e.givenSlope),
                QStringLiteral("(X,Y) = ") + point(e.pointX1, e.pointY1)};
    case 3:
        return {QStringLiteral("Du kender en ret linies hældningskoefficient og liniens skæring "
                               "med Y-aksen. Bestem liniens forskrift."),
                QStringLiteral("Hældningskoefficient(a) = ") + NumText(e.givenSlope),
                QStringLiteral("Y = ") + NumText(e.yIntercept)};
    case 4:
        return {QStringLiteral("Du kender en ret linies hældningskoefficient og liniens skæring "
                               "med X-aksen. Bestem liniens forskrift."),
                QStringLiteral("Hældningskoefficient(a) = ") + NumText(e.givenSlope),
                QStringLiteral("X = ") + NumText(e.xIntercept)};
    default:
        return {QStringLiteral("Du kender en ret linies skæring med X-aksen og Y-aksen. Bestem "
                               "liniens forskrift."),
                QStringLiteral("X = ") + NumText(e.xIntercept),
                QStringLiteral("Y = ") + NumText(e.yIntercept)};
    }
}

Judgement JudgeStraightLine(double typedSlope, double typedIntercept,
                            const StraightLineExercise& e) {
    return Judgement{{!IsRight(Tolerance::Exact, typedSlope, e.answerSlope),
                      !IsRight(Tolerance::Exact, typedIntercept, e.answerIntercept)}};
}

StraightLineAnswer GivenAnswerOf(const StraightLineExercise& e) {
    return {NumText(e.answerSlope), WithPlusSign(e.answerIntercept)};
}

// ---------------------------------------------------------------------------

dlinie::dlinie()
    : Form(QStringLiteral("dlinie"),
           FormSpec{.caption = QStringLiteral("Numbrix - Den rette linie")}) {}

dlinie::~dlinie() = default;

void dlinie::ReleaseControls() {
    ui.reset();
}

void dlinie::drawFixedParts() {
    PictureBox& plot = *ui->Picture1;
    DrawAxes(plot, 10, -10, -10, 10);
    DrawTickDots(plot, Axis::X, -10, 1, 10, 0.1f);
    DrawTickDots(plot, Axis::Y, -9, 1, 10, 0.07f);
    PlaceLabelAt(*ui->Label6, 4.7f, -0.2f);
    PlaceLabelAt(*ui->Label7, -1, -4.5f);
    PlaceLabelAt(*ui->Label8, -5.2f, -0.2f);
    PlaceLabelAt(*ui->Label9, -0.8f, 5.3f);
}

void dlinie::poseExercise(SlopeZero slopeZero) {
    exercise_ = MakeStraightLineExercise(slopeZero);
    const StraightLineStatement statement = StatementOf(exercise_);
    ui->Label1->setCaption(statement.label1);
    ui->Label3->setCaption(statement.label3);
    ui->Label4->setCaption(statement.label4);
}

void dlinie::Command1_Click() {
    ui->column.Enter(FrameState::Posed);
    ClearPlot(*ui->Picture1);
    ui->Text1->setText(QString());
    ui->Text2->setText(QString());
    WhitenBoxes({ui->Text1, ui->Text2});
    drawFixedParts();
    poseExercise(SlopeZero::Redrawn);
    ui->Text1->SetFocus();
    Command7_Click();
    Command9_Click();
    Command10_Click();
    Command12_Click();
    Command14_Click();
}

// The first exercise of a visit: sets the plot's frame, leaves the boxes'
// colour and the panels as stored, and lets the given slope be 0.
void dlinie::Timer1_Timer() {
    PlotFrame(*ui->Picture1, -10, 10, 10, -10);
    ui->column.Enter(FrameState::Posed);
    ClearPlot(*ui->Picture1);
    ui->Text1->setText(QString());
    ui->Text2->setText(QString());
    drawFixedParts();
    poseExercise(SlopeZero::Allowed);
    ui->Text1->SetFocus();
    ui->Timer1->setEnabled(false);
}

void dlinie::Command2_Click() {
    WhitenBoxes({ui->Text1, ui->Text2});
    const double typedSlope = ReadBox(*ui->Text1);
    const double typedIntercept = ReadBox(*ui->Text2);
    const Judgement judgement = JudgeStraightLine(typedSlope, typedIntercept, exercise_);
    MarkWrongBoxes(judgement, {ui->Text1, ui->Text2});
    if (judgement.verdict() == Verdict::Wrong) {
        // Every wrong attempt adds its line; they stay until the next exercise.
        DrawLineOver(*ui->Picture1, typedSlope, typedIntercept, -10, 10, MarkRed());
        ui->column.Enter(FrameState::Wrong);
        ui->Text1->SetFocus();
    } else {
        ui->column.Enter(FrameState::Right);
        DrawLineOver(*ui->Picture1, exercise_.answerSlope, exercise_.answerIntercept, -10, 10,
                     DarkGreen());
        ui->Command1->SetFocus();
    }
}

void dlinie::Command3_Click() {
    ui->Command1->SetFocus();
    const StraightLineAnswer answer = GivenAnswerOf(exercise_);
    ui->Text1->setText(answer.slope);
    ui->Text2->setText(answer.intercept);
    DrawLineOver(*ui->Picture1, exercise_.answerSlope, exercise_.answerIntercept, -10, 10,
                 DarkGreen());
    ui->column.Enter(FrameState::Given);
    WhitenBoxes({ui->Text1, ui->Text2});
}

void dlinie::Command4_Click() {
    switch (static_cast<int>(exercise_.exerciseKind)) {
    case 1:
        ui->Picture2->setVisible(true);
        break;
    case 2:
        ui->Picture4->setVisible(true);
        break;
    case 3:
        ui->Picture5->setVisible(true);
        break;
    case 4:
        ui->Picture6->setVisible(true);
        break;
    case 5:
        ui->Picture8->setVisible(true);
        break;
    default:
        break;
    }
}

void dlinie::Command5_Click() {
    const StraightLineExercise& e = exercise_;
    ui->Picture3->setVisible(true);
    ui->Label20->setCaption(NumText(e.pointY1) + QStringLiteral(" - ") + Bracketed(e.pointY2));
    ui->Label21->setCaption(NumText(e.pointX1) + QStringLiteral(" - ") + Bracketed(e.pointX2));
    ui->Label28->setCaption(QStringLiteral("= ") + NumText(e.pointY1 - e.pointY2) +
                            QStringLiteral("/") + NumText(e.pointX1 - e.pointX2) +
                            QStringLiteral(" = ") + NumText(e.answerSlope));
    LayOutFraction(*ui->Label20, *ui->Label21, *ui->Line2, 480);
}

void dlinie::Command6_Click() {
    const StraightLineExercise& e = exercise_;
    ui->Label26->setVisible(true);
    ui->Label27->setVisible(true);
    // A slope with at most two decimals (tested in single precision) is
    // written as the number a, any other as the unreduced fraction.
    const float q = (e.pointY1 - e.pointY2) / (e.pointX1 - e.pointX2);
    const float q100 = q * 100;
    const QString slope = q100 == Int(q100)
                              ? Bracketed(e.answerSlope)
                              : QStringLiteral("(") + NumText(e.pointY1 - e.pointY2) +
                                    QStringLiteral("/") + NumText(e.pointX1 - e.pointX2) +
                                    QStringLiteral(")");
    const QString y1 = NumText(e.pointY1);
    const QString x1 = Bracketed(e.pointX1);
    ui->Label26->setCaption(y1 + QStringLiteral(" = ") + slope + QStringLiteral("*") + x1 +
                            QStringLiteral(" + b   => "));
    ui->Label27->setCaption(QStringLiteral("b = ") + y1 + QStringLiteral(" - ") + slope +
                            QStringLiteral("*") + x1 + QStringLiteral(" = ") +
                            NumText(e.answerIntercept));
}

void dlinie::Command7_Click() {
    ui->Picture2->setVisible(false);
    ui->Picture3->setVisible(false);
    ui->Label26->setVisible(false);
    ui->Label27->setVisible(false);
}

void dlinie::Command8_Click() {
    const StraightLineExercise& e = exercise_;
    ui->Label34->setVisible(true);
    ui->Label35->setVisible(true);
    const QString y1 = NumText(e.pointY1);
    const QString product = Bracketed(e.answerSlope) + QStringLiteral("*") + Bracketed(e.pointX1);
    ui->Label34->setCaption(y1 + QStringLiteral(" = ") + product + QStringLiteral(" + b =>"));
    ui->Label35->setCaption(QStringLiteral("b = ") + y1 + QStringLiteral(" - ") + product +
                            QStringLiteral(" = ") + NumText(e.answerIntercept));
}

void dlinie::Command9_Click() {
    ui->Label34->setVisible(false);
    ui->Label35->setVisible(false);
    ui->Picture4->setVisible(false);
}

void dlinie::Command10_Click() {
    ui->Picture5->setVisible(false);
}

void dlinie::Command11_Click() {
    const StraightLineExercise& e = exercise_;
    ui->Picture7->setVisible(true);
    const QString product = NumText(e.givenSlope) + QStringLiteral("*") + Bracketed(e.xIntercept);
    ui->Label44->setCaption(QStringLiteral("Y = ") + product + QStringLiteral(" + b   =>"));
    ui->Label45->setCaption(QStringLiteral("0 = ") + product + QStringLiteral(" + b   =>"));
    ui->Label46->setCaption(QStringLiteral("b = -") + Bracketed(e.givenSlope) +
                            QStringLiteral("*") + Bracketed(e.xIntercept));
    ui->Label47->setCaption(QStringLiteral("= ") + NumText(e.answerIntercept));
}

void dlinie::Command12_Click() {
    ui->Picture6->setVisible(false);
    ui->Picture7->setVisible(false);
}

void dlinie::Command13_Click() {
    const StraightLineExercise& e = exercise_;
    ui->Picture9->setVisible(true);
    ui->Label63->setCaption(NumText(e.yIntercept) + QStringLiteral(" - 0"));
    ui->Label64->setCaption(QStringLiteral("0 - ") + Bracketed(e.xIntercept));
    ui->Label65->setCaption(QStringLiteral("= -(") + NumText(e.yIntercept) + QStringLiteral("/") +
                            NumText(e.xIntercept) + QStringLiteral(")") + QStringLiteral(" = ") +
                            NumText(e.answerSlope));
}

void dlinie::Command14_Click() {
    ui->Picture8->setVisible(false);
    ui->Picture9->setVisible(false);
}

void dlinie::Text1_KeyPress(int& keyAscii) {
    AnswerBoxKeyPress(keyAscii, ui->answerChain, *ui->Text1);
}

void dlinie::Text2_KeyPress(int& keyAscii) {
    AnswerBoxKeyPress(keyAscii, ui->answerChain, *ui->Text2);
}

} // namespace nbx
