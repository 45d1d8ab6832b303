/*
 * Checks the pure model behind the two-equation drill without a window. One group scripts the
 * random draws and checks how MakeTwoLinesExercise classifies the lines, rounds the crossing
 * point, writes both equations, rejects attempts and replaces all-zero draws. Another checks that
 * generation ends under a frozen clock. JudgeTwoLines is checked for its per-field wrong flags,
 * and AxisMaxOf for its scale. The last group checks the help-step texts with the decimal
 * separator pinned to a comma. In form A a line reads P = aQ + b; in form B it reads cP + aQ + b =
 * 0.
 */
#include "drills/algebra/tomto_exercise.h"

#include "drills/algebra/tomto_draws.h"
#include "platform/numbers.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace nbx {
namespace {

using test::Attempt;
using test::Joined;
using test::ScriptedRandom;
using F = EquationForm;
using R = LineRelation;

// --- Generation ----------------------------------------------------------------------

struct GenerationRow {
    // One scripted generation: the draws to feed, the zero-replacement mode, and every field the
    // exercise must come out with.
    const char* name;
    std::vector<float> draws;
    ZeroReplacement zeros;
    F form;
    R relation;
    float a1, b1, a2, b2;
    double q, p;
    QString line1, line2;
    // The number of attempts, and so of re-seeds, expected before an exercise is accepted.
    std::size_t reseeds = 1;
};

class TwoLinesGeneration : public testing::TestWithParam<GenerationRow> {};

TEST_P(TwoLinesGeneration, ClassifiesRoundsAndWritesTheEquations) {
    const GenerationRow& row = GetParam();
    ScriptedRandom script(row.draws);
    const TwoLinesExercise e = MakeTwoLinesExercise(row.zeros);
    // Every scripted draw must be used up, so an extra or missing draw per attempt fails the row.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), row.reseeds) << "one re-seed per attempt";
    EXPECT_EQ(e.form, row.form);
    EXPECT_EQ(e.relation, row.relation);
    EXPECT_EQ(e.a1, row.a1);
    EXPECT_EQ(e.b1, row.b1);
    EXPECT_EQ(e.a2, row.a2);
    EXPECT_EQ(e.b2, row.b2);
    EXPECT_EQ(e.intersectionQ, row.q);
    EXPECT_EQ(e.intersectionP, row.p);
    EXPECT_EQ(e.line1, row.line1);
    EXPECT_EQ(e.line2, row.line2);
}

constexpr auto kNew = ZeroReplacement::NewExercise;
constexpr auto kTimer = ZeroReplacement::StartTimer;

INSTANTIATE_TEST_SUITE_P(
    Tomto, TwoLinesGeneration,
    testing::Values(
        GenerationRow{"FormAEighthsRoundUp", Attempt({1, 1, 2, 9, 1, 1, F::A}), kNew, F::A,
                      R::Intersecting, 1, 2, 9, 1, 0.13, 2.13, "l: P = 1Q + 2", "m: P = 9Q + 1"},
        GenerationRow{"FormANegativeIntercept", Attempt({2, 1, -3, -1, 1, 3, F::A}), kNew, F::A,
                      R::Intersecting, 2, -3, -1, 3, 2, 1, "l: P = 2Q - 3", "m: P = -1Q + 3"},
        GenerationRow{"FormAEqualSlopesMadePositiveCoincide", Attempt({3, 1, -4, 3, 1, 4, F::A}),
                      kNew, F::A, R::Coinciding, 3, 4, 3, 4, 0, 0, "l: P = 3Q + 4",
                      "m: P = 3Q + 4"},
        GenerationRow{"FormAParallel", Attempt({3, 1, 2, 3, 1, -5, F::A}), kNew, F::A, R::Parallel,
                      3, 2, 3, 5, 0, 0, "l: P = 3Q + 2", "m: P = 3Q + 5"},
        GenerationRow{"FormB", Attempt({-1, 1, -2, 1, 1, -4, F::B}), kNew, F::B, R::Intersecting,
                      -1, -2, 1, -4, 1, 3, "1P - 1Q - 2 =  0", "1P + 1Q - 4 =  0"},
        GenerationRow{"FormBCoinciding", Attempt({2, 1, 3, 4, 2, 6, F::B}), kNew, F::B,
                      R::Coinciding, 2, 3, 4, 6, 0, 0, "1P + 2Q + 3 =  0", "2P + 4Q + 6 =  0"},
        GenerationRow{"FormBParallel", Attempt({2, 1, 3, 4, 2, 5, F::B}), kNew, F::B, R::Parallel,
                      2, 3, 4, 5, 0, 0, "1P + 2Q + 3 =  0", "2P + 4Q + 5 =  0"},
        GenerationRow{"FormBParallelNegative", Attempt({2, 1, 3, 4, 2, -3, F::B}), kNew, F::B,
                      R::Parallel, 2, 3, 4, -3, 0, 0, "1P + 2Q + 3 =  0", "2P + 4Q - 3 =  0"},
        GenerationRow{"SingleHalfBelowRoundsDown", Attempt({-10, -10, 9, -9, -5, 6, F::B}), kNew,
                      F::B, R::Intersecting, -10, 9, -9, 6, 0.38, 0.52, "-10P - 10Q + 9 =  0",
                      "-5P - 9Q + 6 =  0"},
        GenerationRow{"SingleHalfBelowScaledRoundsUp", Attempt({-10, -10, 3, -9, -5, 2, F::B}),
                      kNew, F::B, R::Intersecting, -10, 3, -9, 2, 0.13, 0.18, "-10P - 10Q + 3 =  0",
                      "-5P - 9Q + 2 =  0"},
        GenerationRow{
            "NegativeCoordinateRejected",
            Joined({Attempt({2, 1, 5, 1, 1, 3, F::A}), Attempt({2, 1, -3, -1, 1, 3, F::A})}), kNew,
            F::A, R::Intersecting, 2, -3, -1, 3, 2, 1, "l: P = 2Q - 3", "m: P = -1Q + 3", 2},
        GenerationRow{"ZerosAtNewExercise", Attempt({0, 0, 0, 0, 0, 0, F::A}), kNew, F::A,
                      R::Intersecting, 7, 3, 1, 5, 0.33, 5.33, "l: P = 7Q + 3", "m: P = 1Q + 5"},
        GenerationRow{"ZerosAtStartTimer", Attempt({0, 0, 0, 0, 0, 0, F::A}), kTimer, F::A,
                      R::Intersecting, 3, 2, 1, 5, 1.5, 6.5, "l: P = 3Q + 2", "m: P = 1Q + 5"}),
    test::RowName<GenerationRow>);

// The default generator re-seeds from the clock; a clock that stands still
// must still give fresh draws, or a rejected attempt would repeat forever.
TEST(TomtoGeneration, FrozenClockStillEnds) {
    // A frozen clock for the whole loop. 200 generations must each end with the point in the first
    // quadrant and all six coefficients nonzero.
    const test::FrozenRandomClock frozen;
    for (int i = 0; i < 200; ++i) {
        const TwoLinesExercise e = MakeTwoLinesExercise(kNew);
        ASSERT_TRUE(InFirstQuadrant(e));
        ASSERT_NE(e.a1 * e.a2 * e.b1 * e.b2 * e.c1 * e.c2, 0);
    }
}

// --- Judging and scale ---------------------------------------------------------------

// The judgement lists the P box, the Q box, then the choice.
TEST(TomtoJudging, ChoiceAndExactCoordinates) {
    const TwoLinesExercise crossing = TwoLinesFrom({2, 1, -3, -1, 1, 3, F::A}, kNew); // (2; 1)
    const TwoLinesExercise parallel = TwoLinesFrom({3, 1, 2, 3, 1, -5, F::A}, kNew);
    const TwoLinesExercise eighths = TwoLinesFrom({1, 1, 2, 9, 1, 1, F::A}, kNew); // (0.13; 2.13)
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        const TwoLinesExercise& e;
        std::optional<R> chosen;
        double p, q;
        // A correct coordinate must match the stored two-decimal value exactly, so 0.129 against
        // 0.13 is wrong.
        std::vector<bool> wrong; // P box, Q box, choice
    } cases[] = {
        {"RightPoint", crossing, R::Intersecting, 1, 2, {false, false, false}},
        {"TwoDecimals", eighths, R::Intersecting, 2.13, 0.13, {false, false, false}},
        {"ThreeDecimals", eighths, R::Intersecting, 2.13, 0.129, {false, true, false}},
        {"WrongP", crossing, R::Intersecting, 1.01, 2, {true, false, false}},
        {"RightPointWrongChoice", crossing, R::Parallel, 1, 2, {false, false, true}},
        {"NoChoice", crossing, std::nullopt, 0, 0, {true, true, true}},
        {"ParallelWhateverTheBoxes", parallel, R::Parallel, 0, 5, {false, false, false}},
        {"CrossingForParallelEmptyBoxes", parallel, R::Intersecting, 0, 0, {false, false, true}},
        {"Coinciding", parallel, R::Coinciding, 0, 0, {false, false, true}},
        {"WrongChoiceMarksTheBoxesByTheirReadings",
         parallel,
         R::Coinciding,
         0,
         5,
         {false, true, true}},
        {"OverflowAgainstZero", parallel, R::Intersecting, -inf, inf, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JudgeTwoLines(c.chosen, c.p, c.q, c.e).wrong, c.wrong);
    }
}

TEST(TomtoJudging, ScaleGrowsOnlyAboveTen) {
    TwoLinesExercise e;
    struct Case {
        double q, p;
        int axisMax;
    };
    for (const Case& c :
         {Case{10, 3, 10}, Case{10.01, 0, 100}, Case{0, 10.01, 100}, Case{0, 0, 10}}) {
        e.intersectionQ = c.q;
        e.intersectionP = c.p;
        EXPECT_EQ(AxisMaxOf(e), c.axisMax) << c.q << " " << c.p;
    }
}

// --- Help texts ----------------------------------------------------------------------

// Coordinates are written with the Danish decimal comma.
class TomtoHelp : public testing::Test {
protected:
    // The pin is removed in TearDown so that other tests see the default separator again.
    void SetUp() override { PinDecimalSeparator(QChar(u',')); }
    void TearDown() override { PinDecimalSeparator(std::nullopt); }
};

TEST_F(TomtoHelp, SolutionPartOnlyWhereTheLinesCanCross) {
    EXPECT_TRUE(HelpShowsSolution(TwoLinesFrom({2, 1, -3, -1, 1, 3, F::A}, kNew)));
    EXPECT_FALSE(HelpShowsSolution(TwoLinesFrom({3, 1, 2, 3, 1, -5, F::A}, kNew)));
    EXPECT_TRUE(HelpShowsSolution(TwoLinesFrom({-1, 1, -2, 1, 1, -4, F::B}, kNew)));
    EXPECT_FALSE(HelpShowsSolution(TwoLinesFrom({2, 1, 3, 4, 2, 5, F::B}, kNew)));
    // The solution part shows only for crossing lines, and never for a default exercise.
    EXPECT_FALSE(HelpShowsSolution(TwoLinesExercise{})) << "nothing before the first exercise";
}

TEST_F(TomtoHelp, FormASteps) {
    // a1 = 2, b1 = -3, a2 = -1, b2 = 4: (2.33; 1.67).
    const FormASolution s = FormASolutionOf(TwoLinesFrom({2, 1, -3, -1, 1, 4, F::A}, kNew));
    EXPECT_EQ(s.sidesEqual, "2Q - 3 = -1Q + 4 =>");
    EXPECT_EQ(s.collected, "(2 - (-1)) * Q = 4 - (-3) =>");
    // 2Q - 3 = -Q + 4 gives 3Q = 7, so Q = 7/3 ≈ 2.33 and P = 14/3 - 3 = 5/3 ≈ 1.67.
    EXPECT_EQ(s.q, "Q = 7/3 = 2,33");
    EXPECT_EQ(s.p, "P = 2*(7/3) - 3 = 1,67");
    // A negative quotient carries its sign before the fraction; a1 and b2 bare.
    const FormASolution n = FormASolutionOf(TwoLinesFrom({-2, 1, 4, -3, 1, -1, F::A}, kNew));
    EXPECT_EQ(n.collected, "(-2 - (-3)) * Q = -1 - 4 =>");
    // The quotient keeps its unreduced denominator a1 - a2 = 1, as in -5/1.
    EXPECT_EQ(n.q, "Q = -5/1 = -5");
}

TEST_F(TomtoHelp, FormBSteps) {
    // c1 = 2, a1 = 3, b1 = -4, c2 = 1, a2 = -1, b2 = -1: (0.4; 1.4).
    const FormBSolution s = FormBSolutionOf(TwoLinesFrom({3, 2, -4, -1, 1, -1, F::B}, kNew));
    // For 2P + 3Q - 4 = 0 and P - Q - 1 = 0, the numerator is b1*c2 - b2*c1 = -4 + 2 = -2. The
    // denominator is a2*c1 - a1*c2 = -2 - 3 = -5, so Q = 0.4.
    EXPECT_EQ(s.numerator, "-4*1 - (-1)*2");
    EXPECT_EQ(s.denominator, "-1*2 - 3*1");
    EXPECT_EQ(s.qValue, "= 2/5 = 0,4");
    // Substituting Q = -2/-5 into the first line gives 2P + 1.2 - 4 = 0, so P = 1.4.
    EXPECT_EQ(s.equationI, "I   2*P + 3*(-2/-5)-4 = 0 ");
    EXPECT_EQ(s.p, "=> P = 1,4");
}

} // namespace
} // namespace nbx
