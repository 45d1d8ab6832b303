/*
 * Checks the worked solution behind the help panel. With ',' pinned as the separator,
 * RootsWorkedSolutionOf fills each field as text for one root case at a time. For two roots it
 * fills the bracketed b, d, the denominator and both rounded roots. For a double root it fills the
 * denominator, the root and the doubled numerator. For no roots every text stays empty. For 1, 3,
 * 1, d = 5 and the roots (-3 ± √5) / 2 become "-0,38" and "-2,62". For -2, 3, 2, d = 25 and the
 * roots are -0.5 and 2, over "2 · (-2)".
 */
#include "drills/quadratic/roedder_exercise.h"

#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

namespace nbx {
namespace {

struct WorkedRow {
    std::string name;
    float a, b, c;
    RootsWorkedSolution expected;
};

class RootsHelp : public testing::TestWithParam<WorkedRow> {
    test::PinnedDecimalSeparator comma{u','};
};

TEST_P(RootsHelp, CurrentPartPerCase) {
    const WorkedRow& row = GetParam();
    // Built in the Roots window, the same one the window under test uses.
    const RootsWorkedSolution s =
        RootsWorkedSolutionOf(QuadraticExerciseOf(row.a, row.b, row.c, QuadraticWindow::Roots));
    const RootsWorkedSolution& x = row.expected;
    EXPECT_EQ(s.rows, x.rows);
    EXPECT_EQ(s.b, x.b);
    EXPECT_EQ(s.discriminant, x.discriminant);
    EXPECT_EQ(s.denominator, x.denominator);
    EXPECT_EQ(s.root1, x.root1);
    EXPECT_EQ(s.root2, x.root2);
    EXPECT_EQ(s.doubleNumerator, x.doubleNumerator);
}

INSTANTIATE_TEST_SUITE_P(
    Roedder, RootsHelp,
    testing::Values(
        WorkedRow{
            "NegativeBBracketed", 1, -5, 4, {RootCount::Two, "(-5)", "9", "2 · 1", "4", "1", ""}},
        WorkedRow{"NegativeRootsRoundedAwayFromZero",
                  1,
                  3,
                  1,
                  {RootCount::Two, "3", "5", "2 · 1", "-0,38", "-2,62", ""}},
        WorkedRow{"NegativeABracketedInTheDenominator",
                  -2,
                  3,
                  2,
                  {RootCount::Two, "3", "25", "2 · (-2)", "-0,5", "2", ""}},
        WorkedRow{"DoubleRoot", 1, 2, 1, {RootCount::Double, "", "", "2 · 1", "-1", "", "- 2"}},
        WorkedRow{"DoubleRootNegativeB",
                  1,
                  -2,
                  1,
                  {RootCount::Double, "", "", "2 · 1", "1", "", "- (-2)"}},
        WorkedRow{"NoRootsFillsNothing", 1, 1, 1, {RootCount::None, "", "", "", "", "", ""}}),
    test::RowName<WorkedRow>);

} // namespace
} // namespace nbx
