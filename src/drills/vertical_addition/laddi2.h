#pragma once

#include "drills/vertical_addition/laddi2_exercise.h"
#include "drills/vertical_addition/vertical_frame.h"
#include "exercise/exercise_window.h"

#include <array>

namespace nbx {

// The labels one given function is written into: a template line per piece
// with the numbers in labels of their own.
struct PieceLabels {
    Label *firstTemplate, *firstSlope, *firstIntercept, *firstKink;
    Label *secondTemplate, *secondSlope, *secondIntercept, *secondKink;
};

// The controls of the level-2 vertical-addition window that its code
// touches; the others are found by name.
struct Laddi2Controls {
    // Help panel: the step results.
    PictureBox* Picture7;
    CommandButton *Vis1, *Vis2, *Luk;
    Label *Label70, *Label71, *Label72, *Label77;
    std::array<Label*, 4> lines; // Label73 … Label76, one per interval
    // The given functions: a template line per piece with its numbers apart,
    // under their cover until the first exercise.
    Label* Label83;
    std::array<PieceLabels, 2> given;
    VerticalPlots plots;
    // Interval rows: each row's controls apart from its upper pair, the upper
    // pairs, and the lone row's underlined sign and row 3's "<Q".
    std::array<std::vector<WidgetControl*>, 4> rows;
    std::array<std::vector<WidgetControl*>, 4> uppers;
    Label *Label61, *Label37;
    TextBox *Text1, *Text4;
    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Command3; // "&Hjælp"
    CommandButton* Command2; // "&OK"
    CommandButton* Command4; // "&Giv svaret"
};

// Vertical addition of two functions with a kink each: the student types the
// sum on up to four Q intervals.
class Laddi2 final : public ExerciseWindow<Laddi2Controls> {
public:
    using Controls = Laddi2Controls;
    Laddi2();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command3_Click(); // "&Hjælp"
    void Command4_Click(); // "&Giv svaret"
    void Vis1_Click();     // step 1: the intervals
    void Vis2_Click();     // step 2: the resulting functions
    void luk_Click();      // "&Luk" of the panel
    void Timer1_Timer();

    [[nodiscard]] const Laddi2Exercise& Exercise() const { return exercise_; }
    // Poses the exercise of this pair as "&Ny opgave" would (tests and
    // benchmarks).
    void Pose(const KinkedPair& pair);

private:
    void BuildWindow(Layout& layout) override;
    void showExercise(const KinkedPair& pair);
    void focusFirstRow();
    [[nodiscard]] std::array<double, 15> typed() const;

    Laddi2Exercise exercise_;
};

} // namespace nbx
