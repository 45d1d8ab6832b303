#pragma once

// The rules of level-1 vertical addition: two linear functions P = slope·Q +
// intercept, each valid while Q >= 0 and P >= 0, are added where both are
// defined. The answer has one or two intervals.

#include "drills/vertical_addition/vertical_addition_rules.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nbx {

struct GivenLine {
    float slope = 0, intercept = 0;
    bool operator==(const GivenLine&) const = default;
};

// The two drawn functions, P = slope1·Q + intercept1 and P = slope2·Q +
// intercept2.
struct LinePair {
    float slope1 = 0, intercept1 = 0;
    float slope2 = 0, intercept2 = 0;
    [[nodiscard]] GivenLine first() const { return {slope1, intercept1}; }
    [[nodiscard]] GivenLine second() const { return {slope2, intercept2}; }
};

// One exercise as the window keeps it. Values that an exercise does not need
// (the tail with one interval, the upper end without one) keep what the
// previous exercise left in them.
struct Laddi1Exercise {
    LinePair given;
    int intervalCount = 1;
    // Where the first interval ends; 0 with one interval. The help steps round
    // it to hundredths for good, and judging uses it as it then is.
    double breakQ = 0;
    float sumSlope = 0, sumIntercept = 0;
    float tailSlope = 0, tailIntercept = 0;
    bool hasUpperEnd = false;
    float upperEnd = 0;
};

// Draws both functions from the random source. Each attempt at the first
// function re-seeds the generator first; the second is drawn on without
// re-seeding. A function that is the Q axis itself (0Q + 0) is drawn again.
[[nodiscard]] LinePair DrawLinePair();

// The exercise of a drawn pair. `previous` supplies what this exercise leaves
// untouched.
[[nodiscard]] Laddi1Exercise Laddi1ExerciseOf(const LinePair& given,
                                              const Laddi1Exercise& previous);

// Where a given function reaches P = 0; 100 for one that never does (a level
// or rising function, and 2Q + 0, whose end -0 is not above 0).
[[nodiscard]] float EndPointOf(const GivenLine& line);

// "P= -3Q + 7": the given functions as the window states them.
[[nodiscard]] QString GivenLineText(const GivenLine& line);

// The given function on its small plot (y = 10 - P), from Q = 0 to Q = 10.
[[nodiscard]] PlotLine SmallPlotLine(const GivenLine& line);

// The key of the interval rows as "&OK" and "&Giv svaret" use it now.
[[nodiscard]] IntervalKey Laddi1Key(const Laddi1Exercise& exercise);

// The seven boxes judged, in the window's box order: the first row's slope,
// intercept and upper bound, then the second row's slope, intercept, lower and
// upper bound (kIntervalRows).
[[nodiscard]] Judgement JudgeLaddi1(const std::array<double, 7>& typed,
                                    const Laddi1Exercise& exercise);

// What "&Giv svaret" writes into the seven boxes, in box order; an empty entry
// keeps its text.
// The upper-end box is always written, also while it is hidden.
[[nodiscard]] std::array<std::optional<QString>, 7> Laddi1GivenTexts(const Laddi1Exercise& e);

// The rows the student typed, red on the result plot: both rows always (with
// one interval the first is blank, so a point at Q = 0, P = 0).
[[nodiscard]] std::vector<PlotLine> Laddi1TypedLines(const std::array<double, 7>& typed,
                                                     const Laddi1Exercise& exercise);

// Help step 1. The markers of the two small plots (where each function starts
// on the P axis and, when it falls, ends on the Q axis), in drawing order.
struct SmallPlotMarks {
    std::vector<PlotPoint> first, second;
};
[[nodiscard]] SmallPlotMarks Laddi1Markers(const Laddi1Exercise& exercise);

// The Q of the dotted guide lines, drawn on both small plots in this order:
// the break (as it is before step 1 rounds it) and the upper end.
[[nodiscard]] std::vector<double> Laddi1GuideLines(const Laddi1Exercise& exercise);

// Step 1 rounds the break to hundredths and keeps it so.
void RoundBreakForGood(Laddi1Exercise& exercise);

// "Definitionsintervallerne bliver: 0<Q<3 og 3<Q." (singular with one interval),
// with the break as it now is and the upper end rounded.
[[nodiscard]] QString Laddi1IntervalsText(const Laddi1Exercise& exercise);

// Help step 2: "P= (-2 + 3)Q + (6 + 1) = 1Q + 7" and the lines that follow it.
[[nodiscard]] QString Laddi1SumFormula(const Laddi1Exercise& exercise);
struct Laddi1Solution {
    // One interval: the line of the one-interval box. Two: its two lines.
    std::optional<QString> single;
    QString firstLine, secondLine;
};
[[nodiscard]] Laddi1Solution Laddi1SolutionOf(const Laddi1Exercise& exercise);

} // namespace nbx
