/*
 * Checks the cost exercise generator, its judging and given answers, the pen polylines drawn for
 * each curve, and the help routes and captions. Each generator test builds a ScriptedRandom from
 * the values a pass reads and calls MakeCostExercise or MakeFirstCostExercise while it is alive.
 * It then checks that the script was used up and that there was one reseed per pass. The nine keys
 * run AVC, TVC, MC, three coefficients each, so 2.5, −3, 5 given as AVC repeats as the TVC keys
 * and gives MC keys 7.5, −6, 5.
 */
#include "drills/differentiation/gtm_exercise.h"

#include "drills/differentiation/scripted_draws.h"
#include "platform/random.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace nbx {
namespace {

using test::ScriptedRandom;
using Precision = CostKey::Precision;

using Pass = test::CostPass;

// Concatenates each pass's values in order, so a generator that rejects passes reads them one
// after another. A row's script must end exactly where the accepted pass ends for remaining() to
// reach zero.
std::vector<float> script(std::initializer_list<Pass> passes) {
    std::vector<float> all;
    for (const Pass& p : passes) {
        const std::vector<float> v = p.values();
        all.insert(all.end(), v.begin(), v.end());
    }
    return all;
}

// A pass rejected by b² − 4ac > 0 before the mode is drawn.
std::vector<float> rejectedEarly(double a, int b, int c) {
    // The mode 0 here only fills the slot, since the mode value is removed below.
    std::vector<float> v = Pass{a, b, c, 0}.values();
    // Drops the final scripted value, the mode, which a pass rejected this early never reads.
    v.pop_back();
    return v;
}

// --- The generator by mode -------------------------------------------------------------

struct ModeRow {
    // Each row is one generator case: the scripted pass, the texts expected in the given boxes,
    // and for each of the nine keys its value, its precision and the sign prefix shown before it.
    const char* name;
    Pass pass;
    CostGivenTexts given;
    std::array<double, 9> keys;
    std::array<Precision, 9> precisions;
    std::array<const char*, 9> prefixes;
};

// Short names keep the precision columns of the tables aligned.
constexpr Precision S = Precision::Single;
constexpr Precision D = Precision::Double;

class GtmModes : public testing::TestWithParam<ModeRow> {};

TEST_P(GtmModes, WriteTheGivenBoxesAndEveryKeyAtItsPrecision) {
    // Even under a pinned comma the given boxes read "2.5", so GivenTextsOf still writes a point,
    // unlike GivenAnswerOf below.
    const test::PinnedDecimalSeparator comma(u',');
    const ModeRow& row = GetParam();
    ScriptedRandom random(row.pass.values());
    const CostGeneration g = MakeCostExercise();
    // Zero remaining and one reseed show that an accepted first pass reads exactly its scripted
    // values and reseeds once.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(random.reseeds(), 1u);
    EXPECT_EQ(g.passes, 1);
    // The scripted mode converts straight to CostFunction: 0 Average, 1 Total, 2 Marginal, as the
    // rows bear out.
    EXPECT_EQ(g.exercise.givenFunction, static_cast<CostFunction>(row.pass.mode));
    const CostGivenTexts given = GivenTextsOf(g.draw);
    EXPECT_EQ(given.a, row.given.a);
    EXPECT_EQ(given.b, row.given.b);
    EXPECT_EQ(given.c, row.given.c);
    const std::array<CostKey, 9> keys = g.exercise.Keys();
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(keys[i].value, row.keys[i]) << "key " << i;
        EXPECT_EQ(keys[i].precision, row.precisions[i]) << "key " << i;
        // SignPrefix is "+" for a key of zero or more and empty for a negative key, whose own
        // minus sign serves.
        EXPECT_EQ(keys[i].SignPrefix(), row.prefixes[i]) << "key " << i;
    }
}

// In the marginal rows the TVC and AVC keys integrate the MC: 2.5 / 3 = 0.8333… is kept as 0.83,
// 0.5 / 3 as 0.17, and −3 / 2 as −1.5. Every a key is Double, and in these rows so are the divided
// b keys, even for a quotient of 0. In the other modes MC multiplies TVC by 3, 2 and 1, so 1.5,
// −4, 7 gives 4.5, −8, 7.
INSTANTIATE_TEST_SUITE_P(Generator, GtmModes,
                         testing::Values(ModeRow{"average_given",
                                                 {2.5, -3, 5, 0},
                                                 {"2.5", "-3", "5"},
                                                 {2.5, -3, 5, 2.5, -3, 5, 7.5, -6, 5},
                                                 {D, S, S, D, S, S, D, S, S},
                                                 {"+", "", "+", "+", "", "+", "+", "", "+"}},
                                         ModeRow{"total_given",
                                                 {1.5, -4, 7, 1},
                                                 {"1.5", "-4", "7"},
                                                 {1.5, -4, 7, 1.5, -4, 7, 4.5, -8, 7},
                                                 {D, S, S, D, S, S, D, S, S},
                                                 {"+", "", "+", "+", "", "+", "+", "", "+"}},
                                         ModeRow{"marginal_given_thirds_round",
                                                 {2.5, -3, 5, 2},
                                                 {"2.5", "-3", "5"},
                                                 {0.83, -1.5, 5, 0.83, -1.5, 5, 2.5, -3, 5},
                                                 {D, D, S, D, D, S, D, S, S},
                                                 {"+", "", "+", "+", "", "+", "+", "", "+"}},
                                         ModeRow{"marginal_given_a_half",
                                                 {0.5, 0, 0, 2},
                                                 {"0.5", "0", "0"},
                                                 {0.17, 0, 0, 0.17, 0, 0, 0.5, 0, 0},
                                                 {D, D, S, D, D, S, D, S, S},
                                                 {"+", "+", "+", "+", "+", "+", "+", "+", "+"}},
                                         ModeRow{"marginal_given_four_and_a_half",
                                                 {4.5, -9, 5, 2},
                                                 {"4.5", "-9", "5"},
                                                 {1.5, -4.5, 5, 1.5, -4.5, 5, 4.5, -9, 5},
                                                 {D, D, S, D, D, S, D, S, S},
                                                 {"+", "", "+", "+", "", "+", "+", "", "+"}},
                                         ModeRow{"zero_a_forces_zero_b",
                                                 {0, 0, 6, 1},
                                                 {"0", "0", "6"},
                                                 {0, 0, 6, 0, 0, 6, 0, 0, 6},
                                                 {D, S, S, D, S, S, D, S, S},
                                                 {"+", "+", "+", "+", "+", "+", "+", "+", "+"}}),
                         test::RowName<ModeRow>);

// The script draws b as 0, yet the drawn b carries a minus sign; the checks below show that sign
// reaches neither the text, the prefix nor the match.
TEST(GtmGenerator, AZeroDrawOfBIsNegativeZeroButShowsAndCountsAsZero) {
    ScriptedRandom random(Pass{2, 0, 3, 0}.values());
    const CostGeneration g = MakeCostExercise();
    EXPECT_TRUE(std::signbit(g.draw.b));
    EXPECT_EQ(GivenTextsOf(g.draw).b, "0");
    EXPECT_EQ(g.exercise.avc.b.SignPrefix(), "+");
    EXPECT_EQ(g.exercise.avc.b.Signed(), "+0");
    EXPECT_TRUE(g.exercise.avc.b.IsMatchedBy(0));
}

// One rejection case: the whole script, which generator reads it, how many passes it takes, and
// the mode and coefficients finally accepted.
struct RejectRow {
    const char* name;
    std::vector<float> values;
    bool first; // the start timer's copy
    int passes;
    CostFunction mode;
    double a, b, c; // the accepted draw
};

class GtmRejections : public testing::TestWithParam<RejectRow> {};

TEST_P(GtmRejections, RepeatTheWholePassWithItsReseed) {
    const RejectRow& row = GetParam();
    ScriptedRandom random(row.values);
    const CostGeneration g = row.first ? MakeFirstCostExercise() : MakeCostExercise();
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(g.passes, row.passes);
    // Every pass reseeds, the rejected ones included, so reseeds equal passes.
    EXPECT_EQ(random.reseeds(), static_cast<std::size_t>(row.passes));
    EXPECT_EQ(g.exercise.givenFunction, row.mode);
    EXPECT_EQ(g.draw.a, row.a);
    EXPECT_EQ(g.draw.b, row.b);
    EXPECT_EQ(g.draw.c, row.c);
}

// 0, −1, 5 fails b² − 4ac = 1 > 0 before a mode is drawn. 1, −4, 5 passes that test (16 − 20 < 0),
// but as AVC or TVC it gives MC 3q² − 8q + 5, whose 64 − 60 = 4 > 0 rejects the pass after its
// mode. 1, −5, 6 has an AVC minimum of 6 − 25/4 = −0.25. The zero-a rows read a fifth, redrawn c,
// even in a pass that is then rejected.
INSTANTIATE_TEST_SUITE_P(
    Generator, GtmRejections,
    testing::Values(RejectRow{"two_avc_roots",
                              [] {
                                  std::vector<float> v = rejectedEarly(0, -1, 5);
                                  const std::vector<float> ok = Pass{1, -2, 3, 2}.values();
                                  v.insert(v.end(), ok.begin(), ok.end());
                                  return v;
                              }(),
                              false, 2, CostFunction::Marginal, 1, -2, 3},
                    RejectRow{"two_mc_roots_when_avc_given", script({{1, -4, 5, 0}, {1, -4, 5, 2}}),
                              false, 2, CostFunction::Marginal, 1, -4, 5},
                    RejectRow{"two_mc_roots_when_tvc_given", script({{1, -4, 5, 1}, {0, 0, 0, 1}}),
                              false, 2, CostFunction::Total, 0, 0, 0},
                    RejectRow{"first_avc_minimum_below_zero",
                              [] {
                                  std::vector<float> v = rejectedEarly(1, -5, 6);
                                  const std::vector<float> ok = Pass{1, -4, 5, 2}.values();
                                  v.insert(v.end(), ok.begin(), ok.end());
                                  return v;
                              }(),
                              true, 2, CostFunction::Marginal, 1, -4, 5},
                    RejectRow{"first_zero_a_redraws_c_and_keeps_a_falling_mc",
                              script({{0, -3, 9, 2, 7}}), true, 1, CostFunction::Marginal, 0, -3,
                              7},
                    RejectRow{"first_zero_a_still_meets_the_mc_rule",
                              script({{0, -3, 9, 0, 4}, {0, 0, 1, 0, 2}}), true, 2,
                              CostFunction::Average, 0, 0, 2}),
    test::RowName<RejectRow>);

// Every reseed now sees the same clock value; both generators must still return and keep their
// rules over 600 calls each.
TEST(GtmGenerator, BothGeneratorsEndAndKeepTheirRulesWithAFrozenClock) {
    SetRandomClockForTesting([] { return std::uint64_t{7}; });
    int passes = 0;
    for (int i = 0; i < 600; ++i) {
        const CostGeneration g = MakeCostExercise();
        passes += g.passes;
        const double a = g.draw.a, b = g.draw.b, c = g.draw.c;
        // MakeCostExercise never accepts a zero a with a nonzero b.
        ASSERT_FALSE(a == 0 && b != 0);
        if (g.exercise.givenFunction == CostFunction::Marginal) {
            // Here the drawn triple is the MC itself, so its discriminant must not be positive.
            ASSERT_LE(b * b, 4 * a * c);
        } else {
            // From AVC or TVC coefficients the MC is 3aq² + 2bq + c, and its discriminant 4b² −
            // 12ac ≤ 0 reduces to b² ≤ 3ac; 1, −4, 5 fails because 16 > 15.
            ASSERT_LE(b * b, 3 * a * c);
        }
        const CostGeneration first = MakeFirstCostExercise();
        const CostDraw& f = first.draw;
        if (f.a != 0) {
            // c − b²/(4a) is the value of aq² + bq + c at its vertex, so the first exercise's AVC
            // does not dip below zero.
            ASSERT_GE(f.c - f.b * f.b / (4 * f.a), 0);
        } else {
            // With a zero a, c comes from the redraw range 2 to 7, and a nonzero b is allowed only
            // when MC is given.
            ASSERT_GE(f.c, 2);
            ASSERT_LE(f.c, 7);
            ASSERT_TRUE(f.b == 0 || first.exercise.givenFunction == CostFunction::Marginal);
        }
    }
    // Clears the test clock so later tests do not inherit it.
    SetRandomClockForTesting({});
    // About one pass in three is accepted.
    EXPECT_GT(passes, 600 * 2);
    // Only the MakeCostExercise passes are summed: 1200 to 3000 over 600 calls means between two
    // and five passes per exercise.
    EXPECT_LT(passes, 600 * 5);
}

// --- GtmJudging and giving ----------------------------------------------------------------

CostExercise exerciseOf(Pass pass) {
    // The script must exist before MakeCostExercise reads it and is dropped on return; only the
    // exercise is kept.
    ScriptedRandom random(pass.values());
    return MakeCostExercise().exercise;
}

// One judging case: the scripted pass, the nine typed numbers, the expected wrong flag per box,
// and whether the AVC, TVC and MC rows count as wrong.
struct JudgeRow {
    const char* name;
    Pass pass;
    std::array<double, 9> typed;
    std::vector<bool> wrong;
    std::array<bool, 3> rowsWrong;
};

class GtmJudging : public testing::TestWithParam<JudgeRow> {};

TEST_P(GtmJudging, ComparesEachBoxExactlyAtItsKeysPrecision) {
    const JudgeRow& row = GetParam();
    // RowIsWrong reports a row as wrong when any of its three box flags is set, as each row below
    // bears out.
    const Judgement j = JudgeCosts(row.typed, exerciseOf(row.pass));
    EXPECT_EQ(j.wrong, row.wrong);
    EXPECT_EQ(RowIsWrong(j, CostFunction::Average), row.rowsWrong[0]);
    EXPECT_EQ(RowIsWrong(j, CostFunction::Total), row.rowsWrong[1]);
    EXPECT_EQ(RowIsWrong(j, CostFunction::Marginal), row.rowsWrong[2]);
}

const double justOff = 1e-9; // lost when rounded to single, kept in double

INSTANTIATE_TEST_SUITE_P(
    Keys, GtmJudging,
    testing::Values(JudgeRow{"all_right",
                             {2.5, -3, 5, 0},
                             {2.5, -3, 5, 2.5, -3, 5, 7.5, -6, 5},
                             {false, false, false, false, false, false, false, false, false},
                             {false, false, false}},
                    JudgeRow{"only_tvc_wrong",
                             {2.5, -3, 5, 0},
                             {2.5, -3, 5, 2.5, 3, 5, 7.5, -6, 5},
                             {false, false, false, false, true, false, false, false, false},
                             {false, true, false}},
                    JudgeRow{"rounded_third_exact",
                             {2.5, -3, 5, 2},
                             {0.83, -1.5, 5, 0.833, -1.5, 5, 2.5, -3, 5},
                             {false, false, false, true, false, false, false, false, false},
                             {false, true, false}},
                    JudgeRow{"single_key_takes_typed_at_single",
                             {2.5, -3, 5, 0},
                             {2.5, -3 + justOff, 5, 2.5, -3, 5, 7.5, -6 - justOff, 5},
                             {false, false, false, false, false, false, false, false, false},
                             {false, false, false}},
                    JudgeRow{"double_key_takes_typed_at_double",
                             {2.5, -3, 5, 2},
                             {0.83, -1.5 + justOff, 5, 0.83 + justOff, -1.5, 5, 2.5, -3, 5},
                             {false, true, false, true, false, false, false, false, false},
                             {true, true, false}},
                    JudgeRow{"boxes_left_as_posed_only_right_for_all_zero",
                             {0, 0, 0, 1},
                             {0, 0, 0, 0, 0, 0, 0, 0, 0},
                             {false, false, false, false, false, false, false, false, false},
                             {false, false, false}},
                    JudgeRow{"boxes_left_as_posed",
                             {1.5, -4, 7, 1},
                             {0, 0, 0, 1.5, -4, 7, 0, 0, 0},
                             {true, true, true, false, false, false, true, true, true},
                             {true, false, true}},
                    JudgeRow{"infinity_is_wrong",
                             {0, 0, 0, 1},
                             {HUGE_VAL, 0, 0, 0, 0, -HUGE_VAL, 0, 0, 0},
                             {true, false, false, false, false, true, false, false, false},
                             {true, true, false}}),
    test::RowName<JudgeRow>);

// GivenAnswerOf writes all nine keys with the pinned comma, so 0.83 becomes "0,83", although the
// same pin left the given boxes with a point.
TEST(GtmAnswer, GivenKeysUseTheRegionalSeparator) {
    const test::PinnedDecimalSeparator comma(u',');
    const std::array<QString, 9> texts = GivenAnswerOf(exerciseOf({2.5, -3, 5, 2}));
    const std::array<QString, 9> expected{"0,83", "-1,5", "5",  "0,83", "-1,5",
                                          "5",    "2,5",  "-3", "5"};
    EXPECT_EQ(texts, expected);
}

// --- Pen curves ------------------------------------------------------------------------

CostPolynomial quadratic(double a, double b, double c) {
    // Average gives aq² + bq + c and Total gives aq³ + bq² + cq. For example, quadratic(1, −2, 3)
    // at −2 is 4 + 4 + 3 = 11, and cubic(1, −2, 3) at −1 is −1 − 2 − 3 = −6, the first points
    // below.
    return PolynomialOf(CostFunction::Average, a, b, c);
}
CostPolynomial cubic(double a, double b, double c) {
    return PolynomialOf(CostFunction::Total, a, b, c);
}

// How a curve's last segment ends.
enum class EndBy { X, Y, AbsY, Cutoff };

// One pen case: the polynomial, the pen settings, the expected first point, and how and at what
// value drawing stops. X means the last point passes end while the one before does not; Y and AbsY
// mean the last y or |y| exceeds it; Cutoff means the last |y| stays within it and one more step
// would not.
struct PenRow {
    const char* name;
    CostPolynomial f;
    const PenCurve* pen;
    std::optional<PenPoint> first; // none: nothing is drawn
    EndBy endBy = EndBy::X;
    double end = 0;
};

class GtmPenUses : public testing::TestWithParam<PenRow> {};

TEST_P(GtmPenUses, StartSkipCutAndEndAsTheirRowSays) {
    const PenRow& row = GetParam();
    const std::vector<PenPoint> points = PenPolyline(row.f, *row.pen);
    if (!row.first) {
        EXPECT_TRUE(points.empty());
        return;
    }
    // At least two points are needed so the last segment has both ends. The exact x equality below
    // holds only for x built by adding 0.1 each step, not for start + i × 0.1, whose rounding can
    // differ.
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front().x, row.first->x);
    EXPECT_EQ(points.front().y, row.first->y);
    // x grows by repeated addition of 0.1.
    for (std::size_t i = 1; i < points.size(); ++i)
        ASSERT_EQ(points[i].x, points[i - 1].x + 0.1);
    const PenPoint& last = points.back();
    const PenPoint& before = points[points.size() - 2];
    switch (row.endBy) {
    case EndBy::X:
        EXPECT_GT(last.x, row.end);
        EXPECT_LE(before.x, row.end);
        break;
    case EndBy::Y:
        EXPECT_GT(last.y, row.end);
        break;
    case EndBy::AbsY:
        EXPECT_GT(std::fabs(last.y), row.end);
        break;
    case EndBy::Cutoff:
        EXPECT_LE(std::fabs(last.y), row.end);
        // Evaluates f one step past the last point, proving the polyline stopped before a point
        // beyond the limit rather than after it.
        EXPECT_GT(std::fabs(row.f(last.x + 0.1)), row.end);
        break;
    }
}

// Worked starts: 20q² at −2 is 80, 10q² at −2 is 40, −10q² at −1 is −10, 250q³ at −1 is −250, and
// 100q at −1 is −100. A constant 2000 still starts the typed AVC while 2001 draws nothing, so that
// limit admits a value equal to it. The typed MC pen never draws a constant 200, and −10q² runs to
// x 15 instead of stopping on |y|.
INSTANTIATE_TEST_SUITE_P(
    Table, GtmPenUses,
    testing::Values(PenRow{"given_new_exercise_ends_after_11", quadratic(1, -2, 3),
                           &pen::GivenQuadratic, PenPoint{-2, 11}, EndBy::X, 11},
                    PenRow{"given_first_exercise_ends_after_15", quadratic(1, -2, 3),
                           &pen::GivenQuadraticFirst, PenPoint{-2, 11}, EndBy::X, 15},
                    PenRow{"given_tvc_skips_one_step_and_stops_at_the_cutoff", cubic(1, -2, 3),
                           &pen::GivenTotal, PenPoint{-1, -6}, EndBy::Cutoff, 400},
                    PenRow{"typed_avc_skips_only_above_its_limit", quadratic(0, 0, 2000),
                           &pen::TypedAverage, PenPoint{-2, 2000}, EndBy::Y, 400},
                    PenRow{"typed_avc_never_under_its_limit", quadratic(0, 0, 2001),
                           &pen::TypedAverage, std::nullopt},
                    PenRow{"typed_avc_ends_on_y_above_400", quadratic(20, 0, 0), &pen::TypedAverage,
                           PenPoint{-2, 80}, EndBy::Y, 400},
                    PenRow{"typed_tvc_skips_at_its_limit", cubic(250, 0, 0), &pen::TypedTotal,
                           PenPoint{-1, -250}, EndBy::Cutoff, 400},
                    PenRow{"typed_mc_constant_200_draws_nothing", quadratic(0, 0, 200),
                           &pen::TypedMarginal, std::nullopt},
                    PenRow{"typed_mc_ends_on_y_above_210", quadratic(10, 0, 0), &pen::TypedMarginal,
                           PenPoint{-2, 40}, EndBy::Y, 210},
                    PenRow{"typed_mc_falling_ends_on_x_not_abs_y", quadratic(-10, 0, 0),
                           &pen::TypedMarginal, PenPoint{-2, -40}, EndBy::X, 15},
                    PenRow{"key_avc_from_minus_four", quadratic(0, 0, 5), &pen::KeyAverage,
                           PenPoint{-4, 5}, EndBy::X, 15.05},
                    PenRow{"key_mc_ends_on_abs_y_above_110", quadratic(-10, 0, 0),
                           &pen::KeyMarginal, PenPoint{-1, -10}, EndBy::AbsY, 110},
                    PenRow{"key_tvc_skips_at_200", cubic(0, 0, 100), &pen::KeyTotal,
                           PenPoint{-1, -100}, EndBy::Cutoff, 400}),
    test::RowName<PenRow>);

TEST(GtmPen, ACutoffStopsBeforeThePointBeyondIt) {
    // x³ from -1: the last point is the last one with |y| <= 400.
    const std::vector<PenPoint> points = PenPolyline(cubic(1, 0, 0), pen::GivenTotal);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front().x, -1);
    EXPECT_LE(std::fabs(points.back().y), 400);
    // For x³ the last kept point lies near x = 7.3 (about 389), since 7.4³ is about 405.
    EXPECT_GT(std::pow(points.back().x + 0.1, 3), 400);
}

// A lone point makes no segment, so a polyline cut after its first point comes back empty.
TEST(GtmPen, ATypedTvcBeyondTheCutoffAfterOneStepDrawsNothing) {
    // Starts at -2 with -1000 (under 2000), and -950 one step on is beyond 400.
    EXPECT_TRUE(PenPolyline(cubic(0, 0, 500), pen::TypedTotal).empty());
}

TEST(GtmPen, AnInfiniteTypedCoefficientDrawsNoFiniteSegment) {
    // Typed beyond the double range, a coefficient reads as infinity: each
    // segment then has an end that is not finite, which drawing skips.
    for (const CostPolynomial& f :
         {quadratic(HUGE_VAL, 0, 0), quadratic(0, -HUGE_VAL, 1), cubic(HUGE_VAL, -HUGE_VAL, 0)}) {
        const std::vector<PenPoint> points = PenPolyline(f, pen::TypedAverage);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // A segment is drawable only when both of its ends are finite.
            const bool finite = std::isfinite(points[i - 1].y) && std::isfinite(points[i].y);
            EXPECT_FALSE(finite) << "segment " << i;
        }
    }
}

// --- Help ------------------------------------------------------------------------------

TEST(GtmHelp, EachGivenFunctionMarksItsRouteAndWritesItsTexts) {
    // Each route holds the given function's box and two arrows, one for each step to the other two
    // functions.
    const CostRoute avc = RouteOf(CostFunction::Average);
    EXPECT_EQ(avc.box, CostFunction::Average);
    EXPECT_EQ(avc.first, CostArrow::AverageToTotal);
    EXPECT_EQ(avc.second, CostArrow::TotalToMarginal);
    EXPECT_TRUE(avc.text0.startsWith(" Du kender her AVC-funktionen."));
    const CostRoute tvc = RouteOf(CostFunction::Total);
    EXPECT_EQ(tvc.first, CostArrow::TotalToMarginal);
    EXPECT_EQ(tvc.second, CostArrow::TotalToAverage);
    EXPECT_TRUE(tvc.text0.endsWith("med antallet(Q)."));
    EXPECT_EQ(tvc.text1, avc.text1) << "both differentiate TVC";
    const CostRoute mc = RouteOf(CostFunction::Marginal);
    EXPECT_EQ(mc.first, CostArrow::TotalToAverage);
    EXPECT_EQ(mc.second, CostArrow::MarginalToTotal);
    EXPECT_EQ(mc.text1,
              " AVC-funktionen findes nu ved at dividere TVC-funktionen med antallet (Q).");
    for (const CostRoute& r : {avc, tvc, mc}) {
        // Every help text begins with exactly one space.
        EXPECT_TRUE(r.text0.startsWith(' ') && !r.text0.startsWith("  "));
        EXPECT_TRUE(r.text1.startsWith(' ') && !r.text1.startsWith("  "));
    }
}

// CoefficientCaptions gives the first coefficient no prefix and signs the last, as in "+5".
// IntegralCaptions puts "* " before the first two and a sign before the last. The MC 1.5, −4, 5
// integrates to 0.5 = 1.5 / 3 and −2 = −4 / 2. Zero is written "+0", and every caption uses the
// pinned comma.
TEST(GtmHelp, WorkedExamplesWriteSignsButNeverBrackets) {
    const test::PinnedDecimalSeparator comma(u',');
    const CostExercise avc = exerciseOf({2.5, -3, 5, 0});
    EXPECT_EQ(CoefficientCaptions(avc.avc), (RowCaptions{"2,5", "-3", "+5"}));
    EXPECT_EQ(DerivativeCaptions(avc.tvc), (RowCaptions{"2,5", "-3", "+5"}));
    EXPECT_EQ(CoefficientCaptions(avc.mc), (RowCaptions{"7,5", "-6", "+5"}));

    const CostExercise tvc = exerciseOf({1.5, -4, 7, 1});
    EXPECT_EQ(CoefficientCaptions(tvc.tvc), (RowCaptions{"1,5", "-4", "+7"}));
    EXPECT_EQ(CoefficientCaptions(tvc.mc), (RowCaptions{"4,5", "-8", "+7"}));

    const CostExercise mc = exerciseOf({1.5, -4, 5, 2});
    EXPECT_EQ(CoefficientCaptions(mc.mc), (RowCaptions{"1,5", "-4", "+5"}));
    EXPECT_EQ(IntegralCaptions(mc.mc), (RowCaptions{"* 1,5", "* -4", "+5"}));
    EXPECT_EQ(CoefficientCaptions(mc.tvc), (RowCaptions{"0,5", "-2", "+5"}));
    EXPECT_EQ(CoefficientCaptions(mc.avc), (RowCaptions{"0,5", "-2", "+5"}));

    const CostExercise zero = exerciseOf({0, 0, 0, 2});
    EXPECT_EQ(IntegralCaptions(zero.mc), (RowCaptions{"* 0", "* 0", "+0"}));
    EXPECT_EQ(DerivativeCaptions(zero.tvc), (RowCaptions{"0", "0", "+0"}));
}

} // namespace
} // namespace nbx
