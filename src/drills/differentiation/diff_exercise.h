#pragma once

// The rules of the derivative window: fifty polynomial shapes of degree two or
// three, a point q, the expected P'(q), judging a typed slope, the tangents and
// every text the window and its help panel show. No widgets here.

#include "exercise/judging.h"

#include <QString>

namespace nbx {

enum class Degree { Quadratic, Cubic };

// One exercise. Coefficients carry their signs; an absent term is 0. For a
// quadratic shape a, b, c are the coefficients of Q², Q and 1, and d keeps
// its drawn value unused; for a cubic shape a, b, c, d belong to Q³, Q², Q, 1.
struct DerivativeExercise {
    float coefA = 0, coefB = 0, coefC = 0, coefD = 0;
    float pointQ = 0;
    int exerciseKind = 1;    // the shape, 1..50 (1..16 quadratic, 17..50 cubic)
    float derivativeAtQ = 0; // F = P'(q), whole

    [[nodiscard]] Degree degree() const;
    // P(x) with the signed coefficients, in double.
    [[nodiscard]] double P(double x) const;
};

// The largest |P(q)| the plot shows; a draw beyond it is made again.
inline constexpr double kLargestShownValue = 60;

// Re-seeds and draws a, b, c, d, q and the shape (and a cubic's a again),
// applies the shape's signs and computes F; repeats the whole pass, re-seed
// included, while |P(q)| > 60.
[[nodiscard]] DerivativeExercise MakeDerivativeExercise();

// One pass without the redraw rule: the draws of the current random stream
// made into an exercise.
[[nodiscard]] DerivativeExercise DrawDerivativePass();

// The texts one exercise writes.
struct DerivativeTexts {
    QString polynomial;       // "P=" and the polynomial, over the statement
    QString pointQ;           // q after the statement's "Q ="
    QString panelPolynomial;  // the help panel's copy of the polynomial
    QString derivative;       // the derivative with the numbers
    QString substitution;     // q put into the derivative
    QString derivativeValue;  // "P'(q)=F"
    QString substitutionLead; // "For Q = q fås", before the substitution
};
[[nodiscard]] DerivativeTexts TextsOf(const DerivativeExercise& exercise);

// The general cubic and its derivative that "&Hjælp" writes for every shape.
[[nodiscard]] QString GeneralPolynomialText();
[[nodiscard]] QString GeneralDerivativeText();

// The half-open test around F.
[[nodiscard]] Judgement JudgeDerivative(double typed, const DerivativeExercise& exercise);

// What "&Giv svaret" writes into the box.
[[nodiscard]] QString GivenAnswerOf(const DerivativeExercise& exercise);

// A tangent's ends through (q, P(q)) with slope s, from q + h to q - h,
// computed in double exactly as s·x - s·q + P(q); the window narrows them.
struct TangentEnds {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
[[nodiscard]] TangentEnds TangentThrough(const DerivativeExercise& exercise, double slope,
                                         double halfWidth);

// The expected tangent is 3 wide on each side for a quadratic, 2 for a cubic;
// the typed one always 2.
[[nodiscard]] double ExpectedTangentHalfWidth(const DerivativeExercise& exercise);
inline constexpr double kTypedTangentHalfWidth = 2;

// How the curve is traced: from x0 in steps of h until |P| passes the limit.
struct CurveTrace {
    double x0, limit;
};
inline constexpr double kCurveStep = 0.04;
[[nodiscard]] CurveTrace CurveTraceOf(const DerivativeExercise& exercise);

} // namespace nbx
