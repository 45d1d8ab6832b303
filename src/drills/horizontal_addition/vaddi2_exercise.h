#pragma once

// The rules of horizontal addition of three linear functions: the draw, the help-table key
// and the resulting functions, the judging table, the given answer and the three help
// steps, as functions of the exercise.

#include "drills/horizontal_addition/horizontal_addition_rules.h"

#include <QString>

#include <array>
#include <vector>

namespace nbx {

// Given function i (0..2) is P = slope[i]·Q + intercept[i]; whole numbers in single
// precision, a horizontal slope always a plain 0.
struct ThreeFunctionDraw {
    Direction direction = Direction::Falling;
    std::array<float, 3> slope{};
    std::array<float, 3> intercept{};

    bool operator==(const ThreeFunctionDraw&) const = default;
};

// Help-table key rows 0..3 in activation order; columns P, Q1, Q2, Q3, Qtotal and a working
// column (the slope of the function starting at the row's price while the key is made).
using ThreeFunctionTable = HelpTableKey<4, 6>;
enum ThreeFunctionColumn { kPrice = 0, kQuantity1 = 1, kTotal = 4, kStartSlope = 5 };

struct ThreeFunctionExercise {
    ThreeFunctionDraw draw;
    ThreeFunctionTable key;
    int intervalCount = 1;
    bool hasUpperEnd = false;
    double upperEnd = 0; // kept from the previous exercise while hasUpperEnd is false
    // The resulting function of interval k + 1, rounded; only 0 .. intervalCount − 1 are set.
    std::array<double, 3> resultSlope{};
    std::array<double, 3> resultIntercept{};
};

// Draws the direction (rising when Rnd < 0.25), then, without re-seeding, the three
// functions (slope, then intercept) until at most one is horizontal and none lies at 0.
[[nodiscard]] ThreeFunctionDraw DrawThreeFunctions();

// The breakpoint table, the resulting functions and the upper end of a draw. upperEnd keeps
// `previous`'s value when the exercise has none.
[[nodiscard]] ThreeFunctionExercise SolveThreeFunctions(const ThreeFunctionDraw& draw,
                                                        const ThreeFunctionExercise& previous = {});

// Re-seeds once, draws and solves.
[[nodiscard]] ThreeFunctionExercise
MakeThreeFunctionExercise(const ThreeFunctionExercise& previous);

// The captions of the three statements: slope and intercept of each function in turn.
[[nodiscard]] std::array<LineStatement, 3> ThreeFunctionStatement(const ThreeFunctionDraw& draw);
[[nodiscard]] Strokes ThreeFunctionGivenStrokes(const ThreeFunctionDraw& draw);

// The rounded Qtotal where the first (q = 1) or second (q = 2) resulting interval ends.
[[nodiscard]] double IntervalEnd(const ThreeFunctionExercise& e, int q);

// The answer boxes in the window's order: the three interval rows, Text21..Text31.
inline constexpr std::array<int, 11> kThreeFunctionAnswerBoxes{21, 22, 23, 24, 25, 26,
                                                               27, 28, 29, 30, 31};

// Which of the three rows show: a lone interval uses the second row, which then reads 0 ≤ Q.
[[nodiscard]] IntervalRowsShown ThreeFunctionRowsShown(const ThreeFunctionExercise& e);

// "&OK": the judged boxes, half-open, the single lower bound exactly 0, the upper end closed.
[[nodiscard]] std::vector<JudgedBox> ThreeFunctionJudgingTable(const ThreeFunctionExercise& e);
// "&OK": the judgement in kThreeFunctionAnswerBoxes order; every failing box is marked.
[[nodiscard]] RowsJudgement JudgeThreeFunctions(const ThreeFunctionExercise& e,
                                                const TypedBoxes& typed);

// The resulting function in KeyGreen, the last piece to Q = lastQ (20 after a right answer,
// 50 when the answer is given or shown).
[[nodiscard]] Strokes ThreeFunctionKeyPieces(const ThreeFunctionExercise& e, double lastQ);

// The typed rows in MarkRed, the last to Q = 50 or its typed upper end.
[[nodiscard]] Strokes ThreeFunctionTypedPieces(const ThreeFunctionExercise& e,
                                               const TypedBoxes& typed);

// The twenty help-table boxes, Text1..Text20 (column by column).
[[nodiscard]] BoxTexts ThreeFunctionHelpTable(const ThreeFunctionExercise& e);
// The P column, Text1..Text4.
[[nodiscard]] BoxTexts ThreeFunctionPriceColumn(const ThreeFunctionExercise& e);
// The used interval rows; the upper-end box only with an upper end.
[[nodiscard]] BoxTexts ThreeFunctionIntervalRows(const ThreeFunctionExercise& e);

// Help step 1: red blocks where each function starts (and, for a horizontal one, at the
// right edge) and, without a horizontal function, where each ends.
[[nodiscard]] Strokes ThreeFunctionMarkerBlocks(const ThreeFunctionExercise& e);
// Help step 2: each usable quantity as a band on its function's plot.
[[nodiscard]] Strokes ThreeFunctionQuantityBands(const ThreeFunctionExercise& e);
// Help step 2: the two lines of the segment hint; the second is empty unless three
// intervals need it (the label then keeps its caption).
struct HintLines {
    QString first, second;
};
[[nodiscard]] HintLines ThreeFunctionHint(const ThreeFunctionExercise& e);
// Help step 3: the quantities of rows 1..3 laid end to end on the result plot.
[[nodiscard]] Strokes ThreeFunctionStackedBands(const ThreeFunctionExercise& e);

} // namespace nbx
