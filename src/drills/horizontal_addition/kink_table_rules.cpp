/*
 * Builds the breakpoint table of a kinked falling function and a linear one from a draw.
 * MakeKinkTable blanks the table, works out the two kink prices and hands them to a Builder. The
 * Builder first orders and merges the five breakpoint prices with their piece tags (orderPrices).
 * It then fills the quantity columns either as one function of P or, for JumpUp, as two branches.
 * Both quantity passes read the prices and tags orderPrices leaves in the key, so it must run
 * first. The Builder's n, the last row in use, is lowered by each merge and may be cut further by
 * the horizontal-line step. MakeKinkTable copies it into lastRow.
 */
#include "drills/horizontal_addition/kink_table_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nbx {

namespace {

// The infinite quantity of a horizontal line, before the table shows it as "oo".
constexpr double kInfinite = 1000;
// A filler price left in a freed row is above this and is blanked.
constexpr double kFillerAbove = 18;

// A blank is never below a number.
bool IsCellBelow(const MixedCell& cell, double limit) {
    const auto v = cell.number();
    return v && *v < limit;
}

// Works on the caller's key in place; p1k is where piece 1 ends and p2k where piece 2 starts,
// equal for the continuous kinds.
struct Builder {
    const KinkSumDraw& d;
    KinkSumTable& key;
    double p1k, p2k;
    int n = 4; // the last row in use

    MixedCell& cell(int r, int c) { return KinkCell(key, r, c); }
    double price(int r) const { return CellValue(KinkCell(key, r, kKinkPrice)); }

    // Only the price and the tag move, because the quantity columns are written afterwards from
    // each row's price.
    void swapRows(int i, int j) {
        swap(cell(i, kKinkPrice), cell(j, kKinkPrice)); // MixedCell's own swap
        swap(cell(i, kPieceTag), cell(j, kPieceTag));
    }

    // Prices falling, equal prices merged (the upper row's tag survives), fillers blanked.
    void orderPrices() {
        const double B = d.B;
        const MixedCell blankTag = BlankCell();
        // The rows start as b1 and p1k (piece 1), p2k (piece 2), B (the linear function, tagged
        // later) and 0 (piece 2).
        const std::array<std::pair<double, MixedCell>, kKinkRows> rows{
            std::pair{static_cast<double>(d.b1), MixedCell(1.0)}, std::pair{p1k, MixedCell(1.0)},
            std::pair{p2k, MixedCell(2.0)}, std::pair{B, blankTag}, std::pair{0.0, MixedCell(2.0)}};
        for (int r = 0; r < kKinkRows; ++r) {
            cell(r, kKinkPrice) = rows[static_cast<std::size_t>(r)].first;
            cell(r, kPieceTag) = rows[static_cast<std::size_t>(r)].second;
        }
        // With JumpUp p2k lies above p1k, so a B strictly between them meets both branches and
        // gets 3. Above p2k it gets 1, below p1k 2. For a continuous kind p1k equals p2k, so a B
        // at that price gets 3.
        const double tagOfB = B > p2k ? 1 : (B < p1k ? 2 : 3);
        // One pass moves any price above row 0's into row 0 and any below row 3's into row 3; rows
        // 1 and 2 are then put in order. Row 4 keeps its 0.
        for (int i = 0; i < 4; ++i) {
            if (price(i) > price(0))
                swapRows(i, 0);
            if (price(i) < price(3))
                swapRows(i, 3);
        }
        if (price(1) < price(2))
            swapRows(1, 2);
        n = 4;
        // When row i equals row i+1, rows i+2..4 move up one, so row i and its tag stay. Row 4
        // gets the filler 20 + n. Successive fillers are 24, 23, …, each different, so the while
        // loop ends. Example: 10, 6, 6, 4, 0 becomes 10, 6, 4, 0, 24 with n = 3.
        for (int i = 0; i < 4; ++i) {
            while (price(i) == price(i + 1)) {
                for (int r = i + 1; r < 4; ++r) {
                    cell(r, kKinkPrice) = cell(r + 1, kKinkPrice);
                    cell(r, kPieceTag) = cell(r + 1, kPieceTag);
                }
                cell(4, kKinkPrice) = 20.0 + n;
                --n;
            }
        }
        for (int r = 0; r < kKinkRows; ++r) {
            // The row at B gets tagOfB even when B merged with a kink price and that row's tag
            // came from a piece.
            if (cell(r, kKinkPrice) == MixedCell(B))
                cell(r, kPieceTag) = tagOfB;
            // Fillers are at least 20, above any price kept.
            if (IsCellAbove(cell(r, kKinkPrice), kFillerAbove))
                cell(r, kKinkPrice) = BlankCell();
        }
    }

    // Kinds 0, 2, 3: the kinked function as one function of P.
    void quantitiesOfOneFunction() {
        const double a1 = d.a1, b1 = d.b1, a2 = d.a2, A = d.A, B = d.B, k = d.k;
        for (int r = 0; r <= n; ++r) {
            const double P = price(r);
            cell(r, kShownPrice) = P;
            double q1 = (P - b1) / a1;
            // Piece 1 counts only from p1k up. Between p2k and p1k, which happens only when piece
            // 2 starts lower, the function runs straight down at Q = k.
            if (q1 < 0 || P < p1k)
                q1 = 0;
            if (p2k < P && P < p1k)
                q1 = k;
            double q2 = (P - d.b2) / a2;
            if (q2 < 0 || P > p2k)
                q2 = 0;
            // At a continuous kink both pieces give k here; dropping q2 keeps the total at k
            // rather than 2k.
            if (P == p1k && P == p2k)
                q2 = 0;
            double linear = 0;
            // A horizontal linear function has no quantity at or above B and the infinite quantity
            // below it.
            if (A == 0) {
                linear = P >= B ? 0 : kInfinite;
            } else {
                linear = std::max((P - B) / A, 0.0);
            }
            // A zero from a division keeps no sign.
            const double kinked = q1 + q2 + 0.0;
            cell(r, kKinkedQuantity) = kinked;
            cell(r, kLinearQuantity) = linear + 0.0;
            cell(r, kOneTotal) = kinked + linear + 0.0;
            // A function has no quantity above its own start price, so those cells are blank
            // rather than 0.
            if (P > b1)
                cell(r, kKinkedQuantity) = BlankCell();
            if (P > B)
                cell(r, kLinearQuantity) = BlankCell();
        }
        // The price of a horizontal line stands twice: the second time with "oo".
        for (int r = 1; r <= n; ++r) {
            // Only the first row from 1 on with an infinite total is used. Its finite cells,
            // including both price columns, take the row above's values, its infinite cells stay,
            // and every row below is blanked. Example: A = 0, B = 6, prices 10, 6, 4: row 2 shows
            // price 6 with the linear quantity infinite, and n becomes 2.
            if (!IsCellAbove(cell(r, kOneTotal), kInfiniteFrom))
                continue;
            for (int c = 0; c <= kLastShownKinkColumn; ++c) {
                if (IsBlank(cell(r, c)))
                    continue;
                if (IsCellBelow(cell(r, c), kInfiniteFrom))
                    cell(r, c) = cell(r - 1, c);
                for (int below = r + 1; below <= n; ++below)
                    cell(below, c) = BlankCell();
            }
            n = r;
            break;
        }
    }

    // Kind 1: the two branches, piece 1 (a) and piece 2 (b), each with its own total.
    void quantitiesOfBranches(std::array<MixedCell, 6>& branchRows) {
        const double a1 = d.a1, b1 = d.b1, a2 = d.a2, A = d.A, B = d.B;
        // With one number the sum is that number, so a blank branch or linear quantity adds
        // nothing; with none it is y, a blank.
        const auto sum = [](const MixedCell& x, const MixedCell& y) {
            if (IsNumberCell(x) && IsNumberCell(y))
                return MixedCell(CellValue(x) + CellValue(y) + 0.0);
            return IsNumberCell(x) ? x : y;
        };
        // Row numbers carrying branch a go to branchRows[0..2] and those carrying branch b to
        // [3..5], in falling-price order; rows past three per branch are not recorded.
        std::size_t inA = 0, inB = 3;
        for (int r = 0; r <= n; ++r) {
            const double P = price(r);
            if (A != 0) {
                const double q = (P - B) / A + 0.0;
                cell(r, kLinearQuantity) = q < 0 ? BlankCell() : MixedCell(q);
            } else if (std::abs(P - B) <= 0.005) {
                cell(r, kLinearQuantity) = 0.0;
            } else {
                cell(r, kLinearQuantity) = P > B + 0.005 ? BlankCell() : MixedCell(kInfinite);
            }
            // A blank tag reads as 0, so such a row gets neither branch.
            const double tag = CellValue(cell(r, kPieceTag));
            if (tag == 1 || tag == 3) {
                const double q = (P - b1) / a1 + 0.0;
                cell(r, kBranchAQuantity) = q < 0 ? BlankCell() : MixedCell(q);
                cell(r, kBranchATotal) = sum(cell(r, kBranchAQuantity), cell(r, kLinearQuantity));
                if (inA < 3)
                    branchRows[inA++] = static_cast<double>(r);
            }
            if (tag == 2 || tag == 3) {
                const double q = (P - d.b2) / a2 + 0.0;
                cell(r, kBranchBQuantity) = q < 0 ? BlankCell() : MixedCell(q);
                cell(r, kBranchBTotal) = sum(cell(r, kBranchBQuantity), cell(r, kLinearQuantity));
                if (inB < 6)
                    branchRows[inB++] = static_cast<double>(r);
            }
        }
        if (A == 0) {
            for (int r = 0; r < kKinkRows; ++r) {
                // Without this a branch with no quantity would show the linear function's quantity
                // alone as its total.
                if (IsBlank(cell(r, kBranchAQuantity)))
                    cell(r, kBranchATotal) = BlankCell();
                if (IsBlank(cell(r, kBranchBQuantity)))
                    cell(r, kBranchBTotal) = BlankCell();
            }
            // The first row below the line repeats the row before it with infinite totals.
            for (int r = 1; r < kKinkRows; ++r) {
                if (!IsCellBelow(cell(r, kKinkPrice), B))
                    continue;
                for (int c = 0; c <= kPieceTag; ++c) {
                    if (!IsNumberCell(cell(r, c)) || CellValue(cell(r, c)) < kInfiniteFrom)
                        cell(r, c) = cell(r - 1, c);
                    for (int below = r + 1; below < kKinkRows; ++below)
                        cell(below, c) = BlankCell();
                }
                // Each branch's total on the repeated row is infinite only where that branch has a
                // quantity.
                cell(r, kBranchATotal) =
                    IsNumberCell(cell(r, kBranchAQuantity)) ? MixedCell(kInfinite) : BlankCell();
                cell(r, kBranchBTotal) =
                    IsNumberCell(cell(r, kBranchBQuantity)) ? MixedCell(kInfinite) : BlankCell();
                break;
            }
        }
        // Branch a without a quantity at the top: its totals are the linear function's.
        if (IsBlank(cell(0, kBranchATotal))) {
            cell(0, kBranchATotal) = cell(0, kLinearQuantity);
            cell(1, kBranchATotal) = cell(1, kLinearQuantity);
        }
    }
};

} // namespace

float EndOfPiece1(const KinkSumDraw& d) {
    return d.a1 * d.k + d.b1;
}

double StartOfPiece2(const KinkSumDraw& d) {
    // a2·k is multiplied in float and only then widened and added to the double b2.
    return static_cast<double>(d.a2 * d.k) + d.b2;
}

MixedCell& KinkCell(KinkSumTable& key, int row, int column) {
    return key[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const MixedCell& KinkCell(const KinkSumTable& key, int row, int column) {
    return key[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

double CellValue(const MixedCell& cell) {
    return cell.number().value_or(0);
}

bool IsNumberCell(const MixedCell& cell) {
    return cell.number().has_value();
}

bool IsCellAbove(const MixedCell& cell, double limit) {
    const auto v = cell.number();
    return v && *v > limit;
}

KinkTable MakeKinkTable(const KinkSumDraw& d) {
    KinkTable table;
    for (auto& row : table.key)
        row.fill(BlankCell());
    table.branchRows.fill(BlankCell());
    const bool continuous = d.kind == KinkKind::SteeperAfter || d.kind == KinkKind::FlatterAfter;
    // The table treats a continuous kink as one price, whatever b2's rounding left.
    const double p1k = EndOfPiece1(d);
    // p2k is the drawn start of piece 2 only for Drop and JumpUp.
    Builder builder{d, table.key, p1k, continuous ? p1k : StartOfPiece2(d)};
    builder.orderPrices();
    if (d.kind == KinkKind::JumpUp)
        builder.quantitiesOfBranches(table.branchRows);
    else
        builder.quantitiesOfOneFunction();
    // For JumpUp this is the count left by merging, since the branch pass leaves n alone.
    table.lastRow = builder.n;
    return table;
}

} // namespace nbx
