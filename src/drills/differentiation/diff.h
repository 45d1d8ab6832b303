#pragma once

#include "drills/differentiation/diff_exercise.h"
#include "exercise/exercise_window.h"

namespace nbx {

// The controls of the derivative window that its code touches; the others
// are found by name.
struct DiffControls {
    // The help panel over the plot.
    PictureBox* Picture2;
    Label *Label26, *Label30, *Label49, *Label37, *Label7, *Label47, *Label18;
    CommandButton *Command4, *Command5, *Command2;
    // The statement, the polynomial and the answer row.
    Label *Label5, *Label1, *Label25;
    TextBox* Text1;
    PictureBox* Picture1;
    // The button column.
    CommandButton* Command15; // "&Ny opgave"
    CommandButton* Command1;  // "&Hjælp"
    CommandButton* Command13; // "&OK"
    CommandButton* Command14; // "&Giv svaret"
};

// The derivative window: the student types P'(q) of a quadratic or cubic
// polynomial and sees the tangent.
class Diff final : public ExerciseWindow<DiffControls> {
public:
    Diff();

    void Command15_Click(); // "&Ny opgave"
    void Command13_Click(); // "&OK"
    void Command14_Click(); // "&Giv svaret"
    void Command1_Click();  // "&Hjælp"
    void Command4_Click();  // first "Vis": the derivative
    void Command5_Click();  // second "Vis": the value at q
    void Command2_Click();  // "&Luk"

    [[nodiscard]] const DerivativeExercise& Exercise() const { return exercise_; }

private:
    void BuildWindow(Layout& layout) override;
    void clearForExercise();
    void showExercise();
    void drawTangent(double slope, double halfWidth, const QColor& colour);
    void drawExpectedTangent();

    DerivativeExercise exercise_;
};

} // namespace nbx
