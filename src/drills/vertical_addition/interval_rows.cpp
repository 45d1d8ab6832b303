/*
 * Turns an interval key into what the answer rows need. The key holds one linear result function
 * per Q interval, the inner bounds between them and an optional upper end. From it this code
 * judges typed boxes, builds the texts written when the answer is given, and makes the plot lines
 * and the help texts that list the intervals. Judging, giving and drawing typed lines all find an
 * interval's boxes through RowOfInterval and kIntervalRows, so they agree on where each interval
 * sits.
 */
#include "drills/vertical_addition/interval_rows.h"

#include "exercise/numeric.h"
#include "platform/numbers.h"

#include <cmath>
#include <type_traits>

namespace nbx {

namespace {

constexpr double kPlotTop = 20; // the result plot draws y = 20 - P
// The right edge of the result plot: the last interval of a key is drawn to Q = 10 whether or not
// an upper end exists.
constexpr double kPlotRight = 10;

// Builds "lower<letter" and adds "<upper" when there is one: 0, 'Q', 3 gives "0<Q<3"; 3, 'Q' and
// no upper gives "3<Q".
QString Ordered(double lower, QChar letter, std::optional<double> upper) {
    QString text = NumText(lower) + QLatin1Char('<') + letter;
    if (upper)
        text += QLatin1Char('<') + NumText(*upper);
    return text;
}

} // namespace

// A lone interval goes in row 1, not row 0; with more intervals, interval k uses row k. So one
// interval uses rows {1}, and two use {0, 1}.
int RowOfInterval(int interval, int intervalCount) {
    return intervalCount == 1 ? 1 : interval;
}

std::vector<int> RowsInUse(int intervalCount) {
    std::vector<int> rows;
    for (int k = 0; k < intervalCount; ++k)
        rows.push_back(RowOfInterval(k, intervalCount));
    return rows;
}

Judgement JudgeIntervalRows(std::span<const double> typed, const IntervalKey& key) {
    // Every box starts as not wrong; boxes that no interval reaches stay so, such as an upper box
    // when there is no upper end.
    Judgement judgement{std::vector<bool>(typed.size(), false)};
    const auto judge = [&](int box, Tolerance tolerance, auto expected) {
        double value = typed[static_cast<std::size_t>(box)];
        // Against a single-precision key the typed value is compared at single
        // precision; narrowing it here, checked, keeps a value beyond the single
        // range an infinity (wrong) rather than an undefined conversion.
        if constexpr (std::is_same_v<decltype(expected), float>)
            value = ToSingle(value);
        judgement.wrong[static_cast<std::size_t>(box)] = !IsRight(tolerance, value, expected);
    };
    const int count = static_cast<int>(key.functions.size());
    for (int k = 0; k < count; ++k) {
        const RowBoxes& row = kIntervalRows[static_cast<std::size_t>(RowOfInterval(k, count))];
        const ResultFunction& f = key.functions[static_cast<std::size_t>(k)];
        judge(row.slope, Tolerance::Exact, f.slope);
        judge(row.intercept, Tolerance::Exact, f.intercept);
        // The first interval's lower bound must be 0 exactly; a later one must match the previous
        // inner bound within the closed tolerance.
        if (row.lower) {
            if (k == 0)
                judge(*row.lower, Tolerance::Exact, 0.0);
            else
                judge(*row.lower, Tolerance::Closed,
                      key.innerBounds[static_cast<std::size_t>(k - 1)]);
        }
        // An inner interval ends at its own inner bound and the last at the upper end; without an
        // upper end, the last upper box is not judged.
        if (k + 1 < count)
            judge(row.upper, Tolerance::Closed, key.innerBounds[static_cast<std::size_t>(k)]);
        else if (key.upperEnd)
            judge(row.upper, Tolerance::Closed, *key.upperEnd);
    }
    return judgement;
}

std::vector<std::optional<QString>> GivenIntervalTexts(const IntervalKey& key,
                                                       std::size_t boxCount) {
    std::vector<std::optional<QString>> texts(boxCount);
    const auto write = [&](int box, QString text) {
        texts[static_cast<std::size_t>(box)] = std::move(text);
    };
    // Bounds are written rounded to hundredths; slopes and intercepts are written unrounded.
    const auto bound = [](double q) { return NumText(RoundQToHundredths(q)); };
    const int count = static_cast<int>(key.functions.size());
    for (int k = 0; k < count; ++k) {
        const RowBoxes& row = kIntervalRows[static_cast<std::size_t>(RowOfInterval(k, count))];
        const ResultFunction& f = key.functions[static_cast<std::size_t>(k)];
        write(row.slope, NumText(f.slope));
        write(row.intercept, NumText(f.intercept));
        if (row.lower)
            write(*row.lower, k == 0 ? QStringLiteral("0")
                                     : bound(key.innerBounds[static_cast<std::size_t>(k - 1)]));
        if (k + 1 < count)
            write(row.upper, bound(key.innerBounds[static_cast<std::size_t>(k)]));
        else if (key.upperEnd)
            write(row.upper, bound(*key.upperEnd));
    }
    return texts;
}

PlotLine ResultLine(double slope, double intercept, double from, double to) {
    // Plot height is 20 - P at both ends: slope 1 and intercept 7 from Q = 0 to 3 gives (0, 13) to
    // (3, 10).
    return {from, kPlotTop - (slope * from + intercept), to, kPlotTop - (slope * to + intercept)};
}

std::vector<PlotLine> KeyLines(const IntervalKey& key) {
    std::vector<PlotLine> lines;
    const std::size_t count = key.functions.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Each function runs from the previous inner bound (0 for the first) to its own. With
        // inner bound 3, the lines span 0..3 and 3..10.
        const double from = k == 0 ? 0.0 : key.innerBounds[k - 1];
        const double to = k + 1 < count ? key.innerBounds[k] : kPlotRight;
        const ResultFunction& f = key.functions[k];
        lines.push_back(ResultLine(f.slope, f.intercept, from, to));
    }
    return lines;
}

std::vector<PlotLine> TypedLines(std::span<const double> typed, std::span<const int> rows,
                                 bool lastOpen) {
    std::vector<PlotLine> lines;
    const auto at = [&](int box) { return typed[static_cast<std::size_t>(box)]; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowBoxes& row = kIntervalRows[static_cast<std::size_t>(rows[i])];
        // A row without a lower box starts at 0, and the last row runs to kPlotRight when
        // lastOpen; every other end is read from the typed boxes.
        const double from = row.lower ? at(*row.lower) : 0.0;
        const double to = i + 1 == rows.size() && lastOpen ? kPlotRight : at(row.upper);
        lines.push_back(ResultLine(at(row.slope), at(row.intercept), from, to));
    }
    return lines;
}

QString IntervalListText(std::span<const double> roundedInner, std::optional<double> roundedUpper,
                         QChar letter) {
    const std::size_t count = roundedInner.size() + 1;
    QString text;
    for (std::size_t k = 0; k < count; ++k) {
        // Pieces are joined by " , " and the last one by " og ": inner {3} with no upper end gives
        // "0<Q<3 og 3<Q".
        if (k > 0)
            text += k + 1 == count ? QStringLiteral(" og ") : QStringLiteral(" , ");
        const double lower = k == 0 ? 0.0 : roundedInner[k - 1];
        const std::optional<double> upper =
            k + 1 < count ? std::optional<double>(roundedInner[k]) : roundedUpper;
        text += Ordered(lower, letter, upper);
    }
    return text;
}

QString IntervalBoundText(int interval, std::span<const double> roundedInner,
                          std::optional<double> roundedUpper, QChar letter) {
    const auto k = static_cast<std::size_t>(interval);
    const double lower = k == 0 ? 0.0 : roundedInner[k - 1];
    // Interval k ends at inner bound k while one exists, otherwise at the upper end, which may be
    // absent.
    const std::optional<double> upper =
        k < roundedInner.size() ? std::optional<double>(roundedInner[k]) : roundedUpper;
    return QStringLiteral(" for ") + Ordered(lower, letter, upper);
}

// Gives " - 3" for -3 and " + 3" for 3, so a negative term reads as a subtraction after the number
// before it.
QString SignAndMagnitude(float v) {
    return (v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + NumText(std::fabs(v));
}

} // namespace nbx
