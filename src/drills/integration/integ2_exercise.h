#pragma once

// The rules of the kinked-integral exercise: P1 = a1·Q + b1 up to the kink k,
// P2 = a2·Q + b2 from k on; the integral from v to w is split at k into a red
// part over piece 1 and a green part over piece 2. Pure: no window, no control.

#include "exercise/judging.h"

#include <QString>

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
    QString label2, label5;  // a1, b1
    QString label7, label10; // a2, b2
    QString kink, lower, upper;
};
[[nodiscard]] KinkedStatement StatementOf(const KinkedIntegralExercise& e);

// The worked rows "&Ny opgave" writes under the cover.
struct KinkedWorkedRows {
    QString label71, label83;                                     // the two integrands
    QString label75, label76, label77, label78, label79, label80; // red antiderivative row
    QString label86, label87, label88, label89, label90, label91; // green antiderivative row
};
[[nodiscard]] KinkedWorkedRows WorkedRowsOf(const KinkedIntegralExercise& e);

// The values "&Hjælp" writes: each part at the end of its row, and the total
// row, where a part that is not positive is bracketed.
struct KinkedHelpValues {
    QString label96, label101;          // " = " and the red, the green integral
    QString label93, label98, label103; // red, green, " = " and the total
};
[[nodiscard]] KinkedHelpValues HelpValuesOf(const KinkedIntegralExercise& e);

} // namespace nbx
