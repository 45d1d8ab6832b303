/*
 * Checks the interpolation exercise rules apart from the window: drawing the points, kind and
 * given value, judging a typed number, writing the given answer, the solution drawing and the help
 * panel's column. Script turns wanted whole numbers into scripted Rnd values. Made replays them
 * through ScriptedRandom while MakeInterpolationExercise runs, and checks that every draw was
 * used. Exercise is the shortcut for one accepted attempt and one given value. Fixtures that
 * compare texts pin the decimal separator to a comma so that expected strings such as "2,33" hold
 * on any locale.
 */
#include "drills/linear/lininter_exercise.h"

#include "drills/linear/frozen_clock.h"
#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace nbx {
namespace {

using test::RowName;
using test::ScriptedRandom;

// --- Scripted draws ---------------------------------------------------------------------

using Draws = std::vector<float>;

// One point attempt as whole numbers from 1 to 10, in the order the maker consumes its four draws.
struct Points {
    int qA, pA, qB, pB;
};

constexpr float kQKind = 0.25f; // kindDraw < 0.5
// A kind draw on the other side of 0.5 from kQKind, which gives the P kind in every row below.
constexpr float kPKind = 0.75f;

// Rnd values for point attempts (Int(Rnd·10) + 1 each), the kind draw and the given values
// (Int(Rnd·8) + 1), in the window's draw order.
Draws Script(const std::vector<Points>& attempts, float kind, const std::vector<int>& given) {
    // Puts v in the middle of its bucket so rounding cannot push Int(Rnd·n) across an edge; for n
    // = 10 and v = 4 the draw is 3.5/10 = 0.35, and Int(3.5) + 1 = 4.
    const auto whole = [](int n, int v) { return (static_cast<float>(v) - 0.5f) / n; };
    Draws draws;
    for (const Points& p : attempts)
        for (int v : {p.qA, p.pA, p.qB, p.pB})
            draws.push_back(whole(10, v));
    // The kind draw comes after all point attempts, rejected ones included. More than one given
    // value means the first was rejected and drawn again.
    draws.push_back(kind);
    for (int v : given)
        draws.push_back(whole(8, v));
    return draws;
}

// The script must stay alive for the whole MakeInterpolationExercise call. reseeds is optional and
// is written only when a pointer is passed.
InterpolationExercise Made(const Draws& draws, std::size_t* reseeds = nullptr) {
    ScriptedRandom script(draws);
    const InterpolationExercise e = MakeInterpolationExercise();
    // Left-over draws mean the maker rejected fewer attempts or given values than the row expects,
    // so the row is wrong even if the values match.
    EXPECT_EQ(script.remaining(), 0u) << "draws left over";
    if (reseeds)
        *reseeds = script.reseeds();
    return e;
}

// Builds a one-attempt, one-given-value script, for rows whose points and given value are all
// accepted.
InterpolationExercise Exercise(Points p, float kind, int given) {
    return Made(Script({p}, kind, {given}));
}

// --- Making an exercise -------------------------------------------------------------------

struct MakeRow {
    const char* name;
    Draws draws;
    std::size_t reseeds; // one per point attempt and one before the kind
    // For QKind, A(1;4) and B(3;1) give slope (1 - 4)/(3 - 1) = -1.5 and intercept 4 + 1.5·1 =
    // 5.5, so Q = 5 gives P = -7.5 + 5.5 = -2.
    float slope, intercept, answer;
    InterpolationStatement statement;
};
void PrintTo(const MakeRow& row, std::ostream* os) {
    *os << row.name;
}

class LininterMake : public testing::TestWithParam<MakeRow> {
protected:
    test::PinnedDecimalSeparator comma{QChar(',')};
};

TEST_P(LininterMake, DrawsPointsKindAndGivenValue) {
    const MakeRow& row = GetParam();
    std::size_t reseeds = 0;
    const InterpolationExercise e = Made(row.draws, &reseeds);
    // Two re-seeds for one accepted attempt (that attempt plus the one before the kind), three
    // when one attempt is rejected first. A redrawn given value adds none.
    EXPECT_EQ(reseeds, row.reseeds);
    EXPECT_FLOAT_EQ(e.lineSlope, row.slope);
    EXPECT_FLOAT_EQ(e.lineIntercept, row.intercept);
    EXPECT_FLOAT_EQ(e.answerValue, row.answer);
    const InterpolationStatement s = StatementOf(e);
    EXPECT_EQ(s.pointA, row.statement.pointA);
    EXPECT_EQ(s.pointB, row.statement.pointB);
    EXPECT_EQ(s.givenLetter, row.statement.givenLetter);
    EXPECT_EQ(s.givenValue, row.statement.givenValue);
    EXPECT_EQ(s.askedLetter, row.statement.askedLetter);
    // The kind read back from the shown letter must agree with the kind stored in the exercise, so
    // the statement cannot name the wrong unknown.
    EXPECT_EQ(InterpolationKindOf(s.givenLetter), e.kind());
}

// The rejected first attempts each break one rule: equal Q values (3 and 3), equal P values (4 and
// 4), slope 3/1 = 3 above 2.5, and slope 4/9 ≈ 0.444 below 0.45. Each is followed by the accepted
// QKind attempt.
INSTANTIATE_TEST_SUITE_P(
    Lininter, LininterMake,
    testing::Values(
        MakeRow{"QKind",
                Script({{1, 4, 3, 1}}, kQKind, {5}),
                2,
                -1.5f,
                5.5f,
                -2,
                {"A : ( 1 ; 4 )", "B : ( 3 ; 1 )", "Q", "5", "P"}},
        MakeRow{"PKind",
                Script({{1, 8, 3, 9}}, kPKind, {2}),
                2,
                0.5f,
                7.5f,
                -11,
                {"A : ( 1 ; 8 )", "B : ( 3 ; 9 )", "P", "2", "Q"}},
        MakeRow{"EqualQRedrawn",
                Script({{3, 4, 3, 7}, {1, 4, 3, 1}}, kQKind, {5}),
                3,
                -1.5f,
                5.5f,
                -2,
                {"A : ( 1 ; 4 )", "B : ( 3 ; 1 )", "Q", "5", "P"}},
        MakeRow{"EqualPRedrawn",
                Script({{3, 4, 5, 4}, {1, 4, 3, 1}}, kQKind, {5}),
                3,
                -1.5f,
                5.5f,
                -2,
                {"A : ( 1 ; 4 )", "B : ( 3 ; 1 )", "Q", "5", "P"}},
        MakeRow{"SlopeThreeRedrawn",
                Script({{1, 1, 2, 4}, {1, 4, 3, 1}}, kQKind, {5}),
                3,
                -1.5f,
                5.5f,
                -2,
                {"A : ( 1 ; 4 )", "B : ( 3 ; 1 )", "Q", "5", "P"}},
        MakeRow{"SlopeFourNinthsRedrawn",
                Script({{1, 1, 10, 5}, {1, 4, 3, 1}}, kQKind, {5}),
                3,
                -1.5f,
                5.5f,
                -2,
                {"A : ( 1 ; 4 )", "B : ( 3 ; 1 )", "Q", "5", "P"}},
        // 5/2 is taken; Q = 8 gives P = 22.5 and only Q is drawn again, without a re-seed.
        MakeRow{"SlopeFiveHalvesAndLargeAnswerRedrawn",
                Script({{3, 10, 1, 5}}, kQKind, {8, 5}),
                2,
                2.5f,
                2.5f,
                15,
                {"A : ( 3 ; 10 )", "B : ( 1 ; 5 )", "Q", "5", "P"}},
        // 1/2 is taken; P = 5 gives Q = 16 exactly, which is drawn again.
        MakeRow{"SlopeOneHalfAndSixteenRedrawn",
                Script({{10, 2, 8, 1}}, kPKind, {5, 4}),
                2,
                0.5f,
                -3,
                14,
                {"A : ( 10 ; 2 )", "B : ( 8 ; 1 )", "P", "4", "Q"}},
        MakeRow{"AnswerWithManyDecimals",
                Script({{1, 1, 3, 4}}, kPKind, {3}),
                2,
                1.5f,
                -0.5f,
                7.0f / 3,
                {"A : ( 1 ; 1 )", "B : ( 3 ; 4 )", "P", "3", "Q"}}),
    RowName<MakeRow>);

// Re-seeding at every attempt must not replay the generator's stream when the clock has not
// moved, or a rejected attempt would be drawn again for ever.
TEST(LininterMaking, RejectedAttemptsEndUnderAFrozenClock) {
    // Under the frozen clock every re-seed gets the same time. Only the CountedDefaultRandom's own
    // stream can move the draws on, and the generator counts each re-seed.
    const test::FrozenRandomClock frozen;
    const test::CountedDefaultRandom generator;
    constexpr int kExercises = 300;
    std::set<std::tuple<float, float, float, float>> seen;
    for (int i = 0; i < kExercises; ++i) {
        const InterpolationExercise e = MakeInterpolationExercise();
        // The same rules the maker enforces: distinct Q values, distinct P values, slope size
        // between 0.45 and 2.5, and an answer below 16 in size.
        ASSERT_TRUE(e.qA != e.qB && e.pA != e.pB);
        ASSERT_TRUE(std::fabs(e.lineSlope) >= 0.45f && std::fabs(e.lineSlope) <= 2.5f);
        ASSERT_LT(std::fabs(e.answerValue), 16);
        seen.insert({e.qA, e.pA, e.qB, e.pB});
    }
    // One re-seed before the kind and one per point attempt.
    EXPECT_GT(generator.reseeds(), std::size_t{2 * kExercises}) << "no attempt was rejected";
    // More than ten distinct point sets shows that the stream keeps moving between exercises
    // instead of repeating one choice.
    EXPECT_GT(seen.size(), 10u) << "the same points again and again";
}

// --- Judging ------------------------------------------------------------------------------

struct JudgeRow {
    const char* name;
    float answer;
    // A double, because a typed text is read by Val rather than stored as a float.
    double typed;
    bool right;
};
void PrintTo(const JudgeRow& row, std::ostream* os) {
    *os << row.name;
}

class LininterJudge : public testing::TestWithParam<JudgeRow> {};

// Only answerValue is set; the rows show the lower end of the interval is wrong and the upper end
// is right.
TEST_P(LininterJudge, HalfOpenAroundTheUnroundedAnswer) {
    const JudgeRow& row = GetParam();
    InterpolationExercise e;
    e.answerValue = row.answer;
    EXPECT_EQ(JudgeInterpolation(row.typed, e).verdict(),
              row.right ? Verdict::Right : Verdict::Wrong);
}

// The last four rows pin the mend for -0.125: -0.13 is taken although it lies outside the
// interval, while -0.1301 and -0.14 stay wrong.
INSTANTIATE_TEST_SUITE_P(
    Lininter, LininterJudge,
    testing::Values(JudgeRow{"Exact", -2, -2, true},
                    JudgeRow{"LowerEndWrong", -2, -2 - kAnswerTolerance, false},
                    JudgeRow{"JustAboveLowerEnd", -2, Val(u"-2.0049"), true},
                    JudgeRow{"UpperEndRight", -2, -2 + kAnswerTolerance, true},
                    JudgeRow{"AboveUpperEnd", -2, Val(u"-1.9949"), false},
                    JudgeRow{"ManyDecimalsTypedRounded", 7.0f / 3, Val(u"2.33"), true},
                    JudgeRow{"EmptyBoxIsZero", 0.75f, Val(u""), false},
                    // The one answer whose rounding lies outside the interval: -0.125 is given
                    // as -0.13, which must be taken; -0.12 is right by the interval itself.
                    JudgeRow{"GivenRoundingOfMinusOneEighth", -0.125f, Val(u"-0.13"), true},
                    JudgeRow{"UpperNeighbourOfMinusOneEighth", -0.125f, Val(u"-0.12"), true},
                    JudgeRow{"BeyondTheRoundingOfMinusOneEighth", -0.125f, Val(u"-0.1301"), false},
                    JudgeRow{"MinusOneEighthOffByOneHundredth", -0.125f, Val(u"-0.14"), false}),
    RowName<JudgeRow>);

// The mend covers exactly one exercise: over every pair of points and given value the rules
// allow, the given answer falls outside the half-open interval only for the line through
// (2; 1) and (10; 10) at Q = 1, and the judging takes the given answer everywhere.
TEST(LininterJudging, EveryGivenAnswerIsTakenAndOnlyOneNeedsTheMend) {
    // The separator is pinned to '.' for the round trip from GivenAnswerOf's text back through
    // Val.
    test::PinnedDecimalSeparator point{QChar('.')};
    int outside = 0;
    for (int qA = 1; qA <= 10; ++qA)
        for (int pA = 1; pA <= 10; ++pA)
            for (int qB = 1; qB <= 10; ++qB)
                for (int pB = 1; pB <= 10; ++pB) {
                    // Skips the same point pairs the maker rejects, so only exercises the rules
                    // allow are checked.
                    if (qA == qB || pA == pB)
                        continue;
                    InterpolationExercise e{
                        .qA = float(qA), .pA = float(pA), .qB = float(qB), .pB = float(pB)};
                    const InterpolationLine line = LineThrough(e);
                    const float size = std::fabs(line.slope);
                    if (size > 2.5f || size < 0.45f)
                        continue;
                    e.lineSlope = line.slope;
                    e.lineIntercept = line.intercept;
                    for (int given = 1; given <= 8; ++given) {
                        for (float kind : {kQKind, kPKind}) {
                            e.kindDraw = kind;
                            // Both given fields get the same value; the kind decides which one the
                            // answer formula reads.
                            e.givenQ = e.givenP = float(given);
                            // Q kind: P = slope·Q + intercept. P kind: Q = (P - intercept)/slope,
                            // never dividing by zero because equal P values were skipped.
                            e.answerValue = kind == kQKind
                                                ? e.lineSlope * e.givenQ + e.lineIntercept
                                                : (e.givenP - e.lineIntercept) / e.lineSlope;
                            if (std::fabs(e.answerValue) >= 16)
                                continue;
                            const double typed = Val(GivenAnswerOf(e));
                            // For (2;1) and (10;10) the slope is 9/8 = 1.125 and the intercept is
                            // 1 - 2.25 = -1.25, so Q = 1 gives -0.125. Its written form -0.13
                            // falls outside the interval.
                            if (!IsWithinHalfOpen(typed, e.answerValue)) {
                                ++outside;
                                EXPECT_EQ(e.answerValue, -0.125f);
                                EXPECT_EQ(kind, kQKind);
                                EXPECT_EQ(given, 1);
                            }
                            // The streamed text names the failing points and given value, because
                            // the loops cover thousands of cases.
                            EXPECT_EQ(JudgeInterpolation(typed, e).verdict(), Verdict::Right)
                                << qA << ";" << pA << " " << qB << ";" << pB << " " << given;
                        }
                    }
                }
    // Two, because swapping A and B gives the same line and the same answer.
    EXPECT_EQ(outside, 2) << "the line through (2; 1) and (10; 10), either point as A";
}

// --- The given answer ---------------------------------------------------------------------

struct GiveRow {
    const char* name;
    float answer;
    QString text;
};
void PrintTo(const GiveRow& row, std::ostream* os) {
    *os << row.name;
}

class LininterGive : public testing::TestWithParam<GiveRow> {
protected:
    test::PinnedDecimalSeparator comma{QChar(',')};
};

// Rounds half away from zero, so ±0.125 becomes ±0,13, and an answer that rounds to zero is
// written "0" with no minus sign.
TEST_P(LininterGive, WritesTheAnswerRoundedToHundredths) {
    InterpolationExercise e;
    e.answerValue = GetParam().answer;
    EXPECT_EQ(GivenAnswerOf(e), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lininter, LininterGive,
                         testing::Values(GiveRow{"Whole", -2, "-2"},
                                         GiveRow{"Thirds", 7.0f / 3, "2,33"},
                                         GiveRow{"NegativeThirds", -7.0f / 3, "-2,33"},
                                         GiveRow{"HalfUp", 0.125f, "0,13"},
                                         GiveRow{"NegativeHalfAwayFromZero", -0.125f, "-0,13"},
                                         GiveRow{"SmallNegativeIsZero", -0.001f, "0"}),
                         RowName<GiveRow>);

// --- The solution drawing -----------------------------------------------------------------

struct DrawRow {
    const char* name;
    InterpolationExercise exercise;
    // The first guide runs from the given axis to the line, and the second from the line to the
    // other axis, in that order for either kind.
    std::array<InterpolationStroke, 2> guides;
    // Two strokes per arrowhead: first the head at the point on the line, then the head at the
    // axis.
    std::array<InterpolationStroke, 4> arrowheads;
    InterpolationPoint typed; // where a typed 4 lies
};
void PrintTo(const DrawRow& row, std::ostream* os) {
    *os << row.name;
}

class LininterDraw : public testing::TestWithParam<DrawRow> {};

TEST_P(LininterDraw, GuidesLeadFromTheGivenAxisToTheLineAndOnWithArrowheads) {
    const DrawRow& row = GetParam();
    const InterpolationExercise& e = row.exercise;
    // The solution's line must be the stored line itself, not one computed again from the points.
    const InterpolationSolution s = SolutionOf(e, e.kind());
    EXPECT_EQ(s.line.slope, e.lineSlope);
    EXPECT_EQ(s.line.intercept, e.lineIntercept);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(s.guides[i], row.guides[i]) << "guide " << i;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // Arrowhead ends are sums with h, so they are compared with DOUBLE_EQ, while guides are
        // compared exactly.
        EXPECT_DOUBLE_EQ(s.arrowheads[i].x1, row.arrowheads[i].x1) << "arrow stroke " << i;
        EXPECT_DOUBLE_EQ(s.arrowheads[i].y1, row.arrowheads[i].y1) << "arrow stroke " << i;
        EXPECT_DOUBLE_EQ(s.arrowheads[i].x2, row.arrowheads[i].x2) << "arrow stroke " << i;
        EXPECT_DOUBLE_EQ(s.arrowheads[i].y2, row.arrowheads[i].y2) << "arrow stroke " << i;
    }
    // The typed 4 stands in the asked coordinate: (given Q, 4) for the Q kind and (4, given P) for
    // the P kind.
    const InterpolationPoint typed = TypedPoint(e, e.kind(), 4);
    EXPECT_EQ(typed.x, row.typed.x);
    EXPECT_EQ(typed.y, row.typed.y);
}

// Each arrowhead stroke runs h along both axes from its tip, so the legs sit at 45 degrees.
constexpr double h = 0.35;

// QKindAboveTheAxis: A(1;1) and B(3;2) give P = 0.5Q + 0.5, so Q = 3 gives 2. The guides go up
// from (3;0) to (3;2), then from (0;2) to (3;2). The heads point up at (3;2) and left at (0;2).
INSTANTIATE_TEST_SUITE_P(
    Lininter, LininterDraw,
    testing::Values(
        // Line P = 0.5Q + 0.5, Q = 3: the answer 2 lies above the Q axis.
        DrawRow{"QKindAboveTheAxis",
                Exercise({1, 1, 3, 2}, kQKind, 3),
                {InterpolationStroke{3, 0, 3, 2}, InterpolationStroke{0, 2, 3, 2}},
                {InterpolationStroke{3, 2, 3 - h, 2 - h}, InterpolationStroke{3, 2, 3 + h, 2 - h},
                 InterpolationStroke{0, 2, h, 2 + h}, InterpolationStroke{0, 2, h, 2 - h}},
                {3, 4}},
        // Line P = 2.5Q - 4, Q = 1: the answer -1.5 lies below; the arrowhead at the line turns
        // downward.
        DrawRow{"QKindBelowTheAxis",
                Exercise({2, 1, 4, 6}, kQKind, 1),
                {InterpolationStroke{1, 0, 1, -1.5}, InterpolationStroke{0, -1.5, 1, -1.5}},
                {InterpolationStroke{1, -1.5, 1 - h, -1.5 + h},
                 InterpolationStroke{1, -1.5, 1 + h, -1.5 + h},
                 InterpolationStroke{0, -1.5, h, -1.5 + h},
                 InterpolationStroke{0, -1.5, h, -1.5 - h}},
                {1, 4}},
        DrawRow{"PKindRightOfTheAxis",
                Exercise({1, 1, 3, 2}, kPKind, 2),
                {InterpolationStroke{0, 2, 3, 2}, InterpolationStroke{3, 0, 3, 2}},
                {InterpolationStroke{3, 2, 3 - h, 2 + h}, InterpolationStroke{3, 2, 3 - h, 2 - h},
                 InterpolationStroke{3, 0, 3 - h, h}, InterpolationStroke{3, 0, 3 + h, h}},
                {4, 2}},
        // Line P = 0.5Q + 7.5, P = 2: the answer -11 lies left; the arrowhead turns leftward.
        DrawRow{"PKindLeftOfTheAxis",
                Exercise({1, 8, 3, 9}, kPKind, 2),
                {InterpolationStroke{0, 2, -11, 2}, InterpolationStroke{-11, 0, -11, 2}},
                {InterpolationStroke{-11, 2, -11 + h, 2 + h},
                 InterpolationStroke{-11, 2, -11 + h, 2 - h},
                 InterpolationStroke{-11, 0, -11 - h, h}, InterpolationStroke{-11, 0, -11 + h, h}},
                {4, 2}}),
    RowName<DrawRow>);

// --- The help panel -----------------------------------------------------------------------

struct HelpRow {
    const char* name;
    InterpolationExercise exercise;
    InterpolationHelp help;
};
void PrintTo(const HelpRow& row, std::ostream* os) {
    *os << row.name;
}

class LininterHelp : public testing::TestWithParam<HelpRow> {
protected:
    test::PinnedDecimalSeparator comma{QChar(',')};
};

TEST_P(LininterHelp, WritesTheCurrentKindsColumn) {
    const HelpRow& row = GetParam();
    // Only the column for the exercise's kind is checked; the other column's captions are not
    // compared here.
    const InterpolationHelp help = HelpOf(row.exercise);
    EXPECT_EQ(help.numerator, row.help.numerator);
    EXPECT_EQ(help.denominator, row.help.denominator);
    EXPECT_EQ(help.slope, row.help.slope);
    EXPECT_EQ(help.formula, row.help.formula);
}

// For P kind the factor is the inverse slope (qB - qA)/(pB - pA); for A(1;8) and B(3;9) it is 2/1
// = 2, and Q = 1 - (8 - 2)·2 = -11.
INSTANTIATE_TEST_SUITE_P(
    Lininter, LininterHelp,
    testing::Values(
        // Differences B minus A as they are; a negative slope bracketed in the formula only.
        HelpRow{"QKindNegativeSlope",
                Exercise({1, 4, 3, 1}, kQKind, 5),
                {"1 - 4", "3 - 1", " = -1,5", "P=4 - ( 1 - 5 )·(-1,5) = -2"}},
        // The product takes the unrounded -2/3: 1 + 14/3 is 5,67, where -0,67 would give 5,69.
        HelpRow{"QKindProductWithTheUnroundedSlope",
                Exercise({9, 1, 6, 3}, kQKind, 2),
                {"3 - 1", "6 - 9", " = -0,67", "P=1 - ( 9 - 2 )·(-0,67) = 5,67"}},
        HelpRow{"PKindPositiveInverseSlope",
                Exercise({1, 8, 3, 9}, kPKind, 2),
                {"3 - 1", "9 - 8", " = 2", "Q = 1 - ( 8 - 2 )·2 = -11"}},
        HelpRow{"PKindNegativeInverseSlope",
                Exercise({1, 4, 3, 1}, kPKind, 2),
                {"3 - 1", "1 - 4", " = -0,67", "Q = 1 - ( 4 - 2 )·(-0,67) = 2,33"}}),
    RowName<HelpRow>);

} // namespace
} // namespace nbx
