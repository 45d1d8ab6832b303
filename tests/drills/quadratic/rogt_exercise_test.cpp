/*
 * Checks the window-free judging of a roots-and-vertex answer and the worked answer the exercise
 * gives for it. JudgeRootsAndVertex takes the chosen root count, the two typed roots, P, Q and the
 * exercise. It returns a verdict, whether the roots part is right, and a red flag for each box.
 * FocusAfterJudging then picks where the cursor goes, using which root boxes the choice shows.
 * GivenRootsAndVertexOf writes the answer as rounded decimal strings, and the last test reads
 * those strings back into the judge for every coefficient triple, so giving and judging must agree
 * on the rounding.
 */
#include "drills/quadratic/rogt_exercise.h"

#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

namespace nbx {
namespace {

using Box = RootsAndVertexBox;

// Every exercise here is built for the roots-and-vertex window. The float parameters let the loop
// at the end pass its int coefficients straight in.
QuadraticExercise Of(float a, float b, float c) {
    return QuadraticExerciseOf(a, b, c, QuadraticWindow::RootsAndVertex);
}

// One "&OK": the roots part and the vertex part, and where the focus goes
// with the root boxes the choice shows.
struct JudgeRow {
    // Used only to name the parametrised case, through test::RowName.
    std::string name;
    float a, b, c;
    // The chosen count decides which root boxes the test body treats as shown: Two shows both,
    // Double only the second, and None or nullopt neither.
    std::optional<RootCount> chosen;
    // The typed answer, held as first root, second root, Q, P; the judge is called with P before
    // Q, the reverse of these fields.
    double first, second, q, p;
    Verdict verdict;
    // Whether the root count and root values are right together, apart from the vertex. A right
    // vertex with wrong roots still gives a Wrong verdict.
    bool rootsRight;
    std::vector<bool> red; // the window's box order: first root, second root, P, Q
    // The box FocusAfterJudging must pick, or nullopt when no shown box is red. The rows show the
    // first red shown box wins, in the order first root, second root, P, Q. A hidden red box is
    // passed over.
    std::optional<Box> focus;
};

class JudgingRootsAndVertex : public testing::TestWithParam<JudgeRow> {};

TEST_P(JudgingRootsAndVertex, VerdictRedBoxesAndFocus) {
    const JudgeRow& row = GetParam();
    // P is passed before Q here, so swapping the row fields in this call would turn every vertex
    // row upside down.
    const RootsAndVertexJudgement j = JudgeRootsAndVertex(row.chosen, row.first, row.second, row.p,
                                                          row.q, Of(row.a, row.b, row.c));
    EXPECT_EQ(j.verdict(), row.verdict);
    EXPECT_EQ(j.rootsRight, row.rootsRight);
    // The red flags are compared as a whole vector, so the judge must return exactly four flags,
    // with hidden root boxes included.
    EXPECT_EQ(j.boxes.wrong, row.red);
    // Only the Two choice shows the first root box, while Two and Double both show the second.
    // With Double or None a red first box is hidden and must not take the focus, as the rows
    // HiddenRedFirstBoxSkipped and NoRootsChosenWrongForTwoRoots check.
    const bool firstShown = row.chosen == RootCount::Two;
    const bool secondShown = row.chosen == RootCount::Two || row.chosen == RootCount::Double;
    // When the only red boxes are hidden, as with None chosen for 1Q²-5Q+4 and a right vertex, the
    // expected focus is nullopt even though the verdict is Wrong.
    EXPECT_EQ(FocusAfterJudging(j, firstShown, secondShown), row.focus);
}

// Short names keep the long row list below readable. In the rows, roots match in either order (4
// then 1 is right), and one root typed twice counts once, so 4 and 4 turns only the second box
// red.
constexpr auto kRight = Verdict::Right;
constexpr auto kWrong = Verdict::Wrong;
constexpr auto kTwo = RootCount::Two;
constexpr auto kDouble = RootCount::Double;
constexpr auto kNone = RootCount::None;

// 1Q²-5Q+4: roots 4 and 1, vertex (2.5; -2.25). 1Q²+1Q+1: no roots, vertex
// (-0.5; 0.75). 4Q²+1Q: roots 0 and -0.25, vertex (-0.125; -0.0625).
INSTANTIATE_TEST_SUITE_P(Rogt, JudgingRootsAndVertex,
                         testing::Values(JudgeRow{"BothRight",
                                                  1,
                                                  -5,
                                                  4,
                                                  kTwo,
                                                  1,
                                                  4,
                                                  2.5,
                                                  -2.25,
                                                  kRight,
                                                  true,
                                                  {false, false, false, false},
                                                  std::nullopt},
                                         JudgeRow{"RootsRightVertexBothWrong",
                                                  1,
                                                  -5,
                                                  4,
                                                  kTwo,
                                                  4,
                                                  1,
                                                  0,
                                                  0,
                                                  kWrong,
                                                  true,
                                                  {false, false, true, true},
                                                  Box::VertexP},
                                         JudgeRow{"RootsRightOnlyQWrong",
                                                  1,
                                                  -5,
                                                  4,
                                                  kTwo,
                                                  4,
                                                  1,
                                                  2,
                                                  -2.25,
                                                  kWrong,
                                                  true,
                                                  {false, false, false, true},
                                                  Box::VertexQ},
                                         JudgeRow{"RootsRightOnlyPWrong",
                                                  1,
                                                  -5,
                                                  4,
                                                  kTwo,
                                                  4,
                                                  1,
                                                  2.5,
                                                  2,
                                                  kWrong,
                                                  true,
                                                  {false, false, true, false},
                                                  Box::VertexP},
                                         JudgeRow{"RootsWrongVertexRight",
                                                  1,
                                                  -5,
                                                  4,
                                                  kTwo,
                                                  4,
                                                  9,
                                                  2.5,
                                                  -2.25,
                                                  kWrong,
                                                  false,
                                                  {false, true, false, false},
                                                  Box::SecondRoot},
                                         JudgeRow{"Root1TwiceSecondRed",
                                                  1,
                                                  -5,
                                                  4,
                                                  kTwo,
                                                  4,
                                                  4,
                                                  2.5,
                                                  -2.25,
                                                  kWrong,
                                                  false,
                                                  {false, true, false, false},
                                                  Box::SecondRoot},
                                         JudgeRow{"NoRootsButTwoChosenFocusFirst",
                                                  1,
                                                  1,
                                                  1,
                                                  kTwo,
                                                  1,
                                                  2,
                                                  0,
                                                  0,
                                                  kWrong,
                                                  false,
                                                  {true, true, true, true},
                                                  Box::FirstRoot},
                                         JudgeRow{"HiddenRedFirstBoxSkipped",
                                                  1,
                                                  -5,
                                                  4,
                                                  kDouble,
                                                  7,
                                                  4,
                                                  0,
                                                  -2.25,
                                                  kWrong,
                                                  false,
                                                  {true, false, false, true},
                                                  Box::VertexQ},
                                         JudgeRow{"HiddenRedBoxesLeaveFocusToVertex",
                                                  1,
                                                  -5,
                                                  4,
                                                  kNone,
                                                  0,
                                                  0,
                                                  2,
                                                  -2.25,
                                                  kWrong,
                                                  false,
                                                  {true, true, false, true},
                                                  Box::VertexQ},
                                         JudgeRow{"NoRootsChosenRightVertexRight",
                                                  1,
                                                  1,
                                                  1,
                                                  kNone,
                                                  0,
                                                  0,
                                                  -0.5,
                                                  0.75,
                                                  kRight,
                                                  true,
                                                  {false, false, false, false},
                                                  std::nullopt},
                                         JudgeRow{"NoRootsChosenWrongForTwoRoots",
                                                  1,
                                                  -5,
                                                  4,
                                                  kNone,
                                                  0,
                                                  0,
                                                  2.5,
                                                  -2.25,
                                                  kWrong,
                                                  false,
                                                  {true, true, false, false},
                                                  std::nullopt},
                                         // The given answer -0,13 for -0.125 is right, as is -0.12.
                                         JudgeRow{"NegativeHalfGivenRight",
                                                  4,
                                                  1,
                                                  0,
                                                  kTwo,
                                                  0,
                                                  -0.25,
                                                  -0.13,
                                                  -0.06,
                                                  kRight,
                                                  true,
                                                  {false, false, false, false},
                                                  std::nullopt},
                                         JudgeRow{"NegativeHalfOtherEndRight",
                                                  4,
                                                  1,
                                                  0,
                                                  kTwo,
                                                  0,
                                                  -0.25,
                                                  -0.12,
                                                  -0.0625,
                                                  kRight,
                                                  true,
                                                  {false, false, false, false},
                                                  std::nullopt},
                                         JudgeRow{"NegativeHalfFurtherOutWrong",
                                                  4,
                                                  1,
                                                  0,
                                                  kTwo,
                                                  0,
                                                  -0.25,
                                                  -0.135,
                                                  -0.06,
                                                  kWrong,
                                                  true,
                                                  {false, false, false, true},
                                                  Box::VertexQ}),
                         test::RowName<JudgeRow>);

// The vertex is written rounded to two decimals even when exact: 4Q²+1Q has vertex Q -0.125,
// written -0,13, so the half is rounded away from zero. 3Q²+2Q = Q(3Q+2) gives vertex Q -1/3 as
// -0,33 and second root -2/3 as -0,67.
TEST(GivenRootsAndVertex, VertexAlwaysWrittenRounded) {
    // The comma is pinned so the expected strings below hold whatever separator the machine would
    // use.
    test::PinnedDecimalSeparator comma(u',');
    const GivenRootsAndVertex none = GivenRootsAndVertexOf(Of(1, 1, 1));
    // 1Q²+1Q+1 has a negative discriminant (1-4 = -3), so the given answer chooses no roots.
    EXPECT_EQ(none.roots.roots, kNone);
    EXPECT_EQ(none.vertexQ, "-0,5");
    EXPECT_EQ(none.vertexP, "0,75");
    const GivenRootsAndVertex half = GivenRootsAndVertexOf(Of(4, 1, 0));
    EXPECT_EQ(half.vertexQ, "-0,13");
    EXPECT_EQ(half.vertexP, "-0,06");
    const GivenRootsAndVertex third = GivenRootsAndVertexOf(Of(3, 2, 0));
    EXPECT_EQ(third.vertexQ, "-0,33");
    EXPECT_EQ(third.roots.second, "-0,67");
}

// Every polynomial the generator can make: the given answer, read back, is
// right, and a vertex coordinate moved 0.01 away from its unrounded key is
// wrong.
TEST(GivenRootsAndVertex, EveryPolynomialAcceptsItsGivenAnswer) {
    // A point separator is pinned while the given strings are written and then read back with Val.
    test::PinnedDecimalSeparator point(u'.');
    // Moves the given value 0.01 further from the unrounded key, on the side it already lies. Key
    // -0.125 and given -0.13 gives -0.14; key 2.5 and given 2.5 gives 2.51, since a tie moves
    // upward. The moved value is then outside whatever rounding margin the judge allows.
    const auto away = [](double key, double given) {
        return given + (given >= key ? 0.01 : -0.01);
    };
    // a runs over -5..5 without 0, and b and c over -5..5, which makes 10·11·11 = 1210
    // polynomials.
    for (int a = -5; a <= 5; ++a) {
        for (int b = -5; b <= 5; ++b) {
            for (int c = -5; c <= 5; ++c) {
                // With a = 0 there is no quadratic, so no parabola or vertex.
                if (a == 0)
                    continue;
                const QuadraticExercise e = Of(a, b, c);
                const GivenRootsAndVertex g = GivenRootsAndVertexOf(e);
                // The given strings are parsed back, so the judge sees the rounded text the
                // student would see, not the exact keys.
                const double first = Val(g.roots.first), second = Val(g.roots.second);
                const double q = Val(g.vertexQ), p = Val(g.vertexP);
                // Names the failing triple in every expectation message inside this iteration.
                SCOPED_TRACE(testing::Message() << a << " " << b << " " << c);
                // The given answer as read back must be judged right for every root count,
                // including double and no roots, where the unused root strings are still passed.
                EXPECT_EQ(JudgeRootsAndVertex(g.roots.roots, first, second, p, q, e).verdict(),
                          kRight);
                // Moving only Q must turn exactly the last box in the order first root, second
                // root, P, Q red. This also shows the judge compares Q against e.vertexQ.
                EXPECT_EQ(
                    JudgeRootsAndVertex(g.roots.roots, first, second, p, away(e.vertexQ, q), e)
                        .boxes.wrong,
                    (std::vector<bool>{false, false, false, true}));
                // Moving only P must turn exactly the third box red, leaving the roots and Q
                // untouched.
                EXPECT_EQ(
                    JudgeRootsAndVertex(g.roots.roots, first, second, away(e.vertexP, p), q, e)
                        .boxes.wrong,
                    (std::vector<bool>{false, false, true, false}));
            }
        }
    }
}

} // namespace
} // namespace nbx
