#pragma once

// The roots window's rules beyond the shared quadratic model: the texts of
// its help panel. Judging and the given answer are the model's own
// (JudgeRoots, GivenRootsOf).

#include "drills/quadratic/quadratic_exercise.h"

#include <QString>

namespace nbx {

// The general part's formula texts, written at every new exercise.
inline const QString kRootsDenominator = QStringLiteral("2 \u00B7 a");
inline const QString kRootsGeneralDiscriminant =
    QStringLiteral("d = b \u00B2 - 4 \u00B7 a \u00B7 c ");

// The current part "&Hjælp" fills in; which fields hold text depends on the
// rows shown, by the number of roots. Negative coefficients are bracketed,
// roots rounded to hundredths.
struct RootsWorkedSolution {
    RootCount rows = RootCount::None;
    // Two roots: "-" b "+" √d over 2 · a, twice.
    QString b;            // b after the stored "-" of the numerator
    QString discriminant; // d under the root sign
    QString denominator;  // "2 · " a; the double root's denominator too
    QString root1, root2;
    // Double root: "- " b over the denominator, root1.
    QString doubleNumerator;
};
[[nodiscard]] RootsWorkedSolution RootsWorkedSolutionOf(const QuadraticExercise& exercise);

} // namespace nbx
