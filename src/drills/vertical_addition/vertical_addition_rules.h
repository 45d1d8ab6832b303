#pragma once

// What both vertical-addition windows share: the answer is one resulting
// function per Q interval, typed into rows of boxes "P= [slope] Q + [intercept]
// for [lower] < Q < [upper]". These rules judge the rows, give the answer, draw
// the typed and the right rows and write the interval texts of the help steps.
// No window code: the windows read the boxes and paint what these return.

#include "exercise/judging.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace nbx {

// Where the boxes of one interval row stand in the window's box order (the
// first row's slope box is 0). The first row starts at the fixed "0" and has no
// lower box.
struct RowBoxes {
    int slope, intercept;
    std::optional<int> lower;
    int upper;
};
inline constexpr std::array<RowBoxes, 4> kIntervalRows{{
    {0, 1, std::nullopt, 2},
    {3, 4, 5, 6},
    {7, 8, 9, 10},
    {11, 12, 13, 14},
}};

// The resulting function P = slope·Q + intercept of one interval.
struct ResultFunction {
    float slope = 0, intercept = 0;
    bool operator==(const ResultFunction&) const = default;
};

// The answer key as the rows are judged: interval 1 runs from 0 to
// innerBounds[0], interval k from innerBounds[k-2] to innerBounds[k-1], and the
// last one from its inner bound to upperEnd, or on without end.
struct IntervalKey {
    std::vector<ResultFunction> functions; // 1 to 4, in interval order
    std::vector<double> innerBounds;       // functions.size() - 1, unrounded
    std::optional<double> upperEnd;        // judged as it is stored
};

// The row (index into kIntervalRows) that interval `interval` (0-based) is
// typed into: a lone interval uses the second row, whose lower box must read 0.
[[nodiscard]] int RowOfInterval(int interval, int intervalCount);

// Which rows an answer of `intervalCount` intervals uses, in order.
[[nodiscard]] std::vector<int> RowsInUse(int intervalCount);

// Which rows show, and which show their upper pair (the underlined "<" and
// the upper box): every row in use but the last has one, the last only when
// the last interval ends.
struct RowsShown {
    std::array<bool, 4> row{}, upper{};
    bool operator==(const RowsShown&) const = default;
};
[[nodiscard]] RowsShown RowsShownFor(int intervalCount, bool hasUpperEnd);

// What one box of the rows in use must hold: a slope or intercept exactly
// (compared at single precision), the lone interval's lower box exactly 0, or
// a bound within 0.005 of its unrounded key, both ends accepted.
enum class BoxRule { Exact, ExactZero, Closed };
struct BoxKey {
    int box;
    BoxRule rule;
    double value; // an exact key is a single-precision value, held exactly
    bool operator==(const BoxKey&) const = default;
};
// Every judged box, in box order. Boxes outside the rows in use, and the last
// upper box without an upper end, are not judged.
[[nodiscard]] std::vector<BoxKey> BoxKeysOf(const IntervalKey& key);

// Judges every box of the rows in use: slopes and intercepts exactly, the lone
// interval's lower box exactly 0, every other bound closed within 0.005 of its
// key. Boxes outside the rows in use, and the last upper box without an upper
// end, are not judged. `typed` holds the value of every box of the window.
[[nodiscard]] Judgement JudgeIntervalRows(std::span<const double> typed, const IntervalKey& key);

// The texts "&Giv svaret" writes, by box; an empty entry keeps its box's text.
// Bounds are rounded half up to hundredths; a lone interval's lower box gets
// "0"; the last upper box only when there is an upper end.
[[nodiscard]] std::vector<std::optional<QString>> GivenIntervalTexts(const IntervalKey& key,
                                                                     std::size_t boxCount);

// A straight segment on the result plot, where y = 20 - P. Computed in double,
// so a typed value beyond the single range stays visible as such to the
// drawing, which narrows it.
struct PlotLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PlotLine&) const = default;
};

// The right answer on the result plot: one segment per interval, the last one
// on to Q = 10 whatever its end.
[[nodiscard]] std::vector<PlotLine> KeyLines(const IntervalKey& key);

// The rows the student typed, in `rows` order: each from its lower bound (0 on
// the first row) to its upper box; the last one to Q = 10 when `lastOpen`.
[[nodiscard]] std::vector<PlotLine> TypedLines(std::span<const double> typed,
                                               std::span<const int> rows, bool lastOpen);

// The line of P = slope·Q + intercept from Q = from to Q = to on the result
// plot.
[[nodiscard]] PlotLine ResultLine(double slope, double intercept, double from, double to);

// A point to mark on a small plot (y = 10 - P), handed to the drawing in
// single precision.
struct PlotPoint {
    float x = 0, y = 0;
    bool operator==(const PlotPoint&) const = default;
};

// The intervals as the help steps list them, with `letter` for Q and the bounds
// already rounded: "0<Q<3 og 3<Q", "0<X<3 , 3<X<4,67 og 4,67<X<7", "0<Q".
[[nodiscard]] QString IntervalListText(std::span<const double> roundedInner,
                                       std::optional<double> roundedUpper, QChar letter);

// The bounds that end a worked-solution line of interval `interval` (0-based):
// " for 0<X<3", " for 3<X", " for 3<X<7".
[[nodiscard]] QString IntervalBoundText(int interval, std::span<const double> roundedInner,
                                        std::optional<double> roundedUpper, QChar letter);

// A number after an operator in the vertical help steps: its sign, a blank and
// its magnitude, with a blank in front (" - 3", " + 0").
[[nodiscard]] QString SignAndMagnitude(float v);

} // namespace nbx
