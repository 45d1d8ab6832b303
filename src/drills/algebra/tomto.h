#pragma once

#include "drills/algebra/tomto_exercise.h"
#include "exercise/exercise_window.h"
#include "exercise/option_answer.h"
#include "exercise/plot.h"

namespace nbx {

// The controls of the two-equation window that its code touches; the others
// are found by name.
struct tomtoControls {
    // Form a's help panel and its current-solution box.
    PictureBox *Picture3, *Picture4;
    CommandButton *Command6, *Command5; // "Luk", "Vis"
    Label *Label34, *Label35, *Label36, *Label37;
    // Form b's help panel and its current-solution box.
    PictureBox *Picture5, *Picture6;
    CommandButton *Command4, *Command10; // "&Luk", "Vis"
    Label *Label54, *Label56, *Label57, *Label58, *Label59, *Label60;
    LineShape* Line10;
    // The equations, the options and the answer row.
    Label *Label2, *Label3, *Label4;
    OptionButton *Option1, *Option2, *Option3;
    PictureBox* Picture2;
    TextBox *Text1, *Text2; // Q, P
    // The plot and its middle axis numbers.
    PictureBox* Picture1;
    Label *Label6, *Label7;
    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Command2; // "&OK"
    CommandButton* Command7; // "&Hjælp"
    CommandButton* Command3; // "&Giv svaret"
};

// The two-equation window: the student tells whether two lines intersect,
// are parallel or coincide, and types where they intersect.
class tomto final : public ExerciseWindow<tomtoControls, EquationForm> {
public:
    tomto();

    void Command1_Click();  // "&Ny opgave"
    void Command2_Click();  // "&OK"
    void Command3_Click();  // "&Giv svaret"
    void Command7_Click();  // "&Hjælp"
    void Command5_Click();  // "Vis" of form a
    void Command6_Click();  // "Luk" of form a
    void Command10_Click(); // "Vis" of form b
    void Command4_Click();  // "&Luk" of form b
    void Option1_Click();   // "skærer hinanden"
    void Option2_Click();   // "er parallelle"
    void Option3_Click();   // "er sammenfaldende"
    void Timer1_Timer();

    [[nodiscard]] const TwoLinesExercise& Exercise() const { return exercise_; }
    [[nodiscard]] int AxisMax() const { return axisMax_; }
    [[nodiscard]] const OptionAnswer<LineRelation>& Options() const { return options_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const TwoLinesExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    // The resets every attempt begins with.
    void resetForAttempt();
    void showExercise(const TwoLinesExercise& exercise);
    void setAxisScale();
    void drawLines(const Ink& colour);

    TwoLinesExercise exercise_;
    int axisMax_ = 10;
    OptionAnswer<LineRelation> options_;
};

} // namespace nbx
