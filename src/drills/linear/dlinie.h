#pragma once

#include "drills/linear/dlinie_exercise.h"
#include "exercise/exercise_window.h"

namespace nbx {

// The controls of the straight-line window that its code touches; the others
// are found by name.
struct dlinieControls {
    // Help panels by kind, their current-solution boxes and filled labels.
    PictureBox *Picture2, *Picture3, *Picture4, *Picture5, *Picture6, *Picture7, *Picture8,
        *Picture9;
    Label *Label20, *Label21, *Label28, *Label26, *Label27; // kind 1
    LineShape* Line2;
    Label *Label34, *Label35;                     // kind 2
    Label *Label44, *Label45, *Label46, *Label47; // kind 4
    Label *Label63, *Label64, *Label65;           // kind 5
    CommandButton *Command5, *Command6, *Command7, *Command8, *Command9, *Command10, *Command11,
        *Command12, *Command13, *Command14;
    // The statement, the plot with its axis numbers, the answer row.
    Label *Label1, *Label3, *Label4;
    PictureBox* Picture1;
    Label *Label6, *Label7, *Label8, *Label9;
    TextBox *Text1, *Text2;
    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Command4; // "&Hjælp"
    CommandButton* Command2; // "&OK"
    CommandButton* Command3; // "&Giv svaret"
};

// The straight-line window: the student types a and b of Y = aX + b.
class dlinie final : public ExerciseWindow<dlinieControls, StraightLineKind> {
public:
    dlinie();

    void Command1_Click();  // "&Ny opgave"
    void Command2_Click();  // "&OK"
    void Command3_Click();  // "&Giv svaret"
    void Command4_Click();  // "&Hjælp"
    void Command5_Click();  // "Vis": the slope of kind 1
    void Command6_Click();  // "Vis": b of kind 1
    void Command7_Click();  // "&Luk" kind 1
    void Command8_Click();  // "Vis" kind 2
    void Command9_Click();  // "&Luk" kind 2
    void Command10_Click(); // "&Luk" kind 3
    void Command11_Click(); // "Vis" kind 4
    void Command12_Click(); // "&Luk" kind 4
    void Command13_Click(); // "Vis" kind 5
    void Command14_Click(); // "&Luk" kind 5
    void Timer1_Timer();

    [[nodiscard]] const StraightLineExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const StraightLineExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    // The steps "&Ny opgave" and the start timer share.
    void drawFixedParts();
    void showStatement();

    StraightLineExercise exercise_;
};

} // namespace nbx
