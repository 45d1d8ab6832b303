/*
 * Tests the Laddi1 logic without a window. Scripted draws feed DrawLinePair, which picks two lines
 * of the form P = slope·Q + intercept. Laddi1ExerciseOf then derives the sum line, the break where
 * a falling line reaches P = 0, the tail line after the break and any upper end. Any field it does
 * not set is kept from the previous exercise passed in. JudgeLaddi1 checks seven typed boxes, each
 * by its own rule, and Laddi1GivenTexts and the plot functions turn the key into texts and lines.
 * The help functions build small-plot marks, guide lines and solution texts. RoundBreakForGood
 * rounds the break before the texts are built, while the guides stay at the unrounded break.
 */
#include "drills/vertical_addition/laddi1_exercise.h"

#include "platform/random.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace nbx {
namespace {

using test::ScriptedRandom;

// Rnd values that draw one function: a falling or level one (coin below 0.5,
// slope Fix(-5·Rnd), intercept Int(5·Rnd) + 5) or a rising or level one (slope
// and intercept Int(5·Rnd)).
std::vector<float> Falling(int slope, int intercept) {
    // Each Rnd sits in the middle of its fifth, so float rounding cannot tip Int or Fix into the
    // next value: Falling(-2, 6) gives 0.2, 0.5 and 0.3, so the slope is Fix(-5·0.5) = -2 and the
    // intercept Int(5·0.3) + 5 = 6.
    return {0.2f, (static_cast<float>(-slope) + 0.5f) / 5,
            (static_cast<float>(intercept - 5) + 0.5f) / 5};
}
std::vector<float> Rising(int slope, int intercept) {
    // Rising(2, 1) gives 0.7, 0.5 and 0.3: the slope is Int(2.5) = 2 and the intercept Int(1.5) =
    // 1.
    return {0.7f, (static_cast<float>(slope) + 0.5f) / 5,
            (static_cast<float>(intercept) + 0.5f) / 5};
}
// Concatenates the draws of consecutive attempts, in order.
std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// What an earlier exercise left behind, to see which values a new one keeps.
Laddi1Exercise Previous() {
    Laddi1Exercise e;
    // Values far outside what the drawn lines give, so a row that expects 42, 43 or 44 shows that
    // the field was carried over untouched.
    e.tailSlope = 42;
    e.tailIntercept = 43;
    e.upperEnd = 44;
    return e;
}

// Builds an exercise from two chosen lines without drawing, starting from a default exercise
// rather than from Previous().
Laddi1Exercise Pose(GivenLine first, GivenLine second) {
    return Laddi1ExerciseOf({first.slope, first.intercept, second.slope, second.intercept},
                            Laddi1Exercise{});
}

// --- Laddi1Generation ------------------------------------------------------------------

struct GenerationRow {
    std::string name;
    std::vector<float> draws;
    GivenLine first, second;
    std::size_t reseeds;
    int intervalCount;
    // The Q where the sum line stops; 0 when there is a single interval.
    double breakQ;
    // sum is the line before the break and tail the line after it.
    GivenLine sum, tail;
    // Set when the last line itself reaches P = 0, which gives the last interval an upper bound.
    bool hasUpperEnd;
    float upperEnd;
    // The expected texts of the first and second line.
    QString text5, text3;
};

class Laddi1Generation : public testing::TestWithParam<GenerationRow> {};

TEST_P(Laddi1Generation, DrawsEndPointsIntervalsAndTexts) {
    const GenerationRow& row = GetParam();
    ScriptedRandom script(row.draws);
    const LinePair pair = DrawLinePair();
    EXPECT_EQ(script.remaining(), 0u) << "draws left over";
    EXPECT_EQ(script.reseeds(), row.reseeds) << "one re-seed per attempt at function 1";
    EXPECT_EQ(pair.first(), row.first);
    EXPECT_EQ(pair.second(), row.second);

    // Built on Previous(), so rows can tell the fields the new exercise sets from the ones it
    // keeps.
    const Laddi1Exercise e = Laddi1ExerciseOf(pair, Previous());
    EXPECT_EQ(e.intervalCount, row.intervalCount);
    EXPECT_EQ(e.breakQ, row.breakQ);
    EXPECT_EQ(e.sumSlope, row.sum.slope);
    EXPECT_EQ(e.sumIntercept, row.sum.intercept);
    EXPECT_EQ(e.tailSlope, row.tail.slope);
    EXPECT_EQ(e.tailIntercept, row.tail.intercept);
    EXPECT_EQ(e.hasUpperEnd, row.hasUpperEnd);
    EXPECT_EQ(e.upperEnd, row.upperEnd);
    // Pinned only for the texts; the number checks above do not depend on the separator.
    test::PinnedDecimalSeparator comma(QLatin1Char(','));
    EXPECT_EQ(GivenLineText(e.given.first()), row.text5);
    EXPECT_EQ(GivenLineText(e.given.second()), row.text3);
}

// In FirstFallsSecondRises, -2Q + 6 reaches P = 0 at Q = 3, so the sum 1Q + 7 holds up to 3 and 3Q
// + 1 after it. When both lines fall, the later end becomes the upper end: in
// BothFallSecondEndsFirst, -4Q + 5 ends at 1.25 and -1Q + 9 at 9. Equal ends give one interval. A
// 0Q + 0 line is drawn again, after a re-seed for function 1 and without one for function 2.
INSTANTIATE_TEST_SUITE_P(
    Laddi1, Laddi1Generation,
    testing::Values(GenerationRow{"BothRiseKeepTailAndUpperEnd",
                                  Join({Rising(2, 1), Rising(1, 3)}),
                                  {2, 1},
                                  {1, 3},
                                  1,
                                  1,
                                  0,
                                  {3, 4},
                                  {42, 43},
                                  false,
                                  44,
                                  "P= 2Q + 1",
                                  "P= 1Q + 3"},
                    GenerationRow{"FirstFallsSecondRises",
                                  Join({Falling(-2, 6), Rising(3, 1)}),
                                  {-2, 6},
                                  {3, 1},
                                  1,
                                  2,
                                  3,
                                  {1, 7},
                                  {3, 1},
                                  false,
                                  44,
                                  "P= -2Q + 6",
                                  "P= 3Q + 1"},
                    GenerationRow{"SecondFallsAtSevenThirds",
                                  Join({Rising(1, 2), Falling(-3, 7)}),
                                  {1, 2},
                                  {-3, 7},
                                  1,
                                  2,
                                  7.0f / 3,
                                  {-2, 9},
                                  {1, 2},
                                  false,
                                  44,
                                  "P= 1Q + 2",
                                  "P= -3Q + 7"},
                    GenerationRow{"BothFallEndsApart",
                                  Join({Falling(-2, 6), Falling(-1, 8)}),
                                  {-2, 6},
                                  {-1, 8},
                                  1,
                                  2,
                                  3,
                                  {-3, 14},
                                  {-1, 8},
                                  true,
                                  8,
                                  "P= -2Q + 6",
                                  "P= -1Q + 8"},
                    GenerationRow{"BothFallSecondEndsFirst",
                                  Join({Falling(-1, 9), Falling(-4, 5)}),
                                  {-1, 9},
                                  {-4, 5},
                                  1,
                                  2,
                                  1.25,
                                  {-5, 14},
                                  {-1, 9},
                                  true,
                                  9,
                                  "P= -1Q + 9",
                                  "P= -4Q + 5"},
                    GenerationRow{"BothFallEndsEqual",
                                  Join({Falling(-2, 6), Falling(-3, 9)}),
                                  {-2, 6},
                                  {-3, 9},
                                  1,
                                  1,
                                  0,
                                  {-5, 15},
                                  {42, 43},
                                  true,
                                  3,
                                  "P= -2Q + 6",
                                  "P= -3Q + 9"},
                    // -0/2 is not above 0, so 2Q + 0 never ends either.
                    GenerationRow{"LevelAndRisingFromZero",
                                  Join({Falling(0, 5), Rising(2, 0)}),
                                  {0, 5},
                                  {2, 0},
                                  1,
                                  1,
                                  0,
                                  {2, 5},
                                  {42, 43},
                                  false,
                                  44,
                                  "P= 0Q + 5",
                                  "P= 2Q + 0"},
                    GenerationRow{"LevelFirstFallingSecond",
                                  Join({Falling(0, 7), Falling(-4, 6)}),
                                  {0, 7},
                                  {-4, 6},
                                  1,
                                  2,
                                  1.5,
                                  {-4, 13},
                                  {0, 7},
                                  false,
                                  44,
                                  "P= 0Q + 7",
                                  "P= -4Q + 6"},
                    GenerationRow{"QAxisFirstIsDrawnAgainAfterAReseed",
                                  Join({Rising(0, 0), Rising(0, 0), Falling(-2, 6), Rising(3, 1)}),
                                  {-2, 6},
                                  {3, 1},
                                  3,
                                  2,
                                  3,
                                  {1, 7},
                                  {3, 1},
                                  false,
                                  44,
                                  "P= -2Q + 6",
                                  "P= 3Q + 1"},
                    GenerationRow{"QAxisSecondIsDrawnAgainWithoutReseed",
                                  Join({Falling(-2, 6), Rising(0, 0), Rising(3, 1)}),
                                  {-2, 6},
                                  {3, 1},
                                  1,
                                  2,
                                  3,
                                  {1, 7},
                                  {3, 1},
                                  false,
                                  44,
                                  "P= -2Q + 6",
                                  "P= 3Q + 1"}),
    test::RowName<GenerationRow>);

// Re-seeding before each attempt must not replay a rejected draw when the clock
// stands still: every exercise still ends, and the draws still vary.
TEST(Laddi1Draw, EndsAndVariesOnAFrozenClock) {
    SetRandomClockForTesting([] { return std::uint64_t{1234}; });
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 200; ++i) {
        const LinePair pair = DrawLinePair();
        for (const GivenLine& line : {pair.first(), pair.second()}) {
            // A 0Q + 0 line is never returned.
            EXPECT_FALSE(line.slope == 0 && line.intercept == 0);
            EXPECT_GE(line.slope, -4);
            EXPECT_LE(line.slope, 4);
            seen.insert({line.slope, line.intercept});
        }
    }
    SetRandomClockForTesting({});
    // More than 20 distinct lines among the 400 drawn shows that the fixed clock does not replay
    // the same draws.
    EXPECT_GT(seen.size(), 20u);
}

// --- Laddi1Judging ---------------------------------------------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();

struct JudgeRow {
    std::string name;
    Laddi1Exercise exercise;
    // Text1 to Text7 hold the slope, intercept and upper bound of row one, then the slope,
    // intercept and lower bound of row two, then the upper end.
    std::array<double, 7> typed;
    std::set<int> wrong; // 1-based: Text1 … Text7
};

class Laddi1Judging : public testing::TestWithParam<JudgeRow> {};

TEST_P(Laddi1Judging, EachBoxByItsOwnRule) {
    const JudgeRow& row = GetParam();
    const Judgement judgement = JudgeLaddi1(row.typed, row.exercise);
    std::set<int> wrong;
    // Turns the per-box flags into 1-based box numbers, so rows list only the wrong ones.
    for (std::size_t i = 0; i < judgement.wrong.size(); ++i)
        if (judgement.wrong[i])
            wrong.insert(static_cast<int>(i) + 1);
    EXPECT_EQ(wrong, row.wrong);
    // Any wrong box makes the whole answer wrong.
    EXPECT_EQ(judgement.verdict(), row.wrong.empty() ? Verdict::Right : Verdict::Wrong);
}

// 1Q + 2 and -3Q + 7: the sum -2Q + 9 up to 7/3, then 1Q + 2.
const Laddi1Exercise kBreakAtSevenThirds = Pose({1, 2}, {-3, 7});
// The same exercise after RoundBreakForGood, which moves the break from 7/3 to 2.33.
const Laddi1Exercise kBreakRounded = [] {
    Laddi1Exercise e = kBreakAtSevenThirds;
    RoundBreakForGood(e);
    return e;
}();
// -1Q + 9 and -2Q + 6: -3Q + 15 up to 3, then -1Q + 9 up to 9.
const Laddi1Exercise kUpperEndNine = Pose({-1, 9}, {-2, 6});
// 2Q + 1 and 1Q + 3: one interval, 3Q + 4 from 0, open. -2Q + 6 and -3Q + 9
// both end at 3: one interval with an upper end.
const Laddi1Exercise kOneInterval = Pose({2, 1}, {1, 3});
const Laddi1Exercise kOneIntervalWithEnd = Pose({-2, 6}, {-3, 9});

// Slopes and intercepts must match exactly, while bounds may be off by about 0.005. With the break
// at 7/3 ≈ 2.3333, 2.3383 and 2.3284 pass but 2.325 fails; rounded to 2.33, 2.325 passes while
// 2.3249 and 2.3351 fail. An upper end of 9 accepts 8.995 and 9.005 but not 8.994 or 9.006. Hidden
// boxes are not judged, and with one interval the lower bound must be exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Laddi1, Laddi1Judging,
    testing::Values(
        JudgeRow{"AllRight", kBreakAtSevenThirds, {-2, 9, 2.33, 1, 2, 2.33, 0}, {}},
        JudgeRow{"SlopeExactly", kBreakAtSevenThirds, {-2.001, 9, 2.33, 1, 2, 2.33, 0}, {1}},
        JudgeRow{"InterceptExactly", kBreakAtSevenThirds, {-2, 9.001, 2.33, 1, 2, 2.33, 0}, {2}},
        JudgeRow{"BreakWithinHalfACent", kBreakAtSevenThirds, {-2, 9, 2.3383, 1, 2, 2.3284, 0}, {}},
        JudgeRow{"UpperBoundOfRowOneOff", kBreakAtSevenThirds, {-2, 9, 2.34, 1, 2, 2.33, 0}, {3}},
        JudgeRow{"LowerBoundOfRowTwoOff", kBreakAtSevenThirds, {-2, 9, 2.33, 1, 2, 2.34, 0}, {6}},
        JudgeRow{"UnroundedBreakRejects2325",
                 kBreakAtSevenThirds,
                 {-2, 9, 2.325, 1, 2, 2.325, 0},
                 {3, 6}},
        JudgeRow{"RoundedBreakAccepts2325", kBreakRounded, {-2, 9, 2.325, 1, 2, 2.325, 0}, {}},
        JudgeRow{
            "RoundedBreakRejects2324", kBreakRounded, {-2, 9, 2.3249, 1, 2, 2.3351, 0}, {3, 6}},
        JudgeRow{"TailRow", kBreakAtSevenThirds, {-2, 9, 2.33, 2, 1, 2.33, 0}, {4, 5}},
        JudgeRow{"UpperEndBelowBothEndsRight", kUpperEndNine, {-3, 15, 3, -1, 9, 3, 8.995}, {}},
        JudgeRow{"UpperEndAboveRight", kUpperEndNine, {-3, 15, 3, -1, 9, 3, 9.005}, {}},
        JudgeRow{"UpperEndTooLow", kUpperEndNine, {-3, 15, 3, -1, 9, 3, 8.994}, {7}},
        JudgeRow{"UpperEndTooHigh", kUpperEndNine, {-3, 15, 3, -1, 9, 3, 9.006}, {7}},
        JudgeRow{"OneIntervalIgnoresHiddenBoxes", kOneInterval, {7, 7, 7, 3, 4, 0, 7}, {}},
        JudgeRow{"OneIntervalLowerExactlyZero", kOneInterval, {0, 0, 0, 3, 4, 0.001, 0}, {6}},
        JudgeRow{"OneIntervalWithEnd", kOneIntervalWithEnd, {0, 0, 0, -5, 15, 0, 3.005}, {}},
        JudgeRow{"OneIntervalWrongEnd", kOneIntervalWithEnd, {0, 0, 0, -5, 15, 0, 0}, {7}},
        JudgeRow{"BeyondDoubleRangeIsWrong",
                 kUpperEndNine,
                 {kInf, 15, kInf, -1, -kInf, 3, kInf},
                 {1, 3, 5, 7}},
        JudgeRow{
            "BeyondSingleRangeIsWrong", kUpperEndNine, {-1e300, 1e39, 3, -1, 9, 3, 9}, {1, 2}}),
    test::RowName<JudgeRow>);

// --- Giving the answer --------------------------------------------------------------

TEST(Laddi1Give, WritesTheKeyWithRoundedBoundsAndDecimalComma) {
    // The separator pin makes each bound print with a comma.
    test::PinnedDecimalSeparator comma(QLatin1Char(','));
    using Texts = std::array<std::optional<QString>, 7>;
    // Text7 is written even while it is hidden: the upper end as it stands.
    EXPECT_EQ(Laddi1GivenTexts(kBreakAtSevenThirds),
              (Texts{"-2", "9", "2,33", "1", "2", "2,33", "0"}));
    // Whole numbers print without decimals.
    EXPECT_EQ(Laddi1GivenTexts(kUpperEndNine), (Texts{"-3", "15", "3", "-1", "9", "3", "9"}));
    // With one interval, the first row's boxes are left alone, shown as nullopt.
    EXPECT_EQ(Laddi1GivenTexts(kOneIntervalWithEnd),
              (Texts{std::nullopt, std::nullopt, std::nullopt, "-5", "15", "0", "3"}));
    Laddi1Exercise twoThirds = Pose({-3, 8}, {-3, 5}); // ends 8/3 and 5/3
    // The upper end 8/3 ≈ 2.667 is rounded to 2,67 for the box.
    EXPECT_EQ(Laddi1GivenTexts(twoThirds)[6], "2,67");
}

TEST(Laddi1Give, TypedRowsThenKeyLinesOnTheResultPlot) {
    // One interval, typed -1 and 8 with Text6 blank: the hidden first row is a
    // point at (0, 20); the second row runs from P = 8 to P = -2 at Q = 10.
    const std::array<double, 7> typed{0, 0, 0, -1, 8, 0, 0};
    // The expected points put y at 20 − P throughout: P = 8 plots at y 12 and P = -2 at y 22.
    EXPECT_EQ(Laddi1TypedLines(typed, kOneInterval),
              (std::vector<PlotLine>{{0, 20, 0, 20}, {0, 12, 10, 22}}));
    // With an upper end the second row stops at the typed Text7.
    const std::array<double, 7> ended{-3, 15, 3, -1, 9, 3, 9};
    // -3Q + 15 from Q = 0 to the typed 3 runs from y 5 to y 14, and -1Q + 9 on to the typed 9 ends
    // at P = 0, which is y 20.
    EXPECT_EQ(Laddi1TypedLines(ended, kUpperEndNine),
              (std::vector<PlotLine>{{0, 5, 3, 14}, {3, 14, 9, 20}}));
    // The key's last line runs on to Q = 10.
    EXPECT_EQ(KeyLines(Laddi1Key(kUpperEndNine)),
              (std::vector<PlotLine>{{0, 5, 3, 14}, {3, 14, 10, 21}}));
    // With one interval, 3Q + 4 runs from Q = 0 to 10, so P goes from 4 to 34 and y from 16 to
    // -14.
    EXPECT_EQ(KeyLines(Laddi1Key(kOneInterval)), (std::vector<PlotLine>{{0, 16, 10, -14}}));
}

// --- Laddi1Help ---------------------------------------------------------------------------

struct HelpRow {
    std::string name;
    Laddi1Exercise exercise;
    // Points on the two small plots, one list per line.
    std::vector<PlotPoint> marks1, marks2;
    // The Q values of the guide lines.
    std::vector<double> guides;
    QString label46;
    // The solution line for a single interval; nullopt when there are two intervals.
    std::optional<QString> label48;
    // The lines for each of two intervals; empty when there is one interval.
    QString label51, label54;
};

class Laddi1Help : public testing::TestWithParam<HelpRow> {};

TEST_P(Laddi1Help, MarksGuidesAndTexts) {
    const HelpRow& row = GetParam();
    test::PinnedDecimalSeparator comma(QLatin1Char(','));
    Laddi1Exercise e = row.exercise;
    const SmallPlotMarks marks = Laddi1Markers(e);
    EXPECT_EQ(marks.first, row.marks1);
    EXPECT_EQ(marks.second, row.marks2);
    EXPECT_EQ(Laddi1GuideLines(e), row.guides) << "drawn at the unrounded break";
    // The texts are built after rounding, so a 7/3 break shows as 2,33.
    RoundBreakForGood(e);
    EXPECT_EQ(Laddi1IntervalsText(e), row.label46);
    const Laddi1Solution solution = Laddi1SolutionOf(e);
    EXPECT_EQ(solution.single, row.label48);
    EXPECT_EQ(solution.firstLine, row.label51);
    EXPECT_EQ(solution.secondLine, row.label54);
}

// The marks put y at 10 − P: for -2Q + 6, (0, 4) is its start at P = 6 and (3, 10) its end at P =
// 0. A line that never reaches P = 0 gets only its start. Guides sit at the break and at any upper
// end, and rows with one interval also have a guide at 0. The sum shows each part's sign, as (1 -
// 3) when -3Q + 7 is added.
INSTANTIATE_TEST_SUITE_P(Laddi1, Laddi1Help,
                         testing::Values(HelpRow{"OneIntervalOpen",
                                                 kOneInterval,
                                                 {{0, 9}},
                                                 {{0, 7}},
                                                 {0},
                                                 "Definitionsintervallet bliver: 0<Q.",
                                                 "P= (2 + 1)Q + (1 + 3) = 3Q + 4 for 0<Q",
                                                 "",
                                                 ""},
                                         HelpRow{"TwoIntervalsOpen",
                                                 Pose({-2, 6}, {3, 1}),
                                                 {{0, 4}, {3, 10}},
                                                 {{0, 9}},
                                                 {3},
                                                 "Definitionsintervallerne bliver: 0<Q<3 og 3<Q.",
                                                 std::nullopt,
                                                 "P= (-2 + 3)Q + (6 + 1) = 1Q + 7 for 0<Q<3",
                                                 "P= 3Q + 1 for 3<Q"},
                                         HelpRow{"OneIntervalWithEnd",
                                                 kOneIntervalWithEnd,
                                                 {{0, 4}, {3, 10}},
                                                 {{0, 1}, {3, 10}},
                                                 {0, 3},
                                                 "Definitionsintervallet bliver: 0<Q<3.",
                                                 "P= (-2 - 3)Q + (6 + 9) = -5Q + 15 for 0<Q<3",
                                                 "",
                                                 ""},
                                         HelpRow{"TwoIntervalsWithEnd",
                                                 Pose({-2, 6}, {-1, 8}),
                                                 {{0, 4}, {3, 10}},
                                                 {{0, 2}, {8, 10}},
                                                 {3, 8},
                                                 "Definitionsintervallerne bliver: 0<Q<3 og 3<Q<8.",
                                                 std::nullopt,
                                                 "P= (-2 - 1)Q + (6 + 8) = -3Q + 14 for 0<Q<3",
                                                 "P= -1Q + 8 for 3<Q<8"},
                                         HelpRow{
                                             "BreakRoundedForTheTexts",
                                             kBreakAtSevenThirds,
                                             {{0, 8}},
                                             {{0, 3}, {7.0f / 3, 10}},
                                             {7.0f / 3},
                                             "Definitionsintervallerne bliver: 0<Q<2,33 og 2,33<Q.",
                                             std::nullopt,
                                             "P= (1 - 3)Q + (2 + 7) = -2Q + 9 for 0<Q<2,33",
                                             "P= 1Q + 2 for 2,33<Q"},
                                         HelpRow{"LevelSecondIsPlusZero",
                                                 Pose({-2, 6}, {0, 5}),
                                                 {{0, 4}, {3, 10}},
                                                 {{0, 5}},
                                                 {3},
                                                 "Definitionsintervallerne bliver: 0<Q<3 og 3<Q.",
                                                 std::nullopt,
                                                 "P= (-2 + 0)Q + (6 + 5) = -2Q + 11 for 0<Q<3",
                                                 "P= 0Q + 5 for 3<Q"}),
                         test::RowName<HelpRow>);

TEST(Laddi1Help, RoundingTheBreakTwiceChangesNothing) {
    Laddi1Exercise e = kBreakAtSevenThirds;
    RoundBreakForGood(e);
    RoundBreakForGood(e);
    // A second rounding finds 2.33 already at two decimals and leaves it unchanged.
    EXPECT_EQ(e.breakQ, 2.33);
    EXPECT_EQ(e.upperEnd, kBreakAtSevenThirds.upperEnd) << "the upper end is never rounded";
}

} // namespace
} // namespace nbx
