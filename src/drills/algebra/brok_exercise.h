#pragma once

// The rules of the fraction exercise a/b op c/d, apart from any window: making
// an exercise from the random source, judging a typed fraction by its value
// (a zero denominator is refused), the reduction to lowest terms, what is shown beside the answer,
// and the help panel's texts and worked solution.

#include "exercise/judging.h"

#include <QString>

#include <optional>

namespace nbx {

// In the order Int(Rnd·4) draws them.
enum class FractionOperator { Minus, Plus, Times, Divide };

[[nodiscard]] QString OperatorSymbol(FractionOperator op);

// The four numbers, each a whole number from -10 to 9 other than 0, and the
// operator.
struct FractionDraw {
    float a = 0, b = 0, c = 0, d = 0;
    FractionOperator op = FractionOperator::Minus;
};

struct FractionExercise {
    float a = 0, b = 0, c = 0, d = 0;
    // None before the first exercise of the program.
    std::optional<FractionOperator> op;
    QString operatorSymbol;
    // The result as computed, not reduced: over the common denominator b when
    // the denominators are equal for + and -, and never normalised, so the
    // denominator may be negative.
    double resultNumerator = 0;
    double resultDenominator = 0;
};

// Re-seeds and draws until a, b, c and d are all non-zero (drawing the four
// again without a re-seed) and the result is non-zero (a whole new attempt,
// re-seeded).
[[nodiscard]] FractionExercise MakeFractionExercise();

// The exercise of a draw, with its unreduced result.
[[nodiscard]] FractionExercise FractionFrom(const FractionDraw& draw);

// What "&OK" makes of a typed fraction. A denominator of 0 is refused: nothing
// is judged, the student reads the refusal and types another denominator.
// Otherwise the fraction is right when it has the result's value (the two
// quotients compared exactly in double, so any fraction of the same value is
// right), and both boxes are wrong together when it has not.
struct FractionJudgement {
    std::optional<QString> refusal;
    Judgement judgement; // the numerator's box, then the denominator's
};
[[nodiscard]] FractionJudgement JudgeFraction(double typedNumerator, double typedDenominator,
                                              const FractionExercise& exercise);

// A fraction in lowest terms, both parts positive.
struct LowestTerms {
    double p = 0, q = 0;
    bool operator==(const LowestTerms&) const = default;
};

// |numerator| / |denominator| in lowest terms: every prime factor the two
// share is cancelled, which is division by their greatest common divisor.
// None when either is 0 (there is nothing to reduce before the first
// exercise) or not a whole number.
[[nodiscard]] std::optional<LowestTerms> ReduceByPrimeFactors(double numerator, double denominator);

// What stands beside the answer boxes after a right or given answer: "=" and
// a whole number, "=" and a fraction with the sign on its numerator, or
// nothing when the typed numerator already is the reduced one.
struct LowestTermsDisplay {
    enum class Shows { Nothing, Whole, Fraction };
    Shows shows = Shows::Nothing;
    QString whole;
    QString numerator, denominator;
    bool operator==(const LowestTermsDisplay&) const = default;
};
[[nodiscard]] LowestTermsDisplay LowestTermsOf(const FractionExercise& exercise,
                                               double typedNumerator);

// The texts "&Hjælp" writes for the operator: the task, the method and the
// general formula's numerator and denominator. Empty before the first
// exercise.
struct FractionHelp {
    QString task, method, numeratorFormula, denominatorFormula;
};
[[nodiscard]] FractionHelp HelpOf(const FractionExercise& exercise);

// The worked solution "Vis" writes: the given fractions, the expanded
// fraction of products (negative factors bracketed), its values, and the
// third step that brings it to lowest terms.
struct FractionSolution {
    QString a, b, op, c, d;
    QString expandedNumerator, expandedDenominator;
    QString valuesNumerator, valuesDenominator;
    enum class ThirdStep {
        None,     // the values row is already in lowest terms, or nothing to reduce
        Whole,    // a whole number
        Fraction, // a fraction in lowest terms
    };
    ThirdStep third = ThirdStep::None;
    QString whole;
    QString thirdNumerator, thirdDenominator;
};
[[nodiscard]] FractionSolution SolutionOf(const FractionExercise& exercise);

} // namespace nbx
