/*
 * Makes and describes straight-line exercises Y = aX + b apart from any window.
 * MakeStraightLineExercise draws a kind and seven numbers and hands them to StraightLineFrom,
 * which computes the keys a and b. Every other function only reads one finished
 * StraightLineExercise and returns texts (the statement, the given answer, the help panels' worked
 * solutions) or a judgement of the typed numbers. None of them keeps state, so they can be called
 * in any order once an exercise exists.
 */
#include "drills/linear/dlinie_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace nbx {

namespace {

// The kind is 1..5; a draw that comes out as 0 (Rnd = 0) counts as 1.
StraightLineKind drawKind() {
    // Worked: Rnd() = 0.5 gives 2.5 - 0.001 = 2.499, Int gives 2 and +1 gives kind 3,
    // SlopeAndYCrossing; Rnd() = 0.9999 gives 4.9985, so 5 is the highest kind.
    const double kind = Int(static_cast<double>(Rnd()) * 5 - 0.001) + 1;
    return kind == 0 ? StraightLineKind::TwoPoints
                     : static_cast<StraightLineKind>(static_cast<int>(kind));
}

// Writes a point as "(x,y)" with no space, each number through NumText.
QString point(float x, float y) {
    return QStringLiteral("(") + NumText(x) + QStringLiteral(",") + NumText(y) +
           QStringLiteral(")");
}

} // namespace

StraightLineExercise MakeStraightLineExercise(SlopeZero slopeZero) {
    // Reseeds on every call, before the kind is drawn.
    Randomize();
    const StraightLineKind kind = drawKind();
    StraightLineDraw d;
    // Every repetition draws all seven again, so that no kind divides by zero.
    do {
        d.pointX1 = DrawSymmetric(10);
        d.pointX2 = DrawSymmetric(10);
        d.pointY1 = DrawSymmetric(10);
        d.pointY2 = DrawSymmetric(10);
        d.givenSlope = DrawSymmetric(5);
        d.yIntercept = DrawSymmetric(10);
        d.xIntercept = DrawSymmetric(10);
    } while (d.pointX1 == d.pointX2 || d.xIntercept == 0 ||
             (slopeZero == SlopeZero::Redrawn && d.givenSlope == 0));
    // The kind is drawn once, outside the loop, so a repeated draw never changes it.
    return StraightLineFrom(kind, d);
}

// Worked, kind 1 with (2,3) and (4,7): a = (3-7)/(2-4) = 2, b = 3 - 2*2 = -1. With (1,0) and
// (4,1), a = 1/3 and b = 0 - 0.333... = -0.333..., stored as 0.33 and -0.33. Kind 5 with Y
// crossing 4 and X crossing -2 gives a = -4/-2 = 2, b = 4. A kind outside the five leaves both
// keys 0.
StraightLineExercise StraightLineFrom(StraightLineKind kind, const StraightLineDraw& d) {
    float a = 0, b = 0;
    switch (kind) {
    case StraightLineKind::TwoPoints:
        a = (d.pointY1 - d.pointY2) / (d.pointX1 - d.pointX2);
        b = d.pointY1 - a * d.pointX1;
        break;
    case StraightLineKind::SlopeAndPoint:
        a = d.givenSlope;
        b = d.pointY1 - a * d.pointX1;
        break;
    case StraightLineKind::SlopeAndYCrossing:
        a = d.givenSlope;
        b = d.yIntercept;
        break;
    case StraightLineKind::SlopeAndXCrossing:
        a = d.givenSlope;
        b = -a * d.xIntercept;
        break;
    case StraightLineKind::BothCrossings:
        a = -d.yIntercept / d.xIntercept;
        b = d.yIntercept;
        break;
    }
    return {kind, d, RoundToHundredths(a), RoundToHundredths(b)};
}

// Kind 5 breaks out of the switch and gets the final return, as would any value outside the five.
StraightLineStatement StatementOf(const StraightLineExercise& e) {
    const StraightLineDraw& d = e.draw;
    switch (e.kind) {
    case StraightLineKind::TwoPoints:
        return {
            QStringLiteral("Bestem forskriften for den rette linie gennem følgende to punkter:"),
            QStringLiteral("1. (X,Y) = ") + point(d.pointX1, d.pointY1),
            QStringLiteral("2. (X,Y) = ") + point(d.pointX2, d.pointY2)};
    case StraightLineKind::SlopeAndPoint:
        return {QStringLiteral("Du kender en ret linies hældningskoeficient og et punkt på linien. "
                               "Bestem liniens forskrift."),
                QStringLiteral("Hældningskoefficienten(a) = ") + NumText(d.givenSlope),
                QStringLiteral("(X,Y) = ") + point(d.pointX1, d.pointY1)};
    case StraightLineKind::SlopeAndYCrossing:
        return {QStringLiteral("Du kender en ret linies hældningskoefficient og liniens skæring "
                               "med Y-aksen. Bestem liniens forskrift."),
                QStringLiteral("Hældningskoefficient(a) = ") + NumText(d.givenSlope),
                QStringLiteral("Y = ") + NumText(d.yIntercept)};
    case StraightLineKind::SlopeAndXCrossing:
        return {QStringLiteral("Du kender en ret linies hældningskoefficient og liniens skæring "
                               "med X-aksen. Bestem liniens forskrift."),
                QStringLiteral("Hældningskoefficient(a) = ") + NumText(d.givenSlope),
                QStringLiteral("X = ") + NumText(d.xIntercept)};
    case StraightLineKind::BothCrossings:
        break;
    }
    return {QStringLiteral("Du kender en ret linies skæring med X-aksen og Y-aksen. Bestem "
                           "liniens forskrift."),
            QStringLiteral("X = ") + NumText(d.xIntercept),
            QStringLiteral("Y = ") + NumText(d.yIntercept)};
}

// Each flag is true where that box is wrong, slope first; the keys are already rounded to
// hundredths, so for (1,0) and (4,1) the slope is judged against 0.33.
Judgement JudgeStraightLine(double typedSlope, double typedIntercept,
                            const StraightLineExercise& e) {
    return Judgement{{!IsRight(Tolerance::Exact, typedSlope, e.answerSlope),
                      !IsRight(Tolerance::Exact, typedIntercept, e.answerIntercept)}};
}

StraightLineAnswer GivenAnswerOf(const StraightLineExercise& e) {
    return {NumText(e.answerSlope), WithPlusSign(e.answerIntercept)};
}

// Numerator and denominator are the unreduced differences with the subtracted value bracketed; the
// result repeats them as a fraction and then the rounded key, e.g. -4 and -2 and then 2 for (2,3)
// and (4,7).
TwoPointsSlopeSolution TwoPointsSlopeOf(const StraightLineExercise& e) {
    const StraightLineDraw& d = e.draw;
    return {NumText(d.pointY1) + QStringLiteral(" - ") + Bracketed(d.pointY2),
            NumText(d.pointX1) + QStringLiteral(" - ") + Bracketed(d.pointX2),
            QStringLiteral("= ") + NumText(d.pointY1 - d.pointY2) + QStringLiteral("/") +
                NumText(d.pointX1 - d.pointX2) + QStringLiteral(" = ") + NumText(e.answerSlope)};
}

InterceptSolution TwoPointsInterceptOf(const StraightLineExercise& e) {
    const StraightLineDraw& d = e.draw;
    // A slope with at most two decimals (tested in single precision) is
    // written as the number a, any other as the unreduced fraction.
    const float q = (d.pointY1 - d.pointY2) / (d.pointX1 - d.pointX2);
    const float q100 = q * 100;
    // Worked: (2,3) and (4,7) give q100 = 200, a whole number, so the key 2 is written; (1,0) and
    // (4,1) give 33.33..., so the fraction of -1 and -3 is written instead.
    const QString slope = q100 == Int(q100)
                              ? Bracketed(e.answerSlope)
                              : QStringLiteral("(") + NumText(d.pointY1 - d.pointY2) +
                                    QStringLiteral("/") + NumText(d.pointX1 - d.pointX2) +
                                    QStringLiteral(")");
    const QString y1 = NumText(d.pointY1);
    const QString x1 = Bracketed(d.pointX1);
    return {y1 + QStringLiteral(" = ") + slope + QStringLiteral("*") + x1 +
                QStringLiteral(" + b   => "),
            QStringLiteral("b = ") + y1 + QStringLiteral(" - ") + slope + QStringLiteral("*") + x1 +
                QStringLiteral(" = ") + NumText(e.answerIntercept)};
}

// Uses the rounded key slope in the same bracketed product on both lines; with slope 3 and point
// (2,5) the result is b = 5 - 6 = -1.
InterceptSolution SlopeAndPointInterceptOf(const StraightLineExercise& e) {
    const StraightLineDraw& d = e.draw;
    const QString y1 = NumText(d.pointY1);
    const QString product = Bracketed(e.answerSlope) + QStringLiteral("*") + Bracketed(d.pointX1);
    return {y1 + QStringLiteral(" = ") + product + QStringLiteral(" + b =>"),
            QStringLiteral("b = ") + y1 + QStringLiteral(" - ") + product + QStringLiteral(" = ") +
                NumText(e.answerIntercept)};
}

// Unlike kind 2, the product uses the drawn slope, not the rounded key; with slope 3 and X
// crossing 2 the result line gives b = -6.
XCrossingSolution XCrossingOf(const StraightLineExercise& e) {
    const StraightLineDraw& d = e.draw;
    const QString product = NumText(d.givenSlope) + QStringLiteral("*") + Bracketed(d.xIntercept);
    return {QStringLiteral("Y = ") + product + QStringLiteral(" + b   =>"),
            QStringLiteral("0 = ") + product + QStringLiteral(" + b   =>"),
            QStringLiteral("b = -") + Bracketed(d.givenSlope) + QStringLiteral("*") +
                Bracketed(d.xIntercept),
            QStringLiteral("= ") + NumText(e.answerIntercept)};
}

// Uses the points (0,Y) and (X,0), so the numerator ends in " - 0" and the denominator starts with
// "0 - "; with Y = 4 and X = -2 the result shows the negated quotient of 4 and -2, then the key 2.
TwoPointsSlopeSolution BothCrossingsSlopeOf(const StraightLineExercise& e) {
    const StraightLineDraw& d = e.draw;
    return {NumText(d.yIntercept) + QStringLiteral(" - 0"),
            QStringLiteral("0 - ") + Bracketed(d.xIntercept),
            QStringLiteral("= -(") + NumText(d.yIntercept) + QStringLiteral("/") +
                NumText(d.xIntercept) + QStringLiteral(")") + QStringLiteral(" = ") +
                NumText(e.answerSlope)};
}

} // namespace nbx
