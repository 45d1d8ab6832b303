#pragma once

// The rules of level-2 vertical addition: two functions of two linear pieces
// each, changing at a kink (the pieces need not meet there). The kinks and the
// ends of falling second pieces split the Q axis into up to four intervals.

#include "drills/vertical_addition/vertical_addition_rules.h"
#include "exercise/numeric.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nbx {

// P = slope·Q + intercept.
struct LinePiece {
    float slope = 0, intercept = 0;
    bool operator==(const LinePiece&) const = default;
};

// Piece `first` for 0 <= Q <= kink, piece `second` beyond it while P >= 0.
struct KinkedFunction {
    float kink = 3;
    LinePiece first, second;
    bool operator==(const KinkedFunction&) const = default;
};

// Function 1 and function 2: one.kink is kinkQ1, one.first the piece α11·Q +
// β11, one.second α12·Q + β12, and likewise two.kink (kinkQ2), two.first and
// two.second.
struct KinkedPair {
    KinkedFunction one, two;
    bool operator==(const KinkedPair&) const = default;
};

// Draws kink 1, kink 2, then function 1's pieces and function 2's, from the
// random source (the caller re-seeds once per exercise). A first piece that
// would reach P = 0 at or before its kink, or is P = 0 itself, is drawn again.
[[nodiscard]] KinkedPair DrawKinkedPair();

// Which piece of each function is defined on an interval; none beyond the
// function's end point.
enum class Piece { First, Second };
struct IntervalPieces {
    std::optional<Piece> one, two;
    bool operator==(const IntervalPieces&) const = default;
};

// The answer key. After duplicate breakpoints are removed and equal neighbours
// merged, slot intervalCount - 1 holds where the last interval ends (the later
// end point, or 100 when it stays open) and later slots hold " ".
struct Laddi2Key {
    float endQ1 = 100, endQ2 = 100;
    int orderingCase = 1;
    std::array<MixedCell, 4> breakpoints;
    int intervalCount = 1;
    // Interval k's function, resultSlope(k) and resultIntercept(k), at k - 1.
    std::vector<ResultFunction> results;
    std::vector<IntervalPieces> pieces; // the pieces each interval sums
    bool hasUpperEnd = false;
    double upperEnd = 0; // rounded; kept from before when there is none

    // The inner bounds: breakpoints 0 … intervalCount - 2.
    [[nodiscard]] std::vector<double> InnerBounds() const;
};

// The key of a pair; `previousUpperEnd` stays when the last interval is open.
[[nodiscard]] Laddi2Key Laddi2KeyOf(const KinkedPair& pair, double previousUpperEnd);

[[nodiscard]] IntervalKey Laddi2IntervalKey(const Laddi2Key& key);

struct Laddi2Exercise {
    KinkedPair given;
    Laddi2Key key;
};

// The template lines of the given functions; the second piece's turns "+"
// into "-" before a negative intercept.
inline const QString kFirstPieceTemplate = QStringLiteral("P=    Q +      for  0<Q");
inline const QString kSecondPieceTemplate = QStringLiteral("P=    Q +      for    <Q, P>0");
inline const QString kSecondPieceTemplateMinus = QStringLiteral("P=    Q -       for    <Q, P>0");

// The captions of the given functions: fixed templates with the numbers in
// labels of their own laid over the template's gaps.
struct PieceCaptions {
    QString firstTemplate, firstSlope, firstIntercept, firstKink;
    QString secondTemplate, secondSlope, secondIntercept, secondKink;
};
[[nodiscard]] PieceCaptions CaptionsOf(const KinkedFunction& f);

// The given function on its small plot (y = 10 - P): each piece its own
// segment, not joined at the kink.
[[nodiscard]] std::array<PlotLine, 2> SmallPlotLines(const KinkedFunction& f);

// The fifteen boxes judged, in the window's box order: the four rows of
// kIntervalRows.
[[nodiscard]] Judgement JudgeLaddi2(const std::array<double, 15>& typed, const Laddi2Key& key);

// What "&Giv svaret" writes into the fifteen boxes, in box order; an empty
// entry keeps its text.
[[nodiscard]] std::array<std::optional<QString>, 15> Laddi2GivenTexts(const Laddi2Key& key);

// The rows in use as typed, red on the result plot.
[[nodiscard]] std::vector<PlotLine> Laddi2TypedLines(const std::array<double, 15>& typed,
                                                     const Laddi2Key& key);

// Help step 1: the marked points of each small plot in drawing order
// (intercept, the kink on each piece, the end of a falling second piece).
[[nodiscard]] std::vector<PlotPoint> KinkMarkers(const KinkedFunction& f);

// The Q of the dotted guide lines, each drawn on both small plots: every
// breakpoint up to the end of the last interval, then the upper end.
[[nodiscard]] std::vector<double> Laddi2GuideLines(const Laddi2Key& key);

struct Laddi2Intervals {
    QString heading, list;
};
[[nodiscard]] Laddi2Intervals Laddi2IntervalsText(const Laddi2Key& key);

// Help step 2: one line per interval, each the sum of the pieces defined there
// and its result, then the interval.
[[nodiscard]] std::vector<QString> Laddi2SolutionLines(const Laddi2Exercise& exercise);

} // namespace nbx
