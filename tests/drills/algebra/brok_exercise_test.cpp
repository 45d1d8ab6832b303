/*
 * Tests the fraction exercise: generation from random draws, judging of typed answers, reduction
 * to lowest terms, the lowest-terms display, help texts and the worked solution. Generation rows
 * feed ScriptedRandom with values built by the brok_draws helpers and check that every value is
 * consumed and how often the generator re-seeded. The other tests build exercises directly with
 * FractionFrom from a, b, c, d and an operator, so they don't depend on random values.
 */
#include "drills/algebra/brok_exercise.h"

#include "drills/algebra/brok_draws.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace nbx {
namespace {

using test::ScriptedRandom;
using Op = FractionOperator;

using test::Attempt;
using test::Joined;
using test::Whole;

// --- Generation ----------------------------------------------------------------------

struct GenerationRow {
    const char* name;
    // The Rnd values in the order the generator reads them: four per attempt, plus the operator
    // draw once a, b, c and d pass.
    std::vector<float> draws;
    float a, b, c, d;
    QString symbol;
    double numerator, denominator;
    // How many re-seeds the generator must have done across the whole row.
    std::size_t reseeds;
};

class FractionGeneration : public testing::TestWithParam<GenerationRow> {};

TEST_P(FractionGeneration, DrawsRedrawsAndComputesTheUnreducedResult) {
    const GenerationRow& row = GetParam();
    ScriptedRandom script(row.draws);
    const FractionExercise e = MakeFractionExercise();
    // Checks that the generator read exactly the scripted values, no more and no fewer.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), row.reseeds);
    EXPECT_EQ(e.a, row.a);
    EXPECT_EQ(e.b, row.b);
    EXPECT_EQ(e.c, row.c);
    EXPECT_EQ(e.d, row.d);
    EXPECT_EQ(e.operatorSymbol, row.symbol);
    EXPECT_EQ(e.resultNumerator, row.numerator);
    EXPECT_EQ(e.resultDenominator, row.denominator);
}

// Worked numbers: 1/2 − 1/3 gives (1·3 − 1·2)/(2·3) = 1/6. Division gives a·d over b·c, so 2/3 ÷
// 4/5 = 10/12, left unreduced. With b = d the denominator stays b, so 3/4 + 5/4 = 8/4. Rnd 0 gives
// Int(−10) = −10, and 0.9999 gives Int(3.9996) = 3, the "/" operator. A zero among a..d is
// rejected after four values, before any operator draw. A zero result forces a re-seed: 1/2 − 2/4
// and 1/2 + (−1/2) both give 0, so the row has 3 re-seeds.
INSTANTIATE_TEST_SUITE_P(
    Brok, FractionGeneration,
    testing::Values(
        GenerationRow{"Minus", Attempt({1, 2, 1, 3, Op::Minus}), 1, 2, 1, 3, "-", 1, 6, 1},
        GenerationRow{"Plus", Attempt({1, 2, 1, 3, Op::Plus}), 1, 2, 1, 3, "+", 5, 6, 1},
        GenerationRow{"Times", Attempt({2, 3, 3, 2, Op::Times}), 2, 3, 3, 2, "*", 6, 6, 1},
        GenerationRow{"DivideUsesBTimesC", Attempt({2, 3, 4, 5, Op::Divide}), 2, 3, 4, 5, "/", 10,
                      12, 1},
        GenerationRow{"EqualDenominatorsPlusKeepB", Attempt({3, 4, 5, 4, Op::Plus}), 3, 4, 5, 4,
                      "+", 8, 4, 1},
        GenerationRow{"EqualDenominatorsMinusKeepB", Attempt({3, 4, 5, 4, Op::Minus}), 3, 4, 5, 4,
                      "-", -2, 4, 1},
        GenerationRow{"NegativeDenominatorNotNormalised", Attempt({3, -7, 1, 2, Op::Times}), 3, -7,
                      1, 2, "*", 3, -14, 1},
        GenerationRow{"MinusTenFromRndZero",
                      {0, Whole(3), Whole(1), Whole(1), 0.9999f},
                      -10,
                      3,
                      1,
                      1,
                      "/",
                      -10,
                      3,
                      1},
        GenerationRow{"ZerosRedrawnWithoutReseed",
                      Joined({{Whole(0), Whole(2), Whole(1), Whole(3)},
                              {Whole(1), Whole(2), Whole(0), Whole(3)},
                              Attempt({1, 2, 1, 3, Op::Plus})}),
                      1, 2, 1, 3, "+", 5, 6, 1},
        GenerationRow{"ZeroResultRedrawnWithReseed",
                      Joined({Attempt({1, 2, 2, 4, Op::Minus}), Attempt({1, 2, -1, 2, Op::Plus}),
                              Attempt({2, 3, 4, 5, Op::Divide})}),
                      2, 3, 4, 5, "/", 10, 12, 3}),
    test::RowName<GenerationRow>);

// The clock stands still while it lives.
struct FrozenClock {
    FrozenClock() {
        SetRandomClockForTesting([] { return std::uint64_t{42}; });
    }
    ~FrozenClock() { SetRandomClockForTesting({}); }
};

// Makes 200 exercises with the clock frozen. The bounds −10..9 follow from Int(Rnd·20 − 10) with
// Rnd in [0, 1), and the test finishing at all shows the redraw loop ends.
TEST(BrokGeneration, FrozenClockStillEnds) {
    // Re-seeding within one clock tick must not replay a rejected draw.
    const test::FrozenRandomClock frozen;
    for (int i = 0; i < 200; ++i) {
        const FractionExercise e = MakeFractionExercise();
        ASSERT_NE(e.resultNumerator, 0);
        for (float v : {e.a, e.b, e.c, e.d}) {
            ASSERT_NE(v, 0);
            ASSERT_GE(v, -10);
            ASSERT_LE(v, 9);
        }
    }
}

// --- Judging -------------------------------------------------------------------------

TEST(BrokJudging, AnyFractionOfTheValueIsRightAndNothingElse) {
    // 1/3 × 2/3 gives 1·2 over 3·3, a value of 2/9.
    const FractionExercise fiveFifteenths = FractionFrom({1, 3, 2, 3, Op::Times}); // 2/9
    const FractionExercise threeOverMinusFour = FractionFrom({3, -4, 1, 1, Op::Times});
    const FractionExercise oneThird = FractionFrom({1, 3, 1, 1, Op::Times});
    // Stands in for a typed number too large for a double.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        const FractionExercise& e;
        double n, m;
        bool right;
    } cases[] = {
        {"Lowest", fiveFifteenths, 2, 9, true},
        {"Expanded", fiveFifteenths, 20, 90, true},
        {"BothNegative", fiveFifteenths, -4, -18, true},
        {"OtherValue", fiveFifteenths, 2, 8, false},
        {"SignOnNumerator", threeOverMinusFour, -3, 4, true},
        {"SignAsDrawn", threeOverMinusFour, 6, -8, true},
        {"WrongSign", threeOverMinusFour, 3, 4, false},
        {"DecimalTyped", FractionFrom({1, 2, 1, 1, Op::Times}), 0.5, 1, true},
        {"DecimalsCompareAsQuotients", oneThird, 0.1, 0.3, false},
        {"EmptyNumeratorReadsZero", oneThird, 0, 3, false},
        {"OverflowingNumerator", oneThird, inf, 3, false},
        {"OverflowingBoth", oneThird, inf, inf, false},
        {"OverflowingDenominator", oneThird, 1, inf, false},
        {"BeforeAnyExercise", FractionExercise{}, 0, 1, false},
    };
    // Answers are judged by value, so 20/90 and −4/−18 match 2/9. As doubles, 0.1/0.3 is
    // 0.33333333333333337 while 1/3 is 0.3333333333333333, so that answer is wrong. An empty
    // exercise never accepts 0/1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FractionJudgement judged = JudgeFraction(c.n, c.m, c.e);
        EXPECT_FALSE(judged.refusal);
        // wrong holds one flag per box, numerator and denominator, and both always carry the same
        // verdict.
        EXPECT_EQ(judged.judgement, (Judgement{.wrong = {!c.right, !c.right}}))
            << "both boxes are judged together";
    }
}

// A zero denominator is no answer to judge: the student is told so, whatever
// the numerator and the exercise (also before the first one).
TEST(BrokJudging, ZeroDenominatorIsRefused) {
    const FractionExercise oneThird = FractionFrom({1, 3, 1, 1, Op::Times});
    // −0.0 compares equal to 0, so it is refused too. The last tuple checks that the default
    // exercise gives the same refusal.
    for (const auto& [n, m, e] : {std::tuple{1.0, 0.0, oneThird}, std::tuple{0.0, -0.0, oneThird},
                                  std::tuple{0.0, 0.0, FractionExercise{}}}) {
        SCOPED_TRACE(testing::Message() << n << "/" << m);
        const FractionJudgement judged = JudgeFraction(n, m, e);
        EXPECT_EQ(judged.refusal, QStringLiteral("Du må ikke dividere med nul"));
        // On a refusal the wrong list stays empty, so neither box is marked.
        EXPECT_TRUE(judged.judgement.wrong.empty()) << "nothing judged";
    }
}

// --- Reduction -----------------------------------------------------------------------

bool SharePrimeFactor(long long p, long long q) {
    // Tries every f from 2 to min(p, q). Any shared divisor of at least 2 implies a shared prime
    // factor, so the loop matches the function's name. Inputs are the positive p and q of the
    // reduction test.
    for (long long f = 2; f <= std::min(p, q); ++f)
        if (p % f == 0 && q % f == 0)
            return true;
    return false;
}

TEST(BrokReduction, LowestTermsOfTheSameValueOverTheWholeRange) {
    // Goes up to 190 over 100, the largest values checked here. Reduction works on magnitudes, so
    // p and q must be positive and p·|m| must equal q·|n|. For example, 128/70 gives 64/35 and
    // −128/−64 gives 2/1.
    for (int n = -190; n <= 190; ++n) {
        for (int m = -100; m <= 100; ++m) {
            if (n == 0 || m == 0)
                continue;
            const std::optional<LowestTerms> r = ReduceByPrimeFactors(n, m);
            ASSERT_TRUE(r) << n << "/" << m;
            const auto p = static_cast<long long>(r->p), q = static_cast<long long>(r->q);
            ASSERT_GT(p, 0);
            ASSERT_GT(q, 0);
            ASSERT_EQ(p * std::abs(m), q * std::abs(n)) << n << "/" << m;
            ASSERT_FALSE(SharePrimeFactor(p, q)) << n << "/" << m;
        }
    }
    EXPECT_EQ(ReduceByPrimeFactors(128, 70), (LowestTerms{64, 35}));
    EXPECT_EQ(ReduceByPrimeFactors(190, 90), (LowestTerms{19, 9}));
    EXPECT_EQ(ReduceByPrimeFactors(-128, -64), (LowestTerms{2, 1}));
}

TEST(BrokReduction, ZeroHasNoLowestTerms) {
    // 0/0 is the state before the first exercise; it must neither hang nor
    // show a result.
    EXPECT_FALSE(ReduceByPrimeFactors(0, 0));
    // A zero in either part gives no lowest terms, not just 0/0.
    EXPECT_FALSE(ReduceByPrimeFactors(0, 5));
    EXPECT_FALSE(ReduceByPrimeFactors(5, 0));
    // The default exercise shows nothing in the display, and its worked solution has no third
    // step.
    EXPECT_EQ(LowestTermsOf(FractionExercise{}, 0), LowestTermsDisplay{});
    const FractionSolution s = SolutionOf(FractionExercise{});
    EXPECT_EQ(s.third, FractionSolution::ThirdStep::None);
}

// --- The lowest-terms display ----------------------------------------------------------

struct DisplayRow {
    const char* name;
    FractionDraw draw; // times by 1/1 keeps a/b as the result
    double typedNumerator;
    LowestTermsDisplay shown;
};

class LowestTermsShown : public testing::TestWithParam<DisplayRow> {};

// Nothing is shown when the typed numerator is already the lowest-terms one. For example, 5/3 ×
// 1/5 = 5/15 lowers to 1/3: typing 1 shows nothing, typing 5 shows "1"/"3". 7/−4 × 1/5 = 7/−20
// shows "−7"/"20" even though 7 was typed, because the sign moves to the numerator. A whole value
// such as 8/4 always shows "2".
TEST_P(LowestTermsShown, WholeFractionOrNothing) {
    const DisplayRow& row = GetParam();
    EXPECT_EQ(LowestTermsOf(FractionFrom(row.draw), row.typedNumerator), row.shown);
}

using Shows = LowestTermsDisplay::Shows;
INSTANTIATE_TEST_SUITE_P(
    Brok, LowestTermsShown,
    testing::Values(
        DisplayRow{"TypedInLowestTerms", {5, 3, 1, 5, Op::Times}, 1, {}},
        DisplayRow{"TypedExpanded", {5, 3, 1, 5, Op::Times}, 5, {Shows::Fraction, {}, "1", "3"}},
        DisplayRow{"NegativeTypedOnNumerator", {3, -4, 1, 1, Op::Times}, -3, {}},
        DisplayRow{"NegativeTypedOnDenominator",
                   {3, -4, 1, 1, Op::Times},
                   3,
                   {Shows::Fraction, {}, "-3", "4"}},
        DisplayRow{"WholeEvenWhenTypedWhole", {8, 4, 1, 1, Op::Times}, 2, {Shows::Whole, "2"}},
        DisplayRow{"NegativeWhole", {-8, 4, 1, 1, Op::Times}, -8, {Shows::Whole, "-2"}},
        DisplayRow{"One", {4, 4, 1, 1, Op::Times}, 4, {Shows::Whole, "1"}},
        DisplayRow{"MinusOne", {-5, 5, 1, 1, Op::Times}, -5, {Shows::Whole, "-1"}},
        DisplayRow{"DecimalTyped", {1, 2, 1, 1, Op::Times}, 0.5, {Shows::Fraction, {}, "1", "2"}},
        DisplayRow{"GivenSevenOverMinusTwenty",
                   {7, -4, 1, 5, Op::Times},
                   7,
                   {Shows::Fraction, {}, "-7", "20"}}),
    test::RowName<DisplayRow>);

// --- Help and worked solution ------------------------------------------------------------

TEST(BrokHelp, TextsPerOperator) {
    struct Case {
        Op op;
        QString task, numeratorFormula, denominatorFormula;
    } cases[] = {
        {Op::Plus, "Her skal du lægge to brøker sammen", "a*d + c*b", "b*d"},
        {Op::Minus, "I denne opgave skal du trække én brøk fra en anden", "a*d - c*b", "b*d"},
        {Op::Times, "Her skal du gange to brøker", "a*c", "b*d"},
        {Op::Divide, "I denne opgave skal du dividere én brøk med en anden", "a*d", "b*c"},
    };
    // The operands are the same for every case, so only the operator picks the task text and
    // formulas. Division's a*d over b*c matches how generation computes it.
    for (const Case& c : cases) {
        const FractionHelp help = HelpOf(FractionFrom({1, 2, 1, 3, c.op}));
        EXPECT_EQ(help.task, c.task);
        EXPECT_EQ(help.numeratorFormula, c.numeratorFormula);
        EXPECT_EQ(help.denominatorFormula, c.denominatorFormula);
    }
    EXPECT_EQ(HelpOf(FractionFrom({1, 2, 1, 3, Op::Plus})).method,
              "Find en fællesnævner ved at forlænge begge brøker med den modsatte brøks nævner. "
              "Læg derefter de to tællere sammen og behold fællesnævneren.");
    EXPECT_EQ(HelpOf(FractionFrom({1, 2, 1, 3, Op::Divide})).method,
              "Man dividerer med en brøk ved at gange med den omvendte: Tæller med nævner og "
              "nævner med tæller");
    // A default exercise has no operator to explain, so the task is empty.
    EXPECT_EQ(HelpOf(FractionExercise{}).task, "") << "nothing to explain before an exercise";
}

struct SolutionRow {
    const char* name;
    FractionDraw draw;
    QString expandedNumerator, expandedDenominator, valuesNumerator, valuesDenominator;
    FractionSolution::ThirdStep third;
    QString whole, thirdNumerator, thirdDenominator;
};

class WorkedSolution : public testing::TestWithParam<SolutionRow> {};

TEST_P(WorkedSolution, ExpandsThenEndsInLowestTerms) {
    const SolutionRow& row = GetParam();
    const FractionSolution s = SolutionOf(FractionFrom(row.draw));
    // The expected texts come from NumText and OperatorSymbol, so the test checks the solution
    // uses the same number and operator formatting.
    EXPECT_EQ(s.a, NumText(row.draw.a));
    EXPECT_EQ(s.d, NumText(row.draw.d));
    EXPECT_EQ(s.op, OperatorSymbol(row.draw.op));
    EXPECT_EQ(s.expandedNumerator, row.expandedNumerator);
    EXPECT_EQ(s.expandedDenominator, row.expandedDenominator);
    EXPECT_EQ(s.valuesNumerator, row.valuesNumerator);
    EXPECT_EQ(s.valuesDenominator, row.valuesDenominator);
    EXPECT_EQ(s.third, row.third);
    EXPECT_EQ(s.whole, row.whole);
    EXPECT_EQ(s.thirdNumerator, row.thirdNumerator);
    EXPECT_EQ(s.thirdDenominator, row.thirdDenominator);
}

using Step = FractionSolution::ThirdStep;
// Worked numbers: the solution always uses the general form, so 1/3 + 1/3 expands to 1*3 + 1*3
// over 3*3 = 6/9, then 2/3. Negative factors are bracketed: −3/4 + 2/−5 gives 15 + 8 = 23 over
// −20, ending as −23/20 with the sign on the numerator. 5/6 and −1/6 are already lowest (None).
// 6/6 ends as the whole 1. 1/2 ÷ (−3/5) gives 5 over −6, ending as −5/6.
INSTANTIATE_TEST_SUITE_P(
    Brok, WorkedSolution,
    testing::Values(
        SolutionRow{"EqualDenominatorsUseTheGeneralForm",
                    {1, 3, 1, 3, Op::Plus},
                    "1*3 + 1*3",
                    "3*3",
                    "6",
                    "9",
                    Step::Fraction,
                    {},
                    "2",
                    "3"},
        SolutionRow{"NegativeFactorsBracketedAndDenominatorNegative",
                    {-3, 4, 2, -5, Op::Plus},
                    "(-3)*(-5) + 2*4",
                    "4*(-5)",
                    "23",
                    "-20",
                    Step::Fraction,
                    {},
                    "-23",
                    "20"},
        SolutionRow{
            "AlreadyLowest", {1, 2, 1, 3, Op::Plus}, "1*3 + 1*2", "2*3", "5", "6", Step::None},
        SolutionRow{"AlreadyLowestNegative",
                    {1, 2, 2, 3, Op::Minus},
                    "1*3 - 2*2",
                    "2*3",
                    "-1",
                    "6",
                    Step::None},
        SolutionRow{"WholeOne", {2, 3, 3, 2, Op::Times}, "2*3", "3*2", "6", "6", Step::Whole, "1"},
        SolutionRow{"WholeNegative",
                    {-4, 1, 1, 2, Op::Times},
                    "(-4)*1",
                    "1*2",
                    "-4",
                    "2",
                    Step::Whole,
                    "-2"},
        SolutionRow{
            "DivideWhole", {1, 2, 1, 4, Op::Divide}, "1*4", "2*1", "4", "2", Step::Whole, "2"},
        SolutionRow{"DivideByNegative",
                    {1, 2, -3, 5, Op::Divide},
                    "1*5",
                    "2*(-3)",
                    "5",
                    "-6",
                    Step::Fraction,
                    {},
                    "-5",
                    "6"}),
    test::RowName<SolutionRow>);

} // namespace
} // namespace nbx
