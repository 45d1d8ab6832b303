#pragma once

// The rules of the kinked-integral exercise: P1 = a1·Q + b1 up to the kink k,
// P2 = a2·Q + b2 from k on; the integral from v to w is split at k into a red
// part over piece 1 and a green part over piece 2. Pure: no window, no control.

#include "exercise/judging.h"

#include <QString>

#include <array>

namespace nbx {

// Which way the two pieces run; it decides only the rules of the draw.
enum class KinkedKind {
    FallingRising = 1,  // a1 < 0 < a2, b1 > b2
    RisingFalling = 2,  // a2 < 0 < a1, b1 < b2
    FallingFalling = 3, // both fall, never the same line
};

struct KinkedIntegralExercise {
    float slope1 = 0, intercept1 = 0; // a1, b1
    float slope2 = 0, intercept2 = 0; // a2, b2
    float lowerBound = 0;             // v
    float upperBound = 0;             // w
    float kinkQ = 0;                  // k
    double redIntegral = 0;           // piece 1 from v to k
    double greenIntegral = 0;         // piece 2 from k to w
    double integralValue = 0;         // red + green
};

// The drawn data of one accepted attempt, integrals not yet computed.
struct KinkedDraw {
    float slope1, intercept1, slope2, intercept2, lowerBound, upperBound, kinkQ;
};

// The integrals of a draw: each from F(Q) = (a/2)·Q² + b·Q with a/2 single,
// the square a power (double) and b·Q single; exact quarters.
[[nodiscard]] KinkedIntegralExercise WithIntegrals(const KinkedDraw& draw);

// Re-seeds and draws the kind, then attempts of that kind until its rules
// hold, each attempt re-seeded and tested in the kind's own draw order.
[[nodiscard]] KinkedIntegralExercise MakeKinkedIntegralExercise();

// Half-open around the unrounded integral; one box.
[[nodiscard]] Judgement JudgeKinkedIntegral(double typed, const KinkedIntegralExercise& e);

// The rounded integral as "&Giv svaret" writes it.
[[nodiscard]] QString GivenAnswerOf(const KinkedIntegralExercise& e);

// The statement's numbers.
struct KinkedStatement {
    QString slope1, intercept1; // of P1
    QString slope2, intercept2; // of P2
    QString kink, lower, upper;
};
[[nodiscard]] KinkedStatement StatementOf(const KinkedIntegralExercise& e);

// The worked rows "&Ny opgave" writes under the cover: each part's integrand,
// and its antiderivative at the upper bound minus at the lower one in six
// pieces, left to right, each square a piece of its own.
struct KinkedWorkedRows {
    QString redIntegrand, greenIntegrand;
    std::array<QString, 6> redTerms;   // F1(k) - F1(v)
    std::array<QString, 6> greenTerms; // F2(w) - F2(k)
};
[[nodiscard]] KinkedWorkedRows WorkedRowsOf(const KinkedIntegralExercise& e);

// The values "&Hjælp" writes: each part at the end of its row, and the total
// row, where a part that is not positive is bracketed.
struct KinkedHelpValues {
    QString redValue, greenValue;         // " = " and the red, the green integral
    QString totalRedPart, totalGreenPart; // the parts added up in the total row
    QString total;                        // " = " and the total
};
[[nodiscard]] KinkedHelpValues HelpValuesOf(const KinkedIntegralExercise& e);

} // namespace nbx
