#pragma once

// The rules of the straight-line exercise Y = aX + b, apart from any window:
// making an exercise from the random source, its statement, judging, the
// given answer and every worked-solution text of the help panels.

#include "exercise/judging.h"

#include <QString>

namespace nbx {

// What the student is given.
enum class StraightLineKind {
    TwoPoints = 1,
    SlopeAndPoint,
    SlopeAndYCrossing,
    SlopeAndXCrossing,
    BothCrossings,
};

// Every datum is drawn whatever the kind; the kind decides which are used.
struct StraightLineDraw {
    float pointX1 = 0, pointY1 = 0;
    float pointX2 = 0, pointY2 = 0;
    float givenSlope = 0;
    float yIntercept = 0;
    float xIntercept = 0;
};

struct StraightLineExercise {
    StraightLineKind kind = StraightLineKind::TwoPoints;
    StraightLineDraw draw;
    // The keys, rounded to hundredths.
    double answerSlope = 0;
    double answerIntercept = 0;
};

// Only the first exercise of a visit lets the given slope be 0.
enum class SlopeZero { Allowed, Redrawn };

// Randomizes the generator from the clock, draws the kind once and then the
// seven data until the points differ and the X crossing is not 0 (and, unless
// the slope may be 0, the slope is not 0), and computes the keys.
[[nodiscard]] StraightLineExercise MakeStraightLineExercise(SlopeZero slopeZero);

// The exercise of a kind and a draw, with its keys: a and b in single
// precision (b always from the unrounded a), then rounded to hundredths.
[[nodiscard]] StraightLineExercise StraightLineFrom(StraightLineKind kind,
                                                    const StraightLineDraw& draw);

// The statement: the task, and the two data given for it (the points, or the
// slope, crossing and point the kind gives), each on its own line.
struct StraightLineStatement {
    QString task, firstGiven, secondGiven;
};
[[nodiscard]] StraightLineStatement StatementOf(const StraightLineExercise& exercise);

// Both boxes exact, in double precision: [slope box, intercept box].
[[nodiscard]] Judgement JudgeStraightLine(double typedSlope, double typedIntercept,
                                          const StraightLineExercise& exercise);

// The texts "&Giv svaret" writes: the slope, and the intercept with a "+" in
// front when it is not negative.
struct StraightLineAnswer {
    QString slope, intercept;
};
[[nodiscard]] StraightLineAnswer GivenAnswerOf(const StraightLineExercise& exercise);

// The worked solutions, with the current numbers.
struct TwoPointsSlopeSolution { // the slope as a difference quotient
    QString numerator, denominator, result;
};
[[nodiscard]] TwoPointsSlopeSolution TwoPointsSlopeOf(const StraightLineExercise& exercise);

struct InterceptSolution { // b from a point on the line
    QString equation, result;
};
// Kind 1: the slope is written as the number a when it has at most two
// decimals, else as the unreduced fraction.
[[nodiscard]] InterceptSolution TwoPointsInterceptOf(const StraightLineExercise& exercise);
// Kind 2: b from the given slope and point.
[[nodiscard]] InterceptSolution SlopeAndPointInterceptOf(const StraightLineExercise& exercise);

struct XCrossingSolution {      // b from the X crossing
    QString equation;           // the line through the crossing
    QString yIsZero;            // Y = 0 there
    QString solvedForIntercept; // b = -a*x
    QString result;
};
[[nodiscard]] XCrossingSolution XCrossingOf(const StraightLineExercise& exercise);

// Kind 5: the slope from the two crossings.
[[nodiscard]] TwoPointsSlopeSolution BothCrossingsSlopeOf(const StraightLineExercise& exercise);

} // namespace nbx
