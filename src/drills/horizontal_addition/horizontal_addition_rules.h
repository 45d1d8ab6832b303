#pragma once

// What the horizontal-addition windows share as rules: the direction of the given
// functions, the help-table cells, the drawing on their plots as data (strokes in the
// plots' units, y = 10 − P), the segment hint, the judging of interval rows against a
// window's table of (box, key, test) and which of the rows show. No widget is known here: the
// windows turn strokes into drawing and box numbers into their text boxes.

#include "exercise/judging.h"
#include "exercise/numeric.h"

#include <QString>

#include <array>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace nbx {

// All given functions of one exercise fall (demand-like) or all rise (supply-like).
enum class Direction { Falling = -1, Rising = 1 };

[[nodiscard]] constexpr int Sign(Direction direction) {
    return static_cast<int>(direction);
}

// A horizontal given function at price 0 or 10 would lie on the plots' edge: never posed.
[[nodiscard]] constexpr bool IsEdgeLine(float slope, float intercept) {
    return slope == 0 && (intercept == 0 || intercept == 10);
}

// A resulting slope (or quantity) rounded to hundredths, halves away from zero: below zero
// with r = 0.499999. A float keeps its single-precision v·100.
template <class T> [[nodiscard]] double RoundSlope(T v) {
    return RoundToHundredths(v, kHalfBelowNegativeHorizontal);
}

// --- Help-table cells ---------------------------------------------------------------------

// The function is not defined at that price, or the row is not used.
[[nodiscard]] MixedCell BlankCell();
// The infinite quantity of a horizontal function beyond its start.
[[nodiscard]] MixedCell InfiniteCell();
[[nodiscard]] bool IsBlank(const MixedCell& cell);
[[nodiscard]] bool IsInfinite(const MixedCell& cell);

// The help-table key: rows of breakpoint prices in activation order, columns P, one
// quantity per function, Qtotal (and working columns a window may add).
template <int Rows, int Columns>
using HelpTableKey = std::array<std::array<MixedCell, Columns>, Rows>;

// --- Drawing as data ------------------------------------------------------------------------

// The plot boxes of a window, named by role; each window maps them to its own boxes.
enum class PlotSlot { Function1, Function2, Function3, Result };

// Colours by role; Ink is the box's black foreground.
enum class Pen { Ink, MarkRed, KeyGreen, PlotBlue, BrightGreen, Teal };

// One segment on a plot, in its units (y already 10 − P), computed in double precision; the
// window narrows it to single precision when it draws, skipping what does not fit.
struct Stroke {
    PlotSlot plot = PlotSlot::Result;
    Pen pen = Pen::Ink;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const Stroke&) const = default;
};
using Strokes = std::vector<Stroke>;

// The stored plots grow downwards from their top-left corner: a price P lies at y = 10 − P.
[[nodiscard]] constexpr double PlotY(double price) {
    return 10 - price;
}

// The line P = slope·Q + intercept from qFrom to qTo, in double precision.
[[nodiscard]] Stroke PieceStroke(PlotSlot plot, Pen pen, double slope, double intercept,
                                 double qFrom, double qTo);

// A given function on its small plot, over Q 0..10, in ink; single precision as drawn.
[[nodiscard]] Stroke GivenFunctionStroke(PlotSlot plot, float slope, float intercept);

// The five prices of a quantity band around P, lowest first: P − 0.1 … P + 0.1 by 0.05, or
// 0 … 0.2 when P is 0, so that the band stays inside the plot.
[[nodiscard]] std::array<double, 5> QuantityBandPrices(double price);

// One horizontal stroke from Q = qFrom to qTo at each price of a quantity band.
void AddBandStrokes(Strokes& strokes, PlotSlot plot, Pen pen, double price, double qFrom,
                    double qTo);

// --- Texts -----------------------------------------------------------------------------------

// The texts written into boxes TextN, in writing order.
using BoxTexts = std::vector<std::pair<int, QString>>;

// The numbers of a given line P = slope·Q + intercept as its statement shows them.
struct LineStatement {
    QString slope, intercept;

    bool operator==(const LineStatement&) const = default;
};
[[nodiscard]] LineStatement StatementOf(float slope, float intercept);

// "( Q ; P ) til ( Q ; P )": one piece of the segment hint, the cells as they show.
[[nodiscard]] QString HintPair(const MixedCell& qFrom, const MixedCell& pFrom, const MixedCell& qTo,
                               const MixedCell& pTo);

// --- Judging interval rows -------------------------------------------------------------------

// A judged box: the window's box number (TextN), its key and its test.
struct JudgedBox {
    int box = 0;
    double key = 0;
    Tolerance test = Tolerance::HalfOpen;
};

// How a judged box is marked after a wrong answer.
enum class Marking {
    // Only a value outside key ± 0.005 turns red, so a half-open box at exactly key − 0.005
    // fails yet stays white.
    OutsideBand,
    // Exactly the boxes that fail their own test turn red.
    Failing,
};

// A box that fails its test; under OutsideBand a half-open box at exactly key − 0.005 is
// not marked.
[[nodiscard]] bool IsMarked(Marking marking, Tolerance test, double typed, double key);

// The number read from box TextN.
using TypedBoxes = std::function<double(int box)>;

// The judgement of the interval rows in the window's answer-box order. Under OutsideBand a box
// may fail its test and yet stay white, so the verdict stands beside the marked boxes.
struct RowsJudgement {
    Verdict verdict = Verdict::Right;
    Judgement marked; // one entry per answer box, in the window's order

    bool operator==(const RowsJudgement&) const = default;
};

// Right when every box of the table passes its test. When not, the boxes to mark, one entry
// per box of `answerBoxes` (the window's box numbers in its answer-box order).
[[nodiscard]] RowsJudgement JudgeBoxTable(const std::vector<JudgedBox>& table,
                                          const TypedBoxes& typed, Marking marking,
                                          std::span<const int> answerBoxes);

// --- Interval rows shown ---------------------------------------------------------------------

// A lone interval stands in the second row, whose lower bound then reads 0 ≤ Q; more
// intervals fill the rows from the top.
inline constexpr int kLoneIntervalRow = 1;

// Which interval rows show, top row first, and on which the upper pair (the upper box and the
// sign or bound text before it) shows: every row in use but the last has one, the last only
// when the last interval ends.
struct IntervalRowsShown {
    std::vector<bool> row, upper;
    bool lone = false; // one interval, in kLoneIntervalRow

    bool operator==(const IntervalRowsShown&) const = default;
};
[[nodiscard]] IntervalRowsShown IntervalRowsShownFor(int rowCount, int intervalCount,
                                                     bool hasUpperEnd);

// The bound text of a row with a lower box: "<Q<" before a shown upper box, "<Q" without.
[[nodiscard]] QString LowerBoundText(bool upperShown);

} // namespace nbx
