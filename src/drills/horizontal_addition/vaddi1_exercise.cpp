/*
 * Draws two linear functions, both rising or both falling, solves their horizontal sum and turns
 * the solution into box texts, judging rules and plot strokes for the two-function window.
 * SolveTwoFunctions fills a three-row key of price, Q1, Q2 and Qtotal. It does this through
 * SolveWithHorizontal when one function is horizontal and SolveBothSloped otherwise. Both also
 * hand back the first and last result lines through reference parameters. RoundNumbers then rounds
 * the key. With one interval, the first result line and upperEnd keep the previous exercise's
 * values. The functions after MakeTwoFunctionExercise only read a finished exercise or its draw.
 */
#include "drills/horizontal_addition/vaddi1_exercise.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace nbx {

namespace {

using Row = std::array<MixedCell, 4>;

Row BlankRow() {
    return {BlankCell(), BlankCell(), BlankCell(), BlankCell()};
}

// A draw is thrown away when both lines are horizontal or either counts as an edge line for
// IsEdgeLine.
bool BreaksRules(const TwoFunctionDraw& d) {
    return (d.slope1 == 0 && d.slope2 == 0) || IsEdgeLine(d.slope1, d.intercept1) ||
           IsEdgeLine(d.slope2, d.intercept2);
}

// One function horizontal at price `level`, the other P = slope·Q + intercept. The
// horizontal function's quantity column is `flatColumn`, the other's `slopedColumn`.
struct OneHorizontal {
    // flatColumn and slopedColumn are key columns, kQ1 or kQ2, so one solver serves either
    // function being the horizontal one.
    float level, slope, intercept;
    int flatColumn, slopedColumn;
};

void SolveWithHorizontal(TwoFunctionExercise& e, const OneHorizontal& h, double& firstSlope,
                         double& firstIntercept, double& lastSlope, double& lastIntercept) {
    TwoFunctionTable& k = e.key;
    // The last interval is always the horizontal line itself, at slope 0.
    lastSlope = 0;
    lastIntercept = h.level;
    if (e.intervalCount == 1) {
        // The horizontal line lies at or beyond the other's start: it is the whole result.
        e.breakQ = 0;
        // The sloped function has quantity 0 at the line only when it starts exactly there;
        // otherwise it has none.
        const MixedCell otherQ = h.intercept == h.level ? MixedCell(0.0) : BlankCell();
        // firstSlope and firstIntercept are left as the caller seeded them.
        k[0] = BlankRow();
        k[0][kP] = h.level;
        k[0][h.flatColumn] = 0.0;
        k[0][h.slopedColumn] = otherQ;
        k[0][kQtotal] = 0.0;
        k[1] = BlankRow();
        k[1][kP] = h.level;
        k[1][h.flatColumn] = InfiniteCell();
        k[1][h.slopedColumn] = otherQ;
        k[1][kQtotal] = InfiniteCell();
        k[2] = BlankRow();
        return;
    }
    // The other function alone down (or up) to the line's price, then the line, open.
    firstSlope = h.slope;
    // Example, falling: other P = −2Q + 8, level 4. breakQ = (4 − 8)/−2 = 2. The rows are 8 with
    // total 0; 4 with sloped 2, flat 0, total 2; 4 again with flat and total infinite.
    firstIntercept = h.intercept;
    e.breakQ = RoundQToHundredths((h.level - h.intercept) / h.slope);
    k[0] = BlankRow();
    k[0][kP] = h.intercept;
    k[0][h.slopedColumn] = 0.0;
    k[0][kQtotal] = 0.0;
    k[1] = {MixedCell(h.level), MixedCell(), MixedCell(), MixedCell(e.breakQ)};
    k[1][h.flatColumn] = 0.0;
    k[1][h.slopedColumn] = e.breakQ;
    k[2] = {MixedCell(h.level), MixedCell(), MixedCell(), InfiniteCell()};
    k[2][h.flatColumn] = InfiniteCell();
    k[2][h.slopedColumn] = e.breakQ;
}

void SolveBothSloped(TwoFunctionExercise& e, double& firstSlope, double& firstIntercept,
                     double& lastSlope, double& lastIntercept) {
    const TwoFunctionDraw& d = e.draw;
    TwoFunctionTable& k = e.key;
    const bool falling = d.direction == Direction::Falling;
    // f starts first; with equal intercepts that is function 2.
    const bool firstIsOne =
        (falling && d.intercept1 > d.intercept2) || (!falling && d.intercept2 > d.intercept1);
    const float fSlope = firstIsOne ? d.slope1 : d.slope2;
    const float fIntercept = firstIsOne ? d.intercept1 : d.intercept2;
    const float oIntercept = firstIsOne ? d.intercept2 : d.intercept1;
    const auto q1 = [&](float p) { return (p - d.intercept1) / d.slope1; };
    const auto q2 = [&](float p) { return (p - d.intercept2) / d.slope2; };

    // breakQ is the first function's quantity at the other's start price.
    e.breakQ = RoundQToHundredths((oIntercept - fIntercept) / fSlope);
    firstSlope = fSlope;
    firstIntercept = fIntercept;

    k[0] = BlankRow();
    k[0][kP] = fIntercept;
    k[0][firstIsOne ? kQ1 : kQ2] = 0.0;
    k[0][kQtotal] = 0.0;

    const float q1AtO = q1(oIntercept), q2AtO = q2(oIntercept);
    k[1] = {MixedCell(oIntercept), MixedCell(q1AtO), MixedCell(q2AtO), MixedCell(q1AtO + q2AtO)};

    // Falling lines are followed down to P = 0, rising ones up to P = 10.
    const float lastPrice = falling ? 0.0f : 10.0f;
    const float q1AtEnd = q1(lastPrice), q2AtEnd = q2(lastPrice);
    const float total = q1AtEnd + q2AtEnd;
    // Through (breakQ, oIntercept) and (total, lastPrice): breakQ rounded, total not.
    if (falling) {
        lastSlope = oIntercept / (e.breakQ - total);
        lastIntercept = -lastSlope * total;
    } else {
        lastSlope = (10 - oIntercept) / (total - e.breakQ);
        lastIntercept = 10 - lastSlope * total;
    }
    k[2] = {MixedCell(lastPrice), MixedCell(q1AtEnd), MixedCell(q2AtEnd), MixedCell(total)};

    if (d.intercept1 == d.intercept2) {
        // Both start at one price: a single interval from it to the end price.
        k[0] = {MixedCell(fIntercept), MixedCell(0.0), MixedCell(0.0), MixedCell(0.0)};
        k[1] = k[2];
        k[2] = BlankRow();
    }
}

void RoundNumbers(TwoFunctionTable& key) {
    // Every cell holding a number is rounded; cells without a number stay as they are.
    for (auto& row : key)
        for (MixedCell& cell : row)
            if (const auto n = cell.number())
                cell = RoundQToHundredths(*n);
}

bool IsAbsent(const MixedCell& cell) {
    // Both a default-constructed cell and a blank count as absent.
    return cell == MixedCell() || IsBlank(cell);
}

MixedCell Cell(const TwoFunctionTable& key, int row, int column) {
    return key[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// x0 of a marker block for a quantity cell: a number for itself, the blank off the plot
// to the left, infinity centred on the right edge.
double BlockLeft(const MixedCell& q) {
    if (const auto n = q.number())
        return *n - 0.15;
    if (IsInfinite(q))
        return 9.85;
    return -5;
}

// DrawMarkerBlock: vertical MarkRed strokes from x0 to x0 + 0.3 by 0.05; the double sums
// decide whether there are six or seven.
void AddMarkerBlock(Strokes& s, PlotSlot plot, const MixedCell& q, double price) {
    // Each stroke spans the price ±0.15 in plot units, through PlotY.
    const double x0 = BlockLeft(q);
    ForDecimalSteps(x0, x0 + 0.3, 0.05, [&](double x) {
        s.push_back({plot, Pen::MarkRed, x, PlotY(price) - 0.15, x, PlotY(price) + 0.15});
    });
}

// DrawQuantityBand's stroke prices: from P − 0.1 (0 at P = 0) to that + 0.2 by 0.05, four
// or five as the double sums fall.
template <class Body> void ForBandPrices(double price, Body body) {
    const double y0 = price == 0 ? 0 : price - 0.1;
    ForDecimalSteps(y0, y0 + 0.2, 0.05, body);
}

void AddQuantityBand(Strokes& s, PlotSlot plot, Pen pen, double price, double from, double to) {
    ForBandPrices(price, [&](double y) { s.push_back({plot, pen, from, PlotY(y), to, PlotY(y)}); });
}

} // namespace

TwoFunctionDraw DrawTwoFunctions() {
    TwoFunctionDraw d;
    // Draws again until BreaksRules passes.
    do {
        d.direction = Coin(0.26) ? Direction::Rising : Direction::Falling;
        if (d.direction == Direction::Rising) {
            d.slope1 = DrawWhole(6, 0);
            d.intercept1 = DrawWhole(6, 0);
            d.slope2 = DrawWhole(6, 0);
            d.intercept2 = DrawWhole(6, 0);
        } else {
            d.slope1 = DrawFixNegative(6);
            d.intercept1 = DrawWhole(6, 5);
            d.slope2 = DrawFixNegative(6);
            d.intercept2 = DrawWhole(6, 5);
        }
    } while (BreaksRules(d));
    return d;
}

TwoFunctionExercise SolveTwoFunctions(const TwoFunctionDraw& d,
                                      const TwoFunctionExercise& previous) {
    TwoFunctionExercise e;
    e.draw = d;
    e.upperEnd = previous.upperEnd;
    const int dir = Sign(d.direction);
    // There is one interval when both start at one price, or when a horizontal line's level times
    // dir is at most the other's intercept times dir.
    const bool oneInterval = d.intercept1 == d.intercept2 ||
                             (d.slope1 == 0 && dir * d.intercept1 <= dir * d.intercept2) ||
                             (d.slope2 == 0 && dir * d.intercept2 <= dir * d.intercept1);
    e.intervalCount = oneInterval ? 1 : 2;

    // Seeded from the previous exercise so that, with one interval, the first-row line carries
    // over unchanged.
    double firstSlope = previous.resultSlope[0];
    double firstIntercept = previous.resultIntercept[0];
    double lastSlope = 0, lastIntercept = 0;
    if (d.slope1 == 0) {
        SolveWithHorizontal(e, {d.intercept1, d.slope2, d.intercept2, kQ1, kQ2}, firstSlope,
                            firstIntercept, lastSlope, lastIntercept);
    } else if (d.slope2 == 0) {
        SolveWithHorizontal(e, {d.intercept2, d.slope1, d.intercept1, kQ2, kQ1}, firstSlope,
                            firstIntercept, lastSlope, lastIntercept);
    } else {
        SolveBothSloped(e, firstSlope, firstIntercept, lastSlope, lastIntercept);
    }
    // Rounding comes before upperEnd is read, so upperEnd is a rounded total.
    RoundNumbers(e.key);

    // There is an upper end only for falling lines with neither horizontal.
    e.hasUpperEnd = d.direction == Direction::Falling && d.slope1 * d.slope2 != 0;
    if (e.hasUpperEnd) {
        // Row 1's total, replaced by row 2's when present. With equal intercepts row 2 is blank
        // and row 1 already holds the total at P = 0.
        e.upperEnd = *Cell(e.key, 1, kQtotal).number();
        if (!IsAbsent(Cell(e.key, 2, kQtotal)))
            e.upperEnd = *Cell(e.key, 2, kQtotal).number();
    }
    // Slopes go through RoundSlope, intercepts through RoundQToHundredths.
    e.resultSlope = {RoundSlope(firstSlope), RoundSlope(lastSlope)};
    e.resultIntercept = {RoundQToHundredths(firstIntercept), RoundQToHundredths(lastIntercept)};
    return e;
}

TwoFunctionExercise MakeTwoFunctionExercise(const TwoFunctionExercise& previous) {
    Randomize();
    return SolveTwoFunctions(DrawTwoFunctions(), previous);
}

std::array<LineStatement, 2> TwoFunctionStatement(const TwoFunctionDraw& d) {
    return {StatementOf(d.slope1, d.intercept1), StatementOf(d.slope2, d.intercept2)};
}

Strokes TwoFunctionGivenStrokes(const TwoFunctionDraw& d) {
    return {GivenFunctionStroke(PlotSlot::Function1, d.slope1, d.intercept1),
            GivenFunctionStroke(PlotSlot::Function2, d.slope2, d.intercept2)};
}

std::vector<JudgedBox> TwoFunctionJudgingTable(const TwoFunctionExercise& e) {
    std::vector<JudgedBox> table;
    if (e.intervalCount == 2) {
        // Boxes 4 to 6 belong to the first interval and are judged only with two; boxes 1 to 3
        // always are. Boxes 3 and 6 share the key breakQ.
        table = {{4, e.resultSlope[0]}, {5, e.resultIntercept[0]}, {6, e.breakQ}};
    }
    // With one interval Text3's key, breakQ, is 0: it passes for -0.005 < t <= 0.005.
    table.insert(table.end(), {{1, e.resultSlope[1]}, {2, e.resultIntercept[1]}, {3, e.breakQ}});
    if (e.hasUpperEnd)
        table.push_back({20, e.upperEnd});
    return table;
}

RowsJudgement JudgeTwoFunctions(const TwoFunctionExercise& e, const TypedBoxes& typed) {
    return JudgeBoxTable(TwoFunctionJudgingTable(e), typed, Marking::OutsideBand,
                         kTwoFunctionAnswerBoxes);
}

IntervalRowsShown TwoFunctionRowsShown(const TwoFunctionExercise& e) {
    return IntervalRowsShownFor(2, e.intervalCount, e.hasUpperEnd);
}

// The last piece runs from breakQ to Q = 20.
Strokes TwoFunctionKeyPieces(const TwoFunctionExercise& e) {
    Strokes s;
    // With one interval the first row's function is an earlier exercise's: no piece.
    if (e.intervalCount == 2)
        s.push_back(PieceStroke(PlotSlot::Result, Pen::KeyGreen, e.resultSlope[0],
                                e.resultIntercept[0], 0, e.breakQ));
    s.push_back(PieceStroke(PlotSlot::Result, Pen::KeyGreen, e.resultSlope[1], e.resultIntercept[1],
                            e.breakQ, 20));
    return s;
}

// Drawn from the typed values. Without an upper end the last piece runs to Q = 20, like the key.
Strokes TwoFunctionTypedPieces(const TwoFunctionExercise& e, const TypedBoxes& typed) {
    Strokes s;
    if (e.intervalCount == 2)
        s.push_back(PieceStroke(PlotSlot::Result, Pen::MarkRed, typed(4), typed(5), 0, typed(6)));
    s.push_back(PieceStroke(PlotSlot::Result, Pen::MarkRed, typed(1), typed(2), typed(3),
                            e.hasUpperEnd ? typed(20) : 20.0));
    return s;
}

BoxTexts TwoFunctionPriceColumn(const TwoFunctionExercise& e) {
    BoxTexts texts;
    // Rows 0 to 2 of the price column go to boxes 7, 8 and 9.
    for (int r = 0; r < 3; ++r)
        texts.emplace_back(7 + r, Cell(e.key, r, kP).text());
    return texts;
}

BoxTexts TwoFunctionQuantityColumns(const TwoFunctionExercise& e) {
    BoxTexts texts;
    for (int c = kQ1; c <= kQtotal; ++c)
        for (int r = 0; r < 3; ++r)
            texts.emplace_back(7 + 3 * c + r, Cell(e.key, r, c).text());
    return texts;
}

// All seven boxes are written, including those hidden for this exercise.
BoxTexts TwoFunctionIntervalRows(const TwoFunctionExercise& e) {
    return {
        {1, NumText(e.resultSlope[1])}, {2, NumText(e.resultIntercept[1])}, {3, NumText(e.breakQ)},
        {4, NumText(e.resultSlope[0])}, {5, NumText(e.resultIntercept[0])}, {6, NumText(e.breakQ)},
        {20, NumText(e.upperEnd)}};
}

Strokes TwoFunctionMarkerBlocks(const TwoFunctionExercise& e) {
    Strokes s;
    const MixedCell p3 = Cell(e.key, 2, kP);
    // A blank row-2 price becomes −5, which puts the block off the plot.
    const double p3Price = p3.number().value_or(-5);
    for (const auto& [plot, quantityColumn] :
         {std::pair{PlotSlot::Function1, kQ1}, std::pair{PlotSlot::Function2, kQ2}}) {
        // A plain copy for the lambdas below: clang before 16 cannot capture a structured binding.
        const auto column = quantityColumn;
        const auto q = [&](int row) { return Cell(e.key, row, column); };
        // Every solved key has a price in rows 0 and 1, so this dereference holds for those rows.
        const auto p = [&](int row) { return *Cell(e.key, row, kP).number(); };
        AddMarkerBlock(s, plot, q(0), p(0));
        // Row 1's block is drawn only when row 0 or row 2 has no quantity.
        if (IsBlank(q(0)) || IsBlank(q(2)))
            AddMarkerBlock(s, plot, q(1), p(1));
        // Row 2's block is skipped when it repeats row 1's price and quantity.
        if (Cell(e.key, 1, kP) != p3 || q(1) != q(2))
            AddMarkerBlock(s, plot, q(2), p3Price);
    }
    return s;
}

Strokes TwoFunctionQuantityBands(const TwoFunctionExercise& e) {
    Strokes s;
    for (const auto& [plot, column, pen] :
         {std::tuple{PlotSlot::Function1, kQ1, Pen::PlotBlue},
          std::tuple{PlotSlot::Function2, kQ2, Pen::BrightGreen}}) {
        // Rows 1 and 2 only: each function gets a band from Q = 0 to its quantity at that row's
        // price, in its own plot.
        for (int r = 1; r < 3; ++r) {
            if (const auto q = Cell(e.key, r, column).number())
                AddQuantityBand(s, plot, pen, *Cell(e.key, r, kP).number(), 0, *q);
        }
    }
    return s;
}

QString TwoFunctionHint(const TwoFunctionExercise& e) {
    // Each pair shows a total and its price for one row, then for the next row.
    const auto pair = [&](int from, int to) {
        return HintPair(Cell(e.key, from, kQtotal), Cell(e.key, from, kP), Cell(e.key, to, kQtotal),
                        Cell(e.key, to, kP));
    };
    QString hint = QStringLiteral("Her fra ") + pair(0, 1);
    if (e.intervalCount == 2)
        hint += QStringLiteral(" og fra ") + pair(1, 2);
    return hint + QStringLiteral(".");
}

Strokes TwoFunctionStackedBands(const TwoFunctionExercise& e) {
    Strokes s;
    // In the result plot Q1's band runs from 0 in blue and Q2's is stacked after it in green; a
    // row with only Q2 starts it at 0. Rows without a price are skipped.
    for (int r = 1; r < 3; ++r) {
        const auto price = Cell(e.key, r, kP).number();
        if (!price)
            continue;
        const auto q1 = Cell(e.key, r, kQ1).number();
        const auto q2 = Cell(e.key, r, kQ2).number();
        ForBandPrices(*price, [&](double y) {
            const auto stroke = [&](Pen pen, double from, double to) {
                s.push_back({PlotSlot::Result, pen, from, PlotY(y), to, PlotY(y)});
            };
            if (q1) {
                stroke(Pen::PlotBlue, 0, *q1);
                if (q2)
                    stroke(Pen::BrightGreen, *q1, *q1 + *q2);
            } else if (q2) {
                stroke(Pen::BrightGreen, 0, *q2);
            }
        });
    }
    return s;
}

} // namespace nbx
