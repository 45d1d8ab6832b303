/*
 * Checks answer judging on keys that sit exactly on a hundredths half. With HalfOpenOrGiven the
 * band around the key leaves its lower end out, yet the key rounded to hundredths still passes:
 * for -0.125 both -0.12 and -0.13 are right. For 0.125 the excluded end 0.12 fails, because the
 * rounded key is 0.13.
 */
#include "exercise/judging.h"

#include "support/row_name.h"

#include <gtest/gtest.h>

namespace nbx {
namespace {

struct GivenRow {
    std::string name;
    double key;
    double typed;
    bool right;
};

class HalfOpenOrGiven : public testing::TestWithParam<GivenRow> {};

TEST_P(HalfOpenOrGiven, AcceptsTheRoundedKeyAtTheExcludedEnd) {
    const GivenRow& row = GetParam();
    // Each row is judged with a double key and again with a float key; these halves are exact in
    // float, so both results must agree.
    EXPECT_EQ(IsRight(Tolerance::HalfOpenOrGiven, row.typed, row.key), row.right);
    EXPECT_EQ(IsRight(Tolerance::HalfOpenOrGiven, row.typed, static_cast<float>(row.key)),
              row.right);
}

INSTANTIATE_TEST_SUITE_P(
    Judging, HalfOpenOrGiven,
    testing::Values(GivenRow{"NegativeHalfTowardZero", -0.125, -0.12, true},
                    GivenRow{"NegativeHalfAsGiven", -0.125, -0.13, true},
                    GivenRow{"NegativeHalfJustBeyondGiven", -0.125, -0.1300001, false},
                    GivenRow{"NegativeHalfFurtherOut", -0.125, -0.135, false},
                    GivenRow{"PositiveHalfAsGiven", 0.125, 0.13, true},
                    GivenRow{"PositiveHalfLowerEndExcluded", 0.125, 0.12, false},
                    GivenRow{"PositiveHalfAwayFromKey", 0.125, 0.14, false},
                    GivenRow{"LargerNegativeHalfAsGiven", -1.125, -1.13, true},
                    GivenRow{"LargerNegativeHalfOtherEnd", -1.125, -1.12, true}),
    test::RowName<GivenRow>);

// Plain HalfOpen has no exception for the rounded key: -0.13 is the excluded lower end of the band
// around -0.125.
TEST(HalfOpen, RefusesTheRoundedNegativeHalf) {
    EXPECT_FALSE(IsRight(Tolerance::HalfOpen, -0.13, -0.125));
}

} // namespace
} // namespace nbx
