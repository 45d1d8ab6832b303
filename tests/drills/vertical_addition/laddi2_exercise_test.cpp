/*
 * Tests the pure functions behind the level-2 window, where each exercise adds two functions that
 * each switch line at a kink and may end where they reach P = 0. Laddi2KeyOf turns such a pair
 * into the key: an ordering case, four breakpoint slots, one result line per interval, and an
 * optional upper end. The solution lines, judging, given texts, plot lines, guide lines and
 * interval texts are all computed from that key, so most tests build a key first and pass it on. A
 * sweep over every function the draw allows checks the key's invariants against a direct sum, and
 * separate tables pin the draw order, captions and plot points.
 */
#include "drills/vertical_addition/laddi2_exercise.h"

#include "support/number_pins.h"
#include "support/qstring_print.h"
#include "support/row_name.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace nbx {
namespace {

using test::ScriptedRandom;

// Shorthand for a kinked function: the first piece holds for Q below the kink, the second from the
// kink on, as DefinedSumAt reads it.
KinkedFunction F(float kink, LinePiece first, LinePiece second) {
    return {kink, first, second};
}

// --- The answer key ---------------------------------------------------------------

struct KeyRow {
    std::string name;
    KinkedPair pair;
    // The case number the key reports; the sweep below requires all of 1 to 6 to occur.
    int orderingCase;
    std::vector<QString> breakpoints; // all four slots as shown
    // One result per interval, so its size is also the expected interval count.
    std::vector<ResultFunction> results;
    bool hasUpperEnd;
    // Without an upper end the key keeps the value it was given, so those rows expect
    // kEarlierUpperEnd back.
    double upperEnd;
    std::vector<QString> lines; // help step 2, one per interval
};

class Laddi2AnswerKey : public testing::TestWithParam<KeyRow> {};

constexpr double kEarlierUpperEnd = 77; // left by an earlier exercise

TEST_P(Laddi2AnswerKey, CaseSlotsResultsUpperEndAndLines) {
    const KeyRow& row = GetParam();
    // Pins ',' as the decimal separator so slot and line texts read 5,5 whatever the machine's
    // locale.
    test::PinnedDecimalSeparator comma(QLatin1Char(','));
    const Laddi2Key key = Laddi2KeyOf(row.pair, kEarlierUpperEnd);
    EXPECT_EQ(key.orderingCase, row.orderingCase);
    std::vector<QString> shown;
    for (const MixedCell& slot : key.breakpoints)
        shown.push_back(slot.text());
    EXPECT_EQ(shown, row.breakpoints);
    EXPECT_EQ(key.intervalCount, static_cast<int>(row.results.size()));
    EXPECT_EQ(key.results, row.results);
    EXPECT_EQ(key.hasUpperEnd, row.hasUpperEnd);
    EXPECT_EQ(key.upperEnd, row.upperEnd);
    EXPECT_EQ(Laddi2SolutionLines({row.pair, key}), row.lines);
}

const QString kFree = QStringLiteral(" ");

// Worked case 1: below the kink 3 the sum is (-1 + 0)Q + (9 + 5) = -1Q + 14. From 3, -2Q + 11 plus
// 5 gives -2Q + 16 until -2Q + 11 reaches 0 at 5,5. Then 0Q + 5 is left alone up to the second
// kink 6, after which -1Q + 13 runs to its end at 13, the upper end. A last slot of 100 marks an
// interval that never ends, and kFree fills slots past the interval count.
INSTANTIATE_TEST_SUITE_P(
    Laddi2, Laddi2AnswerKey,
    testing::Values(
        KeyRow{"Case1FirstEndsBeforeSecondKink",
               {F(3, {-1, 9}, {-2, 11}), F(6, {0, 5}, {-1, 13})},
               1,
               {"3", "5,5", "6", "13"},
               {{-1, 14}, {-2, 16}, {0, 5}, {-1, 13}},
               true,
               13,
               {"P = (-1 + 0)Q + (9 + 5) = -1Q + 14 for 0<X<3",
                "P = (-2 + 0)Q + (11 + 5) = -2Q + 16 for 3<X<5,5", "P = 0Q + 5 for 5,5<X<6",
                "P = -1Q + 13 for 6<X<13"}},
        KeyRow{"Case2TheWorkedExample",
               {F(3, {-1, 9}, {-2, 12}), F(5, {0, 5}, {-1, 13})},
               2,
               {"3", "5", "6", "13"},
               {{-1, 14}, {-2, 17}, {-3, 25}, {-1, 13}},
               true,
               13,
               {"P = (-1 + 0)Q + (9 + 5) = -1Q + 14 for 0<X<3",
                "P = (-2 + 0)Q + (12 + 5) = -2Q + 17 for 3<X<5",
                "P = (-2 - 1)Q + (12 + 13) = -3Q + 25 for 5<X<6", "P = -1Q + 13 for 6<X<13"}},
        KeyRow{"Case3FirstNeverEnds",
               {F(3, {0, 6}, {1, -1}), F(4, {2, 1}, {-2, 14})},
               3,
               {"3", "4", "7", "100"},
               {{2, 7}, {3, 0}, {-1, 13}, {1, -1}},
               false,
               kEarlierUpperEnd,
               {"P = (0 + 2)Q + (6 + 1) = 2Q + 7 for 0<X<3",
                "P = (1 + 2)Q + (-1 + 1) = 3Q + 0 for 3<X<4",
                "P = (1 - 2)Q + (-1 + 14) = -1Q + 13 for 4<X<7", "P = 1Q - 1 for 7<X"}},
        KeyRow{"Case4SecondEndsBeforeFirstKink",
               {F(7, {-1, 9}, {-1, 13}), F(3, {1, 0}, {-4, 17})},
               4,
               {"3", "4,25", "7", "13"},
               {{0, 9}, {-5, 26}, {-1, 9}, {-1, 13}},
               true,
               13,
               {"P = (-1 + 1)Q + (9 + 0) = 0Q + 9 for 0<X<3",
                "P = (-1 - 4)Q + (9 + 17) = -5Q + 26 for 3<X<4,25", "P = -1Q + 9 for 4,25<X<7",
                "P = -1Q + 13 for 7<X<13"}},
        KeyRow{"Case5",
               {F(5, {0, 8}, {2, -7}), F(4, {-1, 6}, {-1, 9})},
               5,
               {"4", "5", "9", "100"},
               {{-1, 14}, {-1, 17}, {1, 2}, {2, -7}},
               false,
               kEarlierUpperEnd,
               {"P = (0 - 1)Q + (8 + 6) = -1Q + 14 for 0<X<4",
                "P = (0 - 1)Q + (8 + 9) = -1Q + 17 for 4<X<5",
                "P = (2 - 1)Q + (-7 + 9) = 1Q + 2 for 5<X<9", "P = 2Q - 7 for 9<X"}},
        KeyRow{"Case6",
               {F(4, {1, 2}, {-2, 16}), F(3, {0, 5}, {0, 3})},
               6,
               {"3", "4", "8", "100"},
               {{1, 7}, {1, 5}, {-2, 19}, {0, 3}},
               false,
               kEarlierUpperEnd,
               {"P = (1 + 0)Q + (2 + 5) = 1Q + 7 for 0<X<3",
                "P = (1 + 0)Q + (2 + 3) = 1Q + 5 for 3<X<4",
                "P = (-2 + 0)Q + (16 + 3) = -2Q + 19 for 4<X<8", "P = 0Q + 3 for 8<X"}},
        KeyRow{"Case2FirstEndsAtSecondKink",
               {F(3, {-1, 9}, {-2, 12}), F(6, {0, 5}, {-1, 13})},
               2,
               {"3", "6", "13", kFree},
               {{-1, 14}, {-2, 17}, {-1, 13}},
               true,
               13,
               {"P = (-1 + 0)Q + (9 + 5) = -1Q + 14 for 0<X<3",
                "P = (-2 + 0)Q + (12 + 5) = -2Q + 17 for 3<X<6", "P = -1Q + 13 for 6<X<13"}},
        KeyRow{"Case3NeitherEnds",
               {F(3, {1, 1}, {2, -2}), F(5, {0, 6}, {1, -3})},
               3,
               {"3", "5", "100", kFree},
               {{1, 7}, {2, 4}, {3, -5}},
               false,
               kEarlierUpperEnd,
               {"P = (1 + 0)Q + (1 + 6) = 1Q + 7 for 0<X<3",
                "P = (2 + 0)Q + (-2 + 6) = 2Q + 4 for 3<X<5",
                "P = (2 + 1)Q + (-2 - 3) = 3Q - 5 for 5<X"}},
        KeyRow{"Case3BothEndTogether",
               {F(3, {0, 9}, {-1, 9}), F(5, {0, 5}, {-2, 18})},
               3,
               {"3", "5", "9", kFree},
               {{0, 14}, {-1, 14}, {-3, 27}},
               true,
               9,
               {"P = (0 + 0)Q + (9 + 5) = 0Q + 14 for 0<X<3",
                "P = (-1 + 0)Q + (9 + 5) = -1Q + 14 for 3<X<5",
                "P = (-1 - 2)Q + (9 + 18) = -3Q + 27 for 5<X<9"}},
        KeyRow{"Case5EqualKinks",
               {F(4, {-1, 8}, {-2, 14}), F(4, {0, 5}, {-4, 24})},
               5,
               {"4", "6", "7", kFree},
               {{-1, 13}, {-6, 38}, {-2, 14}},
               true,
               7,
               {"P = (-1 + 0)Q + (8 + 5) = -1Q + 13 for 0<X<4",
                "P = (-2 - 4)Q + (14 + 24) = -6Q + 38 for 4<X<6", "P = -2Q + 14 for 6<X<7"}},
        KeyRow{"Case5SecondEndsAtFirstKink",
               {F(6, {0, 7}, {-1, 11}), F(3, {0, 5}, {-2, 12})},
               5,
               {"3", "6", "11", kFree},
               {{0, 12}, {-2, 19}, {-1, 11}},
               true,
               11,
               {"P = (0 + 0)Q + (7 + 5) = 0Q + 12 for 0<X<3",
                "P = (0 - 2)Q + (7 + 12) = -2Q + 19 for 3<X<6", "P = -1Q + 11 for 6<X<11"}},
        KeyRow{"Case6EqualKinks",
               {F(5, {1, 1}, {-2, 16}), F(5, {0, 6}, {-1, 12})},
               6,
               {"5", "8", "12", kFree},
               {{1, 7}, {-3, 28}, {-1, 12}},
               true,
               12,
               {"P = (1 + 0)Q + (1 + 6) = 1Q + 7 for 0<X<5",
                "P = (-2 - 1)Q + (16 + 12) = -3Q + 28 for 5<X<8", "P = -1Q + 12 for 8<X<12"}},
        KeyRow{"Case6NeitherEnds",
               {F(5, {0, 6}, {1, -3}), F(3, {1, 0}, {2, -5})},
               6,
               {"3", "5", "100", kFree},
               {{1, 6}, {2, 1}, {3, -8}},
               false,
               kEarlierUpperEnd,
               {"P = (0 + 1)Q + (6 + 0) = 1Q + 6 for 0<X<3",
                "P = (0 + 2)Q + (6 - 5) = 2Q + 1 for 3<X<5",
                "P = (1 + 2)Q + (-3 - 5) = 3Q - 8 for 5<X"}},
        KeyRow{"Case6EqualKinksNeitherEnds",
               {F(4, {0, 5}, {1, -2}), F(4, {1, 1}, {0, 3})},
               6,
               {"4", "100", kFree, kFree},
               {{1, 6}, {1, 1}},
               false,
               kEarlierUpperEnd,
               {"P = (0 + 1)Q + (5 + 1) = 1Q + 6 for 0<X<4",
                "P = (1 + 0)Q + (-2 + 3) = 1Q + 1 for 4<X"}},
        // Both second pieces continue their first ones: one interval, whose
        // slot holds where it ends (never), not the removed kink.
        KeyRow{"MergeToOneInterval",
               {F(3, {1, 2}, {1, 2}), F(5, {0, 3}, {0, 3})},
               3,
               {"100", kFree, kFree, kFree},
               {{1, 5}},
               false,
               kEarlierUpperEnd,
               {"P = (1 + 0)Q + (2 + 3) = 1Q + 5 for 0<X"}},
        KeyRow{"MergeEqualSumsAtSharedKink",
               {F(4, {0, 6}, {-1, 10}), F(4, {-1, 9}, {0, 5})},
               6,
               {"10", "100", kFree, kFree},
               {{-1, 15}, {0, 5}},
               false,
               kEarlierUpperEnd,
               {"P = (0 - 1)Q + (6 + 9) = -1Q + 15 for 0<X<10", "P = 0Q + 5 for 10<X"}},
        // The merged interval names the pieces of its first part.
        KeyRow{"MergeInTheMiddle",
               {F(3, {-1, 9}, {-2, 12}), F(4, {0, 5}, {0, 5})},
               2,
               {"3", "6", "100", kFree},
               {{-1, 14}, {-2, 17}, {0, 5}},
               false,
               kEarlierUpperEnd,
               {"P = (-1 + 0)Q + (9 + 5) = -1Q + 14 for 0<X<3",
                "P = (-2 + 0)Q + (12 + 5) = -2Q + 17 for 3<X<6", "P = 0Q + 5 for 6<X"}},
        KeyRow{"UpperEndRoundedHalfUp",
               {F(4, {0, 5}, {-3, 20}), F(3, {0, 6}, {-4, 17})},
               5,
               {"3", "4", "4,25", "6,66666650772095"},
               {{0, 11}, {-4, 22}, {-7, 37}, {-3, 20}},
               true,
               6.67,
               {"P = (0 + 0)Q + (5 + 6) = 0Q + 11 for 0<X<3",
                "P = (0 - 4)Q + (5 + 17) = -4Q + 22 for 3<X<4",
                "P = (-3 - 4)Q + (20 + 17) = -7Q + 37 for 4<X<4,25",
                "P = -3Q + 20 for 4,25<X<6,67"}}),
    test::RowName<KeyRow>);

// --- The key over the draws a window can make ----------------------------------------

// Every function the draw allows: kinks 3 … 7; a first piece falling from 5 … 9
// past its kink, or rising or level from 0 … 4 (not P = 0); a second piece
// worth 5 … 9 at the kink and falling or level, or 1 … 5 and rising or level.
std::vector<KinkedFunction> AllowedFunctions() {
    std::vector<KinkedFunction> all;
    // Kinks run over the whole numbers 3 to 7, and both pieces over slopes -4 to 4 and starting
    // values 0 to 9. The piece lists are rebuilt for each kink because which first pieces are kept
    // depends on it.
    for (int kink = 3; kink <= 7; ++kink) {
        const auto k = static_cast<float>(kink);
        std::vector<LinePiece> firsts, seconds;
        for (int a = -4; a <= 4; ++a)
            for (int b = 0; b <= 9; ++b) {
                // A first piece is kept when it falls from 5 or more or rises from 4 or less. The
                // zero line is dropped, and so is any falling piece whose root -b/a lies at or
                // before the kink; for example -3Q + 9 with kink 3 has its root exactly at 3.
                const bool falling = a <= 0 && b >= 5;
                const bool rising = a >= 0 && b <= 4;
                const auto p = LinePiece{static_cast<float>(a), static_cast<float>(b)};
                if ((falling || rising) && !(a == 0 && b == 0) &&
                    !(p.slope < 0 && -p.intercept / p.slope <= k))
                    firsts.push_back(p);
                // For a second piece b is its value at the kink, so the stored intercept is b -
                // a·k. With a = -1, b = 9 and k = 5 that gives 14, i.e. -1Q + 14, which is 9 at Q
                // = 5.
                const bool highStart = a <= 0 && b >= 5;
                const bool lowStart = a >= 0 && b >= 1 && b <= 5;
                if (highStart || lowStart)
                    seconds.push_back({static_cast<float>(a), static_cast<float>(b) - a * k});
            }
        // Every kept first piece is paired with every second piece of the same kink.
        for (const LinePiece& first : firsts)
            for (const LinePiece& second : seconds)
                all.push_back({k, first, second});
    }
    return all;
}

// The slope and intercept summed from the pieces that are defined at Q.
ResultFunction DefinedSumAt(const KinkedPair& pair, double q) {
    ResultFunction sum;
    for (const KinkedFunction* f : {&pair.one, &pair.two}) {
        // At Q equal to the kink the second piece already applies.
        const LinePiece& piece = q < f->kink ? f->first : f->second;
        // A function drops out once Q passes the root of a falling second piece; at the root
        // itself, where P = 0, it still counts. First pieces need no check, since AllowedFunctions
        // drops those that reach zero before their kink.
        const bool ended =
            q >= f->kink && f->second.slope < 0 && q > -f->second.intercept / f->second.slope;
        if (!ended) {
            sum.slope += piece.slope;
            sum.intercept += piece.intercept;
        }
    }
    return sum;
}

TEST(Laddi2KeySweep, EveryIntervalIsTheSumOfWhatIsDefinedThere) {
    const std::vector<KinkedFunction> functions = AllowedFunctions();
    const std::size_t n = functions.size();
    std::set<int> cases, counts;
    // Every function as the first, each with a spread of seconds.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < 6; ++j) {
            const KinkedPair pair{functions[i], functions[(i * 7919 + j * 104729 + j) % n]};
            const Laddi2Key key = Laddi2KeyOf(pair, 0);
            const int count = key.intervalCount;
            ASSERT_GE(count, 1);
            ASSERT_LE(count, 4);
            cases.insert(key.orderingCase);
            counts.insert(count);
            std::vector<double> ends;
            // Slots below the interval count hold numbers, collected into ends; the remaining
            // slots must show a single space.
            for (int k = 0; k < 4; ++k) {
                const MixedCell& slot = key.breakpoints[static_cast<std::size_t>(k)];
                if (k < count) {
                    ends.push_back(*slot.number());
                } else {
                    ASSERT_EQ(slot.text(), " ");
                }
            }
            // Bounds ascend strictly from above 0, and the last is the later of the two end
            // points, where 100 or more means no upper end. A stored upper end is that last end
            // rounded to hundredths.
            ASSERT_TRUE(std::is_sorted(ends.begin(), ends.end()));
            ASSERT_EQ(std::adjacent_find(ends.begin(), ends.end()), ends.end())
                << "bounds strictly ascending";
            ASSERT_GT(ends.front(), 0);
            const double lastEnd = std::max(key.endQ1, key.endQ2);
            ASSERT_EQ(ends.back(), lastEnd) << "the last slot is where the last interval ends";
            ASSERT_EQ(Laddi2GuideLines(key)[static_cast<std::size_t>(count - 1)], lastEnd);
            ASSERT_EQ(key.hasUpperEnd, lastEnd < 100);
            if (key.hasUpperEnd) {
                ASSERT_EQ(key.upperEnd, RoundQToHundredths(lastEnd));
            }
            for (int k = 0; k < count; ++k) {
                const auto ku = static_cast<std::size_t>(k);
                if (k + 1 < count) {
                    ASSERT_NE(key.results[ku], key.results[ku + 1]) << "neighbours merged";
                }
                // Named pieces sum to the result.
                const IntervalPieces& pieces = key.pieces[ku];
                ResultFunction named;
                if (pieces.one) {
                    const LinePiece& p =
                        *pieces.one == Piece::First ? pair.one.first : pair.one.second;
                    named.slope += p.slope;
                    named.intercept += p.intercept;
                }
                if (pieces.two) {
                    const LinePiece& p =
                        *pieces.two == Piece::First ? pair.two.first : pair.two.second;
                    named.slope += p.slope;
                    named.intercept += p.intercept;
                }
                ASSERT_EQ(named, key.results[ku]);
            }
            // At every point between the kinks and ends, the interval that
            // holds it has the sum of what is defined there.
            std::vector<double> points{0, pair.one.kink, pair.two.kink, key.endQ1, key.endQ2};
            // One point is sampled strictly inside each span between consecutive distinct points
            // among 0, the kinks and the ends. It is the midpoint, or one past the start when the
            // span runs to 100 or more; spans starting at 100 or more are skipped.
            std::sort(points.begin(), points.end());
            for (std::size_t p = 0; p + 1 < points.size(); ++p) {
                if (points[p] == points[p + 1] || points[p] >= 100)
                    continue;
                const double q =
                    points[p + 1] >= 100 ? points[p] + 1 : (points[p] + points[p + 1]) / 2;
                // upper_bound finds the first bound above q, and its index is the interval holding
                // q; with ends {3, 5.5, 6, 13} and q = 4.25 that is index 1.
                const auto holder = std::upper_bound(ends.begin(), ends.end(), q) - ends.begin();
                ASSERT_LT(holder, count);
                ASSERT_EQ(key.results[static_cast<std::size_t>(holder)], DefinedSumAt(pair, q))
                    << "Q " << q;
            }
        }
    }
    // The sweep must reach every ordering case and interval counts of two, three and four.
    EXPECT_EQ(cases, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(counts.contains(2) && counts.contains(3) && counts.contains(4));
}

// --- The draw ---------------------------------------------------------------------

float Kink(int k) {
    // Kink(k) equals Whole(k - 3), a draw in the middle of its fifth; Kink(5) = 2.5 / 5 = 0.5.
    return (static_cast<float>(k - 3) + 0.5f) / 5;
}
// For v = 2 the draw is 0.5: 5·0.5 = 2.5, which Int rounds down to 2 and Fix(-2.5) truncates to
// -2. Landing mid-band keeps float error from changing either result.
float Whole(int v) { // Int(5·Rnd) = v, and Fix(-5·Rnd) = -v
    return (static_cast<float>(v) + 0.5f) / 5;
}

struct DrawRow {
    std::string name;
    std::vector<float> draws;
    KinkedPair pair;
};

class Laddi2Draw : public testing::TestWithParam<DrawRow> {};

TEST_P(Laddi2Draw, OrderCoinsAndRedraws) {
    // DrawKinkedPair must turn the scripted draws, in order, into exactly the expected pair; a
    // draw too many or too few shows in the remaining count.
    const DrawRow& row = GetParam();
    ScriptedRandom script(row.draws);
    EXPECT_EQ(DrawKinkedPair(), row.pair);
    EXPECT_EQ(script.remaining(), 0u) << "draws left over";
    EXPECT_EQ(script.reseeds(), 0u) << "the window re-seeds once, before the draw";
}

const float kBelowCoin07 = std::nextafter(0.7f, 0.0f); // the float just below 0.7f
constexpr float kCoin07 = 0.7f;                        // not below: the second branch

INSTANTIATE_TEST_SUITE_P(
    Laddi2, Laddi2Draw,
    testing::Values(
        // -3Q + 9 reaches P = 0 right at the kink 3: drawn again.
        DrawRow{"FallingFirstPieceEndingAtItsKinkIsRedrawn",
                {Kink(3), Kink(4), 0.5f, Whole(3), Whole(4), 0.5f, Whole(2), Whole(2), 0.2f,
                 Whole(1), Whole(1), kBelowCoin07, Whole(0), Whole(0), 0.5f, Whole(2), Whole(0)},
                {F(3, {-2, 7}, {-1, 9}), F(4, {0, 5}, {2, -7})}},
        DrawRow{"TheZeroLineIsRedrawnAndCoin07IsTheRisingBranch",
                {Kink(7), Kink(5), kCoin07, Whole(0), Whole(0), kCoin07, Whole(4), Whole(0), 0.9f,
                 Whole(0), Whole(4), 0.0f, Whole(1), Whole(4), 0.3f, Whole(4), Whole(0)},
                {F(7, {4, 0}, {0, 5}), F(5, {-1, 9}, {-4, 25})}}),
    test::RowName<DrawRow>);

// The template leaves blank room for the numbers, which are drawn apart from it, and carries the
// sign before the intercept; so 4Q - 27 shows '-' in the template and the intercept as 27.
TEST(Laddi2Captions, TemplatesWithTheNumbersApart) {
    const PieceCaptions plus = CaptionsOf(F(4, {-2, 9}, {0, 3}));
    EXPECT_EQ(plus.firstTemplate, "P=    Q +      for  0<Q");
    EXPECT_EQ(plus.firstSlope, "-2");
    EXPECT_EQ(plus.firstIntercept, "9");
    EXPECT_EQ(plus.firstKink, "4");
    EXPECT_EQ(plus.secondTemplate, "P=    Q +      for    <Q, P>0");
    EXPECT_EQ(plus.secondSlope, "0");
    EXPECT_EQ(plus.secondIntercept, "3");
    const PieceCaptions minus = CaptionsOf(F(7, {1, 4}, {4, -27}));
    EXPECT_EQ(minus.secondTemplate, "P=    Q -       for    <Q, P>0");
    EXPECT_EQ(minus.secondIntercept, "27") << "the sign is the template's";
    EXPECT_EQ(minus.secondSlope, "4");
    EXPECT_EQ(minus.secondKink, "7");
}

// The expected y values are 10 minus P. The first piece runs from P = 8 at 0 to 4 at the kink 4.
// The second starts at -2·4 + 14 = 6 there and reaches -6 at Q = 10. The step between 4 and 6 at
// the kink is not joined.
TEST(Laddi2SmallPlot, TwoSegmentsWithTheJumpLeftOpen) {
    EXPECT_EQ(SmallPlotLines(F(4, {-1, 8}, {-2, 14})),
              (std::array<PlotLine, 2>{{{0, 2, 4, 6}, {4, 4, 10, 16}}}));
}

// --- Laddi2Judging ----------------------------------------------------------------------

constexpr double kInf = std::numeric_limits<double>::infinity();

// -1Q + 8 | -2Q + 14 at 4 and 0Q + 5 | -4Q + 24 at 4: bounds 4 and 6, end 7.
const KinkedPair kBoundAtFour{F(4, {-1, 8}, {-2, 14}), F(4, {0, 5}, {-4, 24})};
// Function 1 ends at 14/3: four intervals, bounds 3, 14/3, 6, open.
const KinkedPair kBoundAtFourteenThirds{F(3, {0, 5}, {-3, 14}), F(6, {0, 5}, {0, 2})};
// Ends at 14/3 and 4.25: the upper end is stored as 4.67.
const KinkedPair kEndAtFourteenThirds{F(3, {0, 5}, {-3, 14}), F(3, {0, 6}, {-4, 17})};
// Both second pieces continue their first ones, so the sum is the single open interval 1Q + 5 for
// 0<X.
const KinkedPair kOneInterval{F(3, {1, 2}, {1, 2}), F(5, {0, 3}, {0, 3})};

struct JudgeRow {
    std::string name;
    KinkedPair pair;
    // As the rows below lay out, with three intervals: boxes 1 to 3 are row 1's slope, intercept
    // and bound; 4 to 7 are row 2's slope, intercept, lower and upper bound; 8 to 10 are row 3's
    // slope, intercept and lower bound; box 11 is the upper end.
    std::array<double, 15> typed;
    std::set<int> wrong; // 1-based: Text1 … Text15
};

class Laddi2Judging : public testing::TestWithParam<JudgeRow> {};

TEST_P(Laddi2Judging, EachBoxByItsOwnRule) {
    const JudgeRow& row = GetParam();
    // The key is built with an earlier upper end of 0, and the 1-based numbers of the wrong boxes
    // are compared as a set, so each row lists exactly the boxes that must turn red.
    const Judgement judgement = JudgeLaddi2(row.typed, Laddi2KeyOf(row.pair, 0));
    std::set<int> wrong;
    for (std::size_t i = 0; i < judgement.wrong.size(); ++i)
        if (judgement.wrong[i])
            wrong.insert(static_cast<int>(i) + 1);
    EXPECT_EQ(wrong, row.wrong);
}

constexpr double x = 99; // a box that is not judged

// A bound accepts typed values up to 0.005 either side: 3.995 and 4.005 pass for 4, but 3.994 and
// 4.006 fail. Slopes and intercepts must match exactly. The bound 14/3 ≈ 4.6667 accepts 4.67 but
// not 4.66, while the upper end is compared with its stored 4.67, so 4.675 passes although it lies
// 0.0083 from 14/3. Infinities and 1e39, larger than any float, are wrong.
INSTANTIATE_TEST_SUITE_P(
    Laddi2, Laddi2Judging,
    testing::Values(JudgeRow{"ThreeRowsRight",
                             kBoundAtFour,
                             {-1, 13, 4, -6, 38, 4, 6, -2, 14, 6, 7, x, x, x, x},
                             {}},
                    JudgeRow{"BoundOfFourClosed",
                             kBoundAtFour,
                             {-1, 13, 3.995, -6, 38, 4.005, 6, -2, 14, 6, 7, x, x, x, x},
                             {}},
                    JudgeRow{"BoundOfFourJustOutside",
                             kBoundAtFour,
                             {-1, 13, 3.994, -6, 38, 4.006, 6, -2, 14, 6, 7, x, x, x, x},
                             {3, 6}},
                    JudgeRow{"TwinBoundBoxesEachByItself",
                             kBoundAtFour,
                             {-1, 13, 4, -6, 38, 5, 6, -2, 14, 6, 7, x, x, x, x},
                             {6}},
                    JudgeRow{"SlopeExactly",
                             kBoundAtFour,
                             {-1, 13, 4, -6, 38, 4, 6, -2.001, 14, 6, 7, x, x, x, x},
                             {8}},
                    JudgeRow{"UpperEndClosedOnLastRow",
                             kBoundAtFour,
                             {-1, 13, 4, -6, 38, 4, 6, -2, 14, 6, 7.006, x, x, x, x},
                             {11}},
                    JudgeRow{"UnroundedBreakpoint467Right",
                             kBoundAtFourteenThirds,
                             {0, 10, 3, -3, 19, 3, 4.67, 0, 5, 4.67, 6, 0, 2, 6, x},
                             {}},
                    JudgeRow{"UnroundedBreakpoint466Wrong",
                             kBoundAtFourteenThirds,
                             {0, 10, 3, -3, 19, 3, 4.66, 0, 5, 4.66, 6, 0, 2, 6, x},
                             {7, 10}},
                    JudgeRow{"RoundedUpperEnd4675Right",
                             kEndAtFourteenThirds,
                             {0, 11, 3, -7, 31, 3, 4.25, -3, 14, 4.25, 4.675, x, x, x, x},
                             {}},
                    JudgeRow{"RoundedUpperEnd4676Wrong",
                             kEndAtFourteenThirds,
                             {0, 11, 3, -7, 31, 3, 4.25, -3, 14, 4.25, 4.676, x, x, x, x},
                             {11}},
                    JudgeRow{"OneIntervalLowerBoxExactlyZero",
                             kOneInterval,
                             {x, x, x, 1, 5, 0, x, x, x, x, x, x, x, x, x},
                             {}},
                    JudgeRow{"OneIntervalLowerBoxAtTheKink",
                             kOneInterval,
                             {x, x, x, 1, 5, 3, x, x, x, x, x, x, x, x, x},
                             {6}},
                    JudgeRow{"BeyondTheRangesIsWrong",
                             kBoundAtFour,
                             {kInf, 1e39, -kInf, -6, 38, 4, 6, -2, 14, 6, kInf, x, x, x, x},
                             {1, 2, 3, 11}}),
    test::RowName<JudgeRow>);

// --- Giving the answer ------------------------------------------------------------

TEST(Laddi2Give, KeyIntoTheRowsInUseOthersKeepTheirText) {
    // Entries left as nullopt keep whatever text the box already has. With one interval only the
    // second row is written, its lower bound as 0, and the earlier upper end 7.5 appears nowhere.
    test::PinnedDecimalSeparator comma(QLatin1Char(','));
    using Texts = std::array<std::optional<QString>, 15>;
    const auto none = std::nullopt;
    EXPECT_EQ(Laddi2GivenTexts(Laddi2KeyOf(kBoundAtFourteenThirds, 0)),
              (Texts{"0", "10", "3", "-3", "19", "3", "4,67", "0", "5", "4,67", "6", "0", "2", "6",
                     none}));
    EXPECT_EQ(Laddi2GivenTexts(Laddi2KeyOf(kEndAtFourteenThirds, 0)),
              (Texts{"0", "11", "3", "-7", "31", "3", "4,25", "-3", "14", "4,25", "4,67", none,
                     none, none, none}));
    EXPECT_EQ(Laddi2GivenTexts(Laddi2KeyOf(kOneInterval, 7.5)),
              (Texts{none, none, none, "1", "5", "0", none, none, none, none, none, none, none,
                     none, none}))
        << "an earlier upper end is written nowhere";
}

TEST(Laddi2Give, TypedRowsAsTyped) {
    // One interval, typed -1 and 8 with a blank lower box: P = 8 at 0 to -2 at 10.
    const std::array<double, 15> oneRow{0, 0, 0, -1, 8, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0};
    // The result plot's y values are 20 minus P: typed -1Q + 8 gives 12 at Q = 0 and 22 at Q = 10.
    // The typed box 7 value 5 is not used, because the one interval has no upper end.
    EXPECT_EQ(Laddi2TypedLines(oneRow, Laddi2KeyOf(kOneInterval, 0)),
              (std::vector<PlotLine>{{0, 12, 10, 22}}));
    // With an upper end the last row stops at its typed upper box.
    const std::array<double, 15> three{-1, 13, 4, -6, 38, 4, 6, -2, 14, 6, 7, 0, 0, 0, 0};
    // The typed last row stops at its typed upper end 7, while the key's last line runs on to Q =
    // 10.
    EXPECT_EQ(Laddi2TypedLines(three, Laddi2KeyOf(kBoundAtFour, 0)),
              (std::vector<PlotLine>{{0, 7, 4, 11}, {4, 6, 6, 18}, {6, 18, 7, 20}}));
    EXPECT_EQ(KeyLines(Laddi2IntervalKey(Laddi2KeyOf(kBoundAtFour, 0))),
              (std::vector<PlotLine>{{0, 7, 4, 11}, {4, 6, 6, 18}, {6, 18, 10, 26}}));
}

// --- Help step 1 ------------------------------------------------------------------

TEST(Laddi2Help, MarkersOfKinksJumpsAndEnds) {
    // A jump at the kink shows two blocks; a falling second piece its end.
    EXPECT_EQ(KinkMarkers(F(4, {-1, 8}, {-2, 14})),
              (std::vector<PlotPoint>{{0, 2}, {4, 6}, {4, 4}, {7, 10}}));
    // A rising second piece that meets the first: no end block, one place.
    EXPECT_EQ(KinkMarkers(F(3, {1, 2}, {1, 2})), (std::vector<PlotPoint>{{0, 8}, {3, 5}, {3, 5}}));
}

TEST(Laddi2Help, GuideLinesAtEveryBoundThenTheUpperEnd) {
    // Guide lines follow the interval ends, with the last interval's end at index count - 1 as the
    // sweep checks, and 100 for an open end. Bounds keep their float value 14.0f/3 rather than the
    // rounded 4.67.
    EXPECT_EQ(Laddi2GuideLines(Laddi2KeyOf(kBoundAtFour, 0)), (std::vector<double>{4, 6, 7, 7}));
    EXPECT_EQ(Laddi2GuideLines(Laddi2KeyOf(kBoundAtFourteenThirds, 0)),
              (std::vector<double>{3, 14.0f / 3, 6, 100}));
    EXPECT_EQ(Laddi2GuideLines(Laddi2KeyOf(kOneInterval, 0)), (std::vector<double>{100}))
        << "no line at the merged-away kink";
}

struct IntervalsRow {
    std::string name;
    KinkedPair pair;
    QString heading, list;
};

class Laddi2IntervalTexts : public testing::TestWithParam<IntervalsRow> {};

TEST_P(Laddi2IntervalTexts, HeadingAndList) {
    const IntervalsRow& row = GetParam();
    test::PinnedDecimalSeparator comma(QLatin1Char(','));
    // The heading is singular for one interval. The list joins intervals with " , " and puts " og
    // " before the last, using the comma decimals pinned above.
    const Laddi2Intervals texts = Laddi2IntervalsText(Laddi2KeyOf(row.pair, 0));
    EXPECT_EQ(texts.heading, row.heading);
    EXPECT_EQ(texts.list, row.list);
}

const QString kPlural = QStringLiteral("Definitonsintervallerne bliver:");

INSTANTIATE_TEST_SUITE_P(
    Laddi2, Laddi2IntervalTexts,
    testing::Values(IntervalsRow{"OneOpen", kOneInterval, "Definitonsintervallet bliver:", "0<X"},
                    IntervalsRow{"OneEnded",
                                 {F(3, {-1, 9}, {-1, 9}), F(3, {-1, 9}, {-1, 9})},
                                 "Definitonsintervallet bliver:",
                                 "0<X<9"},
                    IntervalsRow{"TwoOpen",
                                 {F(4, {0, 5}, {1, -2}), F(4, {1, 1}, {0, 3})},
                                 kPlural,
                                 "0<X<4 og 4<X"},
                    IntervalsRow{"ThreeEnded", kBoundAtFour, kPlural, "0<X<4 , 4<X<6 og 6<X<7"},
                    IntervalsRow{"ThreeWithARoundedBound", kEndAtFourteenThirds, kPlural,
                                 "0<X<3 , 3<X<4,25 og 4,25<X<4,67"},
                    IntervalsRow{"FourOpen", kBoundAtFourteenThirds, kPlural,
                                 "0<X<3 , 3<X<4,67 , 4,67<X<6 og 6<X"},
                    IntervalsRow{"FourEnded",
                                 {F(3, {-1, 9}, {-2, 12}), F(5, {0, 5}, {-1, 13})},
                                 kPlural,
                                 "0<X<3 , 3<X<5 , 5<X<6 og 6<X<13"}),
    test::RowName<IntervalsRow>);

} // namespace
} // namespace nbx
