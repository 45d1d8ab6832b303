/*
 * Draws the two given linear functions of a level-1 exercise and derives what the window shows and
 * judges. That is the summed function, where the first interval breaks, the tail that remains and
 * the upper end. From these come the key, the given texts, plot lines, markers and help texts.
 * Laddi1ExerciseOf computes the exercise; the other functions only read it, except
 * RoundBreakForGood, which changes the break in place.
 */
#include "drills/vertical_addition/laddi1_exercise.h"

#include "exercise/numeric.h"
#include "platform/numbers.h"
#include "platform/random.h"

#include <span>

namespace nbx {

namespace {

// Stands for a function that never reaches P = 0; it lies beyond Q = 10, where the plots end.
constexpr float kNeverEnds = 100;

// Falling or level: slope -4 … 0, intercept 5 … 9; rising or level: slope and
// intercept 0 … 4.
GivenLine DrawLine() {
    GivenLine line;
    if (Coin()) {
        line.slope = DrawFixNegative(5);
        line.intercept = DrawWhole(5, 5);
    } else {
        line.slope = DrawWhole(5, 0);
        line.intercept = DrawWhole(5, 0);
    }
    return line;
}

bool IsQAxis(const GivenLine& line) {
    return line.slope == 0 && line.intercept == 0;
}

std::optional<double> RoundedUpperEnd(const Laddi1Exercise& e) {
    return e.hasUpperEnd ? std::optional<double>(RoundQToHundredths(e.upperEnd)) : std::nullopt;
}

std::vector<double> RoundedInner(const Laddi1Exercise& e) {
    // The break is shown as it stands after step 1 has rounded it.
    return e.intervalCount == 2 ? std::vector<double>{e.breakQ} : std::vector<double>{};
}

} // namespace

LinePair DrawLinePair() {
    GivenLine first, second;
    // Re-seeding inside the loop cannot replay a rejected draw: the generator
    // mixes the clock into its running state.
    do {
        Randomize();
        first = DrawLine();
    } while (IsQAxis(first));
    do {
        second = DrawLine();
    } while (IsQAxis(second));
    return {first.slope, first.intercept, second.slope, second.intercept};
}

float EndPointOf(const GivenLine& line) {
    if (line.slope == 0)
        return kNeverEnds;
    // -2Q + 6 ends at 3; 2Q + 3 would end at -1.5, so it counts as never ending.
    const float end = -line.intercept / line.slope;
    return end <= 0 ? kNeverEnds : end;
}

Laddi1Exercise Laddi1ExerciseOf(const LinePair& given, const Laddi1Exercise& previous) {
    Laddi1Exercise e = previous;
    e.given = given;
    const GivenLine f1 = given.first();
    const GivenLine f2 = given.second();
    const float end1 = EndPointOf(f1);
    const float end2 = EndPointOf(f2);
    e.sumSlope = f1.slope + f2.slope;
    e.sumIntercept = f1.intercept + f2.intercept;
    e.intervalCount = 2;
    // The function that ends first marks the break, and after it only the other one is left, as
    // the tail. For example, -2Q + 6 (end 3) and -1Q + 7 (end 7) sum to -3Q + 13, with the break
    // at 3 and the tail -1Q + 7.
    if (end1 < end2) {
        e.tailSlope = f2.slope;
        e.tailIntercept = f2.intercept;
        e.breakQ = end1;
    } else if (end2 < end1) {
        e.tailSlope = f1.slope;
        e.tailIntercept = f1.intercept;
        e.breakQ = end2;
    } else {
        // Equal ends, two functions that never end included, leave one interval; the tail keeps
        // the previous exercise's values.
        e.breakQ = 0;
        e.intervalCount = 1;
    }
    // The sum stops only when both functions fall, and it stops where the later one ends: 7 in the
    // example above. Both slopes are negative here, so each end is divided out directly.
    e.hasUpperEnd = f1.slope < 0 && f2.slope < 0;
    if (e.hasUpperEnd) {
        e.upperEnd = -f1.intercept / f1.slope;
        const float later = -f2.intercept / f2.slope;
        if (later > e.upperEnd)
            e.upperEnd = later;
    }
    return e;
}

QString GivenLineText(const GivenLine& line) {
    return QStringLiteral("P= ") + NumText(line.slope) + QStringLiteral("Q + ") +
           NumText(line.intercept);
}

PlotLine SmallPlotLine(const GivenLine& line) {
    // Gives y = 10 - P at Q = 0 and Q = 10: -1Q + 7 runs from (0, 3) to (10, 13).
    return {0, 10 - line.intercept, 10, 10 - (10 * line.slope + line.intercept)};
}

IntervalKey Laddi1Key(const Laddi1Exercise& e) {
    IntervalKey key;
    // The sum is interval 0 and the tail interval 1, with innerBounds[0] = breakQ between them.
    key.functions.push_back({e.sumSlope, e.sumIntercept});
    if (e.intervalCount == 2) {
        key.functions.push_back({e.tailSlope, e.tailIntercept});
        key.innerBounds.push_back(e.breakQ);
    }
    if (e.hasUpperEnd)
        key.upperEnd = e.upperEnd;
    return key;
}

Judgement JudgeLaddi1(const std::array<double, 7>& typed, const Laddi1Exercise& e) {
    return JudgeIntervalRows(typed, Laddi1Key(e));
}

std::array<std::optional<QString>, 7> Laddi1GivenTexts(const Laddi1Exercise& e) {
    const std::vector<std::optional<QString>> texts = GivenIntervalTexts(Laddi1Key(e), 7);
    std::array<std::optional<QString>, 7> given;
    std::copy(texts.begin(), texts.end(), given.begin());
    // Box 6 is the second row's upper box; it gets the rounded upperEnd field as it stands, even
    // when the exercise has no upper end.
    given[6] = NumText(RoundQToHundredths(e.upperEnd));
    return given;
}

std::vector<PlotLine> Laddi1TypedLines(const std::array<double, 7>& typed,
                                       const Laddi1Exercise& e) {
    static constexpr std::array<int, 2> kBothRows{0, 1};
    // Without an upper end, the last row runs open to the plot's right edge.
    return TypedLines(typed, kBothRows, !e.hasUpperEnd);
}

SmallPlotMarks Laddi1Markers(const Laddi1Exercise& e) {
    const auto marks = [](const GivenLine& line) {
        // The start is on the P axis at y = 10 - intercept; a falling function also gets its end
        // on the Q axis, where y = 10 means P = 0.
        std::vector<PlotPoint> points{{0, 10 - line.intercept}};
        if (line.slope < 0)
            points.push_back({-line.intercept / line.slope, 10});
        return points;
    };
    return {marks(e.given.first()), marks(e.given.second())};
}

std::vector<double> Laddi1GuideLines(const Laddi1Exercise& e) {
    // With one interval breakQ is 0, so a guide line stands at Q = 0.
    std::vector<double> lines{e.breakQ};
    if (e.hasUpperEnd)
        lines.push_back(e.upperEnd);
    return lines;
}

void RoundBreakForGood(Laddi1Exercise& e) {
    e.breakQ = RoundQToHundredths(e.breakQ);
}

QString Laddi1IntervalsText(const Laddi1Exercise& e) {
    const std::vector<double> inner = RoundedInner(e);
    return (e.intervalCount == 1 ? QStringLiteral("Definitionsintervallet bliver: ")
                                 : QStringLiteral("Definitionsintervallerne bliver: ")) +
           IntervalListText(inner, RoundedUpperEnd(e), QLatin1Char('Q')) + QLatin1Char('.');
}

QString Laddi1SumFormula(const Laddi1Exercise& e) {
    const GivenLine f1 = e.given.first();
    const GivenLine f2 = e.given.second();
    return QStringLiteral("P= (") + NumText(f1.slope) + SignAndMagnitude(f2.slope) +
           QStringLiteral(")Q + (") + NumText(f1.intercept) + QStringLiteral(" + ") +
           NumText(f2.intercept) + QStringLiteral(") = ") + NumText(f1.slope + f2.slope) +
           QStringLiteral("Q + ") + NumText(f1.intercept + f2.intercept);
}

Laddi1Solution Laddi1SolutionOf(const Laddi1Exercise& e) {
    const std::vector<double> inner = RoundedInner(e);
    const std::optional<double> upper = RoundedUpperEnd(e);
    const auto bounds = [&](int interval) {
        return IntervalBoundText(interval, inner, upper, QLatin1Char('Q'));
    };
    const QString sum = Laddi1SumFormula(e);
    // One interval puts the sum and its bound into single alone. Two intervals give the sum up to
    // the break, then the tail, e.g. "... for 0<Q<3" and "P= -1Q + 7 for 3<Q<7".
    if (e.intervalCount == 1)
        return {sum + bounds(0), {}, {}};
    return {std::nullopt, sum + bounds(0),
            QStringLiteral("P= ") + NumText(e.tailSlope) + QStringLiteral("Q + ") +
                NumText(e.tailIntercept) + bounds(1)};
}

} // namespace nbx
