/*
 * Tests the exercise that adds a kinked function (two linear pieces meeting at quantity k) and a
 * linear function horizontally, summing their quantities at each price. Fixed draws go through
 * SolveKinkSum, and the results are checked against the help key, the result slopes and
 * intercepts, the interval bounds and the upper end. DrawKinkSum runs under scripted Rnd values.
 * The tests then cover the judging table with its tolerances, the strokes and box texts given as
 * answers, and the help steps. A seeded sweep chains MakeKinkSumExercise thousands of times and
 * compares each result line with a bisected price of the true sum.
 */
#include "drills/horizontal_addition/vaddi3_exercise.h"

#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "platform/random.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace nbx {
namespace {

using test::Blank;
using test::N;
using test::On;
using test::Oo;
using test::RowName;
using test::ScriptedRandom;
using test::Typed;

// Builds a draw by aggregate initialization, so the arguments follow the member order: kind, a1,
// b1, k, a2, b2, A, B. Only b2 is a double.
KinkSumDraw Draw(KinkKind kind, float a1, float b1, float k, float a2, double b2, float A,
                 float B) {
    return {kind, a1, b1, k, a2, b2, A, B};
}

// The worked examples: a drop with a vertical step, a jump with two branches, a continuous
// kink under a horizontal line.
const KinkSumDraw kDropExample = Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, -2, 5);
// Shares piece 1 (P = −3Q + 9 up to Q = 2, so P1k = 3) and a2 = −0.5 with kFlatterUnderLine. Here
// b2 = 5 puts the start of piece 2 at P = 4, above P1k.
const KinkSumDraw kJumpExample = Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 5, -1, 8);
// A = 0 makes the linear function a horizontal line at P = 5. Nothing of it is summed below that
// price, so the last interval stays open.
const KinkSumDraw kFlatterUnderLine = Draw(KinkKind::FlatterAfter, -3, 9, 2, -0.5f, 4, 0, 5);

// Help-table rows: columns 0..5 as shown and the tag.
using Row = std::array<MixedCell, 7>;
using Rows = std::array<Row, 5>;
const Row kBlankRow{Blank, Blank, Blank, Blank, Blank, Blank, Blank};

// --- Generation ------------------------------------------------------------------------------

struct SolveCase {
    const char* name;
    KinkSumDraw draw;
    // Five price rows of seven cells, compared cell by cell. Column 6 is the tag.
    Rows key;
    // Compared as one array. Draws without a second branch use kNoBranches.
    std::array<MixedCell, 6> branchRows;
    // Asserted before the slope loop, so a wrong count stops the case instead of reading intervals
    // the result does not have.
    int intervalCount;
    std::vector<double> slope, intercept;
    // The bounds in use: U1, then L2, U2, L3, U3, L4 as far as the count reaches.
    std::vector<double> bounds;
    // When false, upperEnd must still be 0, because the test compares it in every case.
    bool hasUpperEnd;
    double upperEnd;
};
// Lets gtest print a parameter as its name only.
void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << c.name;
}

const std::array<MixedCell, 6> kNoBranches{Blank, Blank, Blank, Blank, Blank, Blank};

class KinkSumSolveTest : public testing::TestWithParam<SolveCase> {};

TEST_P(KinkSumSolveTest, KeyIntervalsBoundsAndUpperEnd) {
    const SolveCase& c = GetParam();
    // The one-argument form starts from a default previous exercise.
    const KinkSumExercise e = SolveKinkSum(c.draw);
    for (int r = 0; r < 5; ++r)
        for (int col = 0; col < 7; ++col)
            EXPECT_EQ(e.key[r][col], c.key[r][col])
                << "row " << r << " column " << col << ": " << e.key[r][col].text().toStdString();
    EXPECT_EQ(e.branchRows, c.branchRows);
    // A mismatch here aborts the case before resultSlope and resultIntercept are read at the
    // expected count.
    ASSERT_EQ(e.intervalCount, c.intervalCount);
    for (std::size_t i = 0; i < c.slope.size(); ++i) {
        EXPECT_DOUBLE_EQ(e.resultSlope[i], c.slope[i]) << "interval " << i + 1;
        EXPECT_DOUBLE_EQ(e.resultIntercept[i], c.intercept[i]) << "interval " << i + 1;
    }
    // b casts straight to KinkSumBound, so index 0 is U1, 1 is L2, 2 is U2 and so on. Only as many
    // bounds as the case lists are checked.
    for (std::size_t b = 0; b < c.bounds.size(); ++b)
        EXPECT_DOUBLE_EQ(BoundValue(e, static_cast<KinkSumBound>(b)), c.bounds[b]) << "bound " << b;
    EXPECT_EQ(e.hasUpperEnd, c.hasUpperEnd);
    EXPECT_DOUBLE_EQ(e.upperEnd, c.upperEnd);
}

// Drop trace: piece 1 runs from (0; 8) to (4; 6), and piece 2 (−Q + 6) starts at P = 2, so the
// kinked quantity stays at 4 from P 6 down to 2. The line adds (5 − P)/2 below P = 5. That gives
// −0.5Q + 8 on 0..4, a segment from (4; 5) to (5.5; 2) with slope −2 and intercept 13, and from
// (5.5; 2) to (8.5; 0) a slope of −0.67. In the jump case L3 = 6 lies below U2 = 7, so the two
// branches overlap in Q.
INSTANTIATE_TEST_SUITE_P(
    Examples, KinkSumSolveTest,
    testing::Values(SolveCase{"drop_with_vertical_step",
                              kDropExample,
                              {{{N(8), N(8), N(0), Blank, N(0), Blank, N(1)},
                                {N(6), N(6), N(4), Blank, N(4), Blank, N(1)},
                                {N(5), N(5), N(4), N(0), N(4), Blank, N(1)},
                                {N(2), N(2), N(4), N(1.5), N(5.5), Blank, N(2)},
                                {N(0), N(0), N(6), N(2.5), N(8.5), Blank, N(2)}}},
                              kNoBranches,
                              3,
                              {-0.5, -2, -0.67},
                              {8, 13, 5.67},
                              {4, 4, 5.5, 5.5},
                              true,
                              8.5},
                    SolveCase{"jump_with_two_branches",
                              kJumpExample,
                              {{{N(9), N(0), Blank, Blank, N(0), Blank, N(1)},
                                {N(8), N(0.33), Blank, N(0), N(0.33), Blank, N(1)},
                                {N(4), Blank, N(2), N(4), Blank, N(6), N(2)},
                                {N(3), N(2), Blank, N(5), N(7), Blank, N(1)},
                                {N(0), Blank, N(10), N(8), Blank, N(18), N(2)}}},
                              {N(0), N(1), N(3), N(2), N(4), Blank},
                              3,
                              {-3, -0.75, -0.33},
                              {9, 8.25, 6},
                              {0.33, 0.33, 7, 6},
                              true,
                              18},
                    SolveCase{"continuous_kink_under_a_horizontal_line",
                              kFlatterUnderLine,
                              {{{N(9), N(9), N(0), Blank, N(0), Blank, N(1)},
                                {N(5), N(5), N(1.33), N(0), N(1.33), Blank, N(1)},
                                {N(5), N(5), N(1.33), Oo, Oo, Blank, N(2)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, N(2)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, N(2)}}},
                              kNoBranches,
                              2,
                              {-3, 0},
                              {9, 5},
                              {1.33, 1.33},
                              false,
                              0},
                    SolveCase{"line_starting_where_the_kinked_function_does",
                              Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, -2, 8),
                              {{{N(8), N(8), N(0), N(0), N(0), Blank, N(1)},
                                {N(6), N(6), N(4), N(1), N(5), Blank, N(1)},
                                {N(2), N(2), N(4), N(3), N(7), Blank, N(2)},
                                {N(0), N(0), N(6), N(4), N(10), Blank, N(2)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, N(2)}}},
                              kNoBranches,
                              3,
                              {-0.4, -2, -0.67},
                              {8, 16, 6.67},
                              {5, 5, 7, 7},
                              true,
                              10},
                    SolveCase{"horizontal_line_above_the_top",
                              Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 9),
                              {{{N(9), N(9), Blank, N(0), N(0), Blank, N(1)},
                                {N(9), N(9), Blank, Oo, Oo, Blank, N(1)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, N(1)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, N(2)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, N(2)}}},
                              kNoBranches,
                              1,
                              {0},
                              {9},
                              {},
                              false,
                              0},
                    SolveCase{"jump_under_a_horizontal_line_above_the_top",
                              Draw(KinkKind::JumpUp, -3, 8, 2, -0.5f, 4, 0, 9),
                              {{{N(9), Blank, Blank, N(0), N(0), Blank, N(1)},
                                {N(9), Blank, Blank, Oo, Oo, Blank, N(1)},
                                {Blank, Blank, Blank, Blank, Blank, Blank, Blank},
                                {Blank, Blank, Blank, Blank, Blank, Blank, Blank},
                                {Blank, Blank, Blank, Blank, Blank, Blank, Blank}}},
                              {N(0), N(1), N(3), N(2), N(4), Blank},
                              1,
                              {0},
                              {9},
                              {},
                              false,
                              0},
                    SolveCase{"drop_four_intervals",
                              Draw(KinkKind::Drop, -0.5f, 9, 4, -1, 6, -1, 8),
                              {{{N(9), N(9), N(0), Blank, N(0), Blank, N(1)},
                                {N(8), N(8), N(2), N(0), N(2), Blank, N(1)},
                                {N(7), N(7), N(4), N(1), N(5), Blank, N(1)},
                                {N(2), N(2), N(4), N(6), N(10), Blank, N(2)},
                                {N(0), N(0), N(6), N(8), N(14), Blank, N(2)}}},
                              kNoBranches,
                              4,
                              {-0.5, -0.33, -1, -0.5},
                              {9, 8.67, 12, 7},
                              {2, 2, 5, 5, 10, 10},
                              true,
                              14},
                    SolveCase{"jump_four_intervals",
                              Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, -1, 5),
                              {{{N(9), N(0), Blank, Blank, N(0), Blank, N(1)},
                                {N(6), Blank, N(2), Blank, Blank, N(2), N(2)},
                                {N(5), N(1.33), N(4), N(0), N(1.33), N(4), N(3)},
                                {N(3), N(2), Blank, N(2), N(4), Blank, N(1)},
                                {N(0), Blank, N(14), N(5), Blank, N(19), N(2)}}},
                              {N(0), N(2), N(3), N(1), N(2), N(4)},
                              4,
                              {-3, -0.75, -0.5, -0.33},
                              {9, 6, 7, 6.33},
                              {1.33, 1.33, 4, 2, 4, 4},
                              true,
                              19}),
    RowName<SolveCase>);

// Kind 1 with a horizontal line below its top takes its pieces from the given functions,
// the line last and open; the bounds it does not set keep the previous exercise's.
TEST(KinkSumSolve, JumpUnderAHorizontalLineByWhereTheLineLies) {
    struct Case {
        const char* name;
        float B;
        int count;
        std::vector<double> slope, intercept, bounds;
    };
    // Piece 1 P = −3Q + 9 to k = 2 (P1k 3), piece 2 P = −0.5Q + 5 from P2k 4.
    for (const Case& c :
         {Case{"between_P2k_and_b1", 6, 2, {-3, 0}, {9, 6}, {1, 1}},
          Case{"at_P2k", 4, 2, {-3, 0}, {9, 4}, {1.67, 1.67}},
          Case{"between_the_kink_prices", 3.5f, 3, {-3, -0.5, 0}, {9, 5, 3.5}, {1.83, 2, 3, 1.83}},
          Case{"below_P1k", 2, 3, {-3, -0.5, 0}, {9, 5, 2}, {2, 2, 6, 6}}}) {
        // Names the failing case in the output, since all four run in one test body.
        SCOPED_TRACE(c.name);
        KinkSumExercise previous;
        // Every bound starts at 42, so any bound the solve leaves alone still reads 42 afterwards.
        // U4 is checked for exactly that.
        previous.bounds.fill(MixedCell(42.0));
        // Trace for B = 6: the line meets piece 1 at Q = (6 − 9)/−3 = 1. That gives two intervals,
        // −3Q + 9 and the flat 6, and U1 = L2 = 1. For B = 2, piece 1 ends at (2; 3) and piece 2
        // runs from (2; 4) to (6; 2), so the bounds are 2, 2, 6, 6.
        const KinkSumExercise e =
            SolveKinkSum(Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 5, 0, c.B), previous);
        ASSERT_EQ(e.intervalCount, c.count);
        for (std::size_t i = 0; i < c.slope.size(); ++i) {
            EXPECT_DOUBLE_EQ(e.resultSlope[i], c.slope[i]) << i;
            EXPECT_DOUBLE_EQ(e.resultIntercept[i], c.intercept[i]) << i;
        }
        for (std::size_t b = 0; b < c.bounds.size(); ++b)
            EXPECT_DOUBLE_EQ(BoundValue(e, static_cast<KinkSumBound>(b)), c.bounds[b]) << b;
        EXPECT_DOUBLE_EQ(BoundValue(e, kU4), 42) << "not set here";
        EXPECT_FALSE(e.hasUpperEnd);
    }
    // A window's first exercise finds every bound at 0.
    const KinkSumExercise first = SolveKinkSum(Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 5, 0, 9));
    // B = 9 equals b1, so the line is horizontal at the top. With no previous exercise passed,
    // every bound compares equal to the number 0.
    for (const MixedCell& bound : first.bounds)
        EXPECT_EQ(bound, MixedCell(0.0));
    EXPECT_EQ(first.upperEnd, 0);
}

// --- Draws -----------------------------------------------------------------------------------

// Rnd values giving Int(Rnd·n) = v.
float Pick(int v, int n) {
    // Returns the middle of the v-th of n equal slices, so Int(Rnd·n) floors to v with no float
    // edge. For example, Pick(4, 5) = 0.9, and 0.9·5 = 4.5 floors to 4.
    return (static_cast<float>(v) + 0.5f) / static_cast<float>(n);
}

TEST(KinkSumDraw, DropCapsTheKinkAtEight) {
    // Kind 0; b1 = 9; a1 = −0.2 (x = 45); k = 23 → 8; a2 = −1; b2 = Int(7.4 − 2.7 − 0.5 + 8);
    // A = −1, B = 7.
    ScriptedRandom script({0.1f, Pick(4, 5), 0.2f, 0.5f, 0.1f, 0.5f, 0.3f, Pick(2, 5)});
    const KinkSumDraw d = DrawKinkSum();
    // Zero remaining proves the draw read exactly the eight scripted values. A changed number or
    // order of Rnd calls fails here.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(d, Draw(KinkKind::Drop, -0.2f, 9, 8, -1, 12, -1, 7));
    // 7.4 = −0.2·8 + 9, the price where piece 1 ends at the capped k.
    EXPECT_FLOAT_EQ(EndOfPiece1(d), 7.4f);
}

TEST(KinkSumDraw, AZeroPieceSlopeIsDrawnAgainAtOnce) {
    // As above, with a draw of exactly 0 before each piece slope.
    ScriptedRandom script({0.1f, Pick(4, 5), 0.0f, 0.2f, 0.5f, 0.0f, 0.1f, 0.5f, 0.3f, Pick(2, 5)});
    const KinkSumDraw d = DrawKinkSum();
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(d, Draw(KinkKind::Drop, -0.2f, 9, 8, -1, 12, -1, 7));

    // Kind 3: a1 = Int(0) − 2 = −2 stands; a2 from a zero draw is drawn again.
    ScriptedRandom flatter({0.8f, Pick(4, 5), 0.0f, 0.5f, 0.0f, 0.6f, 0.3f, Pick(2, 5)});
    // Here only a2's zero draw adds a value. The zero before a1 yields −2 and is kept.
    const KinkSumDraw f = DrawKinkSum();
    EXPECT_EQ(flatter.remaining(), 0u);
    EXPECT_EQ(f.kind, KinkKind::FlatterAfter);
    EXPECT_EQ(f.a1, -2);
    EXPECT_FLOAT_EQ(f.a2, -0.5f);
    // The solve of this redrawn draw still has at least one interval.
    EXPECT_NE(SolveKinkSum(f).intervalCount, 0);
}

TEST(KinkSumDraw, JumpDrawsTheWorkedExampleAndContinuousKindsRoundB2ToTenths) {
    // Formatted numbers use a comma while this object lives, so the statement text reads "14,2".
    test::PinnedDecimalSeparator comma(u',');
    // Kind 1: b1 = 9, a1 = −3, k = 2, a2 = −0.5, b2 = Int(4.5·0.1 + 5.5) = 5, A = −1, B = 8.
    ScriptedRandom jump({0.3f, Pick(4, 5), 0.1f, 0.6f, 0.6f, 0.1f, 0.3f, Pick(3, 5)});
    // Eight values reproduce kJumpExample field for field.
    EXPECT_EQ(DrawKinkSum(), kJumpExample);
    EXPECT_EQ(jump.remaining(), 0u);

    // Kind 2 redraws until x lies in (2, 8]: b1 = 9, a1 = −0.8 (x = 11.25) restarts; b1 = 5,
    // a1 = −0.7 (x = 7.14), k = 4 (P1k 2.2), a2 = −3: b2 = Int((2.2 + 12 + 0.05)·10)/10.
    ScriptedRandom steeper({0.6f, Pick(4, 5), 0.99f, Pick(0, 5), 0.8f, 0.5f, 0.6f, 0.3f, 0.5f});
    const KinkSumDraw d = DrawKinkSum();
    EXPECT_EQ(steeper.remaining(), 0u);
    EXPECT_EQ(d.kind, KinkKind::SteeperAfter);
    EXPECT_EQ(d.b1, 5);
    EXPECT_FLOAT_EQ(d.a1, -0.7f);
    EXPECT_EQ(d.k, 4);
    EXPECT_EQ(d.a2, -3);
    EXPECT_DOUBLE_EQ(d.b2, 14.2);
    // The statement shows b2 with the pinned comma.
    EXPECT_EQ(KinkSumStatement(d).piece2.intercept, "14,2");
}

// --- Judging ---------------------------------------------------------------------------------

TEST(KinkSumJudging, TablesByCountWithTheUpperEndClosedLast) {
    const KinkSumExercise drop = SolveKinkSum(kDropExample);
    // The boxes are 1 to 10 for three intervals' slopes, intercepts and bounds, then box 36 for
    // the upper end.
    const auto table = KinkSumJudgingTable(drop);
    std::vector<int> boxes;
    for (const JudgedBox& b : table)
        boxes.push_back(b.box);
    EXPECT_EQ(boxes, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 36}));
    // The upper end is judged with the Closed tolerance against 8.5, where the sum meets P = 0.
    EXPECT_EQ(table.back().test, Tolerance::Closed);
    EXPECT_DOUBLE_EQ(table.back().key, 8.5);

    // B = 9 above b1 = 8 gives one open interval. Only three boxes are judged, and box 6 is judged
    // exactly against 0.
    const KinkSumExercise one = SolveKinkSum(Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 9));
    const auto single = KinkSumJudgingTable(one);
    ASSERT_EQ(single.size(), 3u) << "no upper end: the upper-end box is not judged";
    EXPECT_EQ(single[2].box, 6);
    EXPECT_EQ(single[2].test, Tolerance::Exact);
    EXPECT_DOUBLE_EQ(single[2].key, 0);
}

// Key 8 in box 2 accepts 8.005 but not 7.995, and that miss marks no box red. Key 4 in box 3
// rejects 4.006 and marks it red. The Closed box 36 accepts 8.5 ± 0.005 and rejects 8.506 in red.
TEST(KinkSumJudging, EdgesOfTheTestsAndTheirMarks) {
    const KinkSumExercise drop = SolveKinkSum(kDropExample);
    const std::map<int, double> right{{1, -0.5}, {2, 8},     {3, 4},    {4, -2},   {5, 13},  {6, 4},
                                      {7, 5.5},  {8, -0.67}, {9, 5.67}, {10, 5.5}, {36, 8.5}};
    struct Case {
        const char* name;
        int box;
        double typed;
        Verdict verdict;
        std::vector<int> red;
    };
    for (const Case& c :
         {Case{"right", 1, -0.5, Verdict::Right, {}},
          Case{"half_open_upper_edge", 2, 8.005, Verdict::Right, {}},
          Case{"half_open_lower_edge_fails_white", 2, 8 - 0.005, Verdict::Wrong, {}},
          Case{"half_open_beyond", 3, 4.006, Verdict::Wrong, {3}},
          Case{"closed_lower_edge", 36, 8.5 - 0.005, Verdict::Right, {}},
          Case{"closed_upper_edge", 36, 8.5 + 0.005, Verdict::Right, {}},
          Case{"closed_beyond", 36, 8.506, Verdict::Wrong, {36}}}) {
        SCOPED_TRACE(c.name);
        // Starts from all right answers and changes a single box, so the verdict and red list come
        // from that box alone.
        std::map<int, double> typed = right;
        typed[c.box] = c.typed;
        EXPECT_EQ(test::MarkedOf(JudgeKinkSum(drop, Typed(typed)), kKinkSumAnswerBoxes),
                  (test::Marked{c.verdict, c.red}));
    }
}

// --- Giving ----------------------------------------------------------------------------------

// Three rows typed with a gap between A and B, meeting bounds between B and C and from A to C.
TEST(KinkSumGiving, TypedJoinsOnlyWhereALaterLowerBoundMeetsAnEarlierUpperBound) {
    const KinkSumExercise drop = SolveKinkSum(kDropExample); // three intervals
    // Strokes are drawn at y = 10 − P. Row A (−Q + 8 on 0..2) goes from y 2 to y 4. Row B's lower
    // bound of 3 leaves a gap after A's upper bound of 2. Row C starts at Q 2, where A and B end.
    const Strokes s = KinkSumTypedPieces(drop, Typed({{1, -1},
                                                      {2, 8},
                                                      {3, 2},
                                                      {4, -2},
                                                      {5, 10},
                                                      {6, 3},
                                                      {7, 2},
                                                      {10, 2},
                                                      {8, 1},
                                                      {9, 1},
                                                      {36, 99}}));
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0], (Stroke{PlotSlot::Result, Pen::MarkRed, 0, 2, 2, 4}));
    // Row C, Q + 1 from Q 2: P 3 becomes y 7, and P 21 at Q 20 becomes y −11. The 99 in box 36 is
    // ignored.
    EXPECT_EQ(s[2], (Stroke{PlotSlot::Result, Pen::MarkRed, 2, 7, 20, -11}))
        << "the last row to Q = 20, its upper box never read";
    EXPECT_EQ(s[3], (Stroke{PlotSlot::Result, Pen::MarkRed, 2, 4, 2, 7})) << "B → C";
    // A ends at Q 2 with P = 6 (y 4) and meets C's start at y 7, so the stroke equals the B → C
    // join.
    EXPECT_EQ(s[4], (Stroke{PlotSlot::Result, Pen::MarkRed, 2, 4, 2, 7})) << "A → C";

    // Two rows: a join needs both typed slopes non-zero.
    const KinkSumExercise two = SolveKinkSum(kFlatterUnderLine);
    // Without box 4 no join is drawn, leaving the two rows only. Typing 1 in box 4 adds the one
    // join.
    EXPECT_EQ(KinkSumTypedPieces(two, Typed({{1, -3}, {2, 9}, {3, 1}, {6, 1}})).size(), 2u);
    EXPECT_EQ(KinkSumTypedPieces(two, Typed({{1, -3}, {2, 9}, {3, 1}, {4, 1}, {6, 1}})).size(), 3u);

    // Four rows: the non-adjacent pairs too (A → D, B → D here).
    const KinkSumExercise four = SolveKinkSum(Draw(KinkKind::Drop, -0.5f, 9, 4, -1, 6, -1, 8));
    // Four rows plus two joins.
    EXPECT_EQ(KinkSumTypedPieces(four, Typed({{3, 5}, {7, 5}, {36, 6}, {39, 5}, {10, 1}})).size(),
              4u + 2u);
}

TEST(KinkSumGiving, KeyJoinsByKind) {
    const auto joins = [](const KinkSumExercise& e, KeyJoins which) {
        return KinkSumKeyJoins(e, which);
    };
    const KinkSumExercise drop = SolveKinkSum(kDropExample);
    // Given joins come from the solved key, drawn in KeyGreen on the result plot.
    const Strokes given = joins(drop, KeyJoins::Given);
    ASSERT_EQ(given.size(), 2u);
    // The vertical step at Q = 4 from P = 6 down to P = 5; then 5.5 from 2 to 1.985.
    EXPECT_EQ(given[0], (Stroke{PlotSlot::Result, Pen::KeyGreen, 4, 4, 4, 5}));
    EXPECT_DOUBLE_EQ(given[1].y1, 10 - 2);
    // The rounded third line at Q = 5.5 is −0.67·5.5 + 5.67 = 1.985, not 2, so the join ends at y
    // 8.015.
    EXPECT_NEAR(given[1].y2, 10 - 1.985, 1e-12);
    // For the drop, Shown gives the same strokes as Given.
    EXPECT_EQ(joins(drop, KeyJoins::Shown), given);

    EXPECT_EQ(joins(SolveKinkSum(kJumpExample), KeyJoins::Given).size(), 1u)
        << "U1 = L2 and no slope 0: the join 1 → 2";
    const KinkSumExercise jumpLine =
        SolveKinkSum(Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 5, 0, 6)); // U1 = L2, a slope 0
    EXPECT_TRUE(joins(jumpLine, KeyJoins::Given).empty());
    KinkSumExercise sloped = jumpLine;
    // A copy with a non-zero second slope gets its join under Given but none under Shown.
    sloped.resultSlope[1] = -1;
    EXPECT_EQ(joins(sloped, KeyJoins::Given).size(), 1u);
    EXPECT_TRUE(joins(sloped, KeyJoins::Shown).empty());
    EXPECT_TRUE(joins(SolveKinkSum(kFlatterUnderLine), KeyJoins::Given).empty());
}

TEST(KinkSumGiving, IntervalRowsByCount) {
    // Pins the comma so the box texts read "-0,5" and so on.
    test::PinnedDecimalSeparator comma(u',');
    const BoxTexts drop = KinkSumIntervalRows(SolveKinkSum(kDropExample), KeyJoins::Given);
    EXPECT_EQ(drop, (BoxTexts{{1, "-0,5"},
                              {2, "8"},
                              {3, "4"},
                              {4, "-2"},
                              {5, "13"},
                              {6, "4"},
                              {7, "5,5"},
                              {8, "-0,67"},
                              {9, "5,67"},
                              {10, "5,5"},
                              {36, "8,5"}}));
    // With four intervals, boxes 36–39 hold the fourth row and the upper end moves to box 47,
    // where three intervals use box 36.
    const BoxTexts four = KinkSumIntervalRows(
        SolveKinkSum(Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, -1, 5)), KeyJoins::Given);
    EXPECT_EQ(four, (BoxTexts{{1, "-3"},
                              {2, "9"},
                              {3, "1,33"},
                              {4, "-0,75"},
                              {5, "6"},
                              {6, "1,33"},
                              {7, "4"},
                              {8, "-0,5"},
                              {9, "7"},
                              {10, "2"},
                              {36, "4"},
                              {37, "-0,33"},
                              {38, "6,33"},
                              {39, "4"},
                              {47, "19"}}));
    KinkSumExercise previous;
    // Only upperEnd is set. The open one-interval solve has no upper end of its own and keeps this
    // value.
    previous.upperEnd = 3.25;
    const KinkSumExercise open =
        SolveKinkSum(Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 9), previous);
    // Given writes just the slope 0, intercept 9 and lower bound 0 boxes.
    EXPECT_EQ(KinkSumIntervalRows(open, KeyJoins::Given), (BoxTexts{{4, "0"}, {5, "9"}, {6, "0"}}));
    EXPECT_EQ(KinkSumIntervalRows(open, KeyJoins::Shown).back(),
              (std::pair<int, QString>{7, "3,25"}))
        << "the last step writes the hidden upper box with the kept upperEnd";
}

// --- Help steps ------------------------------------------------------------------------------

TEST(KinkSumHelp, PriceColumnByKind) {
    test::PinnedDecimalSeparator comma(u',');
    // The jump key fills boxes 11, 17, 23, 29, 35, stepping by 6 per row. The continuous kind uses
    // a column starting at 12, and its blank rows are written as a single space.
    EXPECT_EQ(KinkSumPriceColumn(SolveKinkSum(kJumpExample)),
              (BoxTexts{{11, "9"}, {17, "8"}, {23, "4"}, {29, "3"}, {35, "0"}}));
    EXPECT_EQ(KinkSumPriceColumn(SolveKinkSum(kFlatterUnderLine)),
              (BoxTexts{{12, "9"}, {18, "5"}, {24, "5"}, {30, " "}, {40, " "}}));
}

TEST(KinkSumHelp, MarkerBlocksOfSixStrokesPassByPass) {
    // Strokes are pass-major: index 6·pass + point, so drop[1] is the next point of pass 0 and
    // drop[34] is point 4 in the last pass.
    const Strokes drop = KinkSumMarkerBlocks(SolveKinkSum(kDropExample));
    // Six points: B on the linear plot, four on the kinked plot, the linear end.
    ASSERT_EQ(drop.size(), 6u * 6u);
    // Each mark spans Q ± 0.15 on the linear plot at B = 5, drawn at y = 10 − 5 in this pass, 0.15
    // lower in price.
    EXPECT_EQ(drop[0], (Stroke{PlotSlot::Function2, Pen::MarkRed, -0.15, 10 - 5 + 0.15, 0.15,
                               10 - 5 + 0.15}));
    EXPECT_EQ(drop[1].plot, PlotSlot::Function1) << "the next block in the same pass";
    // Piece 2 ends at Q = 6 on the Q axis: drawn at P = 0.05, the first pass lowest.
    EXPECT_DOUBLE_EQ(drop[4].x1, 6 - 0.15);
    EXPECT_DOUBLE_EQ(drop[4].y1, 10 - 0.05 + 0.15);
    // The same point in the sixth pass sits 0.10 below, where the first pass sat 0.15 above.
    EXPECT_NEAR(drop[6 * 5 + 4].y1, 10 - 0.05 - 0.10, 1e-12);

    struct Case {
        const char* name;
        KinkSumDraw draw;
        std::vector<std::pair<double, double>> kinked; // (Q, P) marked on the kinked plot
    };
    // A horizontal line at 7 over b1 = 6: no block at (0, 6), the kink prices at 7 or more.
    for (const Case& c :
         {Case{"line_over_the_top", Draw(KinkKind::Drop, -0.5f, 6, 1, -1, 4, 0, 7), {}},
          Case{"line_below_everything",
               Draw(KinkKind::Drop, -0.5f, 9, 2, -1, 9, 0, 5),
               {{0, 9}, {2, 8}, {2, 7}}}}) {
        SCOPED_TRACE(c.name);
        const Strokes s = KinkSumMarkerBlocks(SolveKinkSum(c.draw));
        const Strokes linear = On(s, PlotSlot::Function2, Pen::MarkRed);
        ASSERT_EQ(linear.size(), 2u * 6u);
        // The horizontal line's right mark sits at Q 10.
        EXPECT_DOUBLE_EQ(linear[1].x1, 10 - 0.15) << "the line's right end";
        const Strokes kinked = On(s, PlotSlot::Function1, Pen::MarkRed);
        ASSERT_EQ(kinked.size(), c.kinked.size() * 6);
        for (std::size_t i = 0; i < c.kinked.size(); ++i) {
            EXPECT_DOUBLE_EQ(kinked[i].x1, c.kinked[i].first - 0.15) << i;
            EXPECT_DOUBLE_EQ(kinked[i].y1, 10 - c.kinked[i].second + 0.15) << i;
        }
    }
}

TEST(KinkSumHelp, BandsOfTheJumpTwoBlueOverThreeTeal) {
    // Jump four intervals: row 2 (P = 5) has both branches.
    const KinkSumExercise e = SolveKinkSum(Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, -1, 5));
    const Strokes bands = KinkSumQuantityBands(e);
    // Keeps strokes whose price, read back as 10 − y1, lies within 0.11 of the given price.
    const auto at = [](const Strokes& s, double price) {
        Strokes picked;
        for (const Stroke& st : s)
            if (std::abs(10 - st.y1 - price) < 0.11)
                picked.push_back(st);
        return picked;
    };
    const Strokes kinked = at(On(bands, PlotSlot::Function1, Pen::Teal), 5);
    // Teal strokes at P = 5 on the kinked plot.
    EXPECT_EQ(kinked.size(), 5u);
    const Strokes blue = at(On(bands, PlotSlot::Function1, Pen::PlotBlue), 5);
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_GT(10 - blue[0].y1, 5) << "the two upper strokes";
    // The upper blue band ends where piece 1 reaches P = 5: (5 − 9)/−3 = 1.33.
    EXPECT_DOUBLE_EQ(blue[0].x2, 1.33);
    // P = 9: only piece 1 (a zero-length band); P = 0 lifted to 0..0.2.
    EXPECT_EQ(at(On(bands, PlotSlot::Function1, Pen::PlotBlue), 9).size(), 5u);
    // Searching at 0.1 finds the bottom band, which starts exactly at P = 0.
    const Strokes bottom = at(On(bands, PlotSlot::Function1, Pen::Teal), 0.1);
    ASSERT_EQ(bottom.size(), 5u);
    EXPECT_DOUBLE_EQ(10 - bottom[0].y1, 0);

    // Stacked: green to the total first, then teal or blue over it.
    const Strokes stacked = KinkSumStackedBands(e);
    const Strokes green = at(On(stacked, PlotSlot::Result, Pen::BrightGreen), 5);
    // Q2 is 0 at P = 5: green to Qtotalb only (not to Qtotala).
    EXPECT_EQ(green.size(), 5u);
    // At P = 5 the line adds Q2 = 0, so green runs only to piece 2's total of 4.
    EXPECT_DOUBLE_EQ(green[0].x2, 4);
    EXPECT_EQ(at(On(stacked, PlotSlot::Result, Pen::PlotBlue), 5).size(), 2u);
}

TEST(KinkSumHelp, HorizontalLineGetsNoBandAtInfinity) {
    const KinkSumExercise e = SolveKinkSum(kFlatterUnderLine);
    const Strokes green = On(KinkSumQuantityBands(e), PlotSlot::Function2, Pen::BrightGreen);
    // Five strokes at P = 5, each ending at Q 0.
    ASSERT_EQ(green.size(), 5u) << "Q2 = 0 at P = 5, nothing for \"oo\"";
    EXPECT_DOUBLE_EQ(green[0].x2, 0);
    // Fifteen blue stacked strokes on the result plot.
    EXPECT_EQ(On(KinkSumStackedBands(e), PlotSlot::Result, Pen::PlotBlue).size(), 15u);
}

struct HintCase {
    const char* name;
    KinkSumDraw draw;
    std::optional<QString> first, second;
};
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}
class KinkSumHintTest : public testing::TestWithParam<HintCase> {};

TEST_P(KinkSumHintTest, Lines) {
    // Pins the comma so coordinates such as 5,5 read as in the expected lines.
    test::PinnedDecimalSeparator comma(u',');
    const HintCase& c = GetParam();
    // A hint fits in first alone or continues in second. Cases that fit in one line expect
    // std::nullopt for second.
    const KinkSumHintLines hint = KinkSumHint(SolveKinkSum(c.draw));
    EXPECT_EQ(hint.first, c.first);
    EXPECT_EQ(hint.second, c.second);
}

// Each hint lists the result segments as ( Q ; P ), with oo for the open end of a horizontal line.
// The drop hint jumps from ( 4 ; 6 ) to ( 4 ; 5 ), leaving out the vertical part.
INSTANTIATE_TEST_SUITE_P(
    Cases, KinkSumHintTest,
    testing::Values(
        HintCase{"drop_skips_the_vertical_part", kDropExample,
                 "Her fra ( 0 ; 8 ) til ( 4 ; 6 ), fra ( 4 ; 5 ) til ( 5,5 ; 2 ) og fra",
                 "( 5,5 ; 2 ) til ( 8,5 ; 0 )."},
        HintCase{"drop_under_a_horizontal_line", Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 5),
                 "Her fra ( 0 ; 8 ) til ( 4 ; 6 ) og fra ( 4 ; 5 ) til ( oo ; 5 ).", std::nullopt},
        HintCase{"continuous_under_a_line", kFlatterUnderLine,
                 "Her fra ( 0 ; 9 ) til ( 1,33 ; 5 ) og fra ( 1,33 ; 5 ) til ( oo ; 5 ).",
                 std::nullopt},
        HintCase{"one_interval", Draw(KinkKind::Drop, -0.5f, 8, 4, -1, 6, 0, 9),
                 "Her fra ( 0 ; 9 ) til ( oo ; 9 ).", std::nullopt},
        HintCase{"jump_branch_a_of_three", kJumpExample,
                 "Her fra ( 0 ; 9 ) til ( 0,33 ; 8 ), fra ( 0,33 ; 8 ) til ( 7 ; 3 ) og fra",
                 "( 6 ; 4 ) til ( 18 ; 0 )."},
        HintCase{"jump_branch_a_of_two", Draw(KinkKind::JumpUp, -3, 9, 1, -0.5f, 8, -1, 5),
                 "Her fra ( 0 ; 9 ) til ( 1 ; 6 ), fra ( 1 ; 7,5 ) til ( 6 ; 5 ) og fra",
                 "( 6 ; 5 ) til ( 21 ; 0 )."},
        HintCase{"jump_four", Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, -1, 5),
                 "Her fra ( 0 ; 9 ) til ( 1,33 ; 5 ), fra ( 1,33 ; 5 ) til ( 4 ; 3 ), fra",
                 "( 2 ; 6 ) til ( 4 ; 5 ) og fra ( 4 ; 5 ) til ( 19 ; 0 )."},
        HintCase{"jump_line_below_P1k_keeps_its_infinite_end",
                 Draw(KinkKind::JumpUp, -3, 9, 1, -0.5f, 8, 0, 5),
                 "Her fra ( 0 ; 9 ) til ( 1 ; 6 ), fra ( 1 ; 7,5 ) til ( 6 ; 5 ) og fra",
                 "( 6 ; 5 ) til ( oo ; 5 )."},
        HintCase{"jump_line_between_the_kink_prices",
                 Draw(KinkKind::JumpUp, -3, 9, 2, -0.5f, 7, 0, 5),
                 "Her fra ( 0 ; 9 ) til ( 1,33 ; 5 ), fra ( 1,33 ; 5 ) til ( oo ; 5 ) og fra",
                 "( 2 ; 6 ) til ( 4 ; 5 )."}),
    RowName<HintCase>);

// --- Sweep -----------------------------------------------------------------------------------

// A quantity of the given functions at price P, the kink as drawn.
double TrueSum(const KinkSumDraw& d, double P) {
    // Only the drop separates the two kink prices. For the other kinds p2k equals p1k and the
    // middle branch is empty, so prices between a jump's two kink prices take piece 1. The sweep
    // calls this only for kinds other than JumpUp.
    const double p1k = EndOfPiece1(d);
    const double p2k = d.kind == KinkKind::Drop ? StartOfPiece2(d) : p1k;
    double q = 0;
    // Above b1 the kinked function adds nothing and q stays 0.
    if (P >= p1k && P <= d.b1)
        q = (P - d.b1) / d.a1;
    else if (P < p1k && P > p2k)
        q = d.k;
    else if (P <= p2k)
        q = (P - d.b2) / d.a2;
    // A horizontal line (A = 0) adds nothing here. A sloped line adds its quantity up to its top
    // B. For example, drop at P = 3 gives k = 4 plus (3 − 5)/−2 = 1, total 5, matching −2·5 + 13 =
    // 3.
    if (d.A != 0 && P <= d.B)
        q += (P - d.B) / d.A;
    return q;
}

// The price at which the sum reaches quantity Q (the sum falls as P rises).
double TruePrice(const KinkSumDraw& d, double Q) {
    // Bisects on 0..max(b1, B), relying on the sum falling as P rises: a sum above Q means the
    // price lies higher. After 60 halvings the bracket is negligible.
    double lo = 0, hi = std::max<double>(d.b1, d.B);
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (TrueSum(d, mid) > Q ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

int SweepCount() {
    // The environment variable overrides the count. atoi gives 0 for text that is not a number,
    // and max lifts that to 1.
    if (const char* n = std::getenv("NUMBRIX_VADDI3_SWEEP"))
        return std::max(1, std::atoi(n));
    return 20000;
}

// Installs itself as the random source for its lifetime and removes itself on destruction. Copies
// are deleted so the installed object is the one that uninstalls.
class SeededRandom final : public RandomSource {
public:
    SeededRandom() { InstallRandomSource(this); }
    ~SeededRandom() override { InstallRandomSource(nullptr); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;
    // Turns each 64-bit output into a unit float through UnitFloatFromBits.
    float next() override { return UnitFloatFromBits(engine_()); }
    // Does nothing, so the fixed seed below keeps the sweep repeatable.
    void reseed() override {}

private:
    std::mt19937_64 engine_{20261214};
};

TEST(KinkSumSweep, EveryExerciseKeepsItsPromises) {
    SeededRandom random;
    KinkSumExercise e;
    // Each exercise is made from the one before, and the loop stops at the first failure so one
    // bad draw does not flood the log.
    for (int n = 0, count = SweepCount(); n < count && !testing::Test::HasFailure(); ++n) {
        e = MakeKinkSumExercise(e);
        const KinkSumDraw& d = e.draw;
        SCOPED_TRACE(testing::Message()
                     << "exercise " << n << " kind " << static_cast<int>(d.kind) << " a1 " << d.a1
                     << " b1 " << d.b1 << " k " << d.k << " a2 " << d.a2 << " b2 " << d.b2 << " A "
                     << d.A << " B " << d.B);
        ASSERT_NE(d.a1, 0);
        ASSERT_NE(d.a2, 0);
        ASSERT_GE(e.intervalCount, 1);
        ASSERT_LE(e.intervalCount, 4);
        for (const JudgedBox& b : KinkSumJudgingTable(e))
            ASSERT_TRUE(std::isfinite(b.key)) << "box " << b.box;
        // Judged bounds are numbers, and no interval has length 0.
        const int c = e.intervalCount;
        // Interval 1 runs from 0 to U1. For i ≥ 1, enumerator 2i − 1 is L(i+1) and 2i is U(i+1); i
        // = 1 gives L2 and U2.
        std::vector<std::pair<double, double>> spans{{0, BoundValue(e, kU1)}};
        for (int i = 1; i < c; ++i) {
            const auto lower = static_cast<KinkSumBound>(2 * i - 1);
            const auto upper = static_cast<KinkSumBound>(2 * i);
            ASSERT_TRUE(e.bounds[lower].number()) << "L" << i + 1;
            // The last interval ends at upperEnd, or one past its lower bound when open, so an
            // open end still has positive length.
            const double hi = i + 1 == c ? (e.hasUpperEnd ? e.upperEnd : BoundValue(e, lower) + 1)
                                         : BoundValue(e, upper);
            if (i + 1 < c) {
                ASSERT_TRUE(e.bounds[upper].number()) << "U" << i + 1;
            }
            spans.emplace_back(BoundValue(e, lower), hi);
        }
        if (c == 1)
            spans[0].second = e.hasUpperEnd ? e.upperEnd : 1;
        else
            ASSERT_TRUE(e.bounds[kU1].number());
        for (const auto& [lo, hi] : spans)
            ASSERT_GT(hi - lo, 0) << "from " << lo << " to " << hi;
        // At most one vertical step: consecutive totals that do not grow.
        if (d.kind != KinkKind::JumpUp) {
            int steps = 0;
            // Totals grow from row to row as the price falls. A rise under 0.01 counts as a
            // vertical step, as in the drop's rows at P 6 and 5.
            for (int r = 0; r + 1 < 5; ++r) {
                const auto q0 = e.key[r][kOneTotal].number(), q1 = e.key[r + 1][kOneTotal].number();
                if (q0 && q1 && *q1 - *q0 < 0.01)
                    ++steps;
            }
            ASSERT_LE(steps, 1);
            // Each resulting function follows the true sum in the middle of its interval.
            for (std::size_t i = 0; i < spans.size(); ++i) {
                const double mid = (spans[i].first + spans[i].second) / 2;
                const double keyPrice = e.resultSlope[i] * mid + e.resultIntercept[i];
                // An open last interval must be the horizontal line itself: slope 0 at height B.
                if (!e.hasUpperEnd && i + 1 == spans.size()) {
                    EXPECT_EQ(e.resultSlope[i], 0);
                    EXPECT_DOUBLE_EQ(e.resultIntercept[i], d.B);
                    continue;
                }
                // The slope is rounded to hundredths: its error grows with Q.
                EXPECT_NEAR(keyPrice, TruePrice(d, mid), 0.005 * mid + 0.011)
                    << "interval " << i + 1;
            }
        }
    }
}

TEST(KinkSumJudging, EveryJudgedBoxIsAnAnswerBox) {
    // Runs the shared check over generated exercises, each made from the previous, with every
    // judging table's boxes tested against kKinkSumAnswerBoxes.
    test::ExpectJudgedBoxesAreAnswerBoxes<KinkSumExercise>(
        [](const KinkSumExercise& previous) { return MakeKinkSumExercise(previous); },
        [](const KinkSumExercise& e) { return KinkSumJudgingTable(e); }, kKinkSumAnswerBoxes);
}

} // namespace
} // namespace nbx
