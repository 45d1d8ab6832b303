/*
 * Checks the pure rules behind the horizontal-addition window, mostly as tables of named rows.
 * Marking rows judge one typed value against the key 2.0 under each tolerance kind, and under both
 * marking modes. JudgeBoxTable tests cover the verdict and which boxes are marked. Interval-row
 * rows fix which rows and upper pairs show for each count. Smaller tests pin the lower-bound text,
 * the five band prices, the hint text under a decimal comma, and two plot strokes.
 */
#include "drills/horizontal_addition/horizontal_addition_rules.h"

#include "drills/horizontal_addition/horizontal_addition_test_support.h"
#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace nbx {
namespace {

using test::RowName;
using test::Typed;

const double kKeyBelow = 2.0 - kAnswerTolerance; // exactly the double key − 0.005
const double kKeyAbove = 2.0 + kAnswerTolerance;
const double kHuge = std::numeric_limits<double>::infinity(); // a text past the double range

// One typed value per row, always judged against the key 2.0. The row holds the pass result and
// the mark result for each of the two marking modes. A value can fail yet stay unmarked: under
// OutsideBand, only values strictly outside the band turn red.
struct MarkRow {
    const char* name;
    Tolerance test;
    double typed;
    bool passes;
    bool markedOutsideBand; // 3.120's marking: strict band on both sides
    bool markedFailing;     // the mend: exactly the failing boxes
};
void PrintTo(const MarkRow& row, std::ostream* os) {
    *os << row.name;
}

class MarkingTest : public testing::TestWithParam<MarkRow> {};

// The same row feeds IsRight and both IsMarked calls. A row therefore shows where passing and
// marking part ways.
TEST_P(MarkingTest, PassAndMarkAroundTheKey) {
    const MarkRow& row = GetParam();
    EXPECT_EQ(IsRight(row.test, row.typed, 2.0), row.passes);
    EXPECT_EQ(IsMarked(Marking::OutsideBand, row.test, row.typed, 2.0), row.markedOutsideBand);
    EXPECT_EQ(IsMarked(Marking::Failing, row.test, row.typed, 2.0), row.markedFailing);
}

// Worked cases: 1.9951 is 0.0049 below the key, inside the half-open band, so it passes. 2.006 is
// 0.006 above, so it fails and is marked in both modes. Closed accepts both edges, while half-open
// rejects the lower one. Exact fails even at 2.001. An infinite value fails and is marked.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MarkingTest,
    testing::Values(
        MarkRow{"half_open_key", Tolerance::HalfOpen, 2.0, true, false, false},
        MarkRow{"half_open_upper_edge", Tolerance::HalfOpen, kKeyAbove, true, false, false},
        MarkRow{"half_open_lower_edge_fails_white", Tolerance::HalfOpen, kKeyBelow, false, false,
                true},
        MarkRow{"half_open_just_inside_below", Tolerance::HalfOpen, 1.9951, true, false, false},
        MarkRow{"half_open_above", Tolerance::HalfOpen, 2.006, false, true, true},
        MarkRow{"half_open_below", Tolerance::HalfOpen, 1.994, false, true, true},
        MarkRow{"closed_lower_edge", Tolerance::Closed, kKeyBelow, true, false, false},
        MarkRow{"closed_upper_edge", Tolerance::Closed, kKeyAbove, true, false, false},
        MarkRow{"closed_outside", Tolerance::Closed, 2.0051, false, true, true},
        MarkRow{"exact_other", Tolerance::Exact, 2.001, false, true, true},
        MarkRow{"past_double_range", Tolerance::HalfOpen, kHuge, false, true, true},
        MarkRow{"past_double_range_negative", Tolerance::Closed, -kHuge, false, true, true}),
    RowName<MarkRow>);

// Box 20 is closed, so 10.005 sits on its upper edge and passes. Box 7 is outside the table, so
// its 99 changes nothing. kBoxes gives the answer-box order (20, 7, 1, 2) that the marked list
// follows.
TEST(JudgeBoxTable, RightOnlyWhenEveryListedBoxPasses) {
    const std::vector<JudgedBox> table{{1, 2.0}, {2, 3.0}, {20, 10.0, Tolerance::Closed}};
    constexpr std::array<int, 4> kBoxes{20, 7, 1, 2};
    const auto judge = [&](const TypedBoxes& typed) {
        return test::MarkedOf(JudgeBoxTable(table, typed, Marking::OutsideBand, kBoxes), kBoxes);
    };
    EXPECT_EQ(judge(Typed({{1, 2}, {2, 3}, {20, 10.005}, {7, 99}})),
              (test::Marked{Verdict::Right, {}}));
    // Boxes not in the table never count; failing ones are marked in answer-box order, not in
    // the table's.
    EXPECT_EQ(judge(Typed({{1, 5}, {2, 3}, {20, 11}, {7, 99}})),
              (test::Marked{Verdict::Wrong, {20, 1}}));
}

// Box 1 sits exactly on the lower edge, 1.995, so the verdict is Wrong in both modes. Only Failing
// marks it, which shows the two modes differ at this edge.
TEST(JudgeBoxTable, LowerEdgeOfHalfOpenIsWrongYetWhiteUnlessFailingBoxesAreMarked) {
    const std::vector<JudgedBox> table{{1, 2.0}, {2, 3.0}};
    constexpr std::array<int, 2> kBoxes{1, 2};
    const TypedBoxes typed = Typed({{1, kKeyBelow}, {2, 3}});
    EXPECT_EQ(test::MarkedOf(JudgeBoxTable(table, typed, Marking::OutsideBand, kBoxes), kBoxes),
              (test::Marked{Verdict::Wrong, {}}));
    EXPECT_EQ(test::MarkedOf(JudgeBoxTable(table, typed, Marking::Failing, kBoxes), kBoxes),
              (test::Marked{Verdict::Wrong, {1}}));
}

// `row` says which rows show and `upper` says which rows show their upper pair. Both have one
// entry per row, indexed from 0. `lone` is the expected lone flag.
struct ShownRow {
    const char* name;
    int rowCount, intervalCount;
    bool hasUpperEnd;
    std::vector<bool> row, upper;
    bool lone;
};
void PrintTo(const ShownRow& row, std::ostream* os) {
    *os << row.name;
}

class IntervalRowsShownTest : public testing::TestWithParam<ShownRow> {};

// Every row in use but the last shows its upper pair; the last only with an upper end; a lone
// interval stands in the second row.
TEST_P(IntervalRowsShownTest, RowsInUseAndTheirUpperPairs) {
    const ShownRow& c = GetParam();
    EXPECT_EQ(IntervalRowsShownFor(c.rowCount, c.intervalCount, c.hasUpperEnd),
              (IntervalRowsShown{c.row, c.upper, c.lone}));
}

// Worked case four_rows_three_open: rows 0 to 2 are in use. Rows 0 and 1 show their upper pair,
// and row 2, the last one in use, has no upper end. In four_rows_lone_ended the single interval
// shows only in row 1, with its upper pair.
INSTANTIATE_TEST_SUITE_P(
    Counts, IntervalRowsShownTest,
    testing::Values(
        ShownRow{"two_rows_lone_open", 2, 1, false, {false, true}, {false, false}, true},
        ShownRow{"two_rows_lone_ended", 2, 1, true, {false, true}, {false, true}, true},
        ShownRow{"two_rows_both_open", 2, 2, false, {true, true}, {true, false}, false},
        ShownRow{"two_rows_both_ended", 2, 2, true, {true, true}, {true, true}, false},
        ShownRow{
            "three_rows_two_open", 3, 2, false, {true, true, false}, {true, false, false}, false},
        ShownRow{"three_rows_all_ended", 3, 3, true, {true, true, true}, {true, true, true}, false},
        ShownRow{"four_rows_three_open",
                 4,
                 3,
                 false,
                 {true, true, true, false},
                 {true, true, false, false},
                 false},
        ShownRow{"four_rows_all_open",
                 4,
                 4,
                 false,
                 {true, true, true, true},
                 {true, true, true, false},
                 false},
        ShownRow{"four_rows_lone_ended",
                 4,
                 1,
                 true,
                 {false, true, false, false},
                 {false, true, false, false},
                 true}),
    RowName<ShownRow>);

TEST(LowerBoundText, ClosedOnlyBeforeAnUpperBox) {
    EXPECT_EQ(LowerBoundText(true), "<Q<");
    EXPECT_EQ(LowerBoundText(false), "<Q");
}

// The five prices step by 0.05 from the price − 0.1 to the price + 0.1. At 0 they start at 0
// instead of going below it, giving 0 to 0.2. EXPECT_NEAR allows for the binary rounding of steps
// such as 5.95.
TEST(QuantityBandPrices, FiveAroundThePriceOrLiftedAtZero) {
    const auto near = [](std::array<double, 5> got, std::array<double, 5> want) {
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-12) << i;
    };
    near(QuantityBandPrices(6), {5.9, 5.95, 6, 6.05, 6.1});
    near(QuantityBandPrices(0), {0, 0.05, 0.1, 0.15, 0.2});
    near(QuantityBandPrices(8.5), {8.4, 8.45, 8.5, 8.55, 8.6});
    near(QuantityBandPrices(10), {9.9, 9.95, 10, 10.05, 10.1});
}

// The comma is pinned so that 1.5 shows as "1,5", while 6.0 shows as "6" without decimals.
TEST(HintPair, JoinsCellsAsTheyShow) {
    test::PinnedDecimalSeparator comma(QChar(','));
    EXPECT_EQ(HintPair(MixedCell(1.5), MixedCell(6.0), test::Oo, MixedCell(6.0)),
              QStringLiteral("( 1,5 ; 6 ) til ( oo ; 6 )"));
}

// The expected strokes are written out in full. A change in how prices map to plot coordinates
// shows up as a mismatch in their four numbers.
TEST(PieceStroke, MapsPricesDownFromTheTop) {
    EXPECT_EQ(PieceStroke(PlotSlot::Result, Pen::KeyGreen, -0.5, 7, 0, 14),
              (Stroke{PlotSlot::Result, Pen::KeyGreen, 0, 3, 14, 10}));
    EXPECT_EQ(GivenFunctionStroke(PlotSlot::Function2, -2, 8),
              (Stroke{PlotSlot::Function2, Pen::Ink, 0, 2, 10, 22}));
}

} // namespace
} // namespace nbx
