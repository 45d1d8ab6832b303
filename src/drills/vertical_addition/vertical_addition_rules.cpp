/*
 * Every answer key is turned into one list of box expectations by BoxKeysOf, and the judging and
 * the given-answer texts both walk that list, so they always cover the same boxes. Intervals map
 * to rows of kIntervalRows through RowOfInterval, which places a lone interval in the second row.
 * The plot helpers turn key or typed values into result-plot segments, and the text helpers build
 * the interval lists and bounds for the help steps from already rounded numbers.
 */
#include "drills/vertical_addition/vertical_addition_rules.h"

#include "exercise/numeric.h"
#include "platform/numbers.h"

#include <cmath>

namespace nbx {

namespace {

constexpr double kPlotTop = 20; // the result plot draws y = 20 - P
// The Q where the last key segment, and an open last typed row, stop.
constexpr double kPlotRight = 10;

// Ordered(3, 'Q', 7) gives NumText(3) + "<Q<" + NumText(7); without an upper bound it stops after
// the letter.
QString Ordered(double lower, QChar letter, std::optional<double> upper) {
    QString text = NumText(lower) + QLatin1Char('<') + letter;
    if (upper)
        text += QLatin1Char('<') + NumText(*upper);
    return text;
}

} // namespace

// With three intervals, interval k goes to row k (0, 1, 2); with one interval, interval 0 goes to
// row 1, so interval must stay below 4 and below intervalCount.
int RowOfInterval(int interval, int intervalCount) {
    return intervalCount == 1 ? 1 : interval;
}

// For example, 1 gives {1} and 3 gives {0, 1, 2}; 0 gives an empty list.
std::vector<int> RowsInUse(int intervalCount) {
    std::vector<int> rows;
    for (int k = 0; k < intervalCount; ++k)
        rows.push_back(RowOfInterval(k, intervalCount));
    return rows;
}

// Two intervals without an upper end show rows 0 and 1, with upper[0] true and upper[1] false; a
// lone interval with an end shows only row 1, with its upper pair.
RowsShown RowsShownFor(int intervalCount, bool hasUpperEnd) {
    RowsShown shown;
    for (int k = 0; k < intervalCount; ++k) {
        const auto row = static_cast<std::size_t>(RowOfInterval(k, intervalCount));
        shown.row[row] = true;
        shown.upper[row] = k + 1 < intervalCount || hasUpperEnd;
    }
    return shown;
}

// Because the rows rise with k, the keys come out in rising box order. Two intervals with
// innerBounds {3} and no upper end give boxes 0, 1 exact, box 2 closed at 3, boxes 3, 4 exact, box
// 5 closed at 3, and no key for box 6. innerBounds must hold count - 1 entries.
std::vector<BoxKey> BoxKeysOf(const IntervalKey& key) {
    std::vector<BoxKey> keys;
    const int count = static_cast<int>(key.functions.size());
    for (int k = 0; k < count; ++k) {
        const RowBoxes& row = kIntervalRows[static_cast<std::size_t>(RowOfInterval(k, count))];
        const ResultFunction& f = key.functions[static_cast<std::size_t>(k)];
        keys.push_back({row.slope, BoxRule::Exact, f.slope});
        keys.push_back({row.intercept, BoxRule::Exact, f.intercept});
        // Row 0 has no lower box, so k == 0 reaches here only for the lone interval in row 1.
        if (row.lower) {
            if (k == 0)
                keys.push_back({*row.lower, BoxRule::ExactZero, 0});
            else
                keys.push_back({*row.lower, BoxRule::Closed,
                                key.innerBounds[static_cast<std::size_t>(k - 1)]});
        }
        // Each inner bound is judged twice: as this row's upper box and as the next row's lower
        // box.
        if (k + 1 < count)
            keys.push_back(
                {row.upper, BoxRule::Closed, key.innerBounds[static_cast<std::size_t>(k)]});
        else if (key.upperEnd)
            keys.push_back({row.upper, BoxRule::Closed, *key.upperEnd});
    }
    return keys;
}

// typed must reach every keyed box index, up to 14 when the last row is in use.
Judgement JudgeIntervalRows(std::span<const double> typed, const IntervalKey& key) {
    // Starting every entry at false leaves boxes that have no key marked right.
    Judgement judgement{std::vector<bool>(typed.size(), false)};
    for (const BoxKey& k : BoxKeysOf(key)) {
        const double value = typed[static_cast<std::size_t>(k.box)];
        bool right = false;
        switch (k.rule) {
        case BoxRule::Exact:
            // Compared at the key's single precision; narrowing checked, a
            // value beyond the single range stays an infinity (wrong)
            // instead of an undefined conversion.
            right = IsRight(Tolerance::Exact, ToSingle(value), static_cast<float>(k.value));
            break;
        // Compared in double, with no narrowing.
        case BoxRule::ExactZero:
            right = IsRight(Tolerance::Exact, value, 0.0);
            break;
        case BoxRule::Closed:
            right = IsRight(Tolerance::Closed, value, k.value);
            break;
        }
        judgement.wrong[static_cast<std::size_t>(k.box)] = !right;
    }
    return judgement;
}

// boxCount must be larger than every keyed box index; boxes with no key stay empty.
std::vector<std::optional<QString>> GivenIntervalTexts(const IntervalKey& key,
                                                       std::size_t boxCount) {
    std::vector<std::optional<QString>> texts(boxCount);
    for (const BoxKey& k : BoxKeysOf(key)) {
        QString& text = texts[static_cast<std::size_t>(k.box)].emplace();
        switch (k.rule) {
        case BoxRule::Exact:
            // Narrowed to float first, the same precision at which Exact boxes are judged.
            text = NumText(static_cast<float>(k.value));
            break;
        case BoxRule::ExactZero:
            text = QStringLiteral("0");
            break;
        case BoxRule::Closed:
            text = NumText(RoundQToHundredths(k.value));
            break;
        }
    }
    return texts;
}

// For slope 2, intercept 1, from 0 to 3, this gives {0, 19, 3, 13}, since 20 - 1 = 19 and 20 - 7 =
// 13.
PlotLine ResultLine(double slope, double intercept, double from, double to) {
    return {from, kPlotTop - (slope * from + intercept), to, kPlotTop - (slope * to + intercept)};
}

// With innerBounds {3}, this gives segments over 0..3 and 3..10; upperEnd is not read.
std::vector<PlotLine> KeyLines(const IntervalKey& key) {
    std::vector<PlotLine> lines;
    const std::size_t count = key.functions.size();
    for (std::size_t k = 0; k < count; ++k) {
        const double from = k == 0 ? 0.0 : key.innerBounds[k - 1];
        const double to = k + 1 < count ? key.innerBounds[k] : kPlotRight;
        const ResultFunction& f = key.functions[k];
        lines.push_back(ResultLine(f.slope, f.intercept, from, to));
    }
    return lines;
}

// The lone interval's row 1 starts at its typed lower box, not at 0.
std::vector<PlotLine> TypedLines(std::span<const double> typed, std::span<const int> rows,
                                 bool lastOpen) {
    std::vector<PlotLine> lines;
    const auto at = [&](int box) { return typed[static_cast<std::size_t>(box)]; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowBoxes& row = kIntervalRows[static_cast<std::size_t>(rows[i])];
        const double from = row.lower ? at(*row.lower) : 0.0;
        const double to = i + 1 == rows.size() && lastOpen ? kPlotRight : at(row.upper);
        lines.push_back(ResultLine(at(row.slope), at(row.intercept), from, to));
    }
    return lines;
}

// The intervals are joined with " , ", and the last one with " og ". innerBounds {2, 5} and upper
// 8 give "0<Q<2 , 2<Q<5 og 5<Q<8", with each number written by NumText.
QString IntervalListText(std::span<const double> roundedInner, std::optional<double> roundedUpper,
                         QChar letter) {
    const std::size_t count = roundedInner.size() + 1;
    QString text;
    for (std::size_t k = 0; k < count; ++k) {
        if (k > 0)
            text += k + 1 == count ? QStringLiteral(" og ") : QStringLiteral(" , ");
        const double lower = k == 0 ? 0.0 : roundedInner[k - 1];
        const std::optional<double> upper =
            k + 1 < count ? std::optional<double>(roundedInner[k]) : roundedUpper;
        text += Ordered(lower, letter, upper);
    }
    return text;
}

// With innerBounds {3} and no upper bound, interval 1 gives " for " + NumText(3) + "<X".
QString IntervalBoundText(int interval, std::span<const double> roundedInner,
                          std::optional<double> roundedUpper, QChar letter) {
    const auto k = static_cast<std::size_t>(interval);
    const double lower = k == 0 ? 0.0 : roundedInner[k - 1];
    const std::optional<double> upper =
        k < roundedInner.size() ? std::optional<double>(roundedInner[k]) : roundedUpper;
    return QStringLiteral(" for ") + Ordered(lower, letter, upper);
}

// A negative zero fails v < 0, so it is written with " + ".
QString SignAndMagnitude(float v) {
    return (v < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + NumText(std::fabs(v));
}

} // namespace nbx
