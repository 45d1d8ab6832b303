/*
 * Tests the vertex-exercise logic without a window. Scripted random draws drive MakeVertexExercise
 * through one or more passes, and the rows check the resulting coefficients, polynomial text and
 * vertex. JudgeVertex is then checked box by box against a tolerance, and FocusAfterWrong picks
 * the box to return to. GivenVertexOf rounds the vertex for display, and VertexWorkedSolutionOf
 * builds the help panel's texts. Tests that format numbers pin the decimal separator to a comma,
 * so the expected strings hold whatever the locale.
 */
#include "drills/quadratic/topp_exercise.h"

#include "drills/quadratic/quadratic_exercise.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "quadratic_draws.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace nbx {
namespace {

using test::ScriptedRandom;
using test::VertexDraws;

// --- The generator ------------------------------------------------------------------------

struct ShapeRow {
    std::string name;
    // a, b, c and the shape number k are fed to VertexDraws to script one pass; the fields after
    // them are what that pass must produce.
    int a, b, c, k;
    QString text;
    float coefA, coefB, coefC;
    // q is the vertex's Q and p its P: for Shape3, 2Q²-4Q+1, Q = 4/(2·2) = 1 and P = 2 - 4 + 1 =
    // -1.
    double q, p;
};

class VertexShapes : public testing::TestWithParam<ShapeRow> {
    // Pinned for the fixture's whole life, so every row formats its text with a comma.
    test::PinnedDecimalSeparator comma{u','};
};

TEST_P(VertexShapes, OnePassMakesTheShape) {
    const ShapeRow& row = GetParam();
    ScriptedRandom script(VertexDraws(row.a, row.b, row.c, row.k));
    const VertexExercise e = MakeVertexExercise();
    // Zero left means the pass consumed every scripted draw, and a single re-seed means the first
    // pass was accepted.
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(script.reseeds(), 1u);
    EXPECT_EQ(PolynomialText(e.coefA, e.coefB, e.coefC), row.text);
    EXPECT_EQ(e.coefA, row.coefA);
    EXPECT_EQ(e.coefB, row.coefB);
    EXPECT_EQ(e.coefC, row.coefC);
    // Exact equality holds because every expected vertex in these rows is a whole number.
    EXPECT_EQ(e.vertexQ, row.q);
    EXPECT_EQ(e.vertexP, row.p);
}

// Each row picks a shape k. The shapes without a Q term (1, 2, 4, 10, 11) leave b out of the text,
// as Shape2's 1Q²+3 shows. Shapes 7 to 11 come out with a negative a.
INSTANTIATE_TEST_SUITE_P(
    Topp, VertexShapes,
    testing::Values(ShapeRow{"Shape1", 1, 4, 1, 1, "1Q²", 1, 0, 0, 0, 0},
                    ShapeRow{"Shape2", 1, 4, 3, 2, "1Q²+3", 1, 0, 3, 0, 3},
                    ShapeRow{"Shape3", 2, 4, 1, 3, "2Q²-4Q+1", 2, -4, 1, 1, -1},
                    ShapeRow{"Shape4", 1, 4, 3, 4, "1Q²-3", 1, 0, -3, 0, -3},
                    ShapeRow{"Shape5", 1, 4, 1, 5, "1Q²-4Q", 1, -4, 0, 2, -4},
                    ShapeRow{"Shape6", 1, 4, 1, 6, "1Q²-4Q-1", 1, -4, -1, 2, -5},
                    ShapeRow{"Shape7", 2, 4, 1, 7, "-2Q²+4Q+1", -2, 4, 1, 1, 3},
                    ShapeRow{"Shape8", 1, 4, 1, 8, "-1Q²+4Q", -1, 4, 0, 2, 4},
                    ShapeRow{"Shape9", 1, 4, 1, 9, "-1Q²+4Q-1", -1, 4, -1, 2, 3},
                    ShapeRow{"Shape10", 3, 4, 10, 10, "-3Q²+10", -3, 0, 10, 0, 10},
                    ShapeRow{"Shape11", 3, 4, 10, 11, "-3Q²-10", -3, 0, -10, 0, -10}),
    test::RowName<ShapeRow>);

TEST(VertexGenerator, RedrawsTheWholePassWhileTheVertexIsOutOfRange) {
    // Shape 6 with a = 1, b = c = 10 puts P at -35; the next pass is kept.
    std::vector<float> draws = VertexDraws(1, 10, 10, 6);
    // The second pass scripts 2Q²-5Q+2, whose vertex (1.25; -1.125) is kept; its draws follow the
    // first pass's directly.
    const std::vector<float> second = VertexDraws(2, 5, 2, 3);
    draws.insert(draws.end(), second.begin(), second.end());
    ScriptedRandom script(draws);
    const VertexExercise e = MakeVertexExercise();
    // Two re-seeds show that the rejected pass was thrown away and drawn again as a new pass.
    EXPECT_EQ(script.reseeds(), 2u) << "every pass re-seeds";
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(PolynomialText(e.coefA, e.coefB, e.coefC), "2Q²-5Q+2");
    // Q = 5/(2·2) = 1.25 and P = -(25 - 16)/(4·2) = -1.125; both are exact in binary, so comparing
    // doubles exactly is sound.
    EXPECT_EQ(e.vertexQ, 1.25);
    EXPECT_EQ(e.vertexP, -1.125);
}

TEST(VertexGenerator, EndsWithAFrozenClockAndKeepsTheVertexInRange) {
    // With the clock fixed at one value, re-seeding cannot rely on time moving, yet each of 200
    // exercises must still end accepted with Q between 0 and 5.
    SetRandomClockForTesting([] { return std::uint64_t{99}; });
    for (int i = 0; i < 200; ++i) {
        const VertexExercise e = MakeVertexExercise();
        ASSERT_TRUE(e.accepted());
        EXPECT_GE(e.vertexQ, 0);
        EXPECT_LE(e.vertexQ, 5);
    }
    // Clears the fixed clock so later tests are not affected by it.
    SetRandomClockForTesting({});
}

// --- Judging ------------------------------------------------------------------------------

struct JudgeRow {
    std::string name;
    // The exercise's coefficients; q and p are the vertex as typed.
    float a, b, c;
    double q, p;
    std::vector<bool> red; // [P box, Q box], the window's box order
    VertexBox focus;       // when some box is red
};

class JudgingVertex : public testing::TestWithParam<JudgeRow> {};

TEST_P(JudgingVertex, RedBoxesAndFocus) {
    const JudgeRow& row = GetParam();
    // JudgeVertex takes P before Q, matching the window's box order, and the exercise is built
    // straight from the coefficients without any draws.
    const Judgement j = JudgeVertex(row.p, row.q, VertexExerciseOf(row.a, row.b, row.c));
    EXPECT_EQ(j.wrong, row.red);
    // Focus only matters after a wrong answer, so the focus of a right row is a placeholder that
    // is never checked.
    if (j.verdict() == Verdict::Wrong) {
        EXPECT_EQ(FocusAfterWrong(j), row.focus);
    }
}

// For 2Q², with vertex (0; 0), the rows pin the edges of the tolerance. A P of 0.005 and a Q of
// -0.004 pass, while a P of 0.006 and a Q of -0.005 fail, so the two ends are not treated alike.
// With both boxes wrong, focus goes to P.
INSTANTIATE_TEST_SUITE_P(
    Topp, JudgingVertex,
    testing::Values(
        JudgeRow{"OriginRight", 2, 0, 0, 0, 0, {false, false}, VertexBox::P},
        JudgeRow{"BothEndsOfTheTolerance", 2, 0, 0, -0.004, 0.005, {false, false}, VertexBox::P},
        JudgeRow{"LowerEndExcluded", 2, 0, 0, -0.005, 0, {false, true}, VertexBox::Q},
        JudgeRow{"PJustBeyond", 2, 0, 0, 0, 0.006, {true, false}, VertexBox::P},
        JudgeRow{"BothWrongFocusP", 2, 0, 0, 1, 1, {true, true}, VertexBox::P},
        // vertex (1.25; -1.125): the given -1,13 and the other end -1,12.
        JudgeRow{"NegativeHalfGiven", 2, -5, 2, 1.25, -1.13, {false, false}, VertexBox::P},
        JudgeRow{"NegativeHalfOtherEnd", 2, -5, 2, 1.25, -1.12, {false, false}, VertexBox::P},
        JudgeRow{"NegativeHalfFurtherOut", 2, -5, 2, 1.25, -1.135, {true, false}, VertexBox::P},
        JudgeRow{"PositiveHalfLowerEnd", 2, -5, 2, 1.245, -1.125, {false, true}, VertexBox::Q}),
    test::RowName<JudgeRow>);

TEST(VertexGiven, RoundedWithTheRegionalSeparator) {
    test::PinnedDecimalSeparator comma(u',');
    const GivenVertex g = GivenVertexOf(VertexExerciseOf(2, -5, 2));
    // 1.25 is written with the pinned comma; P = -1.125 appears as -1,13, so the half is rounded
    // away from zero here.
    EXPECT_EQ(g.q, "1,25");
    EXPECT_EQ(g.p, "-1,13");
}

// --- The help panel's texts -------------------------------------------------------------

struct HelpRow {
    std::string name;
    float a, b, c;
    // Listed as the discriminant, minus d, 4a, minus b, 2a and the vertex line.
    VertexWorkedSolution expected;
};

class VertexHelp : public testing::TestWithParam<HelpRow> {
    // Pinned for the whole row, so the vertex line uses a comma.
    test::PinnedDecimalSeparator comma{u','};
};

TEST_P(VertexHelp, TextsPerSignPattern) {
    const HelpRow& row = GetParam();
    // The help texts come from the coefficients alone, so no draws are scripted.
    const VertexWorkedSolution s = VertexWorkedSolutionOf(VertexExerciseOf(row.a, row.b, row.c));
    const VertexWorkedSolution& x = row.expected;
    EXPECT_EQ(s.discriminant, x.discriminant);
    EXPECT_EQ(s.minusD, x.minusD);
    EXPECT_EQ(s.fourA, x.fourA);
    EXPECT_EQ(s.minusB, x.minusB);
    EXPECT_EQ(s.twoA, x.twoA);
    // The vertex line names P first, then Q.
    EXPECT_EQ(s.vertex, x.vertex);
}

// Across these rows, a blank sits before ² only when none of a, b and c is negative. A negative
// value is bracketed wherever it is squared or multiplied, and minus d is bracketed when d is
// negative: for 1Q²+3, d = 0 - 4·1·3 = -12 and minus d is -(-12).
INSTANTIATE_TEST_SUITE_P(
    Topp, VertexHelp,
    testing::Values(
        HelpRow{"NoneNegativeBlankBeforeSquare",
                1,
                0,
                3,
                {"d = 0 ² - 4 · 1 · 3 = -12", "-(-12)", "4·1", "-0", "2·1", "T: (P;Q) = (3 ; 0)"}},
        HelpRow{"NegativeCNoBlankBeforeSquare",
                1,
                0,
                -3,
                {"d = 0² - 4 · 1 · (-3) = 12", "-12", "4·1", "-0", "2·1", "T: (P;Q) = (-3 ; 0)"}},
        HelpRow{
            "NegativeABracketed",
            -2,
            4,
            1,
            {"d = 4² - 4 · (-2) · 1 = 24", "-24", "4·(-2)", "-4", "2·(-2)", "T: (P;Q) = (3 ; 1)"}},
        HelpRow{"NegativeBBracketed",
                2,
                -5,
                2,
                {"d = (-5)² - 4 · 2 · 2 = 9", "-9", "4·2", "-(-5)", "2·2",
                 "T: (P;Q) = (-1,13 ; 1,25)"}},
        HelpRow{"ZeroDiscriminant",
                1,
                0,
                0,
                {"d = 0 ² - 4 · 1 · 0 = 0", "-0", "4·1", "-0", "2·1", "T: (P;Q) = (0 ; 0)"}}),
    test::RowName<HelpRow>);

} // namespace
} // namespace nbx
