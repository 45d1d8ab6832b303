#pragma once

// The breakpoint table of a kinked falling function and a falling linear one: the prices
// where a function starts, kinks or ends, falling, each with the piece it belongs to, and the
// quantities at those prices, as the help table shows them. The kinked window's rules read
// its totals into resulting intervals.

#include "drills/horizontal_addition/horizontal_addition_rules.h"

#include <array>

namespace nbx {

// How the two pieces of the kinked function meet at Q = k.
enum class KinkKind {
    Drop = 0,         // piece 2 starts lower: the function runs straight down at k
    JumpUp = 1,       // piece 2 starts higher: two quantities between the kink prices
    SteeperAfter = 2, // continuous, piece 2 steeper
    FlatterAfter = 3, // continuous, piece 2 flatter
};

// Piece 1 is P = a1·Q + b1 up to k, piece 2 P = a2·Q + b2 beyond it, the linear function
// P = A·Q + B. Drawn values are single precision; b2 is made with a double constant and is
// double.
struct KinkSumDraw {
    KinkKind kind = KinkKind::Drop;
    float a1 = 0, b1 = 0, k = 0, a2 = 0;
    double b2 = 0;
    float A = 0, B = 0;

    bool operator==(const KinkSumDraw&) const = default;
};

// Where piece 1 ends (single precision, so that a tenth times k hits a whole price exactly)
// and where piece 2 starts, as drawn.
[[nodiscard]] float EndOfPiece1(const KinkSumDraw& d);
[[nodiscard]] double StartOfPiece2(const KinkSumDraw& d);

// The help-table key: rows 0..4, breakpoint prices falling.
inline constexpr int kKinkRows = 5;
using KinkSumTable = HelpTableKey<kKinkRows, 7>;

// The columns of the key. Columns 0..5 are shown in the help table; which quantity a column
// holds depends on whether the kinked function is one function of P (kinds 0, 2, 3) or has
// two branches between its kink prices (kind 1).
enum KinkColumn {
    // The breakpoint price the rows are ordered by: shown as P with two branches, hidden
    // otherwise.
    kKinkPrice = 0,
    // One function of P: the price again, as shown, the kinked function's quantity, the
    // linear function's and their total.
    kShownPrice = 1,
    kKinkedQuantity = 2,
    kLinearQuantity = 3,
    kOneTotal = 4,
    // Two branches: the quantity of branch a (piece 1) and of branch b (piece 2); the linear
    // function's stands in kLinearQuantity; each branch's total with it.
    kBranchAQuantity = 1,
    kBranchBQuantity = 2,
    kBranchATotal = 4,
    kBranchBTotal = 5,
    // Not shown: the piece a price belongs to, 1 piece 1, 2 piece 2, 3 both.
    kPieceTag = 6,
};
// The last shown column.
inline constexpr int kLastShownKinkColumn = 5;

// A quantity beyond this is the infinite one of a horizontal line.
inline constexpr double kInfiniteFrom = 999;

[[nodiscard]] MixedCell& KinkCell(KinkSumTable& key, int row, int column);
[[nodiscard]] const MixedCell& KinkCell(const KinkSumTable& key, int row, int column);
// A cell's number; a blank reads as 0.
[[nodiscard]] double CellValue(const MixedCell& cell);
[[nodiscard]] bool IsNumberCell(const MixedCell& cell);
// A blank is never above a number.
[[nodiscard]] bool IsCellAbove(const MixedCell& cell, double limit);

// The breakpoint table of a draw, its quantities unrounded.
struct KinkTable {
    KinkSumTable key{};
    // The last row in use of one function of P.
    int lastRow = kKinkRows - 1;
    // Two branches: the rows of branch a (0..2) and of branch b (3..5), blank where unused.
    std::array<MixedCell, 6> branchRows{};
};
[[nodiscard]] KinkTable MakeKinkTable(const KinkSumDraw& d);

} // namespace nbx
