#pragma once

// The rules of horizontal addition of two linear functions: the draw, the keys and the
// help-table key, the statement, the judging table, the given answer and the three help
// steps, as functions of the exercise.

#include "drills/horizontal_addition/horizontal_addition_rules.h"

#include <QString>

#include <array>
#include <vector>

namespace nbx {

// The two given functions P = slope·Q + intercept, whole numbers held in single precision.
struct TwoFunctionDraw {
    Direction direction = Direction::Falling;
    float slope1 = 0, intercept1 = 0;
    float slope2 = 0, intercept2 = 0;

    bool operator==(const TwoFunctionDraw&) const = default;
};

// Help-table rows 1..3 (index 0..2), columns P, Q1, Q2, Qtotal.
using TwoFunctionTable = HelpTableKey<3, 4>;
enum TwoFunctionColumn { kP = 0, kQ1 = 1, kQ2 = 2, kQtotal = 3 };

struct TwoFunctionExercise {
    TwoFunctionDraw draw;
    // Element 0 is the first interval's resulting function, read only with two intervals;
    // element 1 the last interval's (with one interval the only one). Rounded.
    std::array<double, 2> resultSlope{};
    std::array<double, 2> resultIntercept{};
    double breakQ = 0; // where the first interval ends; 0 with one interval
    int intervalCount = 1;
    double upperEnd = 0; // meaningful only with hasUpperEnd
    bool hasUpperEnd = false;
    TwoFunctionTable key;
};

// Draws until the rules hold: the direction (rising when Rnd < 0.26), then the slopes and
// intercepts in their order; at most one horizontal function, and never one at price 0 or 10.
[[nodiscard]] TwoFunctionDraw DrawTwoFunctions();

// Everything "&Ny opgave" computes from a draw. The first resulting function and upperEnd
// are written only when the exercise has them; otherwise they keep `previous`'s values.
[[nodiscard]] TwoFunctionExercise SolveTwoFunctions(const TwoFunctionDraw& draw,
                                                    const TwoFunctionExercise& previous = {});

// Re-seeds once, draws and solves.
[[nodiscard]] TwoFunctionExercise MakeTwoFunctionExercise(const TwoFunctionExercise& previous);

// The numbers of the two given functions' statements.
[[nodiscard]] std::array<LineStatement, 2> TwoFunctionStatement(const TwoFunctionDraw& draw);

// The small plots' given functions in ink.
[[nodiscard]] Strokes TwoFunctionGivenStrokes(const TwoFunctionDraw& draw);

// The answer boxes in the window's order: the first row (Text4..Text6), the last row
// (Text1..Text3) and its upper end (Text20).
inline constexpr std::array<int, 7> kTwoFunctionAnswerBoxes{4, 5, 6, 1, 2, 3, 20};

// Which of the two rows show: a lone interval uses the last row, which then reads 0 ≤ Q.
[[nodiscard]] IntervalRowsShown TwoFunctionRowsShown(const TwoFunctionExercise& e);

// "&OK": the boxes judged for the exercise, the upper-end box last; all half-open.
[[nodiscard]] std::vector<JudgedBox> TwoFunctionJudgingTable(const TwoFunctionExercise& e);
// "&OK": the judgement in kTwoFunctionAnswerBoxes order; only a value outside key ± 0.005 is
// marked.
[[nodiscard]] RowsJudgement JudgeTwoFunctions(const TwoFunctionExercise& e,
                                              const TypedBoxes& typed);

// The key pieces in KeyGreen: the first interval (with two) from 0 to breakQ, the last from
// breakQ to Q = 20. With one interval nothing stands for the first row.
[[nodiscard]] Strokes TwoFunctionKeyPieces(const TwoFunctionExercise& e);

// "&Giv svaret": the typed rows in MarkRed, the last to Q = 20 or its typed upper end; the
// first row only with two intervals.
[[nodiscard]] Strokes TwoFunctionTypedPieces(const TwoFunctionExercise& e, const TypedBoxes& typed);

// The help table: the P column (Text7..Text9) and the quantity columns (Text10..Text18).
[[nodiscard]] BoxTexts TwoFunctionPriceColumn(const TwoFunctionExercise& e);
[[nodiscard]] BoxTexts TwoFunctionQuantityColumns(const TwoFunctionExercise& e);
// The interval rows: Text1..Text6 and Text20, shown or hidden.
[[nodiscard]] BoxTexts TwoFunctionIntervalRows(const TwoFunctionExercise& e);

// Help step 1: red blocks at the end points of the given functions on their plots.
[[nodiscard]] Strokes TwoFunctionMarkerBlocks(const TwoFunctionExercise& e);
// Help step 2: the quantity bands on the small plots, rows 2 and 3.
[[nodiscard]] Strokes TwoFunctionQuantityBands(const TwoFunctionExercise& e);
// Help step 2: the segment hint.
[[nodiscard]] QString TwoFunctionHint(const TwoFunctionExercise& e);
// Help step 3: each function's quantity laid end to end on the result plot.
[[nodiscard]] Strokes TwoFunctionStackedBands(const TwoFunctionExercise& e);

} // namespace nbx
