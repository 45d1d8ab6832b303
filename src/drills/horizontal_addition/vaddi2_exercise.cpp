/*
 * Draws and solves the three-function exercise, and derives from it everything the window shows.
 * DrawThreeFunctions picks a direction, then redraws slopes and intercepts until the rules hold.
 * SolveThreeFunctions orders the functions' starting prices, merges equal ones, and fills a table
 * of up to four rows (price, each function's quantity, total). From consecutive rows it computes
 * each interval's resulting line. Every later function reads only the draw, that table and the
 * results, so a solved exercise must exist first; they turn these into box texts numbered like the
 * window's TextN, a judging table, and strokes for the plots.
 */
#include "drills/horizontal_addition/vaddi2_exercise.h"

#include "platform/numbers.h"
#include "platform/random.h"

#include <cassert>
#include <optional>

namespace nbx {

namespace {

// Three starting prices plus the end price: 0 when falling, 10 when rising.
constexpr int kRows = 4;

// Rejects any pair of zero slopes, so at most one function is horizontal, and rejects any function
// that IsEdgeLine flags. Either case makes the draw loop start over.
bool BreaksRules(const ThreeFunctionDraw& d) {
    const auto& a = d.slope;
    if ((a[0] == 0 && a[1] == 0) || (a[1] == 0 && a[2] == 0) || (a[0] == 0 && a[2] == 0))
        return true;
    for (std::size_t i = 0; i < 3; ++i)
        if (IsEdgeLine(a[i], d.intercept[i]))
            return true;
    return false;
}

MixedCell& At(ThreeFunctionTable& key, int row, int column) {
    return key[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const MixedCell& At(const ThreeFunctionTable& key, int row, int column) {
    return key[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// A number the exercise holds in single precision, read back from its cell.
float Single(const MixedCell& cell) {
    // A blank or "oo" cell reads as 0.
    return static_cast<float>(cell.number().value_or(0));
}

bool IsUsable(const MixedCell& cell) {
    return cell.number().has_value();
}

// The breakpoint prices in activation order with the slope of the function starting at
// each; an empty price is a row freed by merging.
struct Breakpoints {
    // price[3] starts as the end price. After merging, the freed rows at the end are empty, and
    // distinct counts the starting prices left, from 1 to 3.
    std::array<std::optional<float>, kRows> price;
    // Merging never shifts these: all three sorted slopes stay, and only a horizontal start is
    // copied upward.
    std::array<float, 3> startSlope{};
    int distinct = 3;
};

Breakpoints OrderAndMerge(const ThreeFunctionDraw& d) {
    const int dir = Sign(d.direction);
    // One sort key for both directions, largest first: −direction·b.
    std::array<float, 3> sortKey{}, slope = d.slope;
    for (std::size_t i = 0; i < 3; ++i)
        sortKey[i] = static_cast<float>(-dir) * d.intercept[i];
    // Each pass moves a larger key to index 0 and a smaller one to index 2, and the slopes move
    // along with their keys. For example, keys (1, 3, 2): at i = 0, 1 < 2 swaps 0 and 2, giving
    // (2, 3, 1); at i = 1, 3 > 2 swaps 1 and 0, giving (3, 2, 1).
    for (std::size_t i = 0; i < 3; ++i) {
        if (sortKey[i] > sortKey[0]) {
            std::swap(sortKey[0], sortKey[i]);
            std::swap(slope[0], slope[i]);
        }
        if (sortKey[i] < sortKey[2]) {
            std::swap(sortKey[2], sortKey[i]);
            std::swap(slope[2], slope[i]);
        }
    }
    Breakpoints b;
    for (std::size_t i = 0; i < 3; ++i)
        b.price[i] = static_cast<float>(-dir) * sortKey[i];
    b.price[3] = d.direction == Direction::Falling ? 0.0f : 10.0f;
    b.startSlope = slope;

    // Equal prices merge; the slope column stays, only a horizontal start is carried up.
    const auto shiftUpFrom = [&](std::size_t row) {
        // Removes row `row`: the later prices move up one, the last row empties, and distinct
        // drops by one.
        for (std::size_t r = row; r + 1 < kRows; ++r)
            b.price[r] = b.price[r + 1];
        b.price[kRows - 1] = std::nullopt;
        --b.distinct;
    };
    // For example, prices (5, 5, 3, 0): shifting row 1 gives (5, 3, 0, empty) with distinct 2. The
    // second check catches three equal prices: (5, 5, 5, 0) becomes (5, 0, empty, empty) with
    // distinct 1.
    if (b.price[1] == b.price[0]) {
        shiftUpFrom(1);
        // If the merged-away start was horizontal, the surviving row is marked horizontal, so
        // intervalCount below stops at it.
        if (b.startSlope[1] == 0)
            b.startSlope[0] = 0;
        if (b.price[1] == b.price[0])
            shiftUpFrom(1);
    }
    if (b.price[2] == b.price[1]) {
        shiftUpFrom(2);
        if (b.startSlope[2] == 0)
            b.startSlope[1] = 0;
    }
    return b;
}

// The quantity of function c at price p: "oo" beyond a horizontal function's price, 0 at it,
// " " where the function has no quantity; a computed −0 is a plain 0.
MixedCell QuantityAt(const ThreeFunctionDraw& d, std::size_t f, float p) {
    const int dir = Sign(d.direction);
    const float a = d.slope[f], b = d.intercept[f];
    // A horizontal function has quantity 0 at its own price, "oo" at prices past it in the
    // direction's sense, and none before it.
    if (a == 0) {
        if (static_cast<float>(dir) * b < static_cast<float>(dir) * p)
            return InfiniteCell();
        return p == b ? MixedCell(0.0) : BlankCell();
    }
    // For example, a = −1, b = 8, p = 5 gives q = 3. A price the function never reaches gives q <
    // 0 and so a blank.
    const float q = (p - b) / a;
    if (q < 0)
        return BlankCell();
    return MixedCell(static_cast<double>(q + 0.0f));
}

Stroke Piece(Pen pen, double slope, double intercept, double from, double to) {
    return PieceStroke(PlotSlot::Result, pen, slope, intercept, from, to);
}

constexpr std::array<PlotSlot, 3> kFunctionPlots{PlotSlot::Function1, PlotSlot::Function2,
                                                 PlotSlot::Function3};

// A marker block of seven vertical strokes, x = Q − 0.15 + d for d = 0 … 0.3.
void AddMarkerBlock(Strokes& s, PlotSlot plot, double q, double price) {
    ForDecimalSteps(0, 0.3, 0.05, [&](double d) {
        const double x = q - 0.15 + d;
        // Each stroke reaches 0.15 above and 0.15 below the price's y.
        s.push_back({plot, Pen::MarkRed, x, PlotY(price) - 0.15, x, PlotY(price) + 0.15});
    });
}

} // namespace

ThreeFunctionDraw DrawThreeFunctions() {
    ThreeFunctionDraw d;
    d.direction = Coin(0.25) ? Direction::Rising : Direction::Falling;
    const int base = d.direction == Direction::Rising ? 0 : 5;
    // The whole triple is redrawn until BreaksRules passes. Rising draws take base 0 for the
    // intercepts and falling draws base 5, and the slopes take the direction's sign.
    do {
        for (std::size_t i = 0; i < 3; ++i) {
            // direction·0 would be −0: a horizontal slope is a plain 0.
            d.slope[i] = static_cast<float>(Sign(d.direction)) * DrawWhole(5, 0) + 0.0f;
            d.intercept[i] = DrawWhole(5, base);
        }
    } while (BreaksRules(d));
    return d;
}

ThreeFunctionExercise SolveThreeFunctions(const ThreeFunctionDraw& d,
                                          const ThreeFunctionExercise& previous) {
    ThreeFunctionExercise e;
    e.draw = d;
    // Kept from previous unless the hasUpperEnd step below overwrites it.
    e.upperEnd = previous.upperEnd;
    ThreeFunctionTable& key = e.key;

    const Breakpoints b = OrderAndMerge(d);
    for (int r = 0; r < kRows; ++r) {
        const auto& p = b.price[static_cast<std::size_t>(r)];
        // Freed rows get an empty price cell. The start-slope column has only three rows.
        At(key, r, kPrice) = p ? MixedCell(*p) : MixedCell();
        if (r < 3)
            At(key, r, kStartSlope) = b.startSlope[static_cast<std::size_t>(r)];
    }
    // A horizontal function ends the result at the price where it starts.
    e.intervalCount = b.distinct;
    // A horizontal start ends the result. If the first start is horizontal there is one interval;
    // if the second of three distinct starts is, there are two. A horizontal third start still
    // gives three intervals, with the last one flat.
    if (b.startSlope[0] == 0)
        e.intervalCount = 1;
    else if (b.distinct == 3 && b.startSlope[1] == 0)
        e.intervalCount = 2;
    // Only a falling draw with no horizontal function has a finite total at its end price, and so
    // an upper end.
    e.hasUpperEnd = d.direction == Direction::Falling && d.slope[0] * d.slope[1] * d.slope[2] != 0;

    // Covers rows 0..intervalCount: each function's quantity at the row's price. The total adds
    // the numeric quantities and becomes "oo" if any quantity is.
    for (int r = 0; r <= e.intervalCount; ++r) {
        const float p = Single(At(key, r, kPrice));
        float total = 0;
        bool infinite = false;
        for (std::size_t f = 0; f < 3; ++f) {
            const MixedCell q = QuantityAt(d, f, p);
            At(key, r, kQuantity1 + static_cast<int>(f)) = q;
            if (const auto n = q.number())
                total += static_cast<float>(*n);
            infinite = infinite || IsInfinite(q);
        }
        At(key, r, kTotal) = infinite ? InfiniteCell() : MixedCell(total);
    }
    for (int r = e.intervalCount + 1; r < kRows; ++r)
        for (int c = kPrice; c <= kTotal; ++c)
            At(key, r, c) = BlankCell();
    // The price of a horizontal function stands twice: with its quantity 0, then with "oo".
    for (int r = 0; r <= e.intervalCount; ++r) {
        if (!IsInfinite(At(key, r, kTotal)))
            continue;
        // The first price is the lowest (rising) or highest (falling): nothing lies before it.
        assert(r > 0 && "the first breakpoint row never holds an infinite total");
        if (r == 0)
            continue;
        // Row r takes row r−1's price and finite quantities. The horizontal price then stands with
        // 0 in the row above and "oo" here.
        for (int c = kPrice; c < kTotal; ++c)
            if (!IsInfinite(At(key, r, c)))
                At(key, r, c) = At(key, r - 1, c);
    }
    // Each interval's line runs through two consecutive rows. For example, (Qtotal 0, P 8) and (3,
    // 5) give slope (8−5)/(0−3) = −1 and intercept 8. An "oo" end row gives a flat line at p0.
    // These steps read unrounded quantities, which is why the rounding comes after.
    for (int k = 0; k < e.intervalCount; ++k) {
        const float p0 = Single(At(key, k, kPrice)), p1 = Single(At(key, k + 1, kPrice));
        const float q0 = Single(At(key, k, kTotal)), q1 = Single(At(key, k + 1, kTotal));
        const float slope = IsInfinite(At(key, k + 1, kTotal)) ? 0.0f : (p0 - p1) / (q0 - q1);
        const float intercept = p0 - slope * q0;
        e.resultSlope[static_cast<std::size_t>(k)] = RoundSlope(slope);
        e.resultIntercept[static_cast<std::size_t>(k)] = RoundQToHundredths(intercept);
    }
    // Only now are the quantities and totals rounded for display.
    for (int r = 0; r <= e.intervalCount; ++r)
        for (int c = kQuantity1; c <= kTotal; ++c)
            if (IsUsable(At(key, r, c)))
                At(key, r, c) = RoundSlope(Single(At(key, r, c)));
    if (e.hasUpperEnd) {
        // Rows past intervalCount are blank by now, so the last total found is the one in the
        // end-price row.
        for (int r = 1; r < kRows; ++r)
            if (const auto q = At(key, r, kTotal).number())
                e.upperEnd = *q;
    }
    return e;
}

ThreeFunctionExercise MakeThreeFunctionExercise(const ThreeFunctionExercise& previous) {
    // Re-seeds on every call, before drawing.
    Randomize();
    return SolveThreeFunctions(DrawThreeFunctions(), previous);
}

std::array<LineStatement, 3> ThreeFunctionStatement(const ThreeFunctionDraw& d) {
    std::array<LineStatement, 3> statements;
    for (std::size_t i = 0; i < 3; ++i)
        statements[i] = StatementOf(d.slope[i], d.intercept[i]);
    return statements;
}

Strokes ThreeFunctionGivenStrokes(const ThreeFunctionDraw& d) {
    Strokes s;
    for (std::size_t i = 0; i < 3; ++i)
        s.push_back(GivenFunctionStroke(kFunctionPlots[i], d.slope[i], d.intercept[i]));
    return s;
}

double IntervalEnd(const ThreeFunctionExercise& e, int q) {
    // The Qtotal of row q, or 0 when that cell is blank or "oo".
    return At(e.key, q, kTotal).number().value_or(0);
}

std::vector<JudgedBox> ThreeFunctionJudgingTable(const ThreeFunctionExercise& e) {
    const auto& s = e.resultSlope;
    const auto& b = e.resultIntercept;
    const double q1 = IntervalEnd(e, 1), q2 = IntervalEnd(e, 2);
    std::vector<JudgedBox> table;
    int upperBox = 27;
    // A lone interval uses the second row (boxes 24..26), with its lower bound exactly 0. With two
    // intervals, box 26 repeats the first row's upper bound q1. With three, boxes 27 and 30 hold
    // q2, and the upper-end box moves from 27 to 31.
    switch (e.intervalCount) {
    case 1:
        table = {{24, s[0]}, {25, b[0]}, {26, 0, Tolerance::Exact}};
        break;
    case 2:
        table = {{21, s[0]}, {22, b[0]}, {23, q1}, {24, s[1]}, {25, b[1]}, {26, q1}};
        break;
    default:
        table = {{21, s[0]}, {22, b[0]}, {23, q1},   {24, s[1]}, {25, b[1]},
                 {26, q1},   {27, q2},   {28, s[2]}, {29, b[2]}, {30, q2}};
        upperBox = 31;
        break;
    }
    // Appended last, and judged with Tolerance::Closed.
    if (e.hasUpperEnd)
        table.push_back({upperBox, e.upperEnd, Tolerance::Closed});
    return table;
}

RowsJudgement JudgeThreeFunctions(const ThreeFunctionExercise& e, const TypedBoxes& typed) {
    return JudgeBoxTable(ThreeFunctionJudgingTable(e), typed, Marking::Failing,
                         kThreeFunctionAnswerBoxes);
}

IntervalRowsShown ThreeFunctionRowsShown(const ThreeFunctionExercise& e) {
    return IntervalRowsShownFor(3, e.intervalCount, e.hasUpperEnd);
}

Strokes ThreeFunctionKeyPieces(const ThreeFunctionExercise& e, double lastQ) {
    const auto& s = e.resultSlope;
    const auto& b = e.resultIntercept;
    const double q1 = IntervalEnd(e, 1), q2 = IntervalEnd(e, 2);
    // The pieces meet at the totals of rows 1 and 2, and the last runs to lastQ, which the window
    // passes as kPlotEdge or kShownTo.
    switch (e.intervalCount) {
    case 1:
        return {Piece(Pen::KeyGreen, s[0], b[0], 0, lastQ)};
    case 2:
        return {Piece(Pen::KeyGreen, s[0], b[0], 0, q1),
                Piece(Pen::KeyGreen, s[1], b[1], q1, lastQ)};
    default:
        return {Piece(Pen::KeyGreen, s[0], b[0], 0, q1), Piece(Pen::KeyGreen, s[1], b[1], q1, q2),
                Piece(Pen::KeyGreen, s[2], b[2], q2, lastQ)};
    }
}

Strokes ThreeFunctionTypedPieces(const ThreeFunctionExercise& e, const TypedBoxes& t) {
    // The boxes are read first, as the student left them.
    const auto row1 = [&](double to) { return Piece(Pen::MarkRed, t(21), t(22), 0, to); };
    // Each piece uses what the student typed: slope, intercept, lower bound and upper bound. A
    // last row without an upper end runs open to Q = 50.
    const auto row2 = [&](double to) { return Piece(Pen::MarkRed, t(24), t(25), t(26), to); };
    const double open = 50;
    switch (e.intervalCount) {
    case 1:
        return {row2(e.hasUpperEnd ? t(27) : open)};
    case 2:
        return {row1(t(23)), row2(e.hasUpperEnd ? t(27) : open)};
    default:
        return {row1(t(23)), row2(t(27)),
                Piece(Pen::MarkRed, t(28), t(29), t(30), e.hasUpperEnd ? t(31) : open)};
    }
}

BoxTexts ThreeFunctionHelpTable(const ThreeFunctionExercise& e) {
    BoxTexts texts;
    // Goes column by column, top row down: row r of column c goes to box 1 + r + 4·c. Blank rows
    // are written too, so they clear old text.
    for (int c = kPrice; c <= kTotal; ++c)
        for (int r = 0; r < kRows; ++r)
            texts.emplace_back(1 + r + 4 * c, At(e.key, r, c).text());
    return texts;
}

BoxTexts ThreeFunctionPriceColumn(const ThreeFunctionExercise& e) {
    BoxTexts texts = ThreeFunctionHelpTable(e);
    // The first kRows entries are the price column, because the table is emitted starting at
    // kPrice.
    texts.resize(kRows);
    return texts;
}

BoxTexts ThreeFunctionIntervalRows(const ThreeFunctionExercise& e) {
    const auto& s = e.resultSlope;
    const auto& b = e.resultIntercept;
    const QString q1 = NumText(IntervalEnd(e, 1)), q2 = NumText(IntervalEnd(e, 2));
    BoxTexts texts;
    int upperBox = 27;
    // The same box numbers and values as ThreeFunctionJudgingTable, written as text.
    switch (e.intervalCount) {
    case 1:
        texts = {{24, NumText(s[0])}, {25, NumText(b[0])}, {26, QStringLiteral("0")}};
        break;
    case 2:
        texts = {{21, NumText(s[0])}, {22, NumText(b[0])}, {23, q1},
                 {24, NumText(s[1])}, {25, NumText(b[1])}, {26, q1}};
        break;
    default:
        texts = {{21, NumText(s[0])},
                 {22, NumText(b[0])},
                 {23, q1},
                 {24, NumText(s[1])},
                 {25, NumText(b[1])},
                 {26, q1},
                 {27, q2},
                 {28, NumText(s[2])},
                 {29, NumText(b[2])},
                 {30, q2}};
        upperBox = 31;
        break;
    }
    if (e.hasUpperEnd)
        texts.emplace_back(upperBox, NumText(e.upperEnd));
    return texts;
}

Strokes ThreeFunctionMarkerBlocks(const ThreeFunctionExercise& e) {
    Strokes s;
    const auto& slope = e.draw.slope;
    for (int f = 1; f <= 3; ++f) {
        const PlotSlot plot = kFunctionPlots[static_cast<std::size_t>(f - 1)];
        // For each function, the first row holding any cell for it gives one block at Q = 0 on
        // that row's price, plus one at Q = 10 if the function is horizontal.
        for (int r = 0; r < kRows; ++r) {
            if (IsBlank(At(e.key, r, f)))
                continue;
            const double price = At(e.key, r, kPrice).number().value_or(0);
            AddMarkerBlock(s, plot, 0, price);
            if (slope[static_cast<std::size_t>(f - 1)] == 0)
                AddMarkerBlock(s, plot, 10, price);
            break;
        }
    }
    // With a horizontal function, only the start blocks are drawn.
    if (slope[0] * slope[1] * slope[2] == 0)
        return s;
    const double edge = e.draw.direction == Direction::Falling ? 0 : 10;
    // Otherwise each function gets a block at its last numeric quantity on the end price: 0 when
    // falling, 10 when rising.
    for (int f = 1; f <= 3; ++f) {
        for (int r = kRows - 1; r >= 0; --r) {
            if (const auto q = At(e.key, r, f).number()) {
                AddMarkerBlock(s, kFunctionPlots[static_cast<std::size_t>(f - 1)], *q, edge);
                break;
            }
        }
    }
    return s;
}

Strokes ThreeFunctionQuantityBands(const ThreeFunctionExercise& e) {
    constexpr std::array<Pen, 3> pens{Pen::PlotBlue, Pen::BrightGreen, Pen::Ink};
    Strokes s;
    for (int r = 0; r < kRows; ++r) {
        for (int f = 1; f <= 3; ++f) {
            const auto q = At(e.key, r, f).number();
            const auto price = At(e.key, r, kPrice).number();
            // Draws a band from Q = 0 to the quantity at the row's price, on the function's own
            // plot. Blank, "oo" and empty-price cells draw nothing.
            if (q && price) {
                const auto i = static_cast<std::size_t>(f - 1);
                AddBandStrokes(s, kFunctionPlots[i], pens[i], *price, 0, *q);
            }
        }
    }
    return s;
}

HintLines ThreeFunctionHint(const ThreeFunctionExercise& e) {
    // Each pair joins one row's (Qtotal, P) to the next row's. The third interval's pair goes on
    // the second hint line.
    const auto pair = [&](int from, int to) {
        return HintPair(At(e.key, from, kTotal), At(e.key, from, kPrice), At(e.key, to, kTotal),
                        At(e.key, to, kPrice));
    };
    const QString start = QStringLiteral("Her fra ") + pair(0, 1);
    switch (e.intervalCount) {
    case 1:
        return {start + QStringLiteral("."), {}};
    case 2:
        return {start + QStringLiteral(" og fra ") + pair(1, 2) + QStringLiteral("."), {}};
    default:
        return {start + QStringLiteral(", fra ") + pair(1, 2) + QStringLiteral(" og fra "),
                pair(2, 3) + QStringLiteral(".")};
    }
}

Strokes ThreeFunctionStackedBands(const ThreeFunctionExercise& e) {
    constexpr std::array<Pen, 3> pens{Pen::PlotBlue, Pen::BrightGreen, Pen::Ink};
    Strokes s;
    // From row 1 on, at each price that QuantityBandPrices gives, the functions' quantities are
    // laid end to end from Q = 0, so the last band ends at their sum.
    for (int r = 1; r < kRows; ++r) {
        const auto price = At(e.key, r, kPrice).number();
        if (!price)
            continue;
        for (const double p : QuantityBandPrices(*price)) {
            double start = 0;
            for (int f = 1; f <= 3; ++f) {
                if (const auto q = At(e.key, r, f).number()) {
                    s.push_back({PlotSlot::Result, pens[static_cast<std::size_t>(f - 1)], start,
                                 PlotY(p), start + *q, PlotY(p)});
                    start += *q;
                }
            }
        }
    }
    return s;
}

} // namespace nbx
