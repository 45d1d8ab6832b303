#pragma once

// The rules of the two-equation exercise, apart from any window: two straight
// lines of the (Q, P) plane in one of two forms, whether they intersect, are
// parallel or coincide, their intersection rounded to hundredths, judging,
// the plot scale and the worked solutions of the help panels.

#include "exercise/judging.h"

#include <QString>

#include <optional>

namespace nbx {

// In the order of the window's options: "skærer hinanden", "er parallelle",
// "er sammenfaldende".
enum class LineRelation { Intersecting, Parallel, Coinciding };

// Form a: P = aQ + b. Form b: cP + aQ + b = 0.
enum class EquationForm { A, B };

// The drawn zeros are replaced; the start timer replaces a1 and b1 by other
// numbers than "&Ny opgave" does.
enum class ZeroReplacement { NewExercise, StartTimer };

// The six coefficients as drawn (whole numbers from -10 to 9, zeros allowed)
// and the form.
struct TwoLinesDraw {
    float a1 = 0, c1 = 0, b1 = 0, a2 = 0, c2 = 0, b2 = 0;
    EquationForm form = EquationForm::A;
};

struct TwoLinesExercise {
    // None before the first exercise of the program.
    std::optional<EquationForm> form;
    LineRelation relation = LineRelation::Coinciding;
    // Never 0; b1 and b2 are made positive when a1 = a2.
    float a1 = 0, a2 = 0, c1 = 0, c2 = 0, b1 = 0, b2 = 0;
    // Rounded to hundredths; 0 and 0 unless the lines intersect.
    double intersectionQ = 0, intersectionP = 0;
    QString line1, line2; // the two equations
};

// Attempts, each re-seeded, until the intersection lies in the first
// quadrant (parallel and coinciding lines are always accepted).
[[nodiscard]] TwoLinesExercise MakeTwoLinesExercise(ZeroReplacement zeros);

// One attempt's exercise from its draw: zeros replaced, classified, the
// intersection rounded.
[[nodiscard]] TwoLinesExercise TwoLinesFrom(const TwoLinesDraw& draw, ZeroReplacement zeros);

// Whether an attempt stands: both coordinates at least 0.
[[nodiscard]] bool InFirstQuadrant(const TwoLinesExercise& exercise);

// The judged answer in the window's order: the P box, the Q box, then the
// choice among the options (not a box, so only the two boxes are ever marked).
// The choice must be the lines' relation (none chosen is wrong), and for
// intersecting lines both boxes must hold the stored coordinates exactly. A
// right answer marks nothing, whatever stands in the boxes; a wrong one marks
// each box whose reading differs from its coordinate, whatever was chosen.
[[nodiscard]] Judgement JudgeTwoLines(std::optional<LineRelation> chosen, double typedP,
                                      double typedQ, const TwoLinesExercise& exercise);

// The upper end of both plot axes: 100 when a coordinate is above 10.
[[nodiscard]] int AxisMaxOf(const TwoLinesExercise& exercise);

// A line as P = slope·Q + intercept, in single precision; line 1 or 2.
struct TwoEquationLine {
    float slope = 0, intercept = 0;
};
[[nodiscard]] TwoEquationLine PlotLineOf(const TwoLinesExercise& exercise, int line);

// The coordinates as "&Giv svaret" writes them.
[[nodiscard]] QString GivenQ(const TwoLinesExercise& exercise);
[[nodiscard]] QString GivenP(const TwoLinesExercise& exercise);

// Which part of the help panel "&Hjælp" shows besides the rule: the
// worked-solution part only when the lines can intersect (form a: a1 ≠ a2;
// form b: a1/a2 ≠ c1/c2).
[[nodiscard]] bool HelpShowsSolution(const TwoLinesExercise& exercise);

// "Vis" of form a: the four steps with the current numbers.
struct FormASolution {
    QString sidesEqual, collected, q, p;
};
[[nodiscard]] FormASolution FormASolutionOf(const TwoLinesExercise& exercise);

// "Vis" of form b: Q as a fraction, its value, P from equation I.
struct FormBSolution {
    QString numerator, denominator; // Q as a fraction
    QString qValue;
    QString equationI; // P from equation I with Q put in
    QString p;
};
[[nodiscard]] FormBSolution FormBSolutionOf(const TwoLinesExercise& exercise);

} // namespace nbx
