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

TEST_P(MarkingTest, PassAndMarkAroundTheKey) {
    const MarkRow& row = GetParam();
    EXPECT_EQ(IsRight(row.test, row.typed, 2.0), row.passes);
    EXPECT_EQ(IsMarked(Marking::OutsideBand, row.test, row.typed, 2.0), row.markedOutsideBand);
    EXPECT_EQ(IsMarked(Marking::Failing, row.test, row.typed, 2.0), row.markedFailing);
}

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

TEST(JudgeIntervalRows, RightOnlyWhenEveryListedBoxPasses) {
    const std::vector<JudgedBox> table{{1, 2.0}, {2, 3.0}, {20, 10.0, Tolerance::Closed}};
    EXPECT_EQ(JudgeIntervalRows(table, Typed({{1, 2}, {2, 3}, {20, 10.005}, {7, 99}}),
                                Marking::OutsideBand),
              (IntervalVerdict{Verdict::Right, {}}));
    // Boxes not in the table never count; failing ones are marked in table order.
    EXPECT_EQ(JudgeIntervalRows(table, Typed({{1, 5}, {2, 3}, {20, 11}}), Marking::OutsideBand),
              (IntervalVerdict{Verdict::Wrong, {1, 20}}));
}

TEST(JudgeIntervalRows, LowerEdgeOfHalfOpenIsWrongYetWhiteUnlessFailingBoxesAreMarked) {
    const std::vector<JudgedBox> table{{1, 2.0}, {2, 3.0}};
    const TypedBoxes typed = Typed({{1, kKeyBelow}, {2, 3}});
    EXPECT_EQ(JudgeIntervalRows(table, typed, Marking::OutsideBand),
              (IntervalVerdict{Verdict::Wrong, {}}));
    EXPECT_EQ(JudgeIntervalRows(table, typed, Marking::Failing),
              (IntervalVerdict{Verdict::Wrong, {1}}));
}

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

TEST(HintPair, JoinsCellsAsTheyShow) {
    test::PinnedDecimalSeparator comma(QChar(','));
    EXPECT_EQ(HintPair(MixedCell(1.5), MixedCell(6.0), test::Oo, MixedCell(6.0)),
              QStringLiteral("( 1,5 ; 6 ) til ( oo ; 6 )"));
}

TEST(PieceStroke, MapsPricesDownFromTheTop) {
    EXPECT_EQ(PieceStroke(PlotSlot::Result, Pen::KeyGreen, -0.5, 7, 0, 14),
              (Stroke{PlotSlot::Result, Pen::KeyGreen, 0, 3, 14, 10}));
    EXPECT_EQ(GivenFunctionStroke(PlotSlot::Function2, -2, 8),
              (Stroke{PlotSlot::Function2, Pen::Ink, 0, 2, 10, 22}));
}

} // namespace
} // namespace nbx
