#pragma once

// The quadratic polynomial P = aQ² + bQ + c behind the roots window and the
// roots-and-vertex window: drawing one, its texts, its roots, judging typed
// roots and the rounded answer. No widgets here: the windows show what these
// functions say.

#include "exercise/judging.h"

#include <QString>

#include <optional>
#include <vector>

namespace nbx {

// How many real roots P has, by the sign of the discriminant; also the
// student's choice among the three option buttons.
enum class RootCount { Two, Double, None };

[[nodiscard]] RootCount RootCountOf(double discriminant);

// One exercise. a, b and c are drawn whole numbers held in single precision;
// the discriminant and what comes from it are double, except vertexQ.
struct QuadraticExercise {
    float coefA = 0, coefB = 0, coefC = 0;
    double discriminant = 0;
    // Unrounded; 0 without real roots (nothing reads them then).
    double root1 = 0, root2 = 0;
    // The roots-and-vertex window only; 0 in the roots window.
    float vertexQ = 0;
    double vertexP = 0;

    [[nodiscard]] RootCount roots() const { return RootCountOf(discriminant); }
};

// The two windows draw alike but for one extra re-seed and the vertex.
enum class QuadraticWindow {
    Roots,          // re-seeds again before the shape; no vertex
    RootsAndVertex, // one re-seed; computes the vertex
};

// Re-seeds, draws the magnitudes a, b, c (1..5) and one of 18 shapes of signs
// and zeros: the exercise of those coefficients.
[[nodiscard]] QuadraticExercise MakeQuadraticExercise(QuadraticWindow window);

// The coefficients with the discriminant, the roots (when there are any) and,
// for the roots-and-vertex window, the vertex.
[[nodiscard]] QuadraticExercise QuadraticExerciseOf(float a, float b, float c,
                                                    QuadraticWindow window);

// "3Q²-2Q+1": a with its own sign, then b and c as a sign and a magnitude,
// a zero term left out, a coefficient 1 kept; no blanks.
[[nodiscard]] QString PolynomialText(float a, float b, float c);
[[nodiscard]] QString PolynomialText(const QuadraticExercise& exercise);

// The discriminant worked out with the current numbers, negative
// coefficients in brackets, each sign pattern with its own spacing.
[[nodiscard]] QString DiscriminantLine(const QuadraticExercise& exercise);

// The general formula text both roots windows' help panels share.
inline const QString kGeneralPolynomial = QStringLiteral("P = aQ\u00B2 + bQ + c");

// Judging the roots part: the chosen number of roots and the two root boxes
// (the first is hidden unless two roots are chosen), each read as typed.
struct RootsJudgement {
    // [first root box, second root box], the roots windows' box order: red
    // when wrong. A wrong choice or root always marks a box, so the boxes
    // alone give the verdict.
    Judgement boxes;
    // Where a root tick goes on a wrong answer, in drawing order: one per
    // root box the choice shows.
    std::vector<double> ticks;

    [[nodiscard]] Verdict verdict() const { return boxes.verdict(); }
};

// A typed root v is right when it lies within the half-open tolerance of the
// unrounded root. Boxes are marked only on a wrong answer: both when there is
// at most one root, else by the first of the rules "first box holds root1",
// "second box holds root1", "first box holds root2", "second box holds
// root2" that holds, the other box red; both when none holds.
[[nodiscard]] RootsJudgement JudgeRoots(std::optional<RootCount> chosen, double first,
                                        double second, const QuadraticExercise& exercise);

// What "&Giv svaret" writes into the root boxes, rounded to hundredths: both
// boxes for two roots, the second box alone for a double root, none without
// roots (a box that is not written keeps its text).
struct GivenRoots {
    RootCount roots = RootCount::None;
    QString first, second;
};
[[nodiscard]] GivenRoots GivenRootsOf(const QuadraticExercise& exercise);

// The rounded number "&Giv svaret" writes for a key.
[[nodiscard]] QString RoundedText(double key);
[[nodiscard]] QString RoundedText(float key);

} // namespace nbx
