#pragma once

#include "drills/vertical_addition/laddi1_exercise.h"
#include "drills/vertical_addition/vertical_frame.h"
#include "exercise/exercise_window.h"

#include <array>

namespace nbx {

// The controls of the level-1 vertical-addition window that its code touches;
// the others are found by name.
struct Laddi1Controls {
    // Help panel: step results and the two result boxes of step 2.
    PictureBox* Picture7;
    CommandButton *Vis1, *Vis2, *Luk;
    Label* Label46;
    PictureBox *Picture8, *Picture9;
    Label *Label48, *Label51, *Label54;
    // The given functions, under their cover until the first exercise.
    Label *Label53, *Label5, *Label3;
    VerticalPlots plots;
    // Interval rows: the first row's controls, the underlined signs that
    // change with the exercise, the boxes.
    Label *Label9, *Label11, *Label13, *Label37, *Label39, *Label38, *Label4;
    TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Command6; // "&Hjælp"
    CommandButton* Command2; // "&OK"
    CommandButton* Command4; // "&Giv svaret"
};

// Vertical addition of two linear functions: the student types the sum on
// one or two Q intervals.
class Laddi1 final : public ExerciseWindow<Laddi1Controls> {
public:
    using Controls = Laddi1Controls;
    Laddi1();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command4_Click(); // "&Giv svaret"
    void Command6_Click(); // "&Hjælp"
    void Vis1_Click();     // step 1: the intervals
    void Vis2_Click();     // step 2: the resulting functions
    void luk_Click();      // "&Luk" of the panel
    void Timer1_Timer();

    [[nodiscard]] const Laddi1Exercise& Exercise() const { return exercise_; }
    // Poses the exercise of this pair as "&Ny opgave" would (tests and
    // benchmarks).
    void Pose(const LinePair& pair);

private:
    void BuildWindow(Layout& layout) override;
    void showExercise(const LinePair& pair);
    void focusFirstRow();
    [[nodiscard]] std::array<double, 7> typed() const;

    Laddi1Exercise exercise_;
};

} // namespace nbx
