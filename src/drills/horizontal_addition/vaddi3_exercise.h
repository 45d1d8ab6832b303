#pragma once

// The rules of horizontal addition of a kinked falling function and a falling linear one:
// the draws of the four kinds of kink, the resulting intervals read from the breakpoint table
// (kink_table_rules.h), the judging table, the given answer and the three help steps, as
// functions of the exercise.

#include "drills/horizontal_addition/kink_table_rules.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nbx {

// The seven interval bounds in stored order: U1, L2, U2, L3, U3, L4, U4.
enum KinkSumBound { kU1, kL2, kU2, kL3, kU3, kL4, kU4 };
using KinkSumBounds = std::array<MixedCell, 7>;

struct KinkSumExercise {
    KinkSumDraw draw;
    KinkSumTable key{};
    // Kind 1: the rows of branch a (0..2) and of branch b (3..5), blank where unused.
    std::array<MixedCell, 6> branchRows{};
    int intervalCount = 1;
    // Bounds the exercise does not set keep the previous exercise's; a fresh window has 0.
    KinkSumBounds bounds{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    bool hasUpperEnd = false;
    double upperEnd = 0; // kept from the previous exercise while hasUpperEnd is false
    // The resulting function of interval i + 1, rounded; 0 .. intervalCount − 1 are set.
    std::array<double, 4> resultSlope{};
    std::array<double, 4> resultIntercept{};
};

// Draws the kind, the kinked function of that kind (a draw that restarts redraws from the
// kind's first value; a piece slope that comes out 0 is drawn again at once), then the
// linear function. No re-seeding.
[[nodiscard]] KinkSumDraw DrawKinkSum();

// The breakpoint table, the resulting intervals and the roundings of a draw. What the draw
// leaves unset (bounds, upperEnd) stays as in `previous`.
[[nodiscard]] KinkSumExercise SolveKinkSum(const KinkSumDraw& draw,
                                           const KinkSumExercise& previous = {});

// Re-seeds once, draws and solves.
[[nodiscard]] KinkSumExercise MakeKinkSumExercise(const KinkSumExercise& previous);

// The number of a bound as a judged or written value (a blank bound reads as 0).
[[nodiscard]] double BoundValue(const KinkSumExercise& e, KinkSumBound bound);

// The numbers of the statement: the kinked function's two pieces and the Q where they meet
// (shown with each piece), and the linear function.
struct KinkSumStatementNumbers {
    LineStatement piece1, piece2;
    QString kink;
    LineStatement linear;

    bool operator==(const KinkSumStatementNumbers&) const = default;
};
[[nodiscard]] KinkSumStatementNumbers KinkSumStatement(const KinkSumDraw& d);
// The given functions on their small plots (kinked on Function1, linear on Function2).
[[nodiscard]] Strokes KinkSumGivenStrokes(const KinkSumDraw& d);

// The help-table box of key cell (row, column): Text11 … Text44 (row 4: Text35, Text40 …).
[[nodiscard]] int KinkSumTableBox(int row, int column);
// The upper-end box of the last interval row in use.
[[nodiscard]] int UpperEndBox(int intervalCount);

// The answer boxes in the window's order: rows A to D, each slope, intercept, lower bound
// (none on row A) and upper bound: Text1..Text10, Text36..Text39, Text47.
inline constexpr std::array<int, 15> kKinkSumAnswerBoxes{1, 2,  3,  4,  5,  6,  7, 8,
                                                         9, 10, 36, 37, 38, 39, 47};

// Which of the rows A to D show: a lone interval uses row B, whose lower bound must be 0.
[[nodiscard]] IntervalRowsShown KinkSumRowsShown(const KinkSumExercise& e);

// "&OK": the judged boxes in order, the upper-end box last when there is an upper end.
[[nodiscard]] std::vector<JudgedBox> KinkSumJudgingTable(const KinkSumExercise& e);
// "&OK": the judgement in kKinkSumAnswerBoxes order; only a value outside key ± 0.005 is
// marked.
[[nodiscard]] RowsJudgement JudgeKinkSum(const KinkSumExercise& e, const TypedBoxes& typed);

// The key pieces in KeyGreen, the last to Q = 20.
[[nodiscard]] Strokes KinkSumKeyPieces(const KinkSumExercise& e);
// Which key joins "&Giv svaret" draws (kinds 0 and 1) or the last help step (kind 0 only).
enum class KeyJoins { Given, Shown };
[[nodiscard]] Strokes KinkSumKeyJoins(const KinkSumExercise& e, KeyJoins which);
// "&Giv svaret": the typed rows in MarkRed, then the typed joins between rows whose bounds
// meet exactly.
[[nodiscard]] Strokes KinkSumTypedPieces(const KinkSumExercise& e, const TypedBoxes& typed);

// The keys of the used interval rows. The upper-end box gets upperEnd only with an upper
// end when the answer is given (Given), always when the last step shows it (Shown).
[[nodiscard]] BoxTexts KinkSumIntervalRows(const KinkSumExercise& e, KeyJoins which);
// All thirty help-table boxes, row by row.
[[nodiscard]] BoxTexts KinkSumHelpTable(const KinkSumExercise& e);
// Help step 1: the shown P column (column 0 in kind 1, else column 1).
[[nodiscard]] BoxTexts KinkSumPriceColumn(const KinkSumExercise& e);

// Help step 1: red blocks of six strokes at the end points, pass by pass over all blocks.
[[nodiscard]] Strokes KinkSumMarkerBlocks(const KinkSumExercise& e);
// Help step 2: the quantity bands on the small plots.
[[nodiscard]] Strokes KinkSumQuantityBands(const KinkSumExercise& e);
// Help step 2: the segment hint; a line left empty keeps its caption.
struct KinkSumHintLines {
    std::optional<QString> first, second;
};
[[nodiscard]] KinkSumHintLines KinkSumHint(const KinkSumExercise& e);
// Help step 3: both functions' quantities stacked on the result plot.
[[nodiscard]] Strokes KinkSumStackedBands(const KinkSumExercise& e);

} // namespace nbx
