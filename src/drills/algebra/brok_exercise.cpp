/*
 * Makes, judges and explains exercises of the form a/b op c/d. MakeFractionExercise draws the
 * terms and an operator, and FractionFrom computes the unreduced result. JudgeFraction compares
 * quotients, and ReduceByPrimeFactors turns a result into lowest terms for LowestTermsOf and for
 * the last step of SolutionOf. HelpOf gives fixed method text per operator. Whole-number
 * arithmetic happens only inside the reduction; everything else is float or double.
 */
#include "drills/algebra/brok_exercise.h"

#include "exercise/formula_text.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <cmath>
#include <numeric>

namespace nbx {

namespace {

// The product of two factors as the worked solution writes it, each negative
// factor in brackets.
QString product(float x, float y) {
    return Bracketed(x) + QStringLiteral("*") + Bracketed(y);
}

// The sign comes from the quotient, so 3 over -4 and -3 over 4 both count as negative.
bool isNegative(const FractionExercise& e) {
    return e.resultNumerator / e.resultDenominator < 0;
}

QString signText(const FractionExercise& e) {
    return isNegative(e) ? QStringLiteral("-") : QString();
}

} // namespace

QString OperatorSymbol(FractionOperator op) {
    switch (op) {
    case FractionOperator::Minus:
        return QStringLiteral("-");
    case FractionOperator::Plus:
        return QStringLiteral("+");
    case FractionOperator::Times:
        return QStringLiteral("*");
    case FractionOperator::Divide:
        return QStringLiteral("/");
    }
    return {};
}

FractionExercise MakeFractionExercise() {
    // The outer loop redraws until the result's numerator is not zero, which rules out cases like
    // 1/2 - 1/2. The inner loop rejects any draw with a zero term, since the product of the four
    // terms is zero exactly when one of them is.
    for (;;) {
        Randomize();
        FractionDraw draw;
        do {
            draw.a = DrawSymmetric(10);
            draw.b = DrawSymmetric(10);
            draw.c = DrawSymmetric(10);
            draw.d = DrawSymmetric(10);
        } while (draw.a * draw.b * draw.c * draw.d == 0);
        draw.op = static_cast<FractionOperator>(static_cast<int>(DrawWhole(4, 0)));
        const FractionExercise exercise = FractionFrom(draw);
        if (exercise.resultNumerator != 0)
            return exercise;
    }
}

FractionExercise FractionFrom(const FractionDraw& draw) {
    const float a = draw.a, b = draw.b, c = draw.c, d = draw.d;
    float n = 0, m = 0;
    switch (draw.op) {
    case FractionOperator::Minus:
        // Equal denominators are kept rather than multiplied: 1/4 + 3/4 gives 4 over 4, while 1/2
        // + 1/3 gives 3 + 2 = 5 over 6. Nothing is reduced here.
        n = b == d ? a - c : a * d - b * c;
        m = b == d ? b : b * d;
        break;
    case FractionOperator::Plus:
        n = b == d ? a + c : a * d + b * c;
        m = b == d ? b : b * d;
        break;
    case FractionOperator::Times:
        n = a * c;
        m = b * d;
        break;
    case FractionOperator::Divide:
        // Dividing multiplies by the reciprocal: 1/2 / 3/4 gives 4 over 6.
        n = a * d;
        m = b * c;
        break;
    }
    return FractionExercise{.a = a,
                            .b = b,
                            .c = c,
                            .d = d,
                            .op = draw.op,
                            .operatorSymbol = OperatorSymbol(draw.op),
                            .resultNumerator = n,
                            .resultDenominator = m};
}

FractionJudgement JudgeFraction(double typedNumerator, double typedDenominator,
                                const FractionExercise& exercise) {
    if (typedDenominator == 0)
        return {.refusal = QStringLiteral("Du må ikke dividere med nul")};
    // Quotients are compared, so an equivalent fraction such as 2 over 4 passes for a result of 1
    // over 2. Both boxes get the same verdict.
    const bool wrong =
        typedNumerator / typedDenominator != exercise.resultNumerator / exercise.resultDenominator;
    return {.judgement = Judgement{.wrong = {wrong, wrong}}};
}

std::optional<LowestTerms> ReduceByPrimeFactors(double numerator, double denominator) {
    // Exercises give whole numbers of at most 190; anything else is left alone.
    constexpr double kLimit = 1e15;
    // The sign is dropped here; LowestTermsOf and SolutionOf put it back from the result's
    // quotient.
    const double n = std::fabs(numerator), m = std::fabs(denominator);
    // Zero, values below 1, fractional values, values above the limit and NaN (which fails every
    // comparison) all give nullopt.
    if (!(n >= 1 && m >= 1 && n <= kLimit && m <= kLimit) || n != std::floor(n) ||
        m != std::floor(m))
        return std::nullopt;
    const auto whole = [](double v) { return static_cast<long long>(v); };
    // For example, -12 over 18 becomes 12 and 18, the divisor is 6, and the result is 2 over 3.
    const long long divisor = std::gcd(whole(n), whole(m));
    return LowestTerms{.p = static_cast<double>(whole(n) / divisor),
                       .q = static_cast<double>(whole(m) / divisor)};
}

LowestTermsDisplay LowestTermsOf(const FractionExercise& exercise, double typedNumerator) {
    const std::optional<LowestTerms> reduced =
        ReduceByPrimeFactors(exercise.resultNumerator, exercise.resultDenominator);
    if (!reduced)
        return {};
    const bool negative = isNegative(exercise);
    const double p = negative ? -reduced->p : reduced->p;
    using Shows = LowestTermsDisplay::Shows;
    // A denominator of 1 shows a whole number: -6 over 3 reduces to 2 over 1 and is shown as -2.
    if (reduced->p == reduced->q || reduced->q == 1)
        return {.shows = Shows::Whole, .whole = NumText(p)};
    // A typed numerator equal to the reduced one hides the display. For a result of 4 over 6,
    // typing 2 shows nothing, while typing 4 shows 2 over 3.
    if (typedNumerator == p)
        return {};
    return {.shows = Shows::Fraction, .numerator = NumText(p), .denominator = NumText(reduced->q)};
}

FractionHelp HelpOf(const FractionExercise& exercise) {
    // Without an operator, the help is empty.
    if (!exercise.op)
        return {};
    const QString commonDenominator =
        QStringLiteral("Find en fællesnævner ved at forlænge begge brøker med den modsatte brøks "
                       "nævner. ");
    switch (*exercise.op) {
    case FractionOperator::Plus:
        return {"Her skal du lægge to brøker sammen",
                commonDenominator + "Læg derefter de to tællere sammen og behold fællesnævneren.",
                "a*d + c*b", "b*d"};
    case FractionOperator::Minus:
        return {"I denne opgave skal du trække én brøk fra en anden",
                commonDenominator +
                    "Træk derefter de to tællere fra hinanden og behold fællesnævneren.",
                "a*d - c*b", "b*d"};
    case FractionOperator::Times:
        return {"Her skal du gange to brøker", "Gang tæller med tæller og nævner med nævner", "a*c",
                "b*d"};
    case FractionOperator::Divide:
        return {"I denne opgave skal du dividere én brøk med en anden",
                "Man dividerer med en brøk ved at gange med den omvendte: Tæller med nævner og "
                "nævner med tæller",
                "a*d", "b*c"};
    }
    return {};
}

FractionSolution SolutionOf(const FractionExercise& e) {
    FractionSolution s{.a = NumText(e.a),
                       .b = NumText(e.b),
                       .op = e.operatorSymbol,
                       .c = NumText(e.c),
                       .d = NumText(e.d)};
    const float a = e.a, b = e.b, c = e.c, d = e.d;
    // The general form for every pair of denominators, equal ones too; the
    // values in single precision (exact: at most 200 in size).
    float numerator = 0, denominator = 0;
    // Unlike FractionFrom, step two cross-multiplies even for equal denominators: 1/4 + 3/4 shows
    // 1*4 + 3*4 over 4*4, with the values 16 over 16.
    if (e.op) {
        // The denominator's two factors: b and d, or b and c when dividing.
        float left = b, right = d;
        switch (*e.op) {
        case FractionOperator::Plus:
        case FractionOperator::Minus: {
            const bool plus = *e.op == FractionOperator::Plus;
            s.expandedNumerator = product(a, d) +
                                  (plus ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                                  product(c, b);
            numerator = plus ? a * d + c * b : a * d - c * b;
            break;
        }
        case FractionOperator::Times:
            s.expandedNumerator = product(a, c);
            numerator = a * c;
            break;
        case FractionOperator::Divide:
            s.expandedNumerator = product(a, d);
            numerator = a * d;
            right = c;
            break;
        }
        s.expandedDenominator = product(left, right);
        denominator = left * right;
        s.valuesNumerator = NumText(numerator);
        s.valuesDenominator = NumText(denominator);
    }

    // The third step reduces FractionFrom's result, not the step-two values. For 1/4 + 3/4 that
    // result is 4 over 4, which becomes the whole number 1.
    const std::optional<LowestTerms> reduced =
        ReduceByPrimeFactors(e.resultNumerator, e.resultDenominator);
    if (!reduced)
        return s;
    if (reduced->q == 1) {
        s.third = FractionSolution::ThirdStep::Whole;
        s.whole = signText(e) + NumText(reduced->p);
    } else if (!(reduced->p == std::fabs(numerator) && denominator > 0)) {
        s.third = FractionSolution::ThirdStep::Fraction;
        s.thirdNumerator = signText(e) + NumText(reduced->p);
        s.thirdDenominator = NumText(reduced->q);
    }
    return s;
}

} // namespace nbx
