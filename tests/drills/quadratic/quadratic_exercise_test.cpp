/*
 * Checks the quadratic exercise model. For fixed coefficients it pins the polynomial text, the
 * discriminant line, the discriminant and the roots. Through ScriptedRandom it feeds the generator
 * exactly its four draws, so that every one of the 18 sign shapes can be checked. It then judges
 * typed roots against expected verdicts, red boxes and tick values. Last, it checks the rounded
 * given roots, including a sweep over every a, b, c in -5..5 with nonzero a. Tests whose texts
 * carry decimals pin the separator for their own scope, ',' or '.'.
 */
#include "drills/quadratic/quadratic_exercise.h"

#include "platform/numbers.h"
#include "platform/random.h"
#include "quadratic_draws.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace nbx {
namespace {

using test::QuadraticDraws;
using test::ScriptedRandom;

// Builds an exercise straight from fixed coefficients, with no draws. The default RootsAndVertex
// window is the one in which the vertex fields get filled.
QuadraticExercise Of(float a, float b, float c,
                     QuadraticWindow window = QuadraticWindow::RootsAndVertex) {
    return QuadraticExerciseOf(a, b, c, window);
}

// --- Texts, discriminant and roots over (a, b, c) ---------------------------------------

struct ModelRow {
    std::string name;
    float a, b, c;
    QString text, line;
    // Compared with EXPECT_EQ, so each row's discriminant must be the exact whole number b² - 4ac.
    double d;
    // Empty when d < 0, and then the roots are not compared. In every row root1 = (-b + √d) /
    // (2a). For a = 3, b = 2, c = -1 that is (-2 + 4) / 6 = 1/3, and a negative a puts the smaller
    // root first.
    std::optional<std::pair<double, double>> roots; // root1, root2
};

class Model : public testing::TestWithParam<ModelRow> {
    // Held for the fixture's lifetime, so every row runs with ',' as the decimal separator.
    test::PinnedDecimalSeparator comma{u','};
};

TEST_P(Model, TextDiscriminantLineAndRoots) {
    const ModelRow& row = GetParam();
    const QuadraticExercise e = Of(row.a, row.b, row.c);
    EXPECT_EQ(PolynomialText(e), row.text);
    EXPECT_EQ(e.discriminant, row.d);
    EXPECT_EQ(DiscriminantLine(e), row.line);
    if (row.roots) {
        EXPECT_DOUBLE_EQ(e.root1, row.roots->first);
        EXPECT_DOUBLE_EQ(e.root2, row.roots->second);
    }
}

// A zero b or c term is left out of the text, and a coefficient of 1 is still written as "1Q²". In
// the discriminant line any negative value is bracketed. The spacing follows the count of negative
// coefficients: none gives "4 ·3·1=-8", one gives "4· 3 · (-1) = 16", and two or three give "4 ·
// (-3) · (-1) = -8". The 5, 5, -5 and 5, 0, 5 rows give the extremes 125 and -100 for magnitudes
// 1..5.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, Model,
    testing::Values(
        ModelRow{"NoNegative", 3, 2, 1, "3Q²+2Q+1", "d = 2 ² - 4 ·3·1=-8", -8, {}},
        ModelRow{"ZeroBWrittenAsZero", 3, 0, 1, "3Q²+1", "d = 0 ² - 4 ·3·1=-12", -12, {}},
        ModelRow{"OnlyBNegative", 3, -2, 1, "3Q²-2Q+1", "d = (-2) ² - 4· 3 · 1 = -8", -8, {}},
        ModelRow{"OnlyCNegative",
                 3,
                 2,
                 -1,
                 "3Q²+2Q-1",
                 "d = 2 ² - 4· 3 · (-1) = 16",
                 16,
                 {{1.0 / 3, -1}}},
        ModelRow{"OnlyANegative",
                 -3,
                 2,
                 1,
                 "-3Q²+2Q+1",
                 "d = 2 ² - 4· (-3) · 1 = 16",
                 16,
                 {{-1.0 / 3, 1}}},
        ModelRow{"AAndBNegative",
                 -3,
                 -2,
                 1,
                 "-3Q²-2Q+1",
                 "d = (-2) ² - 4 · (-3) · 1 = 16",
                 16,
                 {{-1, 1.0 / 3}}},
        ModelRow{"AAndCNegative", -3, 2, -1, "-3Q²+2Q-1", "d = 2 ² - 4 · (-3) · (-1) = -8", -8, {}},
        ModelRow{"BAndCNegative",
                 3,
                 -2,
                 -1,
                 "3Q²-2Q-1",
                 "d = (-2) ² - 4 · 3 · (-1) = 16",
                 16,
                 {{1, -1.0 / 3}}},
        ModelRow{
            "AllNegative", -3, -2, -1, "-3Q²-2Q-1", "d = (-2) ² - 4 · (-3) · (-1) = -8", -8, {}},
        ModelRow{"ANegativeBZero",
                 -3,
                 0,
                 1,
                 "-3Q²+1",
                 "d = 0 ² - 4· (-3) · 1 = 12",
                 12,
                 {{-std::sqrt(12.0) / 6, std::sqrt(12.0) / 6}}},
        ModelRow{"OnlyASquaredTerm", -4, 0, 0, "-4Q²", "d = 0 ² - 4· (-4) · 0 = 0", 0, {{0, 0}}},
        ModelRow{"OnesKept", 1, -1, 1, "1Q²-1Q+1", "d = (-1) ² - 4· 1 · 1 = -3", -3, {}},
        ModelRow{"DoubleRoot", 1, 2, 1, "1Q²+2Q+1", "d = 2 ² - 4 ·1·1=0", 0, {{-1, -1}}},
        ModelRow{"LargestDiscriminant",
                 5,
                 5,
                 -5,
                 "5Q²+5Q-5",
                 "d = 5 ² - 4· 5 · (-5) = 125",
                 125,
                 {{(-5 + std::sqrt(125.0)) / 10, (-5 - std::sqrt(125.0)) / 10}}},
        ModelRow{"SmallestDiscriminant", 5, 0, 5, "5Q²+5", "d = 0 ² - 4 ·5·5=-100", -100, {}},
        ModelRow{"NegativeAPutsTheSmallerRootFirst",
                 -1,
                 2,
                 3,
                 "-1Q²+2Q+3",
                 "d = 2 ² - 4· (-1) · 3 = 16",
                 16,
                 {{-1, 3}}}),
    test::RowName<ModelRow>);

TEST(QuadraticModel, NoRealRootsCarriesNoRoots) {
    // Here d = 1 - 4 = -3, so no root is computed and both root fields keep 0.
    const QuadraticExercise e = Of(1, 1, 1, QuadraticWindow::Roots);
    EXPECT_EQ(e.roots(), RootCount::None);
    EXPECT_EQ(e.root1, 0);
    EXPECT_EQ(e.root2, 0);
}

TEST(QuadraticModel, VertexOnlyForTheRootsAndVertexWindow) {
    // The Roots window leaves the vertex at 0 even where one exists.
    const QuadraticExercise roots = Of(4, 1, 0, QuadraticWindow::Roots);
    EXPECT_EQ(roots.vertexQ, 0);
    EXPECT_EQ(roots.vertexP, 0);
    // vertexQ = -b / (2a) = -1/8, and vertexP = c - b² / (4a) = 0 - 1/16.
    const QuadraticExercise both = Of(4, 1, 0);
    EXPECT_EQ(both.vertexQ, -0.125f);
    EXPECT_EQ(both.vertexP, -1.0 / 16);
}

// --- Shapes through the generator --------------------------------------------------------

struct ShapeRow {
    int k;
    // Indexed by the shape number 1..18, the fourth draw.
    QString text; // for the drawn magnitudes a = 3, b = 2, c = 1
};

class Shapes : public testing::TestWithParam<ShapeRow> {};

// Each shape runs in both windows. remaining() == 0 shows that the generator consumes exactly a,
// b, c and the shape. The re-seed count tells the windows apart: two for Roots and one for
// RootsAndVertex.
TEST_P(Shapes, EachShapeSignsAndZeroesTheDrawnMagnitudes) {
    const ShapeRow& row = GetParam();
    for (const auto window : {QuadraticWindow::Roots, QuadraticWindow::RootsAndVertex}) {
        // For shape 6 the draws are 2.5/5, 1.5/5, 0.5/5 and 5.5/18. So Int(Rnd·5) + 1 yields 3, 2,
        // 1, and Int(Rnd·18) + 1 yields 6.
        ScriptedRandom script(QuadraticDraws(3, 2, 1, row.k));
        const QuadraticExercise e = MakeQuadraticExercise(window);
        EXPECT_EQ(PolynomialText(e), row.text);
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(script.reseeds(), window == QuadraticWindow::Roots ? 2u : 1u)
            << "the roots window re-seeds again before the shape";
    }
}

// Shapes 1..9 keep a positive and 10..18 make it negative. Within each half, every sign
// combination of b and c appears once: positive, negative or zero. No shape zeroes a.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, Shapes,
    testing::Values(ShapeRow{1, "3Q²+2Q+1"}, ShapeRow{2, "3Q²"}, ShapeRow{3, "3Q²+2Q"},
                    ShapeRow{4, "3Q²+1"}, ShapeRow{5, "3Q²+2Q-1"}, ShapeRow{6, "3Q²-2Q+1"},
                    ShapeRow{7, "3Q²-1"}, ShapeRow{8, "3Q²-2Q"}, ShapeRow{9, "3Q²-2Q-1"},
                    ShapeRow{10, "-3Q²+2Q+1"}, ShapeRow{11, "-3Q²+2Q"}, ShapeRow{12, "-3Q²+2Q-1"},
                    ShapeRow{13, "-3Q²+1"}, ShapeRow{14, "-3Q²-1"}, ShapeRow{15, "-3Q²"},
                    ShapeRow{16, "-3Q²-2Q+1"}, ShapeRow{17, "-3Q²-2Q"}, ShapeRow{18, "-3Q²-2Q-1"}),
    [](const testing::TestParamInfo<ShapeRow>& info) {
        // Gives names such as Shape6, since ShapeRow carries no name field.
        return "Shape" + std::to_string(info.param.k);
    });

// Two re-seeds within one clock tick must not restart the stream: with the
// clock frozen, a restart would give every exercise the same draws and tie the
// shape to a.
TEST(QuadraticModel, SecondReseedWithAFrozenClockKeepsTheShapeFreeOfA) {
    // Every re-seed now reads the same clock value, 777.
    SetRandomClockForTesting([] { return std::uint64_t{777}; });
    const auto sign = [](float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    // Maps each drawn |a| to the set of (a, b, c) sign triples seen with it.
    std::map<float, std::set<std::tuple<int, int, int>>> shapesByA;
    for (int i = 0; i < 200; ++i) {
        const QuadraticExercise e = MakeQuadraticExercise(QuadraticWindow::Roots);
        shapesByA[std::fabs(e.coefA)].insert({sign(e.coefA), sign(e.coefB), sign(e.coefC)});
    }
    // Hands back an empty clock function once all 200 exercises are drawn.
    SetRandomClockForTesting({});
    // 200 draws are expected to meet all five magnitudes 1..5.
    EXPECT_EQ(shapesByA.size(), 5u);
    // If the shape were tied to a, each magnitude would show a single sign triple. More than three
    // proves the shape varies independently.
    for (const auto& [a, shapes] : shapesByA)
        EXPECT_GT(shapes.size(), 3u) << "a = " << a;
}

// --- Judging the roots --------------------------------------------------------------------

struct JudgeRow {
    std::string name;
    float a, b, c;
    // std::nullopt stands for no option chosen at all.
    std::optional<RootCount> chosen;
    double first, second;
    Verdict verdict;
    // Per-box wrong marks, the first box then the second.
    std::vector<bool> red; // [first box, second box]
    // The typed values to be marked on the plot, in box order.
    std::vector<double> ticks;
};

class JudgingRoots : public testing::TestWithParam<JudgeRow> {};

TEST_P(JudgingRoots, VerdictRedBoxesAndTicks) {
    const JudgeRow& row = GetParam();
    // The row's chosen count, both typed values and an exercise built in the RootsAndVertex window
    // go in. The verdict, box marks and ticks are compared exactly.
    const RootsJudgement j = JudgeRoots(row.chosen, row.first, row.second, Of(row.a, row.b, row.c));
    EXPECT_EQ(j.verdict(), row.verdict);
    EXPECT_EQ(j.boxes.wrong, row.red);
    EXPECT_EQ(j.ticks, row.ticks);
}

constexpr auto kRight = Verdict::Right;
constexpr auto kWrong = Verdict::Wrong;
constexpr auto kTwo = RootCount::Two;
constexpr auto kDouble = RootCount::Double;
constexpr auto kNone = RootCount::None;

// For the double root -1, the value -1.005 is refused and -0.995 accepted, so the accepted range
// is (-1.005, -0.995]. With roots 4 and 1, the first box may hold either root and the second must
// hold the other, so 4, 4 marks only the second box. An empty box reads as 0, which is right only
// when 0 is a root. A wrong Two answer ticks both typed values, even a right one. A wrong Double
// answer ticks only the second box. A wrong None answer, or no choice at all, ticks nothing.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, JudgingRoots,
    testing::Values(
        // Double root -1: half-open, and only the second box counts.
        JudgeRow{"DoubleRootLowerEndRefused",
                 1,
                 2,
                 1,
                 kDouble,
                 7,
                 -1.005,
                 kWrong,
                 {true, true},
                 {-1.005}},
        JudgeRow{
            "DoubleRootInsideLowerEnd", 1, 2, 1, kDouble, 7, -1.0049, kRight, {false, false}, {}},
        JudgeRow{
            "DoubleRootUpperEndAccepted", 1, 2, 1, kDouble, 7, -0.995, kRight, {false, false}, {}},
        JudgeRow{"DoubleRootBeyondUpperEnd",
                 1,
                 2,
                 1,
                 kDouble,
                 7,
                 -0.9949,
                 kWrong,
                 {true, true},
                 {-0.9949}},
        // Roots 4 and 1.
        JudgeRow{"TwoRootsInOrder", 1, -5, 4, kTwo, 4, 1, kRight, {false, false}, {}},
        JudgeRow{"TwoRootsSwapped", 1, -5, 4, kTwo, 1, 4, kRight, {false, false}, {}},
        JudgeRow{"Root1TwiceSecondRed", 1, -5, 4, kTwo, 4, 4, kWrong, {false, true}, {4, 4}},
        JudgeRow{"Root2TwiceSecondRed", 1, -5, 4, kTwo, 1, 1, kWrong, {false, true}, {1, 1}},
        JudgeRow{"SecondHoldsRoot1FirstRed", 1, -5, 4, kTwo, 9, 4, kWrong, {true, false}, {9, 4}},
        JudgeRow{"SecondHoldsRoot2FirstRed", 1, -5, 4, kTwo, 9, 1, kWrong, {true, false}, {9, 1}},
        JudgeRow{"BothOffBothRed", 1, -5, 4, kTwo, 9, 8, kWrong, {true, true}, {9, 8}},
        JudgeRow{"EmptyBoxesReadAsZero", 1, -5, 4, kTwo, 0, 0, kWrong, {true, true}, {0, 0}},
        JudgeRow{"EmptyBoxIsTheRootZero", 1, -5, 0, kTwo, 5, 0, kRight, {false, false}, {}},
        JudgeRow{"DoubleChosenForTwoRoots", 1, -5, 4, kDouble, 4, 1, kWrong, {false, true}, {1}},
        JudgeRow{"NoneChosenForTwoRoots", 1, -5, 4, kNone, 4, 1, kWrong, {false, true}, {}},
        JudgeRow{"NothingChosen", 1, -5, 4, std::nullopt, 4, 1, kWrong, {false, true}, {}},
        // No roots: only the choice counts; a wrong one marks both boxes.
        JudgeRow{"NoneChosenForNoRoots", 1, 1, 1, kNone, 3, 3, kRight, {false, false}, {}},
        JudgeRow{"TwoChosenForNoRoots", 1, 1, 1, kTwo, 1, 2, kWrong, {true, true}, {1, 2}},
        JudgeRow{"NoneChosenForADoubleRoot", 1, 2, 1, kNone, -1, -1, kWrong, {true, true}, {}}),
    test::RowName<JudgeRow>);

// --- The given roots ----------------------------------------------------------------------

TEST(GivenRoots, RoundedWithTheRegionalSeparator) {
    // For 1, 1, -1 the roots are (-1 ± √5) / 2, about 0.618 and -1.618, given as "0,62" and
    // "-1,62".
    test::PinnedDecimalSeparator comma(u',');
    const GivenRoots two = GivenRootsOf(Of(1, 1, -1));
    EXPECT_EQ(two.roots, kTwo);
    EXPECT_EQ(two.first, "0,62");
    EXPECT_EQ(two.second, "-1,62");
    // The roots 0 and -6/4 come out as "0" and "-1,5", so trailing zeros are not kept.
    const GivenRoots zero = GivenRootsOf(Of(2, 3, 0));
    EXPECT_EQ(zero.first, "0");
    EXPECT_EQ(zero.second, "-1,5");
    // A double root is given in the second box only, matching the judging rule that only that box
    // counts.
    const GivenRoots one = GivenRootsOf(Of(1, 2, 1));
    EXPECT_EQ(one.roots, kDouble);
    EXPECT_EQ(one.first, "");
    EXPECT_EQ(one.second, "-1");
    const GivenRoots none = GivenRootsOf(Of(1, 1, 1));
    EXPECT_EQ(none.roots, kNone);
    EXPECT_EQ(none.first + none.second, "");
}

// 0.01 further from the unrounded key than the given value.
double AwayFrom(double key, double given) {
    // For key 0.618 and given 0.62 this returns 0.63. For key -1.618 and given -1.62 it returns
    // -1.63. The result always steps outward, away from the unrounded root.
    return given + (given >= key ? 0.01 : -0.01);
}

// Every polynomial the generator can make: the given roots, read back, are
// right, and 0.01 further from the unrounded root is wrong (no given root sits
// on a tolerance edge).
TEST(GivenRoots, EveryPolynomialAcceptsItsGivenRootsAndRefusesOneHundredthMore) {
    // With '.' pinned, Val reads the given texts back as numbers.
    test::PinnedDecimalSeparator point(u'.');
    for (int a = -5; a <= 5; ++a) {
        for (int b = -5; b <= 5; ++b) {
            for (int c = -5; c <= 5; ++c) {
                // a = 0 is no quadratic, so 10 · 11 · 11 = 1210 polynomials remain.
                if (a == 0)
                    continue;
                const QuadraticExercise e = Of(a, b, c);
                const GivenRoots given = GivenRootsOf(e);
                const double first = Val(given.first), second = Val(given.second);
                SCOPED_TRACE(PolynomialText(e).toStdString());
                // The count given by GivenRootsOf is passed as the choice, so each case is judged
                // by its own rules.
                EXPECT_EQ(JudgeRoots(given.roots, first, second, e).verdict(), kRight);
                if (given.roots == kTwo) {
                    EXPECT_EQ(JudgeRoots(kTwo, AwayFrom(e.root1, first), second, e).verdict(),
                              kWrong);
                    EXPECT_EQ(JudgeRoots(kTwo, first, AwayFrom(e.root2, second), e).verdict(),
                              kWrong);
                } else if (given.roots == kDouble) {
                    // For a double root only the second box is moved, since the first is not
                    // judged.
                    EXPECT_EQ(JudgeRoots(kDouble, first, AwayFrom(e.root1, second), e).verdict(),
                              kWrong);
                }
            }
        }
    }
}

} // namespace
} // namespace nbx
