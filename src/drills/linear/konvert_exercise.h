#pragma once

// The rules of the function-conversion window: a linear function P = aQ + b is to be written
// in K when 1 Q corresponds to f K, so that P = a'K + b' with a' = a/f² and b' = b/f. No
// widget is touched here; the window shows what these functions return.

#include "exercise/judging.h"

#include <QString>

#include <variant>

namespace nbx {

enum class ConversionFactorKind { Whole, Fraction };

// An expected value as the window holds it: single precision as computed, double once "Vis"
// or "&Giv svaret" has rounded it to thousandths. Judging widens it to double either way.
using ConversionKey = std::variant<float, double>;

[[nodiscard]] double WidenedKey(const ConversionKey& key);

struct ConversionExercise {
    float givenSlope = 0;     // a: -5 .. 4
    float givenIntercept = 0; // b: 0 .. 14
    ConversionFactorKind factorKind = ConversionFactorKind::Whole;
    // The fraction n/d, drawn for a fractional factor only (n != d).
    float factorNumerator = 1;
    float factorDenominator = 1;
    float conversionFactor = 1;           // f: a whole 1 .. 8, or n/d
    ConversionKey answerSlope = 0.0f;     // a' = a/(f·f), -50 .. 50 when made
    ConversionKey answerIntercept = 0.0f; // b' = b/f
};

// Each attempt re-seeds the generator and draws the function, the factor kind and the factor
// again; a fraction is redrawn (without re-seeding) until n != d; a whole attempt is repeated
// while a' lies outside -50 .. 50. The keys are left unrounded.
[[nodiscard]] ConversionExercise MakeConversionExercise();

// The statement: " For den viste funktion gælder, at 1 Q svarer til f K. Udtryk funktionen i K".
[[nodiscard]] QString ConversionStatement(const ConversionExercise& exercise);

// The given function over the plot: "P= aQ + b".
[[nodiscard]] QString GivenFunctionCaption(const ConversionExercise& exercise);

// Both boxes by the closed tolerance, each against the key held now: [a' box, b' box].
[[nodiscard]] Judgement JudgeConversion(double typedSlope, double typedIntercept,
                                        const ConversionExercise& exercise);

// Replaces both keys by their roundings to thousandths (the slope's product at its held
// precision), as "Vis" and "&Giv svaret" do; from then on judging uses the rounded keys.
void RoundKeysToThousandths(ConversionExercise& exercise);

// The texts "&Giv svaret" writes after rounding: the keys as held.
struct ConversionAnswer {
    QString slope, intercept;
};
[[nodiscard]] ConversionAnswer GivenAnswerOf(const ConversionExercise& exercise);

// A line across the plot, whose stored frame grows downward: the drawn y at x = 0 and at
// x = 20, that is 15 - P, each computed in the precision of its inputs.
struct ConversionLineEnds {
    double yAt0 = 0, yAt20 = 0;
};
[[nodiscard]] ConversionLineEnds GivenConversionLine(const ConversionExercise& exercise);
[[nodiscard]] ConversionLineEnds ConvertedLine(const ConversionExercise& exercise);
[[nodiscard]] ConversionLineEnds TypedConversionLine(double typedSlope, double typedIntercept);

// The current numbers "&Hjælp" writes into the panel.
struct ConversionHelpData {
    QString givenFunction; // "P= a Q + b"
    QString factor;        // "1 Q svarer til f K"
};
[[nodiscard]] ConversionHelpData HelpDataOf(const ConversionExercise& exercise);

// The captions of the converted function's formula row that "Vis" writes, in reading order:
// "P=", a over f·f, "K + ", b over f, then "= a' K + b'" with the keys as held.
struct ConversionRow {
    QString lead;                 // "P= " for a whole factor, "P=" for a fraction
    QString slopeNumerator;       // a, with its own minus sign
    QString slopeDenominator;     // "f · f" or "(n/d) · (n/d)"
    QString kPlus;                // "K + "
    QString interceptNumerator;   // b
    QString interceptDenominator; // f or "n/d"
    QString result;               // "= a' K + b'"
};
[[nodiscard]] ConversionRow ConvertedRowOf(const ConversionExercise& exercise);

} // namespace nbx
