/*
 * Checks the three-function horizontal addition exercise from its draw to its help steps. A
 * ThreeFunctionDraw holds a direction plus three slopes and intercepts. SolveThreeFunctions turns
 * a draw into a ThreeFunctionExercise with a 4×5 help-table key, the summed function's linear
 * pieces and an optional upper end. Every other function tested here (judging, answer texts,
 * strokes and hints) works from that solved exercise. The draw tests feed DrawThreeFunctions and
 * MakeThreeFunctionExercise through a ScriptedRandom, and one sweep solves every draw the drawer
 * could pose and checks the shape of the key.
 */
#include "drills/horizontal_addition/vaddi2_exercise.h"

#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nbx {
namespace {

using test::Blank;
using test::BlocksOf;
using test::On;
using test::Oo;
using test::RowName;
using test::Typed;

using test::kFalling;
using test::kRising;
using test::N;

// Builds a draw in field order: direction, the three slopes, then the three intercepts, with each
// function read as P = slope·Q + intercept.
ThreeFunctionDraw Draw(Direction dir, std::array<float, 3> slope, std::array<float, 3> intercept) {
    return {dir, slope, intercept};
}

// Help-table rows as (P, Q1, Q2, Q3, Qtotal); the working column is not compared.
using Rows = std::array<std::array<MixedCell, 5>, 4>;
// Fills the key rows that a solved exercise leaves unused; with one interval only rows 0 and 1
// carry values.
const std::array<MixedCell, 5> kBlankRow{Blank, Blank, Blank, Blank, Blank};

// --- Generation --------------------------------------------------------------------------

struct SolveRow {
    // Case name; PrintTo prints it and RowName uses it to name each instantiated case.
    const char* name;
    ThreeFunctionDraw draw;
    // Expected help table, one row per price in the order the solver visits the prices.
    Rows key;
    // Number of linear pieces in the summed function; slope and intercept list exactly this many
    // values.
    int intervalCount;
    std::vector<double> slope, intercept;
    // In the falling cases here this is true when the last row reaches price 0 with a finite
    // total, and upperEnd is that total: 9 + 3.5 + 5 = 17.5 in the first case.
    bool hasUpperEnd;
    double upperEnd;
};
void PrintTo(const SolveRow& row, std::ostream* os) {
    *os << row.name;
}

class ThreeFunctionSolveTest : public testing::TestWithParam<SolveRow> {};

// Compares every key cell first and prints the cell text on a mismatch, then the pieces, then the
// upper end.
TEST_P(ThreeFunctionSolveTest, KeyResultsAndUpperEnd) {
    const SolveRow& row = GetParam();
    const ThreeFunctionExercise e = SolveThreeFunctions(row.draw);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(e.key[r][c], row.key[r][c])
                << "row " << r << " column " << c << ": " << e.key[r][c].text().toStdString();
    // Stops on a wrong count, because the piece comparisons below index by the expected vectors.
    ASSERT_EQ(e.intervalCount, row.intervalCount);
    for (std::size_t k = 0; k < row.slope.size(); ++k) {
        // Exact equality with two-decimal values means the solver stores rounded results. In the
        // first case the middle piece joins (Q 2; P 7) to (5; 5), so the slope −2/3 is stored as
        // −0.67. The intercept 7 + 2·2/3 is stored as 8.33, which shows it is taken from the
        // unrounded slope; 7 + 2·0.67 would give 8.34.
        EXPECT_DOUBLE_EQ(e.resultSlope[k], row.slope[k]) << k;
        EXPECT_DOUBLE_EQ(e.resultIntercept[k], row.intercept[k]) << k;
    }
    EXPECT_EQ(e.hasUpperEnd, row.hasUpperEnd);
    // upperEnd is compared only when one is expected, because a draw without an upper end keeps an
    // earlier value (see UpperEndKeptThroughExercisesWithoutOne).
    if (row.hasUpperEnd) {
        EXPECT_DOUBLE_EQ(e.upperEnd, row.upperEnd);
    }
}

// Key columns are P, Q1, Q2, Q3 and Qtotal, each Q being that function's quantity at the row's
// price, with Blank for a function not yet reached. Falling rows run down to P 0 and rising rows
// up to P 10. In the rising case at P 4 the quantities are (4−2)/1, (4−2)/2 and (4−4)/3, giving 2,
// 1 and 0 with total 3. Equal intercepts share one row. A horizontal function repeats its price in
// a last row, with Oo in its column and in the total.
INSTANTIATE_TEST_SUITE_P(Examples, ThreeFunctionSolveTest,
                         testing::Values(SolveRow{"falling_three_intervals",
                                                  Draw(kFalling, {-1, -2, -1}, {9, 7, 5}),
                                                  {{{N(9), N(0), Blank, Blank, N(0)},
                                                    {N(7), N(2), N(0), Blank, N(2)},
                                                    {N(5), N(4), N(1), N(0), N(5)},
                                                    {N(0), N(9), N(3.5), N(5), N(17.5)}}},
                                                  3,
                                                  {-1, -0.67, -0.4},
                                                  {9, 8.33, 7},
                                                  true,
                                                  17.5},
                                         SolveRow{"rising_equal_prices_merge",
                                                  Draw(kRising, {1, 2, 3}, {2, 2, 4}),
                                                  {{{N(2), N(0), N(0), Blank, N(0)},
                                                    {N(4), N(2), N(1), N(0), N(3)},
                                                    {N(10), N(8), N(4), N(2), N(14)},
                                                    kBlankRow}},
                                                  2,
                                                  {0.67, 0.55},
                                                  {2, 2.36},
                                                  false,
                                                  0},
                                         SolveRow{"falling_horizontal_at_third_price",
                                                  Draw(kFalling, {-1, 0, -2}, {8, 6, 9}),
                                                  {{{N(9), Blank, Blank, N(0), N(0)},
                                                    {N(8), N(0), Blank, N(0.5), N(0.5)},
                                                    {N(6), N(2), N(0), N(1.5), N(3.5)},
                                                    {N(6), N(2), Oo, N(1.5), Oo}}},
                                                  3,
                                                  {-2, -0.67, 0},
                                                  {9, 8.33, 6},
                                                  false,
                                                  0},
                                         SolveRow{"falling_horizontal_at_top",
                                                  Draw(kFalling, {0, -1, -3}, {9, 7, 6}),
                                                  {{{N(9), N(0), Blank, Blank, N(0)},
                                                    {N(9), Oo, Blank, Blank, Oo},
                                                    kBlankRow,
                                                    kBlankRow}},
                                                  1,
                                                  {0},
                                                  {9},
                                                  false,
                                                  0},
                                         SolveRow{"falling_three_equal_intercepts",
                                                  Draw(kFalling, {-1, -2, -1}, {7, 7, 7}),
                                                  {{{N(7), N(0), N(0), N(0), N(0)},
                                                    {N(0), N(7), N(3.5), N(7), N(17.5)},
                                                    kBlankRow,
                                                    kBlankRow}},
                                                  1,
                                                  {-0.4},
                                                  {7},
                                                  true,
                                                  17.5},
                                         SolveRow{"rising_horizontal_at_third_price",
                                                  Draw(kRising, {1, 0, 2}, {1, 3, 0}),
                                                  {{{N(0), Blank, Blank, N(0), N(0)},
                                                    {N(1), N(0), Blank, N(0.5), N(0.5)},
                                                    {N(3), N(2), N(0), N(1.5), N(3.5)},
                                                    {N(3), N(2), Oo, N(1.5), Oo}}},
                                                  3,
                                                  {2, 0.67, 0},
                                                  {0, 0.67, 3},
                                                  false,
                                                  0},
                                         SolveRow{"falling_merged_top_then_horizontal",
                                                  Draw(kFalling, {-1, -2, 0}, {9, 9, 7}),
                                                  {{{N(9), N(0), N(0), Blank, N(0)},
                                                    {N(7), N(2), N(1), N(0), N(3)},
                                                    {N(7), N(2), N(1), Oo, Oo},
                                                    kBlankRow}},
                                                  2,
                                                  {-0.67, 0},
                                                  {9, 7},
                                                  false,
                                                  0}),
                         RowName<SolveRow>);

// Function 1 starts at its own intercept 9, so its quantity there is a zero difference over slope
// −1, and in floating point that quotient is −0. The key must hold +0 and print "0", not "-0".
TEST(ThreeFunctionSolve, ZeroQuantityOfAFallingFunctionIsAPlainZero) {
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    const auto q = e.key[0][kQuantity1].number();
    ASSERT_TRUE(q);
    EXPECT_FALSE(std::signbit(*q));
    EXPECT_EQ(e.key[0][kQuantity1].text(), QStringLiteral("0"));
}

// Solving with a previous exercise carries its upperEnd over when the new draw has none, while
// hasUpperEnd still reports false.
TEST(ThreeFunctionSolve, UpperEndKeptThroughExercisesWithoutOne) {
    const ThreeFunctionExercise before =
        SolveThreeFunctions(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    const ThreeFunctionExercise after =
        SolveThreeFunctions(Draw(kRising, {1, 2, 3}, {2, 2, 4}), before);
    EXPECT_FALSE(after.hasUpperEnd);
    EXPECT_EQ(after.upperEnd, 17.5);
}

// --- Draws -------------------------------------------------------------------------------

float Whole5(int v) {
    // Middle of the v-th fifth of [0, 1), so each scripted value selects the whole number v from 0
    // to 4; for example, Whole5(3) = 0.7 gives slope −3 or 3.
    return (static_cast<float>(v) + 0.5f) / 5;
}

// The script holds one direction value, then for each function a slope value followed by an
// intercept value. The first set has two zero slopes and the second has a zero slope at intercept
// 0, and both are drawn again. The third set gives slopes 0, 1, 2 and intercepts 3, 1, 0. The
// direction is drawn only once, all 19 values are used, and the whole exercise counts one reseed.
TEST(ThreeFunctionDraw, RedrawsFunctionsWithoutRedrawingTheDirection) {
    test::ScriptedRandom script({
        0.1f,                                                             // rising
        Whole5(0), Whole5(0), Whole5(0), Whole5(1), Whole5(2), Whole5(2), // two flat
        Whole5(0), Whole5(0), Whole5(1), Whole5(1), Whole5(2), Whole5(2), // flat at 0
        Whole5(0), Whole5(3), Whole5(1), Whole5(1), Whole5(2), Whole5(0), // kept
    });
    // Starts from an empty previous exercise.
    const ThreeFunctionExercise e = MakeThreeFunctionExercise({});
    EXPECT_EQ(e.draw, Draw(kRising, {0, 1, 2}, {3, 1, 0}));
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), 1u);
}

// Falling slopes take the sign −1, so a drawn 0 could become −0, and the draw must hold +0
// instead. Falling intercepts are 5 plus the drawn value, so Whole5(4) gives 9.
TEST(ThreeFunctionDraw, FallingHorizontalSlopeIsAPlainZero) {
    test::ScriptedRandom script(
        {0.25f, Whole5(0), Whole5(4), Whole5(1), Whole5(2), Whole5(3), Whole5(0)});
    const ThreeFunctionDraw d = DrawThreeFunctions();
    EXPECT_EQ(d, Draw(kFalling, {0, -1, -3}, {9, 7, 5}));
    EXPECT_FALSE(std::signbit(d.slope[0]));
}

// Every draw both ways: ordered distinct prices, defined slopes, quantities and totals bounded.
TEST(ThreeFunctionSweep, EveryDrawIsWellFormed) {
    int posed = 0;
    for (const Direction dir : {kFalling, kRising}) {
        const float sign = static_cast<float>(Sign(dir));
        // Rising intercepts run from 0 to 4 and falling ones from 5 to 9, matching what the draw
        // tests above produce.
        const int base = dir == kRising ? 0 : 5;
        for (int code = 0; code < 15625; ++code) {
            ThreeFunctionDraw d{dir, {}, {}};
            int rest = code;
            for (std::size_t i = 0; i < 3; ++i) {
                // Adding +0.0f turns the −0 that the falling sign makes from digit 0 into +0, as
                // the drawer itself does.
                d.slope[i] = sign * static_cast<float>(rest % 5) + 0.0f;
                rest /= 5;
                d.intercept[i] = static_cast<float>(base + rest % 5);
                rest /= 5;
            }
            // Skips the draws the drawer discards: more than one horizontal function, or a
            // horizontal one at price 0 or 10.
            int flat = 0;
            bool edge = false;
            for (std::size_t i = 0; i < 3; ++i) {
                flat += d.slope[i] == 0;
                edge = edge || (d.slope[i] == 0 && (d.intercept[i] == 0 || d.intercept[i] == 10));
            }
            if (flat > 1 || edge)
                continue;
            ++posed;
            const ThreeFunctionExercise e = SolveThreeFunctions(d);
            const auto where = [&] {
                return testing::Message() << "slopes " << d.slope[0] << "," << d.slope[1] << ","
                                          << d.slope[2] << " intercepts " << d.intercept[0] << ","
                                          << d.intercept[1] << "," << d.intercept[2];
            };
            // Both ends of each interval need numeric prices. A last repeated row, flagged by an
            // infinite total, repeats the price; otherwise the price moves strictly in the draw's
            // direction, so falling prices drop.
            for (int r = 0; r < e.intervalCount; ++r) {
                const auto p0 = e.key[r][kPrice].number(), p1 = e.key[r + 1][kPrice].number();
                ASSERT_TRUE(p0 && p1) << where();
                const bool repeated = IsInfinite(e.key[r + 1][kTotal]);
                EXPECT_TRUE(repeated ? *p0 == *p1 : Sign(dir) * *p0 < Sign(dir) * *p1) << where();
                // Finite totals in neighbouring rows must differ, so no piece has zero width and
                // an infinite slope.
                const auto q0 = e.key[r][kTotal].number(), q1 = e.key[r + 1][kTotal].number();
                if (q0 && q1) {
                    EXPECT_NE(*q0, *q1) << where();
                }
            }
            // Each function's quantity is at most 10 and the sum of the three is at most 30; the
            // pieces themselves must be finite.
            for (int r = 0; r <= e.intervalCount; ++r)
                for (int c = kQuantity1; c <= kTotal; ++c)
                    if (const auto q = e.key[r][c].number()) {
                        EXPECT_LE(*q, c == kTotal ? 30 : 10) << where();
                    }
            for (int k = 0; k < e.intervalCount; ++k)
                EXPECT_TRUE(std::isfinite(e.resultSlope[k]) && std::isfinite(e.resultIntercept[k]))
                    << where();
        }
    }
    // Makes sure the filter leaves most of the 31250 codes to be checked.
    EXPECT_GT(posed, 20000);
}

// --- Judging -----------------------------------------------------------------------------

struct JudgeRow {
    const char* name;
    ThreeFunctionDraw draw;
    // Values typed into answer boxes, keyed by box number.
    std::map<int, double> typed;
    Verdict verdict;
    // Boxes expected to be marked red.
    std::vector<int> red;
};
void PrintTo(const JudgeRow& row, std::ostream* os) {
    *os << row.name;
}

class ThreeFunctionJudgeTest : public testing::TestWithParam<JudgeRow> {};

TEST_P(ThreeFunctionJudgeTest, VerdictAndRedBoxes) {
    const JudgeRow& row = GetParam();
    const ThreeFunctionExercise e = SolveThreeFunctions(row.draw);
    // MarkedOf reduces the judgement to its verdict and the red boxes among
    // kThreeFunctionAnswerBoxes.
    EXPECT_EQ(test::MarkedOf(JudgeThreeFunctions(e, Typed(row.typed)), kThreeFunctionAnswerBoxes),
              (test::Marked{row.verdict, row.red}));
}

// One interval with an upper end: P = −0.4Q + 7 for 0 ≤ Q ≤ 17.5.
const ThreeFunctionDraw kOne = Draw(kFalling, {-1, -2, -1}, {7, 7, 7});
// Three intervals with an upper end (keys −1, 9 | −0.67, 8.33 | −0.4, 7; q1 2, q2 5; 17.5).
const ThreeFunctionDraw kThree = Draw(kFalling, {-1, -2, -1}, {9, 7, 5});
// Each interval has a row of boxes for slope, intercept and Q bounds. Interval 1 uses 21–23 and
// ends at Q 2, interval 2 uses 24–27 for Q 2 to 5, and interval 3 uses 28–31 for Q 5 to the upper
// end 17.5. kOne puts its single interval in the middle row, 24–27.
const std::map<int, double> kThreeRight{{21, -1},   {22, 9}, {23, 2},   {24, -0.67},
                                        {25, 8.33}, {26, 2}, {27, 5},   {28, -0.4},
                                        {29, 7},    {30, 5}, {31, 17.5}};

// Takes base by value so the shared right answer stays unchanged; each change overwrites or adds
// one box.
std::map<int, double> With(std::map<int, double> base, std::map<int, double> changes) {
    for (const auto& [box, v] : changes)
        base[box] = v;
    return base;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ThreeFunctionJudgeTest,
    testing::Values(
        JudgeRow{
            "one_blank_lower_bound", kOne, {{24, -0.4}, {25, 7}, {27, 17.5}}, Verdict::Right, {}},
        JudgeRow{"one_lower_bound_001",
                 kOne,
                 {{24, -0.4}, {25, 7}, {26, 0.001}, {27, 17.5}},
                 Verdict::Wrong,
                 {26}},
        JudgeRow{"one_upper_end_closed_low",
                 kOne,
                 {{24, -0.4}, {25, 7}, {27, 17.5 - 0.005}},
                 Verdict::Right,
                 {}},
        JudgeRow{"one_upper_end_closed_high",
                 kOne,
                 {{24, -0.4}, {25, 7}, {27, 17.5 + 0.005}},
                 Verdict::Right,
                 {}},
        JudgeRow{
            "one_upper_end_006", kOne, {{24, -0.4}, {25, 7}, {27, 17.506}}, Verdict::Wrong, {27}},
        JudgeRow{"one_unused_rows_ignored",
                 kOne,
                 {{21, 5}, {22, 5}, {23, 5}, {28, 5}, {24, -0.4}, {25, 7}, {27, 17.5}},
                 Verdict::Right,
                 {}},
        JudgeRow{"three_right", kThree, kThreeRight, Verdict::Right, {}},
        JudgeRow{"three_plus_005", kThree, With(kThreeRight, {{24, -0.665}}), Verdict::Right, {}},
        JudgeRow{"three_minus_005_marked",
                 kThree,
                 With(kThreeRight, {{24, -0.67 - 0.005}}),
                 Verdict::Wrong,
                 {24}},
        JudgeRow{"three_plus_006", kThree, With(kThreeRight, {{25, 8.336}}), Verdict::Wrong, {25}},
        JudgeRow{"three_minus_006", kThree, With(kThreeRight, {{30, 4.994}}), Verdict::Wrong, {30}},
        JudgeRow{"three_past_double_range",
                 kThree,
                 With(kThreeRight, {{22, std::numeric_limits<double>::infinity()}}),
                 Verdict::Wrong,
                 {22}}),
    RowName<JudgeRow>);

// A rising draw with two open intervals lists only the six boxes of its two rows and leaves out
// box 27, the end box of the second row.
TEST(ThreeFunctionJudging, WithoutUpperEndItsBoxIsNotListed) {
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kRising, {1, 2, 3}, {2, 2, 4}));
    std::vector<int> boxes;
    for (const JudgedBox& b : ThreeFunctionJudgingTable(e))
        boxes.push_back(b.box);
    EXPECT_EQ(boxes, (std::vector<int>{21, 22, 23, 24, 25, 26}));
}

// --- Given answer -------------------------------------------------------------------------

TEST(ThreeFunctionAnswer, HelpTableAndRowsAsTexts) {
    // Pins the decimal separator to a comma, so texts read "-0,67" and "17,5".
    test::PinnedDecimalSeparator comma(QChar(','));
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kFalling, {0, -1, -3}, {9, 7, 6}));
    // Boxes 1 to 20 run down each column in turn (box = 4·column + row + 1). So box 6 is Q1 in row
    // 1 (Oo), box 9 is Q2 in row 0 (Blank, written " ") and box 18 is Qtotal in row 1.
    const BoxTexts table = ThreeFunctionHelpTable(e);
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table[0], (std::pair<int, QString>{1, "9"}));
    EXPECT_EQ(table[5], (std::pair<int, QString>{6, "oo"}));
    EXPECT_EQ(table[8], (std::pair<int, QString>{9, " "}));
    EXPECT_EQ(table[17], (std::pair<int, QString>{18, "oo"}));
    // One open interval writes only the middle row: slope 0, intercept 9 and lower bound 0.
    EXPECT_EQ(ThreeFunctionIntervalRows(e), (BoxTexts{{24, "0"}, {25, "9"}, {26, "0"}}));

    const ThreeFunctionExercise three =
        SolveThreeFunctions(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    EXPECT_EQ(ThreeFunctionIntervalRows(three), (BoxTexts{{21, "-1"},
                                                          {22, "9"},
                                                          {23, "2"},
                                                          {24, "-0,67"},
                                                          {25, "8,33"},
                                                          {26, "2"},
                                                          {27, "5"},
                                                          {28, "-0,4"},
                                                          {29, "7"},
                                                          {30, "5"},
                                                          {31, "17,5"}}));
}

// Typed pieces run to Q 50 and are plotted at height 10 − P. Slope 2 and intercept 3 give 10 − 3 =
// 7 at Q 0 and 10 − 103 = −93 at Q 50.
TEST(ThreeFunctionAnswer, TypedRowsToFiftyOrTheTypedEndKeyToTheGivenEnd) {
    const ThreeFunctionExercise one = SolveThreeFunctions(Draw(kRising, {0, 1, 3}, {1, 2, 4}));
    ASSERT_EQ(one.intervalCount, 1);
    EXPECT_EQ(ThreeFunctionTypedPieces(one, Typed({{24, 2}, {25, 3}})),
              (Strokes{{PlotSlot::Result, Pen::MarkRed, 0, 7, 50, -93}}));
    const ThreeFunctionExercise two = SolveThreeFunctions(Draw(kFalling, {-1, -2, 0}, {9, 9, 7}));
    // With nothing typed every value reads as 0, and both pieces sit at height 10. The first piece
    // shrinks to the point Q 0 and the last runs from 0 to 50.
    const Strokes typed = ThreeFunctionTypedPieces(two, Typed({}));
    EXPECT_EQ(typed, (Strokes{{PlotSlot::Result, Pen::MarkRed, 0, 10, 0, 10},
                              {PlotSlot::Result, Pen::MarkRed, 0, 10, 50, 10}}));
    // The key breaks at total 3, where price 7 is reached, and its last piece ends at the x passed
    // in.
    const Strokes key = ThreeFunctionKeyPieces(two, 50);
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0].x2, 3);
    EXPECT_EQ(key[1].x1, 3);
    EXPECT_EQ(key[1].x2, 50);
    EXPECT_EQ(ThreeFunctionKeyPieces(two, 20)[1].x2, 20);
}

// --- Help steps ----------------------------------------------------------------------------

TEST(ThreeFunctionHelp, BlocksAtStartsAndEnds) {
    // Each function gets a block of seven red strokes where it meets the P axis and another where
    // it meets the Q axis; for example, function 2 (P = −2Q + 7) ends at Q 3.5.
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    const Strokes s = ThreeFunctionMarkerBlocks(e);
    const auto blocks = [&](PlotSlot plot) { return BlocksOf(On(s, plot, Pen::MarkRed)); };
    const auto expect = [&](PlotSlot plot, std::vector<std::pair<double, double>> centres) {
        const auto got = blocks(plot);
        ASSERT_EQ(got.size(), centres.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].strokes, 7);
            EXPECT_NEAR(got[i].q, centres[i].first, 1e-9);
            EXPECT_NEAR(got[i].price, centres[i].second, 1e-9);
        }
    };
    expect(PlotSlot::Function1, {{0, 9}, {9, 0}});
    expect(PlotSlot::Function2, {{0, 7}, {3.5, 0}});
    expect(PlotSlot::Function3, {{0, 5}, {5, 0}});
}

TEST(ThreeFunctionHelp, HorizontalLineGetsTwoStartBlocksAndNoEndBlocks) {
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kFalling, {-1, 0, -2}, {8, 6, 9}));
    const Strokes s = ThreeFunctionMarkerBlocks(e);
    // The horizontal function's two blocks sit at Q 0 and Q 10, and it has none at an axis end;
    // functions 1 and 3 get one block each in this draw.
    const auto line = BlocksOf(On(s, PlotSlot::Function2, Pen::MarkRed));
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(line[0].q, 0, 1e-9);
    EXPECT_NEAR(line[1].q, 10, 1e-9);
    EXPECT_EQ(BlocksOf(On(s, PlotSlot::Function1, Pen::MarkRed)).size(), 1u);
    EXPECT_EQ(BlocksOf(On(s, PlotSlot::Function3, Pen::MarkRed)).size(), 1u);
}

// Hints give points as ( Q ; P ) with the pinned comma. The one-interval hint ends at ( oo ; 9 ),
// and the three-interval hint breaks after "og fra " into a second line.
TEST(ThreeFunctionHelp, HintPerIntervalCount) {
    test::PinnedDecimalSeparator comma(QChar(','));
    const auto hint = [](ThreeFunctionDraw d) { return ThreeFunctionHint(SolveThreeFunctions(d)); };
    const HintLines one = hint(Draw(kFalling, {0, -1, -3}, {9, 7, 6}));
    EXPECT_EQ(one.first, QStringLiteral("Her fra ( 0 ; 9 ) til ( oo ; 9 )."));
    EXPECT_TRUE(one.second.isEmpty());
    EXPECT_EQ(hint(Draw(kRising, {1, 2, 3}, {2, 2, 4})).first,
              QStringLiteral("Her fra ( 0 ; 2 ) til ( 3 ; 4 ) og fra ( 3 ; 4 ) til ( 14 ; 10 )."));
    const HintLines three = hint(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    EXPECT_EQ(three.first, QStringLiteral("Her fra ( 0 ; 9 ) til ( 2 ; 7 ), fra ( 2 ; 7 ) til "
                                          "( 5 ; 5 ) og fra "));
    EXPECT_EQ(three.second, QStringLiteral("( 5 ; 5 ) til ( 17,5 ; 0 )."));
}

// Five strokes for each price at which a function has a quantity: 4, 3 and 2 prices give 20, 15
// and 10 strokes, and no band lies below price 0.
TEST(ThreeFunctionHelp, FiveStrokesPerBandAtEveryPrice) {
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    const Strokes bands = ThreeFunctionQuantityBands(e);
    // Function 1 is usable at rows 0..3 (9, 7, 5, 0), function 3 (ink) at rows 2 and 3.
    EXPECT_EQ(On(bands, PlotSlot::Function1, Pen::PlotBlue).size(), 20u);
    EXPECT_EQ(On(bands, PlotSlot::Function2, Pen::BrightGreen).size(), 15u);
    EXPECT_EQ(On(bands, PlotSlot::Function3, Pen::Ink).size(), 10u);
    for (const auto& b : test::BandStrokesOf(On(bands, PlotSlot::Function1, Pen::PlotBlue)))
        EXPECT_GE(b.price, -1e-9);
}

TEST(ThreeFunctionHelp, StackedBandsLieEndToEndUpToQtotal) {
    const ThreeFunctionExercise e = SolveThreeFunctions(Draw(kFalling, {-1, -2, -1}, {9, 7, 5}));
    const Strokes stacks = ThreeFunctionStackedBands(e);
    // Rows 1..3: row 1 two functions, rows 2 and 3 three, five heights each.
    EXPECT_EQ(stacks.size(), 5u * (2 + 3 + 3));
    const Stroke& last = stacks.back();
    EXPECT_EQ(last.pen, Pen::Ink);
    // Stacking places function 3's band at price 0 after 9 + 3.5 = 12.5, so the band runs to 12.5
    // + 5 = 17.5.
    EXPECT_DOUBLE_EQ(last.x1, 12.5);
    EXPECT_DOUBLE_EQ(last.x2, 17.5);
}

// Runs through exercises from MakeThreeFunctionExercise, each made from the one before, and checks
// that every judged box is an answer box.
TEST(ThreeFunctionJudging, EveryJudgedBoxIsAnAnswerBox) {
    test::ExpectJudgedBoxesAreAnswerBoxes<ThreeFunctionExercise>(
        [](const ThreeFunctionExercise& previous) { return MakeThreeFunctionExercise(previous); },
        [](const ThreeFunctionExercise& e) { return ThreeFunctionJudgingTable(e); },
        kThreeFunctionAnswerBoxes);
}

} // namespace
} // namespace nbx
