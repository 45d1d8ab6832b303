/*
 * Widget-free rules for the horizontal-addition windows. Help-table cells mark "blank" and
 * "infinite" with the texts " " and "oo" and are tested by equality. The stroke builders turn
 * prices into plot y through PlotY and return Stroke data for a window to draw. Interval rows are
 * judged against a table of box, key and test, with values read through a callback, and
 * IntervalRowsShownFor decides which rows and upper pairs appear.
 */
#include "drills/horizontal_addition/horizontal_addition_rules.h"

#include "platform/numbers.h"

#include <algorithm>

namespace nbx {

MixedCell BlankCell() {
    return MixedCell(QStringLiteral(" "));
}

MixedCell InfiniteCell() {
    return MixedCell(QStringLiteral("oo"));
}

// The test is equality with a freshly built cell, so a cell counts as blank only if it equals
// MixedCell(" ").
bool IsBlank(const MixedCell& cell) {
    return cell == BlankCell();
}

bool IsInfinite(const MixedCell& cell) {
    return cell == InfiniteCell();
}

Stroke PieceStroke(PlotSlot plot, Pen pen, double slope, double intercept, double qFrom,
                   double qTo) {
    return {
        plot, pen, qFrom, PlotY(slope * qFrom + intercept), qTo, PlotY(slope * qTo + intercept)};
}

Stroke GivenFunctionStroke(PlotSlot plot, float slope, float intercept) {
    // The function is worked out in float and written as 10 − P instead of using PlotY. For
    // example, slope −0.5 and intercept 8 give pAt10 = 3 and a stroke from (0, 2) to (10, 7).
    const float pAt10 = 10 * slope + intercept;
    return {
        plot, Pen::Ink, 0, static_cast<float>(10 - intercept), 10, static_cast<float>(10 - pAt10)};
}

std::array<double, 5> QuantityBandPrices(double price) {
    // Raising a zero price by 0.1 keeps the band inside the plot. Price 4 gives 3.9, 3.95, 4, 4.05
    // and 4.1; price 0 gives 0 to 0.2. The index guard ensures at most five prices are stored,
    // whatever number of steps ForDecimalSteps produces.
    const double lift = price == 0 ? 0.1 : 0;
    std::array<double, 5> prices{};
    std::size_t i = 0;
    ForDecimalSteps(-0.1, 0.1, 0.05, [&](double d) {
        if (i < prices.size())
            prices[i++] = price + lift + d;
    });
    return prices;
}

void AddBandStrokes(Strokes& strokes, PlotSlot plot, Pen pen, double price, double qFrom,
                    double qTo) {
    for (const double p : QuantityBandPrices(price))
        strokes.push_back({plot, pen, qFrom, PlotY(p), qTo, PlotY(p)});
}

LineStatement StatementOf(float slope, float intercept) {
    return {NumText(slope), NumText(intercept)};
}

QString HintPair(const MixedCell& qFrom, const MixedCell& pFrom, const MixedCell& qTo,
                 const MixedCell& pTo) {
    return QStringLiteral("( ") + qFrom.text() + QStringLiteral(" ; ") + pFrom.text() +
           QStringLiteral(" ) til ( ") + qTo.text() + QStringLiteral(" ; ") + pTo.text() +
           QStringLiteral(" )");
}

bool IsMarked(Marking marking, Tolerance test, double typed, double key) {
    if (marking == Marking::Failing || test == Tolerance::Exact)
        return !IsRight(test, typed, key);
    // Under OutsideBand with a non-exact test, only values strictly outside key ± kAnswerTolerance
    // are marked, so a value exactly on the band's edge stays unmarked even if its test fails.
    return typed < key - kAnswerTolerance || typed > key + kAnswerTolerance;
}

RowsJudgement JudgeBoxTable(const std::vector<JudgedBox>& table, const TypedBoxes& typed,
                            Marking marking, std::span<const int> answerBoxes) {
    RowsJudgement outcome;
    outcome.marked.wrong.assign(answerBoxes.size(), false);
    for (const JudgedBox& judged : table) {
        // Each test reads its box afresh, as the student left it.
        if (!IsRight(judged.test, typed(judged.box), judged.key))
            outcome.verdict = Verdict::Wrong;
    }
    // When every box passes, the marks stay all false. The second pass reads each box again
    // through typed.
    if (outcome.verdict == Verdict::Right)
        return outcome;
    for (const JudgedBox& judged : table) {
        if (!IsMarked(marking, judged.test, typed(judged.box), judged.key))
            continue;
        // A judged box missing from answerBoxes can still make the verdict Wrong but is never
        // marked. If a number appears twice in answerBoxes, only its first position is marked.
        const auto at = std::find(answerBoxes.begin(), answerBoxes.end(), judged.box);
        if (at != answerBoxes.end())
            outcome.marked.wrong[static_cast<std::size_t>(at - answerBoxes.begin())] = true;
    }
    return outcome;
}

IntervalRowsShown IntervalRowsShownFor(int rowCount, int intervalCount, bool hasUpperEnd) {
    const auto rows = static_cast<std::size_t>(std::max(rowCount, 0));
    IntervalRowsShown shown{std::vector<bool>(rows, false), std::vector<bool>(rows, false),
                            intervalCount <= 1};
    // Example: rowCount 4, intervalCount 3, no upper end. Rows 0 to 2 show, with upper pairs on
    // rows 0 and 1 only. With one interval or none, only row 1 shows, and its upper pair appears
    // only when hasUpperEnd is true. If rowCount is 1 or less, last falls below first and no row
    // shows.
    const int first = shown.lone ? kLoneIntervalRow : 0;
    const int last = std::min(shown.lone ? kLoneIntervalRow : intervalCount - 1, rowCount - 1);
    for (int r = first; r <= last; ++r) {
        shown.row[static_cast<std::size_t>(r)] = true;
        shown.upper[static_cast<std::size_t>(r)] = r < last || hasUpperEnd;
    }
    return shown;
}

QString LowerBoundText(bool upperShown) {
    return upperShown ? QStringLiteral("<Q<") : QStringLiteral("<Q");
}

} // namespace nbx
