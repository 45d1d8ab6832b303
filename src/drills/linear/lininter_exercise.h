#pragma once

// The rules of the interpolation window: two points A and B with whole coordinates and a Q or
// a P of a third point on the line through them; the student finds the missing coordinate.
// No widget is touched here; the window shows what these functions return.

#include "exercise/judging.h"

#include <QString>

#include <array>

namespace nbx {

// Which coordinate of the third point is given.
enum class InterpolationKind { GivenQ, GivenP };

struct InterpolationExercise {
    float qA = 0, pA = 0; // A, whole 1 .. 10
    float qB = 0, pB = 0; // B, whole 1 .. 10, qB != qA and pB != pA
    float lineSlope = 0;  // (pA - pB)/(qA - qB), 0.45 <= |a| <= 2.5
    float lineIntercept = 0;
    float kindDraw = 0; // below 0.5: the Q kind
    // The given coordinate, whole 1 .. 8; only the kind's own one is drawn.
    float givenQ = 0, givenP = 0;
    float answerValue = 0; // unrounded, |value| < 16

    [[nodiscard]] InterpolationKind kind() const {
        return kindDraw < 0.5f ? InterpolationKind::GivenQ : InterpolationKind::GivenP;
    }
};

// Points: each attempt re-seeds and draws qA, pA, qB, pB until the coordinates differ and the
// slope's size lies in 0.45 .. 2.5 (single precision). Then one more re-seed, the kind draw,
// and the given value, redrawn without re-seeding while the answer's size is 16 or more.
[[nodiscard]] InterpolationExercise MakeInterpolationExercise();

// The line through A and B as the window computes it, in single precision.
struct InterpolationLine {
    float slope = 0, intercept = 0;
};
[[nodiscard]] InterpolationLine LineThrough(const InterpolationExercise& exercise);

// What the statement shows: the points, and the given and asked coordinates.
struct InterpolationStatement {
    QString pointA;      // "A : ( qA ; pA )"
    QString pointB;      // "B : ( qB ; pB )"
    QString givenLetter; // "Q" or "P"
    QString givenValue;
    QString askedLetter; // "P" or "Q"
};
[[nodiscard]] InterpolationStatement StatementOf(const InterpolationExercise& exercise);

// The kind as judging and giving read it back from the given letter's caption.
[[nodiscard]] InterpolationKind InterpolationKindOf(const QString& caption);

// Right when answerValue - 0.005 < typed <= answerValue + 0.005 around the unrounded value,
// or when typed equals the answer rounded to hundredths: that is what "&Giv svaret" writes,
// and once (A = (2; 1), B = (10; 10), Q = 1, answer -0.125 written as -0.13) it lies just
// outside the half-open interval.
[[nodiscard]] Judgement JudgeInterpolation(double typed, const InterpolationExercise& exercise);

// What "&Giv svaret" writes: the answer rounded to hundredths.
[[nodiscard]] QString GivenAnswerOf(const InterpolationExercise& exercise);

// A stroke of the solution drawing in the plot's user units, before narrowing to single.
struct InterpolationStroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const InterpolationStroke&) const = default;
};

// The solution drawn after a right answer and by "&Giv svaret": the line through A and B
// (from x = -7 to 15), the two guides in the kind's order, then two arrowheads of two strokes
// each, the one at the line turned by the sign of the answer.
struct InterpolationSolution {
    InterpolationLine line;
    std::array<InterpolationStroke, 2> guides;
    std::array<InterpolationStroke, 4> arrowheads;
};
[[nodiscard]] InterpolationSolution SolutionOf(const InterpolationExercise& exercise,
                                               InterpolationKind kind);

// Where the student's typed value lies: (givenQ, typed) or (typed, givenP).
struct InterpolationPoint {
    double x = 0, y = 0;
};
[[nodiscard]] InterpolationPoint TypedPoint(const InterpolationExercise& exercise,
                                            InterpolationKind kind, double typed);

// The worked solution of one kind's column: the slope (Q kind) or the inverse slope (P kind)
// as a difference over a difference and rounded, and the formula line with the result.
struct InterpolationHelp {
    QString numerator, denominator; // "Pb - Pa" over "Qb - Qa" with the numbers, or the reverse
    QString slope;                  // " = " and the rounded slope
    QString formula;                // "P=… = p" or "Q = … = q"
};
[[nodiscard]] InterpolationHelp HelpOf(const InterpolationExercise& exercise);

} // namespace nbx
