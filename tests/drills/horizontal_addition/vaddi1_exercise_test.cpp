/*
 * Checks the solver, the redraw rule, the judging and the drawing help of the two-function
 * horizontal addition exercise. SolveTwoFunctions turns a draw of direction, slopes and intercepts
 * into a three-row key table of P, Q1, Q2 and total Q, an interval count, a break quantity, one or
 * two result pieces and an optional upper end. Every other function under test reads that solved
 * exercise: the judging table and judge, the box texts, the key and typed pieces, the marker
 * blocks, bands, stacks and hint. MakeTwoFunctionExercise and DrawTwoFunctions are driven by
 * ScriptedRandom so each Rnd value is fixed.
 */
#include "drills/horizontal_addition/vaddi1_exercise.h"

#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace nbx {
namespace {

using test::Blank;
using test::BlocksOf;
using test::On;
using test::Oo;
using test::RowName;
using test::Typed;
using test::VisibleBlocksOf;

using test::kFalling;
using test::kRising;
using test::N;

// --- Generation --------------------------------------------------------------------------

struct SolveRow {
    // Used as the test name through RowName and PrintTo.
    const char* name;
    TwoFunctionDraw draw;
    // Expected key table, compared cell by cell as rows of P, Q1, Q2 and total Q; Blank and Oo
    // cells must match as well as numbers.
    TwoFunctionTable key;
    // Either 1 or 2 in these rows; with 1, only piece 1 and the first two key rows carry the
    // result.
    int intervalCount;
    double breakQ;
    std::array<double, 2> slope, intercept; // element 0 checked only with two intervals
    // The rows give an upper end only for falling draws whose result reaches P = 0 within the key
    // table.
    bool hasUpperEnd;
    // Checked only when hasUpperEnd is set; otherwise 0 in the rows.
    double upperEnd;
};
// Prints the row by its name alone, so failures read as the case name.
void PrintTo(const SolveRow& row, std::ostream* os) {
    *os << row.name;
}

class TwoFunctionSolveTest : public testing::TestWithParam<SolveRow> {};

TEST_P(TwoFunctionSolveTest, KeysTableAndCounts) {
    const SolveRow& row = GetParam();
    const TwoFunctionExercise e = SolveTwoFunctions(row.draw);
    // Failure messages number the key rows from 1 and the columns from 0.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(e.key[r][c], row.key[r][c])
                << "row " << r + 1 << " column " << c << ": " << e.key[r][c].text().toStdString();
    EXPECT_EQ(e.intervalCount, row.intervalCount);
    EXPECT_DOUBLE_EQ(e.breakQ, row.breakQ);
    // Piece 1 is checked in every row; piece 0 only with two intervals, since one interval leaves
    // it from the previous exercise.
    EXPECT_DOUBLE_EQ(e.resultSlope[1], row.slope[1]);
    EXPECT_DOUBLE_EQ(e.resultIntercept[1], row.intercept[1]);
    if (row.intervalCount == 2) {
        EXPECT_DOUBLE_EQ(e.resultSlope[0], row.slope[0]);
        EXPECT_DOUBLE_EQ(e.resultIntercept[0], row.intercept[0]);
    }
    EXPECT_EQ(e.hasUpperEnd, row.hasUpperEnd);
    if (row.hasUpperEnd) {
        EXPECT_DOUBLE_EQ(e.upperEnd, row.upperEnd);
    }
}

// Third key row of every one-interval case: nothing below the second row.
const TwoFunctionTable::value_type kBlankRow{Blank, Blank, Blank, Blank};

// Worked first case: P = −2Q + 8 and P = −Q + 6 give Q1 = (8 − P)/2 and Q2 = 6 − P. At P = 6, Q1 =
// 1 and Q2 = 0, so the break is at Q = 1. At P = 0 the quantities are 4 and 6, total 10, which is
// the upper end. The second piece runs from (1; 6) to (10; 0): slope −6/9 = −0.67 and intercept 6
// + 0.67 = 6.67. Rising draws stop at P = 10 instead. Slope-0 functions give Oo quantities at
// their own price.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoFunctionSolveTest,
    testing::Values(
        SolveRow{"C_falling_function1_first",
                 {kFalling, -2, 8, -1, 6},
                 {{{N(8), N(0), Blank, N(0)}, {N(6), N(1), N(0), N(1)}, {N(0), N(4), N(6), N(10)}}},
                 2,
                 1,
                 {-2, -0.67},
                 {8, 6.67},
                 true,
                 10},
        SolveRow{"C_falling_function2_first",
                 {kFalling, -1, 6, -2, 8},
                 {{{N(8), Blank, N(0), N(0)}, {N(6), N(0), N(1), N(1)}, {N(0), N(6), N(4), N(10)}}},
                 2,
                 1,
                 {-2, -0.67},
                 {8, 6.67},
                 true,
                 10},
        SolveRow{
            "C_rising",
            {kRising, 2, 1, 1, 3},
            {{{N(1), N(0), Blank, N(0)}, {N(3), N(1), N(0), N(1)}, {N(10), N(4.5), N(7), N(11.5)}}},
            2,
            1,
            {2, 0.67},
            {1, 2.33},
            false,
            0},
        SolveRow{"C_falling_equal_intercepts",
                 {kFalling, -1, 7, -1, 7},
                 {{{N(7), N(0), N(0), N(0)}, {N(0), N(7), N(7), N(14)}, kBlankRow}},
                 1,
                 0,
                 {0, -0.5},
                 {0, 7},
                 true,
                 14},
        SolveRow{"C_rising_equal_intercepts",
                 {kRising, 2, 3, 1, 3},
                 {{{N(3), N(0), N(0), N(0)}, {N(10), N(3.5), N(7), N(10.5)}, kBlankRow}},
                 1,
                 0,
                 {0, 0.67},
                 {0, 3},
                 false,
                 0},
        SolveRow{"A_line_above_the_other_start",
                 {kFalling, 0, 9, -3, 6},
                 {{{N(9), N(0), Blank, N(0)}, {N(9), Oo, Blank, Oo}, kBlankRow}},
                 1,
                 0,
                 {0, 0},
                 {0, 9},
                 false,
                 0},
        SolveRow{"A_line_reached_later",
                 {kFalling, 0, 5, -2, 9},
                 {{{N(9), Blank, N(0), N(0)}, {N(5), N(0), N(2), N(2)}, {N(5), Oo, N(2), Oo}}},
                 2,
                 2,
                 {-2, 0},
                 {9, 5},
                 false,
                 0},
        SolveRow{"A_equal_intercepts",
                 {kFalling, 0, 7, -1, 7},
                 {{{N(7), N(0), N(0), N(0)}, {N(7), Oo, N(0), Oo}, kBlankRow}},
                 1,
                 0,
                 {0, 0},
                 {0, 7},
                 false,
                 0},
        SolveRow{"B_rising_line_reached_later",
                 {kRising, 1, 2, 0, 4},
                 {{{N(2), N(0), Blank, N(0)}, {N(4), N(2), N(0), N(2)}, {N(4), N(2), Oo, Oo}}},
                 2,
                 2,
                 {1, 0},
                 {2, 4},
                 false,
                 0},
        SolveRow{"B_rising_line_below_the_other_start",
                 {kRising, 3, 4, 0, 2},
                 {{{N(2), Blank, N(0), N(0)}, {N(2), Blank, Oo, Oo}, kBlankRow}},
                 1,
                 0,
                 {0, 0},
                 {0, 2},
                 false,
                 0},
        SolveRow{
            "B_falling_thirds",
            {kFalling, -3, 10, 0, 9},
            {{{N(10), N(0), Blank, N(0)}, {N(9), N(0.33), N(0), N(0.33)}, {N(9), N(0.33), Oo, Oo}}},
            2,
            0.33,
            {-3, 0},
            {10, 9},
            false,
            0}),
    RowName<SolveRow>);

// Solves with the previous exercise passed in: a one-interval result keeps that exercise's piece 0
// and upper end value and clears only hasUpperEnd.
TEST(TwoFunctionSolve, OneIntervalKeepsThePreviousFirstFunctionAndUpperEnd) {
    const TwoFunctionExercise before = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    const TwoFunctionExercise after = SolveTwoFunctions({kFalling, 0, 9, -3, 6}, before);
    EXPECT_EQ(after.resultSlope[0], -2);
    EXPECT_EQ(after.resultIntercept[0], 8);
    EXPECT_EQ(after.upperEnd, 10);
    EXPECT_FALSE(after.hasUpperEnd);
}

// --- Draws -------------------------------------------------------------------------------

// Rnd values that give Int(6·Rnd) + k = v, and Fix(−6·Rnd) = v.
float Whole(int v, int k) {
    // Int(6·r) + k = v when 6·r = v − k + 0.5, the middle of the step; e.g. Whole(8, 5) = 3.5/6
    // gives Int(3.5) + 5 = 8.
    return (static_cast<float>(v - k) + 0.5f) / 6;
}
float FixNegative(int v) {
    // −6·r = v − 0.5, which Fix truncates toward zero to v; e.g. FixNegative(−2) = 2.5/6 gives
    // Fix(−2.5) = −2, and FixNegative(0) gives Fix(−0.5) = 0.
    return (static_cast<float>(-v) + 0.5f) / 6;
}

// Each draw takes five values: the coin, then a slope and intercept per function. The first draw
// is rising with both slopes 0, and the second has a horizontal line at 10; both are redrawn. The
// third is kept, using all 15 values and one reseed.
TEST(TwoFunctionDraw, RedrawsTheWholeStepCoinIncludedUntilTheRulesHold) {
    test::ScriptedRandom script({
        0.1f, Whole(0, 0), Whole(2, 0), Whole(0, 0), Whole(3, 0),         // rising, both horizontal
        0.9f, FixNegative(0), Whole(10, 5), FixNegative(-1), Whole(6, 5), // a line at 10
        0.26f, FixNegative(-2), Whole(8, 5), FixNegative(-1), Whole(6, 5), // 0.26 is falling
    });
    const TwoFunctionExercise e = MakeTwoFunctionExercise({});
    EXPECT_EQ(e.draw, (TwoFunctionDraw{kFalling, -2, 8, -1, 6}));
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), 1u);
}

TEST(TwoFunctionDraw, RisingBelowTheCoinThreshold) {
    // 0.2599 gives rising here while 0.26 gave falling above, which pins the coin threshold
    // between them.
    test::ScriptedRandom script({0.2599f, Whole(2, 0), Whole(1, 0), Whole(1, 0), Whole(3, 0)});
    EXPECT_EQ(DrawTwoFunctions(), (TwoFunctionDraw{kRising, 2, 1, 1, 3}));
}

// Every allowed draw: the key pieces pass through the points of their table rows within
// what the roundings allow.
TEST(TwoFunctionSweep, KeyPiecesPassThroughTheirRows) {
    int draws = 0;
    for (const Direction dir : {kFalling, kRising}) {
        // Intercepts are drawn from 0..5 when rising and 5..10 when falling, as Int(6·Rnd) plus 0
        // or 5.
        const int base = dir == kRising ? 0 : 5;
        const int sign = Sign(dir);
        for (int a1 = 0; a1 <= 5; ++a1)
            for (int b1 = base; b1 <= base + 5; ++b1)
                for (int a2 = 0; a2 <= 5; ++a2)
                    for (int b2 = base; b2 <= base + 5; ++b2) {
                        const TwoFunctionDraw d{
                            dir, static_cast<float>(sign * a1) + 0.0f, static_cast<float>(b1),
                            static_cast<float>(sign * a2) + 0.0f, static_cast<float>(b2)};
                        const bool edge1 = a1 == 0 && (b1 == 0 || b1 == 10);
                        const bool edge2 = a2 == 0 && (b2 == 0 || b2 == 10);
                        // Skips both-horizontal draws and any horizontal line at 0 or 10. The
                        // redraw test shows the same kinds of draw rejected.
                        if ((a1 == 0 && a2 == 0) || edge1 || edge2)
                            continue;
                        ++draws;
                        const TwoFunctionExercise e = SolveTwoFunctions(d);
                        // Evaluates piece k at the total Q of a key row and compares it with that
                        // row's P.
                        const auto through = [&](int k, int row) {
                            const auto q = e.key[row][kQtotal].number();
                            const double p = *e.key[row][kP].number();
                            // Rows whose total is Oo or Blank have no number and are not checked.
                            if (!q)
                                return;
                            const double at = e.resultSlope[k] * *q + e.resultIntercept[k];
                            // Allows 0.005·Q + 0.01, the error from slope and intercept each
                            // rounded to two decimals; at Q = 10 that is 0.06.
                            EXPECT_NEAR(at, p, 0.005 * (*q + 2))
                                << "draw " << a1 << "," << b1 << "," << a2 << "," << b2 << " piece "
                                << k << " row " << row;
                        };
                        // With two intervals, piece 0 spans rows 0 to 1 and piece 1 spans rows 1
                        // to 2; with one interval, piece 1 spans rows 0 to 1.
                        if (e.intervalCount == 2) {
                            through(0, 0);
                            through(0, 1);
                            through(1, 1);
                            through(1, 2);
                        } else {
                            through(1, 0);
                            through(1, 1);
                        }
                    }
    }
    // Each direction has 6⁴ = 1296 draws. 96 are skipped: 36 with both slopes 0, plus 36 for each
    // function's edge line, less overlaps of 6, 6 and 1, plus the 1 in all three. That leaves 1200
    // per direction.
    EXPECT_EQ(draws, 2400);
}

// --- Judging -----------------------------------------------------------------------------

TEST(TwoFunctionJudging, TableListsTheShownRowsUpperEndLast) {
    const TwoFunctionExercise two = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    std::vector<int> boxes;
    for (const JudgedBox& b : TwoFunctionJudgingTable(two)) {
        boxes.push_back(b.box);
        EXPECT_EQ(b.test, Tolerance::HalfOpen) << b.box;
    }
    // First-row boxes 4–6 come before second-row boxes 1–3, and the upper end box 20 comes last.
    EXPECT_EQ(boxes, (std::vector<int>{4, 5, 6, 1, 2, 3, 20}));

    const TwoFunctionExercise one = SolveTwoFunctions({kRising, 3, 4, 0, 2});
    boxes.clear();
    for (const JudgedBox& b : TwoFunctionJudgingTable(one))
        boxes.push_back(b.box);
    // One interval without an upper end judges only the second row.
    EXPECT_EQ(boxes, (std::vector<int>{1, 2, 3}));
}

struct JudgeRow {
    const char* name;
    // Typed values by box number; unlisted boxes read as 0.
    std::map<int, double> typed;
    Verdict verdict;
    // Expected red boxes, in the order of kTwoFunctionAnswerBoxes.
    std::vector<int> red;
};
void PrintTo(const JudgeRow& row, std::ostream* os) {
    *os << row.name;
}

class TwoFunctionJudgeTest : public testing::TestWithParam<JudgeRow> {};

// Falling P = −1Q + 7 and P = −1Q + 7: one interval, P = −0.5Q + 7 from 0 to 14.
TEST_P(TwoFunctionJudgeTest, OneIntervalWithUpperEnd) {
    const JudgeRow& row = GetParam();
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -1, 7, -1, 7});
    EXPECT_EQ(test::MarkedOf(JudgeTwoFunctions(e, Typed(row.typed)), kTwoFunctionAnswerBoxes),
              (test::Marked{row.verdict, row.red}));
}

// Above the key, 0.005 passes and 0.01 fails and is marked. Exactly 0.005 below the key fails
// without marking, and −0.51 or a whole unit off is marked. First-row boxes 4 and 6 are ignored
// with one interval.
INSTANTIATE_TEST_SUITE_P(
    Answers, TwoFunctionJudgeTest,
    testing::Values(
        JudgeRow{"right", {{1, -0.5}, {2, 7}, {20, 14}}, Verdict::Right, {}},
        JudgeRow{"lower_bound_004", {{1, -0.5}, {2, 7}, {3, 0.004}, {20, 14}}, Verdict::Right, {}},
        JudgeRow{"lower_bound_001", {{1, -0.5}, {2, 7}, {3, 0.01}, {20, 14}}, Verdict::Wrong, {3}},
        JudgeRow{"key_plus_tolerance", {{1, -0.495}, {2, 7.005}, {20, 14.005}}, Verdict::Right, {}},
        JudgeRow{
            "key_minus_tolerance_white", {{1, -0.5 - 0.005}, {2, 7}, {20, 14}}, Verdict::Wrong, {}},
        JudgeRow{"beyond", {{1, -0.51}, {2, 7}, {20, 13}}, Verdict::Wrong, {1, 20}},
        JudgeRow{"hidden_first_row_ignored",
                 {{1, -0.5}, {2, 7}, {4, 9}, {6, 9}, {20, 14}},
                 Verdict::Right,
                 {}}),
    RowName<JudgeRow>);

TEST(TwoFunctionJudging, UpperEndIgnoredWithoutOne) {
    // Two intervals ending on the horizontal line at 5 have no upper end, so box 20 at 77 does not
    // affect the verdict.
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, 0, 5, -2, 9});
    const RowsJudgement judgement =
        JudgeTwoFunctions(e, Typed({{4, -2}, {5, 9}, {6, 2}, {1, 0}, {2, 5}, {3, 2}, {20, 77}}));
    EXPECT_EQ(test::MarkedOf(judgement, kTwoFunctionAnswerBoxes),
              (test::Marked{Verdict::Right, {}}));
}

// --- Given answer and pieces ----------------------------------------------------------------

TEST(TwoFunctionAnswer, BoxTextsWithTheRegionalSeparator) {
    // With a comma as decimal separator, −0.67 is written "-0,67"; whole values have no decimals.
    test::PinnedDecimalSeparator comma(QChar(','));
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    EXPECT_EQ(
        TwoFunctionIntervalRows(e),
        (BoxTexts{{1, "-0,67"}, {2, "6,67"}, {3, "1"}, {4, "-2"}, {5, "8"}, {6, "1"}, {20, "10"}}));
    EXPECT_EQ(TwoFunctionPriceColumn(e), (BoxTexts{{7, "8"}, {8, "6"}, {9, "0"}}));
    const TwoFunctionExercise line = SolveTwoFunctions({kFalling, 0, 9, -3, 6});
    // Q1 fills boxes 10–12, Q2 boxes 13–15 and total Q boxes 16–18; Blank cells are written " "
    // and infinite ones "oo".
    EXPECT_EQ(TwoFunctionQuantityColumns(line), (BoxTexts{{10, "0"},
                                                          {11, "oo"},
                                                          {12, " "},
                                                          {13, " "},
                                                          {14, " "},
                                                          {15, " "},
                                                          {16, "0"},
                                                          {17, "oo"},
                                                          {18, " "}}));
}

TEST(TwoFunctionPieces, OneIntervalDrawsNoFirstRowPiece) {
    TwoFunctionExercise e = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    e = SolveTwoFunctions({kFalling, 0, 9, -3, 6}, e); // first function left from before
    // Plot y is 10 − P, so the horizontal result at P = 9 is drawn at y = 1 across Q 0 to 20.
    EXPECT_EQ(TwoFunctionKeyPieces(e), (Strokes{{PlotSlot::Result, Pen::KeyGreen, 0, 1, 20, 1}}));
    // Without an upper end the typed last piece runs to 20, whatever Text20 holds.
    EXPECT_EQ(TwoFunctionTypedPieces(e, Typed({{4, 5}, {5, 5}, {20, 3}})),
              (Strokes{{PlotSlot::Result, Pen::MarkRed, 0, 10, 20, 10}}));
}

TEST(TwoFunctionPieces, TwoIntervalsFromZeroToBreakThenToTwentyOrTheTypedEnd) {
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    const Strokes key = TwoFunctionKeyPieces(e);
    ASSERT_EQ(key.size(), 2u);
    // Piece 0 runs from (0; 8) to (1; 6), drawn as y = 2 to y = 4.
    EXPECT_EQ(key[0], (Stroke{PlotSlot::Result, Pen::KeyGreen, 0, 2, 1, 4}));
    EXPECT_EQ(key[1].x1, 1);
    EXPECT_EQ(key[1].x2, 20);
    // Typed piece 1 runs from the break at Q = 1, where P = −1 + 7 = 6 (y = 4), to the typed end Q
    // = 7, where P = 0 (y = 10).
    EXPECT_EQ(TwoFunctionTypedPieces(
                  e, Typed({{4, -2}, {5, 8}, {6, 1}, {1, -1}, {2, 7}, {3, 1}, {20, 7}})),
              (Strokes{{PlotSlot::Result, Pen::MarkRed, 0, 2, 1, 4},
                       {PlotSlot::Result, Pen::MarkRed, 1, 4, 7, 10}}));
}

// --- Help steps ------------------------------------------------------------------------------

TEST(TwoFunctionHelp, MarkerBlocksAtStartAndEnd) {
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    const Strokes s = TwoFunctionMarkerBlocks(e);
    // A six-stroke block stands 0.025 left of its point; seven strokes centre it.
    const auto expect = [&](PlotSlot plot, std::vector<std::pair<double, double>> points) {
        // Only blocks on the plot are counted; blank quantities put theirs far to the left.
        const auto blocks = VisibleBlocksOf(On(s, plot, Pen::MarkRed));
        ASSERT_EQ(blocks.size(), points.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_TRUE(blocks[i].strokes == 6 || blocks[i].strokes == 7) << blocks[i].strokes;
            EXPECT_NEAR(blocks[i].q, points[i].first, 0.03);
            EXPECT_NEAR(blocks[i].price, points[i].second, 1e-9);
        }
    };
    // Each function gets a block at its price intercept and one at its quantity intercept: (0; 8)
    // and (4; 0) for P = −2Q + 8.
    expect(PlotSlot::Function1, {{0, 8}, {4, 0}});
    expect(PlotSlot::Function2, {{0, 6}, {6, 0}});
}

TEST(TwoFunctionHelp, HorizontalLineGetsARightEdgeBlockAndNoBand) {
    test::PinnedDecimalSeparator comma(QChar(','));
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, 0, 9, -3, 6});
    const auto blocks =
        VisibleBlocksOf(On(TwoFunctionMarkerBlocks(e), PlotSlot::Function1, Pen::MarkRed));
    ASSERT_EQ(blocks.size(), 2u);
    // A horizontal line has no quantity intercept, so its second block stands at Q = 10.
    EXPECT_NEAR(blocks[0].q, 0, 0.03);
    EXPECT_NEAR(blocks[1].q, 10, 0.03);
    EXPECT_EQ(TwoFunctionHint(e), QStringLiteral("Her fra ( 0 ; 9 ) til ( oo ; 9 )."));
    EXPECT_TRUE(TwoFunctionQuantityBands(e).empty());
    EXPECT_TRUE(TwoFunctionStackedBands(e).empty());
}

TEST(TwoFunctionHelp, BandsHintAndStacksOfTheWorkedExample) {
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    const Strokes bands = TwoFunctionQuantityBands(e);
    const auto blue = test::BandStrokesOf(On(bands, PlotSlot::Function1, Pen::PlotBlue));
    const auto green = test::BandStrokesOf(On(bands, PlotSlot::Function2, Pen::BrightGreen));
    ASSERT_FALSE(blue.empty());
    ASSERT_FALSE(green.empty());
    for (const auto& b : blue) {
        // Function 1's blue bands end at Q = 1 near P = 6, or at Q = 4 just above P = 0.
        const bool atSix = std::abs(b.price - 6) <= 0.1 + 1e-9 && b.to == 1;
        const bool atZero = b.price >= -1e-9 && b.price <= 0.2 + 1e-9 && b.to == 4;
        EXPECT_TRUE(atSix || atZero) << b.price << " to " << b.to;
    }
    for (const auto& b : green)
        EXPECT_TRUE(b.to == 0 || b.to == 6) << b.to;
    EXPECT_EQ(TwoFunctionHint(e),
              QStringLiteral("Her fra ( 0 ; 8 ) til ( 1 ; 6 ) og fra ( 1 ; 6 ) til ( 10 ; 0 )."));
    const Strokes stacks = TwoFunctionStackedBands(e);
    for (const Stroke& s : stacks) {
        const bool blue = s.pen == Pen::PlotBlue;
        // Stacks put function 2's quantity after function 1's. At P = 6, Q2 is 0, so it runs 1 to
        // 1; at P = 0 it runs 4 to 10.
        const bool fits = blue ? s.x1 == 0 && (s.x2 == 1 || s.x2 == 4)
                               : (s.x1 == 1 && s.x2 == 1) || (s.x1 == 4 && s.x2 == 10);
        EXPECT_TRUE(fits) << s.x1 << " to " << s.x2;
    }
}

TEST(TwoFunctionHelp, EqualInterceptsHintNamesTwoRows) {
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -1, 7, -1, 7});
    EXPECT_EQ(TwoFunctionHint(e), QStringLiteral("Her fra ( 0 ; 7 ) til ( 14 ; 0 )."));
    for (const Stroke& s : TwoFunctionStackedBands(e)) {
        // Only the P = 0 row is stacked, and no stroke lies below that price.
        EXPECT_GE(10 - s.y1, -1e-9); // only the row at P = 0, lifted
        EXPECT_TRUE((s.pen == Pen::PlotBlue && s.x2 == 7) ||
                    (s.pen == Pen::BrightGreen && s.x1 == 7 && s.x2 == 14));
    }
}

TEST(TwoFunctionHelp, StrokeCountsFollowTheDoubleSums) {
    const TwoFunctionExercise e = SolveTwoFunctions({kFalling, -2, 8, -1, 6});
    for (const auto& b :
         BlocksOf(On(TwoFunctionMarkerBlocks(e), PlotSlot::Function1, Pen::MarkRed)))
        EXPECT_TRUE(b.strokes == 6 || b.strokes == 7);
    const Strokes bands = On(TwoFunctionQuantityBands(e), PlotSlot::Function1, Pen::PlotBlue);
    // The quantity bands of function 1 hold between 8 and 10 strokes.
    EXPECT_TRUE(bands.size() >= 8 && bands.size() <= 10) << bands.size();
}

TEST(TwoFunctionJudging, EveryJudgedBoxIsAnAnswerBox) {
    // Each exercise is made from the one before, as the window does, over the helper's 300 rounds.
    test::ExpectJudgedBoxesAreAnswerBoxes<TwoFunctionExercise>(
        [](const TwoFunctionExercise& previous) { return MakeTwoFunctionExercise(previous); },
        [](const TwoFunctionExercise& e) { return TwoFunctionJudgingTable(e); },
        kTwoFunctionAnswerBoxes);
}

} // namespace
} // namespace nbx
