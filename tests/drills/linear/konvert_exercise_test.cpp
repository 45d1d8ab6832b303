/*
 * Tests the conversion exercise's rules apart from the window: making an exercise from scripted
 * draws, judging typed answers, rounding the keys and the given answer, the ends of the plotted
 * lines and the help panel's texts. The draw helpers turn chosen values into the exact draws the
 * maker takes, in its order of coins and whole numbers. Made then checks that every scripted draw
 * was used. Exercise builds an exercise directly with keys a/f² and b/f, so judging, rounding and
 * help rows need no drawing. Fixtures that compare texts pin the decimal separator to a comma.
 */
#include "drills/linear/konvert_exercise.h"

#include "drills/linear/frozen_clock.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace nbx {
namespace {

using test::RowName;
using test::ScriptedRandom;

// --- Scripted draws ---------------------------------------------------------------------

constexpr float kHeads = 0.25f; // a coin Rnd < 0.5
// Any draw at or above 0.5 turns the coin the other way.
constexpr float kTails = 0.75f;

// The Rnd that makes Int(Rnd·n) + k come out as `value`.
float Whole(int n, int k, int value) {
    // Adding 0.5 aims at the middle of the value's slot, away from float rounding at its edges.
    // For example, Whole(8, 7, 10) = 3.5/8 = 0.4375; 0.4375·8 = 3.5, Int gives 3, and 3 + 7 = 10.
    return (static_cast<float>(value - k) + 0.5f) / static_cast<float>(n);
}

using Draws = std::vector<float>;

// a is taken by value, so the sum is a new list and neither operand changes; FractionFactor grows
// its list this way.
Draws operator+(Draws a, const Draws& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first coin falls: a = Fix(Rnd·(-6)) from -5 to 0, b from 7 to 14.
Draws Falling(int a, int b) {
    // The middle draw makes Rnd·(-6) = a - 0.5, which Fix truncates toward zero back to a. For a =
    // -3, -3.5 becomes -3; for a = 0, -0.5 becomes 0.
    return {kHeads, (static_cast<float>(-a) + 0.5f) / 6, Whole(8, 7, b)};
}
// Otherwise a from 0 to 4, b from 0 to 7.
Draws Rising(int a, int b) {
    // Tails on the first coin, then a = Int(Rnd·5) and b = Int(Rnd·8) with no offset.
    return {kTails, Whole(5, 0, a), Whole(8, 0, b)};
}
// Heads on the second coin picks a whole factor from 1 to 8, drawn as Int(Rnd·8) + 1.
Draws WholeFactor(int f) {
    return {kHeads, Whole(8, 1, f)};
}
// Fraction attempts n/d in order; a numerator of 1 comes from the third coin's tails.
Draws FractionFactor(const std::vector<std::pair<int, int>>& attempts) {
    // The leading tails picks a fractional factor; every attempt after it draws its own coin.
    Draws draws{kTails};
    for (const auto& [n, d] : attempts) {
        // A numerator of 1 costs two draws (tails, d) and any other costs three (heads, n, d), so
        // the list must match the rejected attempts one for one.
        if (n == 1)
            draws = draws + Draws{kTails, Whole(8, 1, d)};
        else
            draws = draws + Draws{kHeads, Whole(8, 1, n), Whole(8, 1, d)};
    }
    return draws;
}

// The script lives only for this call. The leftover check fails the test when the helpers scripted
// more draws than the maker used, and a null reseeds skips the count.
ConversionExercise Made(const Draws& draws, std::size_t* reseeds = nullptr) {
    ScriptedRandom script(draws);
    const ConversionExercise e = MakeConversionExercise();
    EXPECT_EQ(script.remaining(), 0u) << "draws left over";
    if (reseeds)
        *reseeds = script.reseeds();
    return e;
}

// An exercise with its keys computed as the window computes them.
ConversionExercise Exercise(float a, float b, float f) {
    // For a = -3, b = 10, f = 2 the keys are -3/4 = -0.75 and 10/2 = 5. The factor kind and its
    // parts are not set here; FractionExercise sets them.
    ConversionExercise e;
    e.givenSlope = a;
    e.givenIntercept = b;
    e.conversionFactor = f;
    e.answerSlope = a / (f * f);
    e.answerIntercept = b / f;
    return e;
}

// --- Making an exercise -------------------------------------------------------------------

struct MakeRow {
    const char* name;
    Draws draws;
    std::size_t attempts; // one re-seed per attempt
    ConversionFactorKind kind;
    double slope, intercept; // a' and b' as exact fractions
    // statement is the full Label1 text; givenFunction is the caption, with no space between the
    // slope and Q.
    QString statement, givenFunction;
};
void PrintTo(const MakeRow& row, std::ostream* os) {
    *os << row.name;
}

class KonvertMake : public testing::TestWithParam<MakeRow> {
protected:
    // The fixture holds the comma as decimal separator for each test's lifetime, so captions
    // compare against fixed text.
    test::PinnedDecimalSeparator comma{QChar(',')};
};

TEST_P(KonvertMake, DrawsFunctionAndFactorAndLeavesKeysUnrounded) {
    const MakeRow& row = GetParam();
    std::size_t reseeds = 0;
    const ConversionExercise e = Made(row.draws, &reseeds);
    // Each attempt re-seeds once, so a count of 2 shows that exactly one whole attempt was
    // rejected.
    EXPECT_EQ(reseeds, row.attempts);
    EXPECT_EQ(e.factorKind, row.kind);
    ASSERT_TRUE(std::holds_alternative<float>(e.answerSlope)) << "keys stay single until rounded";
    ASSERT_TRUE(std::holds_alternative<float>(e.answerIntercept));
    // The expected values are exact doubles narrowed to float, and EXPECT_FLOAT_EQ allows a few
    // ulps; -50/9 has no exact float.
    EXPECT_FLOAT_EQ(std::get<float>(e.answerSlope), static_cast<float>(row.slope));
    EXPECT_FLOAT_EQ(std::get<float>(e.answerIntercept), static_cast<float>(row.intercept));
    EXPECT_EQ(ConversionStatement(e), row.statement);
    EXPECT_EQ(GivenFunctionCaption(e), row.givenFunction);
}

// The leading space matches the window's Label1 caption.
const QString kStatementStart =
    QStringLiteral(" For den viste funktion gælder, at 1 Q svarer til ");
QString Statement(const char* factor) {
    return kStatementStart + QString::fromUtf8(factor) +
           QStringLiteral(" K. Udtryk funktionen i K");
}

INSTANTIATE_TEST_SUITE_P(
    Konvert, KonvertMake,
    testing::Values(
        MakeRow{"WholeFactor", Falling(-3, 10) + WholeFactor(2), 1, ConversionFactorKind::Whole,
                -0.75, 5, Statement("2"), "P= -3Q + 10"},
        MakeRow{"WholeFactorOneKeepsTheFunction", Rising(4, 3) + WholeFactor(1), 1,
                ConversionFactorKind::Whole, 4, 3, Statement("1"), "P= 4Q + 3"},
        MakeRow{"FractionAboveOne", Rising(2, 3) + FractionFactor({{2, 3}}), 1,
                ConversionFactorKind::Fraction, 4.5, 4.5, Statement("2/3"), "P= 2Q + 3"},
        MakeRow{"FractionWithNumeratorOne", Rising(1, 1) + FractionFactor({{1, 4}}), 1,
                ConversionFactorKind::Fraction, 16, 4, Statement("1/4"), "P= 1Q + 1"},
        // Equal parts are drawn again without re-seeding; the function stays.
        MakeRow{"FractionRedrawnWhileEqual",
                Falling(-2, 9) + FractionFactor({{1, 1}, {6, 6}, {3, 5}}), 1,
                ConversionFactorKind::Fraction, -2.0 * 25 / 9, 15, Statement("3/5"), "P= -2Q + 9"},
        // Fix(Rnd·(-6)) of a small draw is 0, shown without a minus sign.
        MakeRow{"ZeroSlopeFromTheFallingCoin", Falling(0, 8) + WholeFactor(4), 1,
                ConversionFactorKind::Whole, 0, 2, Statement("4"), "P= 0Q + 8"},
        // a' = -4/(1/4)² = -64: the whole attempt is drawn again from a new seed.
        MakeRow{"SlopeBeyondFiftyRedrawnWhole",
                Falling(-4, 7) + FractionFactor({{1, 4}}) + Rising(3, 0) + FractionFactor({{1, 4}}),
                2, ConversionFactorKind::Fraction, 48, 0, Statement("1/4"), "P= 3Q + 0"}),
    RowName<MakeRow>);

// Falling(0, 14) makes Fix(-0.5), whose sign could survive as -0 through 0/(1/8)². The test reads
// the float's sign bit directly, since -0 == 0 would hide it.
TEST(KonvertMaking, AZeroSlopeKeyIsNeverNegativeZero) {
    const ConversionExercise e = Made(Falling(0, 14) + FractionFactor({{1, 8}}));
    EXPECT_FALSE(std::signbit(std::get<float>(e.answerSlope)));
}

// Re-seeding at every attempt must not replay the generator's stream when the clock has not
// moved, or a rejected attempt would be drawn again for ever.
TEST(KonvertMaking, RejectedAttemptsEndUnderAFrozenClock) {
    // The clock is built first and so destroyed last; it stays frozen until the counting generator
    // has uninstalled itself.
    const test::FrozenRandomClock frozen;
    const test::CountedDefaultRandom generator;
    // With no rejection, 300 exercises would re-seed exactly 300 times, so the count must exceed
    // that. More than 10 distinct (slope, factor) pairs show that the stream moved on between
    // re-seeds at one frozen time.
    constexpr int kExercises = 300;
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < kExercises; ++i) {
        const ConversionExercise e = MakeConversionExercise();
        const double slope = WidenedKey(e.answerSlope);
        // Every made slope key must lie within -50 to 50, ends included; a slope like the -64
        // scripted above must not come out.
        ASSERT_TRUE(slope >= -50 && slope <= 50) << slope;
        seen.insert({e.givenSlope, e.conversionFactor});
    }
    EXPECT_GT(generator.reseeds(), std::size_t{kExercises}) << "no attempt was rejected";
    EXPECT_GT(seen.size(), 10u) << "the same exercise again and again";
}

// --- Judging ------------------------------------------------------------------------------

struct JudgeRow {
    const char* name;
    ConversionExercise exercise;
    QString slope, intercept; // as typed
    bool slopeWrong, interceptWrong;
};
void PrintTo(const JudgeRow& row, std::ostream* os) {
    *os << row.name;
}

class KonvertJudge : public testing::TestWithParam<JudgeRow> {};

TEST_P(KonvertJudge, EachBoxAloneWithBothEndsRight) {
    const JudgeRow& row = GetParam();
    // Val parses each box as typed, with a dot; each box is judged alone against its own key.
    const Judgement j = JudgeConversion(Val(row.slope), Val(row.intercept), row.exercise);
    EXPECT_EQ(j, (Judgement{{row.slopeWrong, row.interceptWrong}}));
}

ConversionExercise RoundedExercise(float a, float b, float f) {
    ConversionExercise e = Exercise(a, b, f);
    // Rounds the keys in place before judging, so the intervals are centred on the rounded keys.
    RoundKeysToThousandths(e);
    return e;
}

// Right means within 0.005 of the key, ends included: for key 2, 1.995 and 2.005 are right, while
// 1.9949 and 2.0051 are wrong. With key -0.0625 the interval runs from -0.0675 to -0.0575. Rounded
// to -0.063 it runs from -0.068 to -0.058, so -0.0575 turns wrong and -0.0679 stays right.
INSTANTIATE_TEST_SUITE_P(
    Konvert, KonvertJudge,
    testing::Values(
        // a = 2, b = 3, f = 1: keys 2 and 3.
        JudgeRow{"Exact", Exercise(2, 3, 1), "2", "3", false, false},
        JudgeRow{"LowerEndsRight", Exercise(2, 3, 1), "1.995", "2.995", false, false},
        JudgeRow{"UpperEndsRight", Exercise(2, 3, 1), "2.005", "3.005", false, false},
        JudgeRow{"BelowLowerEnd", Exercise(2, 3, 1), "1.9949", "2.9949", true, true},
        JudgeRow{"AboveUpperEnd", Exercise(2, 3, 1), "2.0051", "3.0051", true, true},
        JudgeRow{"OnlyTheInterceptWrong", Exercise(2, 3, 1), "2", "4", false, true},
        JudgeRow{"EmptyBoxesAgainstZeroKeys", Exercise(0, 0, 3), "", "", false, false},
        // -1/16 = -0.0625; rounded it is -0.063, and the interval moves with it.
        JudgeRow{"UnroundedUpperEnd", Exercise(-1, 1, 4), "-0.0575", "0.25", false, false},
        JudgeRow{"RoundedKeyMovesTheInterval", RoundedExercise(-1, 1, 4), "-0.0575", "0.25", true,
                 false},
        JudgeRow{"RoundedKeyInside", RoundedExercise(-1, 1, 4), "-0.0679", "0.25", false, false}),
    RowName<JudgeRow>);

// --- Rounding and the given answer ----------------------------------------------------------

struct GiveRow {
    const char* name;
    ConversionExercise exercise;
    QString slope, intercept;
};
void PrintTo(const GiveRow& row, std::ostream* os) {
    *os << row.name;
}

class KonvertGive : public testing::TestWithParam<GiveRow> {
protected:
    test::PinnedDecimalSeparator comma{QChar(',')};
};

TEST_P(KonvertGive, RoundsToThousandthsAndIsJudgedRight) {
    const GiveRow& row = GetParam();
    ConversionExercise e = row.exercise;
    // Rounds a copy of the row's exercise, so the given texts come from thousandths.
    RoundKeysToThousandths(e);
    const ConversionAnswer given = GivenAnswerOf(e);
    EXPECT_EQ(given.slope, row.slope);
    EXPECT_EQ(given.intercept, row.intercept);

    // "Vis" rounds twice on one click: the second rounding changes nothing.
    ConversionExercise twice = e;
    RoundKeysToThousandths(twice);
    EXPECT_EQ(WidenedKey(twice.answerSlope), WidenedKey(e.answerSlope));
    EXPECT_EQ(WidenedKey(twice.answerIntercept), WidenedKey(e.answerIntercept));

    // Typed back as a student types it, with the comma, the given answer is right.
    QString slope = given.slope, intercept = given.intercept;
    // Swaps the pinned comma for the dot the judging tests type, before Val reads it.
    slope.replace(QChar(','), QChar('.'));
    intercept.replace(QChar(','), QChar('.'));
    EXPECT_EQ(JudgeConversion(Val(slope), Val(intercept), e).verdict(), Verdict::Right);
}

INSTANTIATE_TEST_SUITE_P(
    Konvert, KonvertGive,
    testing::Values(GiveRow{"Whole", Exercise(-3, 10, 2), "-0,75", "5"},
                    GiveRow{"NinthsDown", Exercise(1, 1, 3), "0,111", "0,333"},
                    GiveRow{"NegativeNinths", Exercise(-1, 2, 3), "-0,111", "0,667"},
                    GiveRow{"HalfAwayFromZero", Exercise(1, 1, 4), "0,063", "0,25"},
                    GiveRow{"NegativeHalfAwayFromZero", Exercise(-1, 1, 4), "-0,063", "0,25"},
                    GiveRow{"InterceptSixthUp", Exercise(0, 1, 6), "0", "0,167"},
                    GiveRow{"Fraction", Exercise(2, 3, 2.0f / 3), "4,5", "4,5"},
                    GiveRow{"LargestSlope", Exercise(3, 0, 0.25f), "48", "0"}),
    RowName<GiveRow>);

// --- The plot -----------------------------------------------------------------------------

TEST(KonvertPlot, LinesRunFromQZeroToTwentyWithPriceGrowingUpward) {
    // Screen y grows downward, so each end is 15 minus the price at Q = 0 and Q = 20. The given a
    // = -3, b = 10 gives 5 and 65; the converted -0.75, 5 gives 10 and 25; the typed 0.5, 1.5
    // gives 13.5 and 3.5.
    const ConversionExercise e = Exercise(-3, 10, 2);
    const ConversionLineEnds given = GivenConversionLine(e);
    EXPECT_EQ(given.yAt0, 5);                // 15 - 10
    EXPECT_EQ(given.yAt20, 15 - (-60 + 10)); // 15 - (20a + b)
    const ConversionLineEnds converted = ConvertedLine(e);
    EXPECT_EQ(converted.yAt0, 10); // b' = 5
    EXPECT_EQ(converted.yAt20, 15 - (-15 + 5));
    const ConversionLineEnds typed = TypedConversionLine(0.5, 1.5);
    EXPECT_EQ(typed.yAt0, 13.5);
    EXPECT_EQ(typed.yAt20, 15 - 11.5);
}

// --- The help panel -----------------------------------------------------------------------

struct HelpRow {
    const char* name;
    ConversionExercise exercise;
    ConversionHelpData data;
    ConversionRow row;
};
void PrintTo(const HelpRow& row, std::ostream* os) {
    *os << row.name;
}

// Exercise takes n/d as the factor, so the keys follow the float quotient; the kind and parts set
// here choose the fractional look of the help texts.
ConversionExercise FractionExercise(float a, float b, float n, float d) {
    ConversionExercise e = Exercise(a, b, n / d);
    e.factorKind = ConversionFactorKind::Fraction;
    e.factorNumerator = n;
    e.factorDenominator = d;
    return e;
}

class KonvertHelp : public testing::TestWithParam<HelpRow> {
protected:
    test::PinnedDecimalSeparator comma{QChar(',')};
};

TEST_P(KonvertHelp, WritesTheGivenDataAndTheRowWithRoundedKeys) {
    const HelpRow& row = GetParam();
    ConversionExercise e = row.exercise;
    // The help data is read before rounding and the converted row after it, so the row's result
    // shows thousandths.
    const ConversionHelpData data = HelpDataOf(e);
    EXPECT_EQ(data.givenFunction, row.data.givenFunction);
    EXPECT_EQ(data.factor, row.data.factor);
    RoundKeysToThousandths(e);
    const ConversionRow r = ConvertedRowOf(e);
    EXPECT_EQ(r.lead, row.row.lead);
    EXPECT_EQ(r.slopeNumerator, row.row.slopeNumerator);
    EXPECT_EQ(r.slopeDenominator, row.row.slopeDenominator);
    EXPECT_EQ(r.kPlus, row.row.kPlus);
    EXPECT_EQ(r.interceptNumerator, row.row.interceptNumerator);
    EXPECT_EQ(r.interceptDenominator, row.row.interceptDenominator);
    EXPECT_EQ(r.result, row.row.result);
}

// Whole factors lead with "P= " and show f · f; fractional ones lead with "P=" and bracket each f.
// For a = -5, b = 14, f = 3/7: -5·49/9 = -27.222… and 14·7/3 = 32.666…, shown as -27,222 and
// 32,667.
INSTANTIATE_TEST_SUITE_P(
    Konvert, KonvertHelp,
    testing::Values(HelpRow{"WholeFactor",
                            Exercise(-3, 10, 2),
                            {"P= -3 Q + 10", "1 Q svarer til 2 K"},
                            {"P= ", "-3", "2 · 2", "K + ", "10", "2", "= -0,75 K + 5"}},
                    HelpRow{"FactorOne",
                            Exercise(0, 7, 1),
                            {"P= 0 Q + 7", "1 Q svarer til 1 K"},
                            {"P= ", "0", "1 · 1", "K + ", "7", "1", "= 0 K + 7"}},
                    HelpRow{"FractionalFactor",
                            FractionExercise(2, 3, 2, 3),
                            {"P= 2 Q + 3", "1 Q svarer til 2/3 K"},
                            {"P=", "2", "(2/3) · (2/3)", "K + ", "3", "2/3", "= 4,5 K + 4,5"}},
                    HelpRow{"NegativeSlopeRounded",
                            FractionExercise(-5, 14, 3, 7),
                            {"P= -5 Q + 14", "1 Q svarer til 3/7 K"},
                            {"P=", "-5", "(3/7) · (3/7)", "K + ", "14", "3/7",
                             "= -27,222 K + 32,667"}}),
    RowName<HelpRow>);

} // namespace
} // namespace nbx
