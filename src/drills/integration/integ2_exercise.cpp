/*
 * Draws the kinked-integral exercise and turns it into the texts the window writes.
 * MakeKinkedIntegralExercise fixes one of three kinds, then repeats re-seeded attempts of that
 * kind until one passes its rules. Each attempt draws slopes, intercepts and bounds in its own
 * order and rejects by its own rules. WithIntegrals then adds the red, green and total integrals,
 * and the text builders only format a finished exercise. Judging and the given answer both start
 * from the unrounded total.
 */
#include "drills/integration/integ2_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>
#include <optional>

namespace nbx {

namespace {

// The highest piece 2 may start at the kink.
constexpr float kHighestAtKink = 15;

// One attempt's bounds: the kink, then v below it and w above it.
struct Bounds {
    float k, v, w;
};
// Shared by two kinds: v and w lie a draw below and above k, and callers reject a negative v.
Bounds DrawBounds() {
    const float k = DrawWhole(5, 2);
    const float v = k - DrawWhole(3, 1);
    const float w = k + DrawWhole(3, 1);
    return {k, v, w};
}
// A whole draw halved, so slopes come in steps of a half: a draw of 3 gives 1.5.
float DrawHalves(int n) {
    return DrawWhole(n, 1) / 2;
}

// One attempt of each kind, in its own draw order; nullopt when a rule fails.
std::optional<KinkedDraw> AttemptFallingRising() {
    // a1 is drawn as a magnitude and made negative after the first two checks, which do not read
    // it.
    float a1 = DrawWhole(2, 1);
    const float b1 = DrawWhole(6, 1);
    const float a2 = DrawWhole(3, 1);
    const float b2 = DrawWhole(4, 1);
    const float k = DrawWhole(5, 2);
    // Rejected before v and w are drawn, so a failing attempt draws fewer numbers.
    if (b1 <= b2)
        return std::nullopt;
    const float v = k - DrawWhole(3, 1);
    const float w = k + DrawWhole(3, 1);
    if (v < 0)
        return std::nullopt;
    a1 = -a1;
    // Piece 2's height at the kink: with a2 = 3, k = 5 and b2 = 4 it is 19, above 15, so the
    // attempt fails.
    if (a2 * k + b2 > kHighestAtKink)
        return std::nullopt;
    return KinkedDraw{a1, b1, a2, b2, v, w, k};
}

std::optional<KinkedDraw> AttemptRisingFalling() {
    const float a1 = DrawHalves(3);
    const float b1 = DrawWhole(6, 1);
    float a2 = DrawHalves(3);
    const float b2 = DrawWhole(7, 1);
    if (b1 >= b2)
        return std::nullopt;
    const Bounds bounds = DrawBounds();
    if (bounds.v < 0)
        return std::nullopt;
    // Tested with the drawn magnitude, before a2 falls.
    if (a2 * bounds.k + b2 > kHighestAtKink)
        return std::nullopt;
    a2 = -a2;
    return KinkedDraw{a1, b1, a2, b2, bounds.v, bounds.w, bounds.k};
}

std::optional<KinkedDraw> AttemptFallingFalling() {
    const float a1 = -DrawHalves(2);
    const float b1 = DrawWhole(5, 1);
    const float a2 = -DrawHalves(2);
    const float b2 = DrawWhole(2, 1);
    const Bounds bounds = DrawBounds();
    if (bounds.v < 0)
        return std::nullopt;
    // Two equal pieces would make one line with no kink, so the attempt is rejected.
    if (a1 == a2 && b1 == b2)
        return std::nullopt;
    return KinkedDraw{a1, b1, a2, b2, bounds.v, bounds.w, bounds.k};
}

std::optional<KinkedDraw> Attempt(KinkedKind kind) {
    switch (kind) {
    case KinkedKind::FallingRising:
        return AttemptFallingRising();
    case KinkedKind::RisingFalling:
        return AttemptRisingFalling();
    case KinkedKind::FallingFalling:
        return AttemptFallingFalling();
    }
    return std::nullopt;
}

// F(Q) = (a/2)·Q² + b·Q.
double Antiderivative(float a, float b, float q) {
    // Worked: a = -1, b = 6, q = 5 gives -0.5·25 + 30 = 17.5.
    return double(a / 2) * std::pow(double(q), 2) + double(b * q);
}

// A part of the total row: bracketed unless it is positive.
QString TotalPart(double value) {
    const QString text = NumText(value);
    // Zero and negative parts are bracketed, so the total row reads as a sum of them.
    return value > 0 ? text : QStringLiteral("(") + text + QStringLiteral(")");
}

const QString kEquals = QStringLiteral(" = ");

} // namespace

// Worked: a1 = -1, b1 = 6, v = 3, k = 5 gives F1(5) - F1(3) = 17.5 - 13.5 = 4 for the red part;
// the green part runs the same way from k to w.
KinkedIntegralExercise WithIntegrals(const KinkedDraw& d) {
    KinkedIntegralExercise e{d.slope1,     d.intercept1, d.slope2, d.intercept2,
                             d.lowerBound, d.upperBound, d.kinkQ};
    e.redIntegral = Antiderivative(d.slope1, d.intercept1, d.kinkQ) -
                    Antiderivative(d.slope1, d.intercept1, d.lowerBound);
    e.greenIntegral = Antiderivative(d.slope2, d.intercept2, d.upperBound) -
                      Antiderivative(d.slope2, d.intercept2, d.kinkQ);
    e.integralValue = e.redIntegral + e.greenIntegral;
    return e;
}

KinkedIntegralExercise MakeKinkedIntegralExercise() {
    Randomize();
    // The drawn whole is cast straight to the enum, whose values are 1 to 3; the kind stays fixed
    // across all attempts.
    const auto kind = static_cast<KinkedKind>(static_cast<int>(DrawWhole(3, 1)));
    for (;;) {
        Randomize();
        if (const std::optional<KinkedDraw> draw = Attempt(kind))
            return WithIntegrals(*draw);
    }
}

Judgement JudgeKinkedIntegral(double typed, const KinkedIntegralExercise& e) {
    // One entry for the one box, true when the typed value falls outside the tolerance.
    return Judgement{{!IsRight(Tolerance::HalfOpen, typed, e.integralValue)}};
}

QString GivenAnswerOf(const KinkedIntegralExercise& e) {
    // Only the shown answer is rounded; judging keeps the unrounded total.
    return NumText(RoundToHundredths(e.integralValue));
}

KinkedStatement StatementOf(const KinkedIntegralExercise& e) {
    return {.slope1 = NumText(e.slope1),
            .intercept1 = NumText(e.intercept1),
            .slope2 = NumText(e.slope2),
            .intercept2 = NumText(e.intercept2),
            .kink = NumText(e.kinkQ),
            .lower = NumText(e.lowerBound),
            .upper = NumText(e.upperBound)};
}

// Worked, with a1 = -1, b1 = 6, k = 5, v = 3 and numbers as NumText writes them: the red terms
// join to ((-1/2)*5²+6*5)-((-1/2)*3²+6*3), with each square standing alone between its neighbours.
KinkedWorkedRows WorkedRowsOf(const KinkedIntegralExercise& e) {
    const QString a1 = NumText(e.slope1), b1 = NumText(e.intercept1);
    const QString a2 = NumText(e.slope2), b2 = NumText(e.intercept2);
    const QString k = NumText(e.kinkQ), v = NumText(e.lowerBound), w = NumText(e.upperBound);
    const QString& sq = glyph::Squared;
    const auto integrand = [](const QString& a, const QString& b) {
        return QStringLiteral("(") + a + QStringLiteral("Q+") + b + QStringLiteral(")");
    };
    const auto half = [](const char* open, const QString& a, const QString& q) {
        return QString::fromLatin1(open) + a + QStringLiteral("/2)*") + q;
    };
    const auto linear = [](const QString& b, const QString& q) {
        return QStringLiteral("+") + b + QStringLiteral("*") + q + QStringLiteral(")");
    };
    return {
        .redIntegrand = integrand(a1, b1),
        .greenIntegrand = integrand(a2, b2),
        .redTerms = {half("((", a1, k), sq, linear(b1, k), half("-((", a1, v), sq, linear(b1, v)},
        .greenTerms = {half("((", a2, w), sq, linear(b2, w), half("-((", a2, k), sq,
                       linear(b2, k)}};
}

KinkedHelpValues HelpValuesOf(const KinkedIntegralExercise& e) {
    // The part values start with " = " after their rows; the total-row parts do not, since a "+"
    // stands between them.
    return {.redValue = kEquals + NumText(e.redIntegral),
            .greenValue = kEquals + NumText(e.greenIntegral),
            .totalRedPart = TotalPart(e.redIntegral),
            .totalGreenPart = TotalPart(e.greenIntegral),
            .total = kEquals + NumText(e.integralValue)};
}

} // namespace nbx
