/*
 * Pins the numeric helpers the exercises rely on: rounding to hundredths and thousandths, tolerant
 * and exact answer checks, random draws, coin flips, loops that step by a decimal amount, and
 * cells holding a number or text. Each group is a parameterised suite of named rows, shown by name
 * through PrintTo and RowName. Draws and coins take their random values from ScriptedRandom, so
 * each row fixes the exact value a draw sees. Checks on displayed text pin a comma decimal
 * separator first.
 */
#include "exercise/numeric.h"

#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace nbx {
namespace {

// The largest float below 1 (1 - 2^-24), the highest value a draw can see; rows use it to reach
// the top end of each draw form.
constexpr float kMaxRnd = 1.0f - 1.0f / 16777216.0f;

using test::RowName;

// --- Roundings --------------------------------------------------------------------------

struct RoundRow {
    const char* name;
    double (*round)(double);
    double value;
    double expected;
};
void PrintTo(const RoundRow& row, std::ostream* os) {
    *os << row.name;
}

// The wrappers give each overload the plain double(double) shape the row table needs. The OfSingle
// ones narrow the value to float first, so the float overload, with its float product, is the one
// under test.
double Hundredths(double v) {
    return RoundToHundredths(v);
}
double HundredthsHorizontal(double v) {
    return RoundToHundredths(v, kHalfBelowNegativeHorizontal);
}
double HundredthsOfSingle(double v) {
    return RoundToHundredths(static_cast<float>(v));
}
double SlopeThousandths(double v) {
    return RoundSlopeToThousandths(v);
}
double SlopeThousandthsOfSingle(double v) {
    return RoundSlopeToThousandths(static_cast<float>(v));
}

class Roundings : public testing::TestWithParam<RoundRow> {};

// Besides the value, every rounding must give +0 rather than -0, so a small negative input such as
// -0.001 has to come out as plain 0.
TEST_P(Roundings, GiveTheExpectedKey) {
    const RoundRow& row = GetParam();
    const double result = row.round(row.value);
    EXPECT_EQ(result, row.expected);
    EXPECT_FALSE(result == 0 && std::signbit(result)) << "rounded to -0";
}

// RoundToHundredths takes halves away from zero (-0.125 to -0.13), while RoundQToHundredths takes
// them upward (-0.125 to -0.12). The slope rounding keeps three decimals with negative halves also
// away from zero, so -1/16 = -0.0625 gives -0.063.
INSTANTIATE_TEST_SUITE_P(
    Numeric, Roundings,
    testing::Values(
        RoundRow{"OneThird", Hundredths, 1.0 / 3, 0.33},
        RoundRow{"MinusOneThird", Hundredths, -1.0 / 3, -0.33},
        RoundRow{"HalfUp", Hundredths, 0.125, 0.13},
        RoundRow{"NegativeHalfAwayFromZero", Hundredths, -0.125, -0.13},
        RoundRow{"NegativeBelowHalf", Hundredths, -0.124, -0.12},
        RoundRow{"NegativeHalfCent", Hundredths, -0.005, -0.01},
        RoundRow{"TinyNegative", Hundredths, -0.001, 0},
        // v*100 = -12.499995: 0.49999 still carries it down, 0.499999 does not.
        RoundRow{"JustAboveNegativeHalf", Hundredths, -0.12499995, -0.13},
        RoundRow{"JustAboveNegativeHalfHorizontal", HundredthsHorizontal, -0.12499995, -0.12},
        RoundRow{"HorizontalNegativeHalf", HundredthsHorizontal, -0.125, -0.13},
        RoundRow{"SingleOneThird", HundredthsOfSingle, 1.0 / 3, 0.33},
        RoundRow{"SingleMinusOneThird", HundredthsOfSingle, -1.0 / 3, -0.33},
        RoundRow{"SingleHalf", HundredthsOfSingle, 0.125, 0.13},
        // 0.285f is 0.28499999...; its float product with 100 is exactly 28.5.
        RoundRow{"SingleProductRoundsUp", HundredthsOfSingle, 0.285, 0.29},
        RoundRow{"DoubleProductOfSameValue", Hundredths, static_cast<double>(0.285f), 0.28},
        RoundRow{"QHalfUp", RoundQToHundredths, 0.125, 0.13},
        RoundRow{"QNegativeHalfUp", RoundQToHundredths, -0.125, -0.12},
        RoundRow{"QBelowHalfCent", RoundQToHundredths, 0.004, 0},
        RoundRow{"QHalfCent", RoundQToHundredths, 0.005, 0.01},
        RoundRow{"QTinyNegative", RoundQToHundredths, -0.001, 0},
        RoundRow{"SlopeFourThirds", SlopeThousandthsOfSingle, -4.0 / 3, -1.333},
        RoundRow{"SlopeTwoThirds", SlopeThousandthsOfSingle, 2.0 / 3, 0.667},
        RoundRow{"SlopeNegativeSixteenth", SlopeThousandthsOfSingle, -1.0 / 16, -0.063},
        RoundRow{"SlopeNegativeHalfThousandth", SlopeThousandths, -0.0005, -0.001},
        RoundRow{"SlopeTinyNegative", SlopeThousandths, -0.0001, 0},
        RoundRow{"SlopeAlreadyRounded", SlopeThousandths, -1.333, -1.333},
        RoundRow{"InterceptFiveSixths", RoundInterceptToThousandths, 5.0 / 6, 0.833},
        RoundRow{"InterceptSixteenth", RoundInterceptToThousandths, 1.0 / 16, 0.063},
        RoundRow{"InterceptAlreadyRounded", RoundInterceptToThousandths, 0.833, 0.833}),
    RowName<RoundRow>);

// NumText of the rounded -0.001 must read "0", not "-0", with the comma separator pinned.
TEST(Roundings, TinyNegativeShowsAsZero) {
    const test::PinnedDecimalSeparator comma(u',');
    EXPECT_EQ(NumText(RoundToHundredths(-0.001)), "0");
}

// --- Answer tolerances --------------------------------------------------------------------

struct ToleranceRow {
    const char* name;
    double typed;
    double key;
    // Expected result of IsWithinHalfOpen, whose band around the key leaves the lower end out and
    // keeps the upper end.
    bool halfOpen;
    // Expected result of IsWithinClosed, whose band keeps both ends.
    bool closed;
};
void PrintTo(const ToleranceRow& row, std::ostream* os) {
    *os << row.name;
}

class Tolerances : public testing::TestWithParam<ToleranceRow> {};

TEST_P(Tolerances, JudgeAroundTheKey) {
    const ToleranceRow& row = GetParam();
    EXPECT_EQ(IsWithinHalfOpen(row.typed, row.key), row.halfOpen);
    EXPECT_EQ(IsWithinClosed(row.typed, row.key), row.closed);
}

// With key 2 the band reaches 0.005 either side. 1.995 lies only in the closed band, 2.005 lies in
// both, and 1.9949 and 2.0051 lie in neither. NaN never matches.
INSTANTIATE_TEST_SUITE_P(
    Numeric, Tolerances,
    testing::Values(ToleranceRow{"NotANumberIsNeverRight", std::nan(""), 2, false, false},
                    ToleranceRow{"LowerEnd", 1.995, 2, false, true},
                    ToleranceRow{"JustInsideLowerEnd", 1.9951, 2, true, true},
                    ToleranceRow{"BelowLowerEnd", 1.9949, 2, false, false},
                    ToleranceRow{"Key", 2, 2, true, true},
                    ToleranceRow{"UpperEnd", 2.005, 2, true, true},
                    ToleranceRow{"AboveUpperEnd", 2.0051, 2, false, false},
                    ToleranceRow{"EmptyBoxAgainstZero", 0, 0, true, true},
                    ToleranceRow{"EmptyBoxAgainstNonZero", 0, 0.01, false, false},
                    // A float key is widened: 2.3f is 2.29999995..., so the band shifts down.
                    ToleranceRow{"SingleKeyLowerEnd", 2.295, 2.3f, true, true},
                    ToleranceRow{"SingleKeyUpperEnd", 2.305, 2.3f, false, false}),
    RowName<ToleranceRow>);

struct ExactRow {
    const char* name;
    double typed;
    double key;
    bool right;
};
void PrintTo(const ExactRow& row, std::ostream* os) {
    *os << row.name;
}

class ExactAgainstDouble : public testing::TestWithParam<ExactRow> {};

// Equality goes by value, so a typed -0.0 matches a key of 0. Any extra decimal, even 0.0000001,
// fails.
TEST_P(ExactAgainstDouble, NeedsTheSameValue) {
    EXPECT_EQ(IsExact(GetParam().typed, GetParam().key), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Numeric, ExactAgainstDouble,
                         testing::Values(ExactRow{"RoundedThird", 0.33, 0.33, true},
                                         ExactRow{"MoreDecimals", 0.333, 0.33, false},
                                         ExactRow{"AlmostRoundedThird", 0.3300001, 0.33, false},
                                         ExactRow{"EmptyBoxAgainstZero", 0, 0, true},
                                         ExactRow{"NegativeZeroTyped", -0.0, 0, true}),
                         RowName<ExactRow>);

struct SingleExactRow {
    const char* name;
    double typed;
    // Held as float so that the float overload of IsExact is the one chosen.
    float key;
    bool right;
};
void PrintTo(const SingleExactRow& row, std::ostream* os) {
    *os << row.name;
}

class ExactAgainstSingle : public testing::TestWithParam<SingleExactRow> {};

TEST_P(ExactAgainstSingle, ComparesAtSinglePrecision) {
    EXPECT_EQ(IsExact(GetParam().typed, GetParam().key), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Numeric, ExactAgainstSingle,
    testing::Values(SingleExactRow{"Tenth", 0.1, 0.1f, true},
                    SingleExactRow{"RoundedThird", 0.33, 0.33f, true},
                    SingleExactRow{"AlmostRoundedThird", 0.3300001, 0.33f, false},
                    SingleExactRow{"Whole", -3, -3.0f, true},
                    SingleExactRow{"EmptyBoxAgainstZero", 0, 0.0f, true},
                    SingleExactRow{"BeyondSingleRange", 1e300, 0.5f, false},
                    SingleExactRow{"Overflow", std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<float>::max(), false}),
    RowName<SingleExactRow>);

// --- Draw forms -----------------------------------------------------------------------------

struct DrawRow {
    const char* name;
    float (*draw)();
    // The only value ScriptedRandom hands out for this row.
    float rnd;
    float expected;
};
void PrintTo(const DrawRow& row, std::ostream* os) {
    *os << row.name;
}

class Draws : public testing::TestWithParam<DrawRow> {};

TEST_P(Draws, MapTheScriptedValue) {
    const DrawRow& row = GetParam();
    const test::ScriptedRandom script{row.rnd};
    const float result = row.draw();
    EXPECT_EQ(result, row.expected);
    EXPECT_FALSE(result == 0 && std::signbit(result)) << "drew -0";
    // With nothing left in the script, the draw is known to have consumed its one scripted value.
    EXPECT_EQ(script.remaining(), 0u);
}

// The rows pin each draw's ends. DrawWhole(8, 7) spans 7 to 14. DrawWhole(4, 0) steps from 0 to 1
// exactly at 0.25. DrawSymmetric(n) spans -n to n-1, with 0.5 landing on 0. DrawFixNegative(6)
// gives plain 0 for small draws and -5 at the top. DrawIntNegative(3) gives -1 only for an exact
// 0; it is already -2 for the smallest positive draw and goes down to -4.
INSTANTIATE_TEST_SUITE_P(
    Numeric, Draws,
    testing::Values(
        DrawRow{"WholeLowest", [] { return DrawWhole(8, 7); }, 0.0f, 7},
        DrawRow{"WholeHighest", [] { return DrawWhole(8, 7); }, kMaxRnd, 14},
        DrawRow{"WholeKindZero", [] { return DrawWhole(4, 0); }, 0.2499999f, 0},
        DrawRow{"WholeKindOne", [] { return DrawWhole(4, 0); }, 0.25f, 1},
        DrawRow{"SymmetricLowest", [] { return DrawSymmetric(10); }, 0.0f, -10},
        DrawRow{"SymmetricHighest", [] { return DrawSymmetric(10); }, kMaxRnd, 9},
        DrawRow{"SymmetricSmallLowest", [] { return DrawSymmetric(5); }, 0.0f, -5},
        DrawRow{"SymmetricSmallHighest", [] { return DrawSymmetric(5); }, kMaxRnd, 4},
        DrawRow{"SymmetricMiddle", [] { return DrawSymmetric(10); }, 0.5f, 0},
        DrawRow{"FixNegativeZero", [] { return DrawFixNegative(6); }, 0.0f, 0},
        DrawRow{"FixNegativeSmallIsPlainZero", [] { return DrawFixNegative(6); }, 0.1f, 0},
        DrawRow{"FixNegativeHighest", [] { return DrawFixNegative(6); }, kMaxRnd, -5},
        DrawRow{"IntNegativeExactZero", [] { return DrawIntNegative(3); }, 0.0f, -1},
        DrawRow{"IntNegativeSmallest", [] { return DrawIntNegative(3); }, 1.0f / 16777216, -2},
        DrawRow{"IntNegativeHighest", [] { return DrawIntNegative(3); }, kMaxRnd, -4}),
    RowName<DrawRow>);

struct CoinRow {
    const char* name;
    double threshold;
    float rnd;
    bool heads;
};
void PrintTo(const CoinRow& row, std::ostream* os) {
    *os << row.name;
}

class Coins : public testing::TestWithParam<CoinRow> {};

// Heads means the scripted draw lies below the threshold taken at float precision: 0.5f itself is
// tails, and 0.49999997f is heads.
TEST_P(Coins, CompareTheDrawInSinglePrecision) {
    const CoinRow& row = GetParam();
    const test::ScriptedRandom script{row.rnd};
    EXPECT_EQ(Coin(row.threshold), row.heads);
}

INSTANTIATE_TEST_SUITE_P(
    Numeric, Coins,
    testing::Values(CoinRow{"Zero", 0.5, 0.0f, true},
                    CoinRow{"JustBelowHalf", 0.5, 0.49999997f, true},
                    CoinRow{"Half", 0.5, 0.5f, false}, CoinRow{"Highest", 0.5, kMaxRnd, false},
                    // 0.7f and 0.26f lie below their double literals: equal at single precision.
                    CoinRow{"SevenTenthsAsSingle", 0.7, 0.7f, false},
                    CoinRow{"BelowSevenTenths", 0.7, 0.6999999f, true},
                    CoinRow{"TwentySixHundredthsAsSingle", 0.26, 0.26f, false}),
    RowName<CoinRow>);

TEST(Coins, DefaultThresholdIsHalf) {
    // Two values are scripted and used in order, one per Coin call: 0.4 lies below the default
    // 0.5, and 0.6 does not.
    const test::ScriptedRandom script{0.4f, 0.6f};
    EXPECT_TRUE(Coin());
    EXPECT_FALSE(Coin());
}

// --- Decimal-step loops ---------------------------------------------------------------------

struct LoopRow {
    const char* name;
    double from;
    double to;
    double step;
    // How many times the callback runs, counting the first pass at from.
    int passes;
    double last;
};
void PrintTo(const LoopRow& row, std::ostream* os) {
    *os << row.name;
}

class DecimalSteps : public testing::TestWithParam<LoopRow> {};

// The passes follow the running sum of steps, not from + k*step, so each row records the sum's
// last value down to the last bit.
TEST_P(DecimalSteps, TheAccumulatedCounterDecidesTheLastPass) {
    const LoopRow& row = GetParam();
    std::vector<double> seen;
    ForDecimalSteps(row.from, row.to, row.step, [&](double v) { seen.push_back(v); });
    // ASSERT ends the test here on a wrong count, including zero passes, before front() and back()
    // are read.
    ASSERT_EQ(static_cast<int>(seen.size()), row.passes);
    EXPECT_EQ(seen.front(), row.from);
    EXPECT_EQ(seen.back(), row.last);
}

// For 0.2 to 8.5 by 0.8, the eleventh pass sees 8.2 and the next sum, about 9.0, ends the loop.
// For 0 to 0.3 by 0.05 the sums stay just below 0.3, so a seventh pass still runs.
INSTANTIATE_TEST_SUITE_P(
    Numeric, DecimalSteps,
    testing::Values(LoopRow{"SmallFrameTicks", 0.2, 8.5, 0.8, 11, 8.1999999999999993},
                    LoopRow{"QuantityTicks", 1, 19.6, 0.925, 21, 19.500000000000007},
                    LoopRow{"PriceTicks", 1, 19.1, 0.9, 21, 19},
                    LoopRow{"WholeSteps", 1, 21, 1, 21, 21},
                    LoopRow{"WholeStepsFromFifth", 0.2, 15.2, 1, 16, 15.199999999999999},
                    // The nominal end 0.15 is overshot by the sums and never reached.
                    LoopRow{"SymmetricTwentieths", -0.15, 0.15, 0.05, 6, 0.10000000000000002},
                    LoopRow{"TwentiethsFromZero", 0, 0.3, 0.05, 7, 0.29999999999999999},
                    LoopRow{"SymmetricTenths", -0.1, 0.1, 0.05, 5, 0.10000000000000001}),
    RowName<LoopRow>);

// --- Mixed number/text cells ----------------------------------------------------------------

struct CellRow {
    const char* name;
    MixedCell a;
    MixedCell b;
    bool equal;
};
void PrintTo(const CellRow& row, std::ostream* os) {
    *os << row.name;
}

class MixedCells : public testing::TestWithParam<CellRow> {};

TEST_P(MixedCells, EqualOnlyForTheSameNumberOrText) {
    const CellRow& row = GetParam();
    // Equality must hold in both directions, so the rows are compared as a == b and as b == a.
    EXPECT_EQ(row.a == row.b, row.equal);
    EXPECT_EQ(row.b == row.a, row.equal);
}

// A number never equals text, not even its own digits as with 3.0 and "3". A blank " " differs
// from the empty text that a default cell holds.
INSTANTIATE_TEST_SUITE_P(
    Numeric, MixedCells,
    testing::Values(CellRow{"SameNumber", 2.5, 2.5, true}, CellRow{"OtherNumber", 2.5, 2.51, false},
                    CellRow{"SameBlank", MixedCell(" "), MixedCell(" "), true},
                    CellRow{"SameInfinityText", MixedCell("oo"), MixedCell("oo"), true},
                    CellRow{"BlankAgainstEmpty", MixedCell(" "), MixedCell(""), false},
                    CellRow{"NumberAgainstBlank", 0.0, MixedCell(" "), false},
                    CellRow{"ZeroAgainstEmpty", 0.0, MixedCell(""), false},
                    CellRow{"ZeroAgainstDefault", 0.0, MixedCell(), false},
                    CellRow{"NumberAgainstItsText", 3.0, MixedCell("3"), false},
                    CellRow{"DefaultIsEmptyText", MixedCell(), MixedCell(""), true}),
    RowName<CellRow>);

// text() shows numbers with the pinned decimal comma and returns text unchanged; number() is empty
// for a text cell.
TEST(MixedCells, ShowNumbersWithTheRegionalSeparator) {
    const test::PinnedDecimalSeparator comma(u',');
    EXPECT_EQ(MixedCell(-0.67).text(), "-0,67");
    EXPECT_EQ(MixedCell("oo").text(), "oo");
    EXPECT_EQ(MixedCell().text(), "");
    EXPECT_EQ(MixedCell(6.67).number(), 6.67);
    EXPECT_EQ(MixedCell(" ").number(), std::nullopt);
}

} // namespace
} // namespace nbx
