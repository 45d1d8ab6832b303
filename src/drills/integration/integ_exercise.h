#pragma once

// The rules of the definite-integral exercise: the integral of
// p(Q) = aQ² + bQ + c from v to w. Pure: no window, no control.

#include "exercise/judging.h"

#include <QString>

#include <array>
#include <optional>

namespace nbx {

// The sign pattern of (a, b, c): P plus, M minus, Z absent. The number of a
// shape is the kind the generator draws (1 to 26).
enum class PolynomialShape {
    PPP = 1,
    PZZ,
    PPZ,
    PZP,
    ZPP,
    ZPM,
    ZMM,
    ZMP,
    ZMZ,
    ZPZ,
    ZZP,
    ZZM,
    PPM,
    PMP,
    PZM,
    PMZ,
    PMM,
    MPP,
    MPZ,
    MPM,
    MZP,
    MZM,
    MZZ,
    MMP,
    MMZ,
    MMM,
};
inline constexpr int kPolynomialShapes = 26;

// One exercise. The coefficients carry the shape's signs (0 when absent); the
// bounds are whole numbers with v < w.
struct DefiniteIntegralExercise {
    PolynomialShape exerciseKind = PolynomialShape::PPP;
    float coefA = 0, coefB = 0, coefC = 0;
    float upperBound = 0; // w
    float lowerBound = 0; // v
    double integralValue = 0;

    // p(x) in double precision: the square is a power.
    [[nodiscard]] double p(double x) const;
};

// The drawn magnitudes of one attempt, before the shape gives them signs.
struct DrawnMagnitudes {
    float a = 0, b = 0, c = 0, w = 0, v = 0;
};

// Applies a shape to drawn magnitudes and computes the integral; no draw.
[[nodiscard]] DefiniteIntegralExercise ShapeExercise(PolynomialShape shape,
                                                     const DrawnMagnitudes& drawn);

// P(w) - P(v) with P(Q) = (a/3)·Q³ + (b/2)·Q² + c·Q: a/3 and b/2 are single,
// the powers double, c·Q single.
[[nodiscard]] double DefiniteIntegralOf(float a, float b, float c, float w, float v);

// Attempts until one holds: each re-seeds the generator and draws a, b, c, w,
// v and then the shape; an attempt with w <= v, or with |p(v)| > 60, is
// given up.
[[nodiscard]] DefiniteIntegralExercise MakeDefiniteIntegralExercise();

// Half-open around the unrounded integral; one box.
[[nodiscard]] Judgement JudgeDefiniteIntegral(double typed, const DefiniteIntegralExercise& e);

// The rounded integral as "&Giv svaret" writes it.
[[nodiscard]] QString GivenAnswerOf(const DefiniteIntegralExercise& e);

// The term slots of the help panel's three rows, left to right; an empty
// optional is a slot the handler leaves alone.
using Caption = std::optional<QString>;
struct TermSlots {
    // The letter row's terms after its " dQ =": the antiderivative at w minus
    // that at v, in letters, each cube and square a slot of its own.
    std::array<Caption, 10> letterRow;
    // The number row's terms after its " dQ =": the same with w and v put in.
    std::array<Caption, 10> numberRow;
    // The antiderivative row's terms after its "=>   P=".
    std::array<Caption, 5> antiderivativeRow;
};

// What "&Ny opgave" writes: the statement, the bounds, the rounded result and
// the shape's share of the term slots.
struct PosedCaptions {
    QString statementPolynomial;         // p after the statement's "p="
    QString antiderivativeRowPolynomial; // p after the antiderivative row's "p="
    QString numberRowIntegrand;          // the bracketed p of the number row
    QString upper, lower;                // w and v, in the statement and the number row
    QString numberRowResult;             // "= " and the rounded integral
    TermSlots terms;
};
[[nodiscard]] PosedCaptions PosedCaptionsOf(const DefiniteIntegralExercise& e);

// What "&Hjælp" writes: the letter row's integrand on both sides of its
// stored "²", and the shape's other share of the term slots.
struct HelpCaptions {
    QString letterIntegrandHead; // up to the Q of a Q² term, or all of it
    Caption letterIntegrandTail; // what follows the square, where anything does
    TermSlots terms;
};
[[nodiscard]] HelpCaptions HelpCaptionsOf(const DefiniteIntegralExercise& e);

// The two letter formulas of the general part, the same for every exercise.
[[nodiscard]] QString GeneralAntiderivativeText(); // p and its antiderivative P
[[nodiscard]] QString GeneralIntegralText();       // P(w) - P(v) in letters

} // namespace nbx
