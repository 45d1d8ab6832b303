/*
 * Draws function-conversion exercises and derives what the window shows from them. A linear
 * function P = aQ + b and a factor f are drawn, and the keys a/f² and b/f are computed in single
 * precision. RoundKeysToThousandths later replaces them with doubles. WidenedKey lets judging and
 * the plot read either precision. The other functions only format or convert an exercise and never
 * change it.
 */
#include "drills/linear/konvert_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

namespace nbx {

namespace {

// Prints whichever alternative the key holds, so an unrounded float and a rounded double each
// print at their own precision.
QString KeyText(const ConversionKey& key) {
    return std::visit([](auto v) { return NumText(v); }, key);
}

// "n/d" of a fractional factor.
QString FractionText(const ConversionExercise& e) {
    return NumText(e.factorNumerator) + QStringLiteral("/") + NumText(e.factorDenominator);
}

// The factor as the statement and the panel name it.
QString FactorText(const ConversionExercise& e) {
    return e.factorKind == ConversionFactorKind::Whole ? NumText(e.conversionFactor)
                                                       : FractionText(e);
}

void DrawFunction(ConversionExercise& e) {
    // One coin flip picks between two pairs of draws for a and b.
    if (Coin()) {
        e.givenSlope = DrawFixNegative(6);
        e.givenIntercept = DrawWhole(8, 7);
    } else {
        e.givenSlope = DrawWhole(5, 0);
        e.givenIntercept = DrawWhole(8, 0);
    }
}

void DrawFactor(ConversionExercise& e) {
    if (Coin()) {
        e.factorKind = ConversionFactorKind::Whole;
        e.conversionFactor = DrawWhole(8, 1);
        return;
    }
    e.factorKind = ConversionFactorKind::Fraction;
    // Each pass resets n to 1 before the coin, so a drawn n never carries into the next pass. The
    // loop only ends when n differs from d, so a fraction never equals 1; for example, 3/3 is
    // redrawn.
    do {
        // The numerator is 1 unless the coin says to draw it.
        e.factorNumerator = 1;
        if (Coin())
            e.factorNumerator = DrawWhole(8, 1);
        e.factorDenominator = DrawWhole(8, 1);
    } while (e.factorDenominator == e.factorNumerator);
    // Float division, so 1/3 is held only approximately and the keys derived from it inherit that
    // error.
    e.conversionFactor = e.factorNumerator / e.factorDenominator;
}

// 15 - P at x = 0 and x = 20 of P = slope·x + intercept, in T's precision.
template <class T> ConversionLineEnds LineEnds(T slope, T intercept) {
    // T(15) minus the value is computed in T and only then widened. For example, slope 2 and
    // intercept 4 give yAt0 = 11 and yAt20 = 15 - 44 = -29.
    return {static_cast<double>(T(15) - intercept),
            static_cast<double>(T(15) - (T(20) * slope + intercept))};
}

} // namespace

double WidenedKey(const ConversionKey& key) {
    return std::visit([](auto v) { return static_cast<double>(v); }, key);
}

ConversionExercise MakeConversionExercise() {
    ConversionExercise e;
    float slope = 0;
    do {
        // Every attempt re-seeds; the generator mixes the clock into its state, so an attempt
        // within the same clock tick still draws afresh.
        Randomize();
        DrawFunction(e);
        DrawFactor(e);
        const float f = e.conversionFactor;
        // a' = a/f², computed in float. With a = -5 and f = 1/4 it is -80, so the attempt is
        // redrawn; with a = 4 and f = 1/3 it is 36 and kept.
        slope = e.givenSlope / (f * f);
        e.answerSlope = slope;
        e.answerIntercept = e.givenIntercept / f;
    } while (slope < -50 || slope > 50);
    return e;
}

QString ConversionStatement(const ConversionExercise& e) {
    return QStringLiteral(" For den viste funktion gælder, at 1 Q svarer til ") + FactorText(e) +
           QStringLiteral(" K. Udtryk funktionen i K");
}

QString GivenFunctionCaption(const ConversionExercise& e) {
    return QStringLiteral("P= ") + NumText(e.givenSlope) + QStringLiteral("Q + ") +
           NumText(e.givenIntercept);
}

Judgement JudgeConversion(double typedSlope, double typedIntercept, const ConversionExercise& e) {
    // Each flag is the negation of IsRight, so it is true where that box's value falls outside the
    // closed tolerance of the key held now.
    return Judgement{{!IsRight(Tolerance::Closed, typedSlope, WidenedKey(e.answerSlope)),
                      !IsRight(Tolerance::Closed, typedIntercept, WidenedKey(e.answerIntercept))}};
}

void RoundKeysToThousandths(ConversionExercise& e) {
    // The visit passes the slope at its held precision, while the intercept is widened to double
    // before rounding. Both keys therefore leave as the double alternative.
    e.answerSlope = std::visit([](auto a) { return RoundSlopeToThousandths(a); }, e.answerSlope);
    e.answerIntercept = RoundInterceptToThousandths(WidenedKey(e.answerIntercept));
}

ConversionAnswer GivenAnswerOf(const ConversionExercise& e) {
    return {KeyText(e.answerSlope), KeyText(e.answerIntercept)};
}

ConversionLineEnds GivenConversionLine(const ConversionExercise& e) {
    return LineEnds(e.givenSlope, e.givenIntercept);
}

ConversionLineEnds ConvertedLine(const ConversionExercise& e) {
    // Both keys share a precision: they are made together and rounded together.
    if (std::holds_alternative<float>(e.answerSlope) &&
        std::holds_alternative<float>(e.answerIntercept))
        return LineEnds(std::get<float>(e.answerSlope), std::get<float>(e.answerIntercept));
    return LineEnds(WidenedKey(e.answerSlope), WidenedKey(e.answerIntercept));
}

ConversionLineEnds TypedConversionLine(double typedSlope, double typedIntercept) {
    return LineEnds(typedSlope, typedIntercept);
}

ConversionHelpData HelpDataOf(const ConversionExercise& e) {
    return {QStringLiteral("P= ") + NumText(e.givenSlope) + QStringLiteral(" Q + ") +
                NumText(e.givenIntercept),
            QStringLiteral("1 Q svarer til ") + FactorText(e) + QStringLiteral(" K")};
}

ConversionRow ConvertedRowOf(const ConversionExercise& e) {
    const QString times = QStringLiteral(" ") + glyph::MultiplyDot + QStringLiteral(" ");
    const bool whole = e.factorKind == ConversionFactorKind::Whole;
    // A fractional factor is put in parentheses, so the slope's denominator reads "(n/d) · (n/d)".
    const QString f = whole ? NumText(e.conversionFactor)
                            : QStringLiteral("(") + FractionText(e) + QStringLiteral(")");
    return {whole ? QStringLiteral("P= ") : QStringLiteral("P="),
            NumText(e.givenSlope),
            f + times + f,
            QStringLiteral("K + "),
            NumText(e.givenIntercept),
            FactorText(e),
            QStringLiteral("= ") + KeyText(e.answerSlope) + QStringLiteral(" K + ") +
                KeyText(e.answerIntercept)};
}

} // namespace nbx
