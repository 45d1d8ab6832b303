/*
 * Draws a random falling function with a kink at quantity k (two linear pieces of one of four
 * kinds) and a falling linear function, then solves their horizontal sum. DrawKinkSum fills a
 * KinkSumDraw, and SolveKinkSum turns it into a KinkSumExercise: it builds the key table with
 * MakeKinkTable, derives each interval's slope, intercept and bounds with one of three helpers,
 * then rounds and marks infinite cells. The exported functions after that read only the finished
 * exercise and turn it into judged boxes, box texts, plot strokes or hint lines. Bounds and the
 * upper end start as the previous exercise's values, so a bound that no helper writes keeps its
 * earlier value.
 */
#include "drills/horizontal_addition/vaddi3_exercise.h"

#include "platform/numbers.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace nbx {

namespace {

// A resulting slope above this is horizontal; a total that does not grow by more than this
// from one price to the next is a vertical step.
constexpr double kFlat = -0.01;

// JumpUp is the kind whose key has two branch columns (a and b), so the functions below choose
// price and total columns by this test.
bool IsJumpUp(const KinkSumDraw& d) {
    return d.kind == KinkKind::JumpUp;
}

// --- Draws ----------------------------------------------------------------------------------

// A tenth from −0.8 to −0.1: Int(Rnd·(−8))/10 in single precision, drawn again while it
// comes out 0 (only a draw of exactly 0 does).
float DrawTenthSlope() {
    float a = 0;
    while (a == 0)
        a = Int(Rnd() * -8.0f) / 10.0f;
    return a;
}

// A whole slope from −4 to −1: Int(Rnd·(−4)), drawn again while it comes out 0.
float DrawWholeSlope() {
    float a = 0;
    while (a == 0)
        a = Int(Rnd() * -4.0f);
    return a;
}

// −5 to −3: Int(Rnd·(−3)) − 2 (a draw of 0 gives −2, which stands).
float DrawSteepSlope() {
    return Int(Rnd() * -3.0f) - 2.0f;
}

// The quantity where piece 1's price a1·Q + b1 reaches 0; for b1 = 5 and a1 = −0.5 that is 10. a1
// must not be 0, and every draw above excludes 0.
float EndQ(float a1, float b1) {
    return -b1 / a1;
}

// A whole kink below x: Int(Rnd·(x − 1)) is at most x − 1 less a fraction, so k < x. For x = 6 the
// draw gives 1 to 5, and for x = 2.5 it gives 1 or 2.
float DrawKink(float x) {
    return Int(Rnd() * (x - 1.0f)) + 1.0f;
}

// b1 and a1 until piece 1 ends within (lowest, highest].
void DrawSteepPiece1(KinkSumDraw& d) {
    // The lower limit of 1 makes x − 1 positive, which DrawKink needs to return a kink of at least
    // 1 before piece 1 ends.
    do {
        d.b1 = DrawWhole(5, 5);
        d.a1 = DrawSteepSlope();
    } while (EndQ(d.a1, d.b1) <= 1 || EndQ(d.a1, d.b1) > 8);
}

// A gentle piece 1 (tenth slope) that ends between 2 and 50, then a steep piece 2 placed below it.
// Any rejection starts the whole draw again from b1.
void DrawDrop(KinkSumDraw& d) {
    for (;;) {
        d.b1 = DrawWhole(5, 5);
        d.a1 = DrawTenthSlope();
        const float x = EndQ(d.a1, d.b1);
        if (x <= 2 || x > 50)
            continue;
        // Piece 1 may end as far out as 50, so the kink is capped at 8.
        d.k = std::min(DrawKink(x), 8.0f);
        const float p1k = EndOfPiece1(d);
        if (p1k <= 1)
            continue;
        d.a2 = DrawWholeSlope();
        const float r = Rnd();
        // p1k − r·(p1k − 2) lies between 2 and p1k. It is moved down by 0.5 and by a2·k, then
        // rounded down. Example: p1k 4, r 0.5, a2 −2, k 3 gives 3, 2.5, 8.5, so b2 = 8.
        d.b2 =
            Int(static_cast<double>(p1k - r * (p1k - 2)) - 0.5 - static_cast<double>(d.a2 * d.k));
        // A piece 2 that starts at 0.5 or lower is rejected, and b1 is drawn again.
        if (StartOfPiece2(d) <= 0.5)
            continue;
        return;
    }
}

// A steep piece 1 ending in (1, 8], a kink before that end, and a gentle piece 2 whose b2 comes
// from a random point between p1k and b1.
void DrawJumpUp(KinkSumDraw& d) {
    DrawSteepPiece1(d);
    d.k = DrawKink(EndQ(d.a1, d.b1));
    d.a2 = DrawTenthSlope();
    const float p1k = EndOfPiece1(d);
    const float r = Rnd();
    // Worked example: b1 5, p1k 2, r 0.5, a2 −0.3, k 1. (5 − 2 − 1.5)·0.5 = 0.75, plus 2 gives
    // 2.75, plus 0.3 gives 3.05, plus 1.5 gives 4.55, so b2 = 4.
    d.b2 = Int((static_cast<double>(d.b1 - p1k) - 1.5) * r + p1k - static_cast<double>(d.a2 * d.k) +
               1.5);
}

// A gentle piece 1 ending in (2, 8] and a whole piece 2 slope from −4 to −1, so piece 2 is
// steeper. DrawKinkSum sets b2 afterwards.
void DrawSteeperAfter(KinkSumDraw& d) {
    for (;;) {
        d.b1 = DrawWhole(5, 5);
        d.a1 = DrawTenthSlope();
        const float x = EndQ(d.a1, d.b1);
        if (x <= 2 || x > 8)
            continue;
        d.k = DrawKink(x);
        if (EndOfPiece1(d) <= 1)
            continue;
        break;
    }
    d.a2 = DrawWholeSlope();
}

// A steep piece 1 (−5 to −3) followed by a tenth slope piece 2, so piece 2 is flatter. b2 is set
// by DrawKinkSum.
void DrawFlatterAfter(KinkSumDraw& d) {
    DrawSteepPiece1(d);
    d.k = DrawKink(EndQ(d.a1, d.b1));
    d.a2 = DrawTenthSlope();
}

// --- The resulting intervals ------------------------------------------------------------

void ShiftBoundsDown(KinkSumBounds& b) {
    // Drops interval 2's bounds, moves intervals 3 and 4 up one place, and clears interval 4 with
    // zeros.
    b[kL2] = b[kL3];
    b[kU2] = b[kU3];
    b[kL3] = b[kL4];
    b[kU3] = b[kU4];
    b[kL4] = 0.0;
    b[kU4] = 0.0;
}

// Kinds 0, 2, 3: one interval per pair of consecutive rows, a vertical step skipped.
void IntervalsOfOneFunction(KinkSumExercise& e, int n) {
    const KinkSumTable& key = e.key;
    const auto qt = [&](int r) { return CellValue(KinkCell(key, r, kOneTotal)); };
    const auto p = [&](int r) { return CellValue(KinkCell(key, r, kShownPrice)); };
    KinkSumBounds& b = e.bounds;
    b[kU1] = KinkCell(key, 1, kOneTotal);
    b[kL2] = b[kU1];
    b[kU2] = KinkCell(key, 2, kOneTotal);
    b[kL3] = b[kU2];
    b[kU3] = KinkCell(key, 3, kOneTotal);
    b[kL4] = b[kU3];
    b[kU4] = IsBlank(KinkCell(key, 4, kOneTotal)) ? MixedCell(0.0) : KinkCell(key, 4, kOneTotal);

    int m = n, j = 0;
    for (int i = 0; i < n && j != n; ++i) {
        // A total that grows by less than 0.01 from row j to j + 1 is a vertical step. The step is
        // skipped, the bounds shift down one interval, and the count becomes n − 1.
        while (qt(j) - qt(j + 1) > kFlat) {
            ++j;
            m = n - 1;
            ShiftBoundsDown(b);
            if (j == n)
                break;
        }
        if (j == n)
            break;
        // Rise over run between the two rows. Rows (0, 5) and (4, 3) give slope −0.5 and intercept
        // 5. A slope above −0.01 is set to 0.
        double slope = (p(j) - p(j + 1)) / (qt(j) - qt(j + 1));
        if (slope > kFlat)
            slope = 0;
        e.resultSlope[static_cast<std::size_t>(i)] = slope;
        e.resultIntercept[static_cast<std::size_t>(i)] = p(j) - slope * qt(j);
        ++j;
    }
    e.intervalCount = m;
    // A zero-length interval is no interval; blank bounds of unused rows compare equal.
    if (b[kL2] == b[kU2]) {
        --e.intervalCount;
        b[kL2] = b[kL3];
        b[kU2] = b[kU3];
        b[kL3] = b[kL4];
        b[kU3] = b[kU4];
        if (b[kL2] == b[kU2]) {
            --e.intervalCount;
            b[kL2] = b[kL3];
            b[kU2] = b[kU3];
        }
    }
    if (b[kL3] == b[kU3]) {
        --e.intervalCount;
        b[kL3] = b[kL4];
        b[kU3] = b[kU4];
    }
    e.intervalCount = std::max(e.intervalCount, 1);
}

// Kind 1 with a sloped linear function: the pieces of branch a, then those of branch b.
void IntervalsOfBranches(KinkSumExercise& e) {
    // branchRows lists key rows: entries 0 and 1 (and 2 if present) are branch a's points, and
    // entries 3 and 4 (and 5 if present) are branch b's. Each call to piece writes the next
    // interval's slope and intercept from two rows of one branch column.
    const KinkSumTable& key = e.key;
    const KinkSumDraw& d = e.draw;
    const auto row = [&](std::size_t i) { return static_cast<int>(CellValue(e.branchRows[i])); };
    const auto has = [&](std::size_t i) { return IsNumberCell(e.branchRows[i]); };
    int interval = 0;
    const auto piece = [&](int r, int s, int total) {
        const double pr = CellValue(KinkCell(key, r, kKinkPrice)),
                     ps = CellValue(KinkCell(key, s, kKinkPrice));
        const double qr = CellValue(KinkCell(key, r, total)),
                     qs = CellValue(KinkCell(key, s, total));
        double slope = (pr - ps) / (qr - qs);
        if (slope > kFlat)
            slope = 0;
        e.resultSlope[static_cast<std::size_t>(interval)] = slope;
        e.resultIntercept[static_cast<std::size_t>(interval)] = pr - slope * qr;
        ++interval;
    };
    KinkSumBounds& b = e.bounds;
    const auto total = [&](int r, int c) { return KinkCell(key, r, c); };
    piece(row(0), row(1), kBranchATotal);
    b[kU1] = total(row(1), kBranchATotal);
    if (has(2)) {
        piece(row(1), row(2), kBranchATotal);
        b[kL2] = total(row(1), kBranchATotal);
        b[kU2] = total(row(2), kBranchATotal);
        piece(row(3), row(4), kBranchBTotal);
        b[kL3] = total(row(3), kBranchBTotal);
        b[kU3] = total(row(4), kBranchBTotal);
        if (has(5)) {
            piece(row(4), row(5), kBranchBTotal);
            b[kL4] = total(row(4), kBranchBTotal);
            b[kU4] = total(row(5), kBranchBTotal);
        }
    } else {
        piece(row(3), row(4), kBranchBTotal);
        b[kL2] = total(row(3), kBranchBTotal);
        b[kU2] = total(row(4), kBranchBTotal);
        if (has(5)) {
            piece(row(4), row(5), kBranchBTotal);
            b[kL3] = total(row(4), kBranchBTotal);
            b[kU3] = total(row(5), kBranchBTotal);
        }
    }
    const float p1k = EndOfPiece1(d);
    // The count comes from the draw, not from the pieces written. For b1 5, p1k 2, B 3 and a piece
    // 2 start of 4, it is 1 + 1 + 1 + 1 = 4. With B = b1 the second term is 0, giving 3.
    e.intervalCount = 1 + (d.B > p1k && d.B != d.b1 ? 1 : 0) + 1 +
                      (static_cast<double>(d.B) < StartOfPiece2(d) ? 1 : 0);
}

// Kind 1 with a horizontal line: the pieces are the given ones, then the line, open.
void IntervalsOfBranchesAndLine(KinkSumExercise& e) {
    // A horizontal line at price B. If B is at or above b1, the sum is that line alone. If B is at
    // or above piece 2's start, the result is piece 1 and then the line. Otherwise it is piece 1,
    // piece 2 and then the line.
    const KinkSumTable& key = e.key;
    const KinkSumDraw& d = e.draw;
    const double B = d.B, p1k = EndOfPiece1(d), p2k = StartOfPiece2(d);
    auto& s = e.resultSlope;
    auto& i = e.resultIntercept;
    KinkSumBounds& b = e.bounds;
    if (B >= d.b1) {
        e.intervalCount = 1;
        s[0] = 0;
        i[0] = B;
        return;
    }
    s[0] = d.a1;
    i[0] = d.b1;
    if (B >= p2k) {
        e.intervalCount = 2;
        b[kU1] = KinkCell(key, 1, kBranchATotal);
        s[1] = 0;
        i[1] = B;
        b[kL2] = b[kU1];
        return;
    }
    e.intervalCount = 3;
    b[kU1] = KinkCell(key, 2, kBranchATotal);
    s[1] = d.a2;
    i[1] = d.b2;
    b[kL2] = KinkCell(key, 1, kBranchBTotal);
    s[2] = 0;
    i[2] = B;
    // Whether the line is at or above p1k decides which key rows supply the middle interval's end
    // and the line's start.
    if (B >= p1k) {
        b[kU2] = KinkCell(key, 2, kBranchBTotal);
        b[kL3] = KinkCell(key, 2, kBranchATotal);
    } else {
        b[kU2] = KinkCell(key, 3, kBranchBTotal);
        b[kL3] = KinkCell(key, 3, kBranchBTotal);
    }
}

// Only numeric cells are rounded to hundredths; text cells pass through unchanged.
MixedCell Rounded(const MixedCell& cell) {
    if (const auto v = cell.number())
        return RoundQToHundredths(*v);
    return cell;
}

// --- Drawing ----------------------------------------------------------------------------------

Stroke Piece(Pen pen, double slope, double intercept, double from, double to) {
    return PieceStroke(PlotSlot::Result, pen, slope, intercept, from, to);
}

QString Text(double v) {
    return NumText(v);
}

// Each interval's (from, to), the first from 0, the last to the plot's right edge.
std::vector<std::pair<double, double>> Spans(const KinkSumExercise& e) {
    const auto bound = [&](KinkSumBound b) { return BoundValue(e, b); };
    // The result plot's right edge. The last interval runs to it, and any count above 3 takes four
    // spans.
    constexpr double kEdge = 20;
    switch (e.intervalCount) {
    case 1:
        return {{0, kEdge}};
    case 2:
        return {{0, bound(kU1)}, {bound(kL2), kEdge}};
    case 3:
        return {{0, bound(kU1)}, {bound(kL2), bound(kU2)}, {bound(kL3), kEdge}};
    default:
        return {{0, bound(kU1)},
                {bound(kL2), bound(kU2)},
                {bound(kL3), bound(kU3)},
                {bound(kL4), kEdge}};
    }
}

// Runs body(price of this stroke, d > 0) for each row with a price, stroke by stroke.
template <class Body> void ForBandStrokes(const KinkSumExercise& e, Body body) {
    // Rows without a numeric price are skipped. A zero price is raised by 0.1, so its band heights
    // run from 0 to 0.2 instead of straddling the Q axis. Each step d from ForDecimalSteps gives
    // one stroke, and d > 0 marks the upper half.
    const int priceColumn = IsJumpUp(e.draw) ? kKinkPrice : kShownPrice;
    for (int r = 0; r < kKinkRows; ++r) {
        const auto& cells = e.key[static_cast<std::size_t>(r)];
        const auto price = cells[static_cast<std::size_t>(priceColumn)].number();
        if (!price)
            continue;
        const double lift = *price == 0 ? 0.1 : 0;
        ForDecimalSteps(-0.1, 0.1, 0.05,
                        [&](double d) { body(cells, PlotY(*price + lift + d), d > 0); });
    }
}

void AddBand(Strokes& s, PlotSlot plot, Pen pen, double y, const MixedCell& to) {
    // A horizontal stroke from Q 0 to the cell's quantity at height y.
    s.push_back({plot, pen, 0, y, CellValue(to), y});
}

} // namespace

KinkSumDraw DrawKinkSum() {
    KinkSumDraw d;
    // DrawWhole's result is cast directly to a KinkKind, which picks the draw routine below.
    d.kind = static_cast<KinkKind>(static_cast<int>(DrawWhole(4, 0)));
    switch (d.kind) {
    case KinkKind::Drop:
        DrawDrop(d);
        break;
    case KinkKind::JumpUp:
        DrawJumpUp(d);
        break;
    case KinkKind::SteeperAfter:
        DrawSteeperAfter(d);
        break;
    case KinkKind::FlatterAfter:
        DrawFlatterAfter(d);
        break;
    }
    if (d.kind == KinkKind::SteeperAfter || d.kind == KinkKind::FlatterAfter) {
        // These two kinds have no jump, so piece 2 is placed to pass through (k, p1k), rounded to
        // the nearest tenth. Example: p1k 3.2, a2 −2, k 2 gives 7.2 + 0.05 = 7.25, then 72, then
        // b2 = 7.2.
        const double start = static_cast<double>(EndOfPiece1(d) - d.a2 * d.k) + 0.05;
        d.b2 = Int(start * 10) / 10;
    }
    do {
        // A and B are drawn again while IsEdgeLine rejects the pair.
        d.A = DrawFixNegative(5);
        d.B = DrawWhole(5, 5);
    } while (IsEdgeLine(d.A, d.B));
    return d;
}

KinkSumExercise SolveKinkSum(const KinkSumDraw& d, const KinkSumExercise& previous) {
    KinkSumExercise e;
    e.draw = d;
    // The previous exercise's bounds and upper end are carried over, because the helpers write
    // only the bounds their case uses.
    e.bounds = previous.bounds;
    e.upperEnd = previous.upperEnd;
    const KinkTable table = MakeKinkTable(d);
    e.key = table.key;
    e.branchRows = table.branchRows;
    if (IsJumpUp(d)) {
        if (d.A != 0)
            IntervalsOfBranches(e);
        else
            IntervalsOfBranchesAndLine(e);
    } else {
        IntervalsOfOneFunction(e, table.lastRow);
    }
    // Only a linear function with A ≠ 0 gives the sum an upper end.
    e.hasUpperEnd = d.A != 0;

    for (int i = 0; i < e.intervalCount; ++i) {
        auto& slope = e.resultSlope[static_cast<std::size_t>(i)];
        slope = RoundSlope(slope);
        auto& intercept = e.resultIntercept[static_cast<std::size_t>(i)];
        intercept = RoundQToHundredths(intercept);
    }
    // Rounding happens before the infinity test, so a cell is compared with kInfiniteFrom at its
    // rounded value.
    for (int r = 0; r < kKinkRows; ++r)
        for (int c = 0; c <= kLastShownKinkColumn; ++c)
            KinkCell(e.key, r, c) = Rounded(KinkCell(e.key, r, c));
    const int count = e.intervalCount;
    auto& b = e.bounds;
    // Only the bounds the interval count uses are rounded. Four intervals round every bound,
    // including U4.
    b[kU1] = Rounded(b[kU1]);
    if (count > 1)
        b[kL2] = Rounded(b[kL2]);
    if (count > 2) {
        b[kU2] = Rounded(b[kU2]);
        b[kL3] = Rounded(b[kL3]);
    }
    if (count > 3) {
        b[kU3] = Rounded(b[kU3]);
        b[kL4] = Rounded(b[kL4]);
        b[kU4] = Rounded(b[kU4]);
    }
    for (int r = 0; r < kKinkRows; ++r)
        for (int c = 0; c <= kLastShownKinkColumn; ++c)
            if (IsCellAbove(KinkCell(e.key, r, c), kInfiniteFrom))
                KinkCell(e.key, r, c) = InfiniteCell();
    // The upper end is the last non-blank, non-empty total in the column; later rows overwrite
    // earlier ones.
    if (e.hasUpperEnd) {
        const int totalColumn = IsJumpUp(d) ? kBranchBTotal : kOneTotal;
        for (int r = 0; r < kKinkRows; ++r) {
            const MixedCell& total = KinkCell(e.key, r, totalColumn);
            if (!IsBlank(total) && !total.text().isEmpty())
                e.upperEnd = CellValue(total);
        }
    }
    return e;
}

KinkSumExercise MakeKinkSumExercise(const KinkSumExercise& previous) {
    // Reseeds the generator, then draws and solves.
    Randomize();
    return SolveKinkSum(DrawKinkSum(), previous);
}

double BoundValue(const KinkSumExercise& e, KinkSumBound bound) {
    return CellValue(e.bounds[static_cast<std::size_t>(bound)]);
}

KinkSumStatementNumbers KinkSumStatement(const KinkSumDraw& d) {
    return {.piece1 = StatementOf(d.a1, d.b1),
            .piece2 = {NumText(d.a2), NumText(d.b2)},
            .kink = NumText(d.k),
            .linear = StatementOf(d.A, d.B)};
}

Strokes KinkSumGivenStrokes(const KinkSumDraw& d) {
    const double b1 = d.b1, k = d.k, a2 = d.a2;
    const double p1k = EndOfPiece1(d), p2k = StartOfPiece2(d);
    const auto single = [](double v) { return static_cast<double>(ToSingle(v)); };
    // Piece 1 runs from (0, b1) to (k, p1k), and piece 2 from (k, p2k) to Q 10 at a2·10 + b2.
    // Coordinates are narrowed to single precision.
    Strokes s{{PlotSlot::Function1, Pen::Ink, 0, single(PlotY(b1)), single(k), single(PlotY(p1k))},
              {PlotSlot::Function1, Pen::Ink, single(k), single(PlotY(p2k)), 10,
               single(PlotY(10 * a2 + d.b2))},
              GivenFunctionStroke(PlotSlot::Function2, d.A, d.B)};
    // Drop and JumpUp pieces do not meet at k, so a vertical stroke at k joins p1k and p2k.
    if (d.kind == KinkKind::Drop || d.kind == KinkKind::JumpUp)
        s.push_back({PlotSlot::Function1, Pen::Ink, single(k), single(PlotY(p1k)), single(k),
                     single(PlotY(p2k))});
    return s;
}

int KinkSumTableBox(int row, int column) {
    // The help table has six columns per row. Rows 0 to 3 use boxes 11 to 34, so row 2, column 3
    // is 26. Row 4 uses 35 for column 0 and 40 to 44 for columns 1 to 5.
    if (row < 4)
        return 11 + 6 * row + column;
    return column == 0 ? 35 : 39 + column;
}

// The upper-end box is the last used row's upper-bound box: 7 for row B (one or two intervals), 36
// for row C, 47 for row D.
int UpperEndBox(int intervalCount) {
    switch (intervalCount) {
    case 3:
        return 36;
    case 4:
        return 47;
    default:
        return 7;
    }
}

std::vector<JudgedBox> KinkSumJudgingTable(const KinkSumExercise& e) {
    const auto& s = e.resultSlope;
    const auto& i = e.resultIntercept;
    const auto bound = [&](KinkSumBound b) { return BoundValue(e, b); };
    const int count = e.intervalCount;
    std::vector<JudgedBox> table;
    // A single interval is entered in row B, and its lower bound box 6 must be exactly 0. With
    // more intervals, row A has no lower-bound box, since it starts at 0.
    if (count == 1) {
        table = {{4, s[0]}, {5, i[0]}, {6, 0, Tolerance::Exact}};
    } else {
        table = {{1, s[0]}, {2, i[0]}, {3, bound(kU1)}, {4, s[1]}, {5, i[1]}, {6, bound(kL2)}};
        if (count >= 3)
            table.insert(table.end(), {{7, bound(kU2)}, {8, s[2]}, {9, i[2]}, {10, bound(kL3)}});
        if (count == 4)
            table.insert(table.end(), {{36, bound(kU3)}, {37, s[3]}, {38, i[3]}, {39, bound(kL4)}});
    }
    if (e.hasUpperEnd)
        table.push_back({UpperEndBox(count), e.upperEnd, Tolerance::Closed});
    return table;
}

RowsJudgement JudgeKinkSum(const KinkSumExercise& e, const TypedBoxes& typed) {
    return JudgeBoxTable(KinkSumJudgingTable(e), typed, Marking::OutsideBand, kKinkSumAnswerBoxes);
}

IntervalRowsShown KinkSumRowsShown(const KinkSumExercise& e) {
    return IntervalRowsShownFor(4, e.intervalCount, e.hasUpperEnd);
}

Strokes KinkSumKeyPieces(const KinkSumExercise& e) {
    Strokes s;
    std::size_t i = 0;
    for (const auto& [from, to] : Spans(e)) {
        s.push_back(Piece(Pen::KeyGreen, e.resultSlope[i], e.resultIntercept[i], from, to));
        ++i;
    }
    return s;
}

// A join goes from interval i's price at its upper bound to interval i + 1's price at its lower
// bound.
Strokes KinkSumKeyJoins(const KinkSumExercise& e, KeyJoins which) {
    const auto at = [&](std::size_t i, double q) {
        return PlotY(e.resultSlope[i] * q + e.resultIntercept[i]);
    };
    const auto join = [&](std::size_t from, KinkSumBound upper, KinkSumBound lower) {
        const double u = BoundValue(e, upper), l = BoundValue(e, lower);
        return Stroke{PlotSlot::Result, Pen::KeyGreen, u, at(from, u), l, at(from + 1, l)};
    };
    const int n = e.intervalCount;
    const std::array<Stroke, 3> all{join(0, kU1, kL2), join(1, kU2, kL3), join(2, kU3, kL4)};
    switch (e.draw.kind) {
    case KinkKind::Drop:
        // Drop draws a join between every pair of neighbouring intervals.
        return Strokes(all.begin(), all.begin() + std::max(n - 1, 0));
    case KinkKind::JumpUp: {
        // JumpUp draws its one join only in the full key, with at least two intervals whose first
        // bounds meet, and only when no interval is horizontal (the product of slopes is not 0).
        if (which == KeyJoins::Shown || n < 2 || e.bounds[kU1] != e.bounds[kL2])
            return {};
        double product = 1;
        for (int i = 0; i < n; ++i)
            product *= e.resultSlope[static_cast<std::size_t>(i)];
        return product != 0 ? Strokes{all[0]} : Strokes{};
    }
    default:
        return {};
    }
}

Strokes KinkSumTypedPieces(const KinkSumExercise& e, const TypedBoxes& t) {
    // Each row: slope box, intercept box, lower-bound box (none for row A), upper-bound box.
    struct Row {
        int slope, intercept, lower, upper;
    };
    constexpr std::array<Row, 4> kKinkRowsAtoD{Row{1, 2, 0, 3}, Row{4, 5, 6, 7}, Row{8, 9, 10, 36},
                                               Row{37, 38, 39, 47}};
    const int n = e.intervalCount;
    std::vector<Row> used;
    // A single interval uses row B, matching the judging table. Counts outside 1 to 4 draw
    // nothing.
    if (n == 1)
        used = {kKinkRowsAtoD[1]};
    else if (n >= 2 && n <= 4)
        used.assign(kKinkRowsAtoD.begin(), kKinkRowsAtoD.begin() + n);
    const auto lowerOf = [&](const Row& r) { return r.lower == 0 ? 0.0 : t(r.lower); };
    Strokes s;
    for (std::size_t i = 0; i < used.size(); ++i) {
        const Row& r = used[i];
        // The last used row runs to Q 20 whatever its typed upper bound.
        const double hi = i + 1 == used.size() ? 20.0 : t(r.upper);
        s.push_back(Piece(Pen::MarkRed, t(r.slope), t(r.intercept), lowerOf(r), hi));
    }
    // Joins: the later row's lower bound meets the earlier row's upper bound exactly.
    std::vector<std::pair<int, int>> pairs;
    switch (n) {
    case 2:
        // With two rows, the join is drawn only when both typed slopes are nonzero.
        if (t(1) * t(4) != 0)
            pairs = {{0, 1}};
        break;
    case 3:
        // Joins are also tried between rows that are not neighbours, since a typed bound may match
        // any earlier row's upper bound.
        pairs = {{0, 1}, {1, 2}, {0, 2}};
        break;
    case 4:
        pairs = {{0, 1}, {1, 2}, {2, 3}, {0, 2}, {0, 3}, {1, 3}};
        break;
    default:
        break;
    }
    for (const auto& [earlier, later] : pairs) {
        const Row& a = used[static_cast<std::size_t>(earlier)];
        const Row& b = used[static_cast<std::size_t>(later)];
        const double u = t(a.upper), l = t(b.lower);
        if (l != u)
            continue;
        s.push_back({PlotSlot::Result, Pen::MarkRed, u, PlotY(t(a.slope) * u + t(a.intercept)), l,
                     PlotY(t(b.slope) * l + t(b.intercept))});
    }
    return s;
}

BoxTexts KinkSumIntervalRows(const KinkSumExercise& e, KeyJoins which) {
    const auto& s = e.resultSlope;
    const auto& i = e.resultIntercept;
    const auto bound = [&](KinkSumBound b) { return Text(BoundValue(e, b)); };
    const int n = e.intervalCount;
    BoxTexts texts;
    // A single interval goes in row B with lower bound "0", as in the judging table.
    if (n == 1) {
        texts = {{4, Text(s[0])}, {5, Text(i[0])}, {6, QStringLiteral("0")}};
    } else {
        texts = {{1, Text(s[0])}, {2, Text(i[0])}, {3, bound(kU1)},
                 {4, Text(s[1])}, {5, Text(i[1])}, {6, bound(kL2)}};
        if (n >= 3)
            texts.insert(texts.end(),
                         {{7, bound(kU2)}, {8, Text(s[2])}, {9, Text(i[2])}, {10, bound(kL3)}});
        if (n == 4)
            texts.insert(texts.end(),
                         {{36, bound(kU3)}, {37, Text(s[3])}, {38, Text(i[3])}, {39, bound(kL4)}});
    }
    // The shown key writes the upper end even when there is none, which puts the carried-over
    // value on screen.
    if (e.hasUpperEnd || which == KeyJoins::Shown)
        texts.emplace_back(UpperEndBox(n), Text(e.upperEnd));
    return texts;
}

BoxTexts KinkSumHelpTable(const KinkSumExercise& e) {
    BoxTexts texts;
    // Every key cell from column 0 to kLastShownKinkColumn goes to its help-table box as text.
    for (int r = 0; r < kKinkRows; ++r)
        for (int c = 0; c <= kLastShownKinkColumn; ++c)
            texts.emplace_back(KinkSumTableBox(r, c), KinkCell(e.key, r, c).text());
    return texts;
}

BoxTexts KinkSumPriceColumn(const KinkSumExercise& e) {
    // Only the price column, so that the table starts with the prices filled in.
    const int column = IsJumpUp(e.draw) ? kKinkPrice : kShownPrice;
    BoxTexts texts;
    for (int r = 0; r < kKinkRows; ++r)
        texts.emplace_back(KinkSumTableBox(r, column), KinkCell(e.key, r, column).text());
    return texts;
}

Strokes KinkSumMarkerBlocks(const KinkSumExercise& e) {
    const KinkSumDraw& d = e.draw;
    const double b1 = d.b1, k = d.k, A = d.A, B = d.B;
    const double p1k = EndOfPiece1(d), p2k = StartOfPiece2(d);
    // The linear function's price-axis point is always marked. For a horizontal line, its point at
    // Q 10 is also marked, along with those of the kinked function's three corner points whose
    // price is at least B. Otherwise both functions' Q-axis ends are marked as well.
    std::vector<std::tuple<PlotSlot, double, double>> points{{PlotSlot::Function2, 0, B}};
    if (A == 0) {
        points.emplace_back(PlotSlot::Function2, 10, B);
        for (const auto& [q, p] : {std::pair{0.0, b1}, std::pair{k, p1k}, std::pair{k, p2k}})
            if (p >= B)
                points.emplace_back(PlotSlot::Function1, q, p);
    } else {
        points.insert(points.end(), {{PlotSlot::Function1, 0, b1},
                                     {PlotSlot::Function1, k, p1k},
                                     {PlotSlot::Function1, k, p2k},
                                     {PlotSlot::Function1, -d.b2 / d.a2, 0},
                                     {PlotSlot::Function2, -B / A, 0}});
    }
    constexpr double kHalf = 0.15;
    // A point on the Q axis is lifted so that its block stays inside the plot.
    constexpr double kAxisLift = 0.05;
    Strokes s;
    // Offsets from −0.15 to 0.15 stack horizontal strokes 0.3 wide into a square block around each
    // point.
    ForDecimalSteps(-kHalf, kHalf, 0.05, [&](double offset) {
        for (const auto& [plot, q, p] : points) {
            const double y = PlotY(p == 0 ? kAxisLift : p) - offset;
            s.push_back({plot, Pen::MarkRed, q - kHalf, y, q + kHalf, y});
        }
    });
    return s;
}

Strokes KinkSumQuantityBands(const KinkSumExercise& e) {
    Strokes s;
    const bool jump = IsJumpUp(e.draw);
    // For JumpUp, a row with quantities on both branches gives branch a the upper half of the band
    // and branch b the rest.
    ForBandStrokes(e, [&](const std::array<MixedCell, 7>& row, double y, bool upper) {
        const MixedCell& q2 = row[kLinearQuantity];
        if (jump) {
            const MixedCell &q1a = row[kBranchAQuantity], &q1b = row[kBranchBQuantity];
            if (IsNumberCell(q1b))
                AddBand(s, PlotSlot::Function1, Pen::Teal, y, q1b);
            if (IsNumberCell(q1a) && (upper || !IsNumberCell(q1b)))
                AddBand(s, PlotSlot::Function1, Pen::PlotBlue, y, q1a);
        } else if (IsNumberCell(row[kKinkedQuantity])) {
            AddBand(s, PlotSlot::Function1, Pen::PlotBlue, y, row[kKinkedQuantity]);
        }
        if (IsNumberCell(q2))
            AddBand(s, PlotSlot::Function2, Pen::BrightGreen, y, q2);
    });
    return s;
}

KinkSumHintLines KinkSumHint(const KinkSumExercise& e) {
    const KinkSumTable& key = e.key;
    const int n = e.intervalCount;
    // At most six points; one outside the list shows as empty text.
    std::vector<std::pair<MixedCell, MixedCell>> points;
    // Extra points are ignored, and S returns empty cells for a missing index, so a short list
    // yields blank hint text instead of failing.
    const auto add = [&](const MixedCell& q, const MixedCell& p) {
        if (points.size() < 6)
            points.emplace_back(q, p);
    };
    const auto S = [&](std::size_t i, std::size_t j) {
        const auto point = [&](std::size_t at) {
            return at < points.size() ? points[at] : std::pair<MixedCell, MixedCell>{};
        };
        const auto [qi, pi] = point(i);
        const auto [qj, pj] = point(j);
        return HintPair(qi, pi, qj, pj);
    };
    const QString start = QStringLiteral("Her fra ");
    const QString stop = QStringLiteral(".");
    const QString andFrom = QStringLiteral(" og fra ");
    const QString from = QStringLiteral(", fra ");
    const auto filled = [](const MixedCell& c) { return !IsBlank(c) && !c.text().isEmpty(); };

    if (!IsJumpUp(e.draw)) {
        for (int r = 0; r < kKinkRows; ++r)
            if (!IsBlank(KinkCell(key, r, kOneTotal)))
                add(KinkCell(key, r, kOneTotal), KinkCell(key, r, kKinkPrice));
        const bool drop = e.draw.kind == KinkKind::Drop;
        switch (n) {
        case 1:
            return {start + S(0, 1) + stop, {}};
        case 2:
            // A Drop with a horizontal line and a filled row 3 pairs points 2 and 3 for the second
            // segment instead of 1 and 2.
            if (drop && e.draw.A == 0 && filled(KinkCell(key, 3, kOneTotal)))
                return {start + S(0, 1) + andFrom + S(2, 3) + stop, {}};
            return {start + S(0, 1) + andFrom + S(1, 2) + stop, {}};
        case 3:
            if (drop && filled(KinkCell(key, 4, kOneTotal)))
                return {start + S(0, 1) + from + S(2, 3) + QStringLiteral(" og fra"),
                        S(3, 4) + stop};
            return {start + S(0, 1) + from + S(1, 2) + QStringLiteral(" og fra"), S(2, 3) + stop};
        case 4:
            return {start + S(0, 1) + from + S(1, 2) + QStringLiteral(" og fra"),
                    S(2, 3) + andFrom + S(3, 4) + stop};
        default:
            return {};
        }
    }
    // A single interval on a JumpUp is described directly from branch a's first two rows.
    if (n == 1)
        return {start +
                    HintPair(KinkCell(key, 0, kBranchATotal), KinkCell(key, 0, kKinkPrice),
                             KinkCell(key, 1, kBranchATotal), KinkCell(key, 1, kKinkPrice)) +
                    stop,
                {}};
    for (int r = 0; r < kKinkRows; ++r)
        if (!IsBlank(KinkCell(key, r, kBranchATotal)))
            add(KinkCell(key, r, kBranchATotal), KinkCell(key, r, kKinkPrice));
    // nA is the number of branch a points, so branch b's points start at index nA.
    const std::size_t nA = points.size();
    // With three intervals branch b drops its "oo" point, except where the horizontal line
    // lies below P1k: that point ends the last segment, which runs along the line.
    const bool keepInfinite =
        n != 3 || (e.draw.A == 0 && static_cast<double>(e.draw.B) < EndOfPiece1(e.draw));
    for (int r = 0; r < kKinkRows; ++r) {
        const MixedCell& total = KinkCell(key, r, kBranchBTotal);
        if (!IsBlank(total) && (keepInfinite || !IsInfinite(total)))
            add(total, KinkCell(key, r, kKinkPrice));
    }
    // If branch b added nothing, the second segment continues from branch a's last point.
    const bool branchBEmpty = points.size() == nA;
    switch (n) {
    case 2:
        if (branchBEmpty)
            return {start + S(0, 1) + andFrom + S(1, 2) + stop, {}};
        return {start + S(0, 1) + andFrom + S(2, 3) + stop, {}};
    case 3:
        if (nA == 2)
            return {start + S(0, 1) + from + S(2, 3) + QStringLiteral(" og fra"), S(3, 4) + stop};
        if (nA == 3)
            return {start + S(0, 1) + from + S(1, 2) + QStringLiteral(" og fra"), S(3, 4) + stop};
        return {};
    case 4:
        // Point pairs 0–1, 1–2, 3–4 and 4–5. Pair 2–3 is skipped because it spans from branch a's
        // end to branch b's start.
        return {start + S(0, 1) + from + S(1, 2) + QStringLiteral(", fra"),
                S(3, 4) + andFrom + S(4, 5) + stop};
    default:
        return {};
    }
}

// Bands on the result plot show each price row's total split into its parts. The green band runs
// to the full total, and the blue or teal band is added after it from 0 to the kinked function's
// own quantity.
Strokes KinkSumStackedBands(const KinkSumExercise& e) {
    Strokes s;
    const bool jump = IsJumpUp(e.draw);
    constexpr PlotSlot kResult = PlotSlot::Result;
    ForBandStrokes(e, [&](const std::array<MixedCell, 7>& row, double y, bool upper) {
        const MixedCell& q2 = row[kLinearQuantity];
        const bool q2Real = IsNumberCell(q2);
        if (!jump) {
            if (IsNumberCell(row[kKinkedQuantity])) {
                if (q2Real)
                    AddBand(s, kResult, Pen::BrightGreen, y, row[kOneTotal]);
                AddBand(s, kResult, Pen::PlotBlue, y, row[kKinkedQuantity]);
            }
            return;
        }
        const MixedCell &q1a = row[kBranchAQuantity], &q1b = row[kBranchBQuantity];
        if (IsNumberCell(q1b)) {
            if (q2Real)
                AddBand(s, kResult, Pen::BrightGreen, y, row[kBranchBTotal]);
            AddBand(s, kResult, Pen::Teal, y, q1b);
        }
        if (IsNumberCell(q1a)) {
            // The green band to branch a's total is added only when the linear quantity is a
            // nonzero number.
            if (q2Real && CellValue(q2) != 0)
                AddBand(s, kResult, Pen::BrightGreen, y, row[kBranchATotal]);
            if (upper || !IsNumberCell(q1b))
                AddBand(s, kResult, Pen::PlotBlue, y, q1a);
        }
    });
    return s;
}

} // namespace nbx
