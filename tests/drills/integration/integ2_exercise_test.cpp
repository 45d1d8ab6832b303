/*
 * Tests MakeKinkedIntegralExercise and the texts built from it. ScriptedRandom feeds exact draws
 * to check the rejection loop: the kind is drawn once, then attempts repeat with a reseed each
 * until the kind's rules hold. Thousands of random exercises then check the bounds, the kind rules
 * and that integrals are exact quarters. The worked rows are read back through Arithmetic and must
 * equal the integrals. Help values, judging, the given answer and the statement are checked with
 * the decimal separator pinned.
 */
#include "drills/integration/integ2_exercise.h"

#include "drills/integration/arithmetic.h"
#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <utility>
#include <vector>

namespace nbx {
namespace {

using test::Arithmetic;
using test::ScriptedRandom;

// The Rnd values that make Int(Rnd·n) + 1 come out as m, for each (m, n).
std::vector<float> Draws(std::initializer_list<std::pair<int, int>> wholes) {
    // Midpoint of the m-th slot of n. For example, (2, 3) gives 1.5 / 3 = 0.5, and Int(0.5 · 3) +
    // 1 = 1 + 1 = 2.
    std::vector<float> values;
    for (const auto& [m, n] : wholes)
        values.push_back((static_cast<float>(m) - 0.5f) / static_cast<float>(n));
    return values;
}

struct KinkedDrawRow {
    const char* name;
    KinkedKind kind;
    std::vector<std::vector<float>> attempts; // each broken by one rule but the last
    KinkedDraw accepted;
};

class KinkedDrawLoop : public testing::TestWithParam<KinkedDrawRow> {};

// The kind's draw comes once, followed by every attempt's draws. The test expects all of them to
// be used up, and one reseed for the kind draw plus one per attempt.
TEST_P(KinkedDrawLoop, RepeatsTheKindUntilItsRulesHoldReseedingEachAttempt) {
    const KinkedDrawRow& row = GetParam();
    std::vector<float> values = Draws({{static_cast<int>(row.kind), 3}});
    for (const std::vector<float>& attempt : row.attempts)
        values.insert(values.end(), attempt.begin(), attempt.end());
    ScriptedRandom script(values);

    const KinkedIntegralExercise e = MakeKinkedIntegralExercise();

    EXPECT_EQ(script.remaining(), 0u) << "each rule is tested where the draw order puts it";
    EXPECT_EQ(script.reseeds(), 1 + row.attempts.size());
    const KinkedDraw& x = row.accepted;
    EXPECT_EQ(e.slope1, x.slope1);
    EXPECT_EQ(e.intercept1, x.intercept1);
    EXPECT_EQ(e.slope2, x.slope2);
    EXPECT_EQ(e.intercept2, x.intercept2);
    EXPECT_EQ(e.lowerBound, x.lowerBound);
    EXPECT_EQ(e.upperBound, x.upperBound);
    EXPECT_EQ(e.kinkQ, x.kinkQ);
}

// Kind 1 draws a1, b1, a2, b2, k | v, w | -; kind 2 a1, b1, a2, b2 | k, v, w | |;
// kind 3 a1, b1, a2, b2, k, v, w | |. A broken attempt ends at its test.
const std::vector<float> kFallingRisingValid =
    Draws({{1, 2}, {5, 6}, {1, 3}, {2, 4}, {3, 5}, {2, 3}, {2, 3}});
// Fields run slope1, intercept1, slope2, intercept2, lowerBound, upperBound, kinkQ, matching the
// checks in the loop test.
const KinkedDraw kFallingRisingAccepted{-1, 5, 1, 2, 2, 6, 4};
const std::vector<float> kRisingFallingValid =
    Draws({{1, 3}, {2, 6}, {2, 3}, {5, 7}, {3, 5}, {1, 3}, {2, 3}});
const KinkedDraw kRisingFallingAccepted{0.5f, 2, -1, 5, 3, 6, 4};
const std::vector<float> kFallingFallingValid =
    Draws({{1, 2}, {3, 5}, {1, 2}, {1, 2}, {2, 5}, {1, 3}, {1, 3}});
const KinkedDraw kFallingFallingAccepted{-0.5f, 3, -0.5f, 1, 2, 4, 3};

INSTANTIATE_TEST_SUITE_P(
    Integ2, KinkedDrawLoop,
    testing::Values(KinkedDrawRow{"fallingRisingB1NotAboveB2",
                                  KinkedKind::FallingRising,
                                  {Draws({{1, 2}, {2, 6}, {1, 3}, {2, 4}, {2, 5}}),
                                   kFallingRisingValid},
                                  kFallingRisingAccepted},
                    KinkedDrawRow{"fallingRisingVBelowZero",
                                  KinkedKind::FallingRising,
                                  {Draws({{1, 2}, {5, 6}, {1, 3}, {2, 4}, {1, 5}, {3, 3}, {1, 3}}),
                                   kFallingRisingValid},
                                  kFallingRisingAccepted},
                    // 3·5 + 2 = 17 at the kink.
                    KinkedDrawRow{"fallingRisingPiece2Above15AtTheKink",
                                  KinkedKind::FallingRising,
                                  {Draws({{1, 2}, {5, 6}, {3, 3}, {2, 4}, {4, 5}, {1, 3}, {1, 3}}),
                                   kFallingRisingValid},
                                  kFallingRisingAccepted},
                    KinkedDrawRow{"risingFallingB1NotBelowB2",
                                  KinkedKind::RisingFalling,
                                  {Draws({{1, 3}, {5, 6}, {1, 3}, {5, 7}}), kRisingFallingValid},
                                  kRisingFallingAccepted},
                    KinkedDrawRow{"risingFallingVBelowZero",
                                  KinkedKind::RisingFalling,
                                  {Draws({{1, 3}, {2, 6}, {2, 3}, {5, 7}, {1, 5}, {3, 3}, {1, 3}}),
                                   kRisingFallingValid},
                                  kRisingFallingAccepted},
                    // |a2| = 1.5 at k = 6 with b2 = 7: 16, tested before a2 falls.
                    KinkedDrawRow{"risingFallingPiece2Above15WithItsMagnitude",
                                  KinkedKind::RisingFalling,
                                  {Draws({{1, 3}, {2, 6}, {3, 3}, {7, 7}, {5, 5}, {1, 3}, {1, 3}}),
                                   kRisingFallingValid},
                                  kRisingFallingAccepted},
                    KinkedDrawRow{"fallingFallingVBelowZero",
                                  KinkedKind::FallingFalling,
                                  {Draws({{1, 2}, {3, 5}, {1, 2}, {1, 2}, {1, 5}, {3, 3}, {1, 3}}),
                                   kFallingFallingValid},
                                  kFallingFallingAccepted},
                    KinkedDrawRow{"fallingFallingIdenticalPieces",
                                  KinkedKind::FallingFalling,
                                  {Draws({{1, 2}, {1, 5}, {1, 2}, {1, 2}, {2, 5}, {1, 3}, {1, 3}}),
                                   kFallingFallingValid},
                                  kFallingFallingAccepted}),
    test::RowName<KinkedDrawRow>);

// Every exercise must lie in 0..9, with the kink in 2..6 and each side of it 1 to 3 wide.
// Falling-rising and rising-falling exercises must respect the intercept order and the cap of 15
// at the kink. Falling-falling exercises may not repeat the same piece.
TEST(Integ2Draws, ManyExercisesKeepTheBoundsTheKindsRulesAndExactQuarters) {
    for (int round = 0; round < 3000; ++round) {
        const KinkedIntegralExercise e = MakeKinkedIntegralExercise();
        const float k = e.kinkQ, v = e.lowerBound, w = e.upperBound;
        ASSERT_GE(v, 0);
        ASSERT_LE(w, 9);
        ASSERT_TRUE(k >= 2 && k <= 6 && k - v >= 1 && k - v <= 3 && w - k >= 1 && w - k <= 3)
            << k << ' ' << v << ' ' << w;
        if (e.slope1 < 0 && e.slope2 > 0) {
            EXPECT_GT(e.intercept1, e.intercept2);
            EXPECT_LE(e.slope2 * k + e.intercept2, 15);
        } else if (e.slope1 > 0 && e.slope2 < 0) {
            EXPECT_LT(e.intercept1, e.intercept2);
            EXPECT_LE(-e.slope2 * k + e.intercept2, 15);
        } else {
            ASSERT_TRUE(e.slope1 < 0 && e.slope2 < 0);
            EXPECT_FALSE(e.slope1 == e.slope2 && e.intercept1 == e.intercept2);
        }
        for (const double integral : {e.redIntegral, e.greenIntegral, e.integralValue})
            EXPECT_EQ(integral * 4, std::floor(integral * 4)) << integral;
        EXPECT_EQ(e.integralValue, e.redIntegral + e.greenIntegral);
    }
}

// --- Worked rows and help values -------------------------------------------------------

TEST(Integ2Worked, RowsJoinNumbersAndLiteralsWithoutBlanks) {
    // Rows are ((a/2)*upper² + b*upper) minus the same at the lower end: red over [lower, kink],
    // green over [kink, upper]. First row, red: (-8 + 20) − (-2 + 10) = 4. First row, green: (36 +
    // 6) − (16 + 4) = 22. The comma separator shows up in 0,5 and -1,5.
    test::PinnedDecimalSeparator comma{u','};
    struct {
        KinkedDraw draw;
        std::vector<QString> expected; // Label71, 83, 75…80, 86…91
        double red, green;
    } const rows[] = {
        {{-1, 5, 2, 1, 2, 6, 4},
         {"(-1Q+5)", "(2Q+1)", "((-1/2)*4", "²", "+5*4)", "-((-1/2)*2", "²", "+5*2)", "((2/2)*6",
          "²", "+1*6)", "-((2/2)*4", "²", "+1*4)"},
         4,
         22},
        {{0.5f, 3, -1.5f, 7, 2, 6, 4},
         {"(0,5Q+3)", "(-1,5Q+7)", "((0,5/2)*4", "²", "+3*4)", "-((0,5/2)*2", "²", "+3*2)",
          "((-1,5/2)*6", "²", "+7*6)", "-((-1,5/2)*4", "²", "+7*4)"},
         9,
         -1},
    };
    for (const auto& row : rows) {
        const KinkedIntegralExercise e = WithIntegrals(row.draw);
        const KinkedWorkedRows r = WorkedRowsOf(e);
        std::vector<QString> written{r.redIntegrand, r.greenIntegrand};
        written.insert(written.end(), r.redTerms.begin(), r.redTerms.end());
        written.insert(written.end(), r.greenTerms.begin(), r.greenTerms.end());
        EXPECT_EQ(written, row.expected);
        EXPECT_EQ(e.redIntegral, row.red);
        EXPECT_EQ(e.greenIntegral, row.green);
        EXPECT_EQ(e.integralValue, row.red + row.green);
    }
}

TEST(Integ2Worked, OverRandomExercisesEachRowReadsAsItsIntegral) {
    // Joined, the terms form one expression in which "²" squares the bracket before it. It must
    // evaluate to exactly the stored integral. Each integrand is also checked at three values of Q
    // against slope · Q + intercept.
    test::PinnedDecimalSeparator point{u'.'};
    for (int round = 0; round < 400; ++round) {
        const KinkedIntegralExercise e = MakeKinkedIntegralExercise();
        const KinkedWorkedRows r = WorkedRowsOf(e);
        const QString red = QStringList(r.redTerms.begin(), r.redTerms.end()).join(QString());
        const QString green = QStringList(r.greenTerms.begin(), r.greenTerms.end()).join(QString());
        EXPECT_EQ(Arithmetic::Evaluate(red), e.redIntegral) << red.toStdString();
        EXPECT_EQ(Arithmetic::Evaluate(green), e.greenIntegral) << green.toStdString();
        for (const double q : {0.0, 2.5, 7.0}) {
            EXPECT_EQ(Arithmetic::Evaluate(r.redIntegrand, q), e.slope1 * q + e.intercept1)
                << r.redIntegrand.toStdString();
            EXPECT_EQ(Arithmetic::Evaluate(r.greenIntegrand, q), e.slope2 * q + e.intercept2)
                << r.greenIntegrand.toStdString();
        }
    }
}

struct HelpValuesRow {
    const char* name;
    KinkedDraw draw;
    const char *redValue, *greenValue, *totalRedPart, *totalGreenPart, *total;
};

class HelpValues : public testing::TestWithParam<HelpValuesRow> {
protected:
    test::PinnedDecimalSeparator comma{u','};
};

// Each part's value carries a " = " prefix. In the total row, a part that is zero or negative is
// bracketed: redZero gives "(0)" and greenNegative gives "(-1)".
TEST_P(HelpValues, APartThatIsNotPositiveIsBracketedInTheTotalRowOnly) {
    const HelpValuesRow& row = GetParam();
    const KinkedHelpValues h = HelpValuesOf(WithIntegrals(row.draw));
    EXPECT_EQ(h.redValue, QString::fromUtf8(row.redValue));
    EXPECT_EQ(h.greenValue, QString::fromUtf8(row.greenValue));
    EXPECT_EQ(h.totalRedPart, QString::fromUtf8(row.totalRedPart));
    EXPECT_EQ(h.totalGreenPart, QString::fromUtf8(row.totalGreenPart));
    EXPECT_EQ(h.total, QString::fromUtf8(row.total));
}

INSTANTIATE_TEST_SUITE_P(
    Integ2, HelpValues,
    testing::Values(
        HelpValuesRow{"bothPositive", {-1, 5, 2, 1, 2, 6, 4}, " = 4", " = 22", "4", "22", " = 26"},
        HelpValuesRow{
            "greenNegative", {0.5f, 3, -1.5f, 7, 2, 6, 4}, " = 9", " = -1", "9", "(-1)", " = 8"},
        // -1Q + 1 from 2 to 3.
        HelpValuesRow{
            "redNegative", {-1, 1, 1, 1, 2, 4, 3}, " = -1,5", " = 4,5", "(-1,5)", "4,5", " = 3"},
        // -1Q + 2 from 1 to 3 is 0.
        HelpValuesRow{"redZero", {-1, 2, 1, 1, 1, 4, 3}, " = 0", " = 4,5", "(0)", "4,5", " = 4,5"}),
    test::RowName<HelpValuesRow>);

// --- Judging and the given answer ----------------------------------------------------------

// -1Q + 7 from 2 to 3 is 4.5, -0.5Q + 1 from 3 to 4 is -0.75: 3.75 in all.
const KinkedDraw kThreeAndThreeQuarters{-1, 7, -0.5f, 1, 2, 4, 3};

// Around 3.75, the typed values from 3.75 up to 3.755 are right, while 3.745 and 3.76 are wrong.
// An overflowing number, empty text and the comma form 3,75 are all judged wrong.
TEST(Integ2Judging, HalfOpenAroundTheExactQuarter) {
    const KinkedIntegralExercise e = WithIntegrals(kThreeAndThreeQuarters);
    ASSERT_EQ(e.integralValue, 3.75);
    struct {
        const char* typed;
        bool right;
    } const rows[] = {{"3.75", true},  {"3.754", true},  {"3.755", true}, {"3.745", false},
                      {"3.76", false}, {"1e999", false}, {"", false},     {"3,75", false}};
    for (const auto& row : rows)
        EXPECT_EQ(JudgeKinkedIntegral(Val(QString::fromUtf8(row.typed)), e).verdict(),
                  row.right ? Verdict::Right : Verdict::Wrong)
            << row.typed;
}

// The given answer uses the pinned comma, and typed back with a point it must be judged right. The
// second draw gives -1.5 + (-0.75) = -2.25.
TEST(Integ2Judging, GivenAnswerHasTheRegionalSeparatorAndIsRightTypedBack) {
    test::PinnedDecimalSeparator comma{u','};
    for (const auto& [draw, given] : {std::pair{kThreeAndThreeQuarters, "3,75"},
                                      std::pair{KinkedDraw{-1, 1, -0.5f, 1, 2, 4, 3}, "-2,25"},
                                      std::pair{KinkedDraw{-1, 5, 2, 1, 2, 6, 4}, "26"}}) {
        const KinkedIntegralExercise e = WithIntegrals(draw);
        EXPECT_EQ(GivenAnswerOf(e), QString::fromUtf8(given));
        EXPECT_EQ(JudgeKinkedIntegral(Val(GivenAnswerOf(e).replace(u',', u'.')), e).verdict(),
                  Verdict::Right);
    }
}

// Each statement number keeps its own sign and uses the regional comma.
TEST(Integ2Statement, NumbersWithTheirOwnSignAndTheRegionalComma) {
    test::PinnedDecimalSeparator comma{u','};
    const KinkedStatement s = StatementOf(WithIntegrals({-0.5f, 2, 1.5f, 1, 0, 9, 3}));
    EXPECT_EQ(s.slope1, "-0,5");
    EXPECT_EQ(s.intercept1, "2");
    EXPECT_EQ(s.slope2, "1,5");
    EXPECT_EQ(s.intercept2, "1");
    EXPECT_EQ(s.kink, "3");
    EXPECT_EQ(s.lower, "0");
    EXPECT_EQ(s.upper, "9");
}

} // namespace
} // namespace nbx
