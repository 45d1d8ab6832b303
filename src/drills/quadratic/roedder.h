#pragma once

#include "drills/quadratic/quadratic_exercise.h"
#include "drills/quadratic/root_rows.h"
#include "exercise/exercise_window.h"
#include "exercise/option_answer.h"

#include <array>
#include <vector>

namespace nbx {

// The controls of the roots window that its code touches; the others are
// found by name.
struct RødderControls {
    // The help panel: its buttons, covers, general texts and the current part.
    PictureBox* Picture2;
    CommandButton *Command5, *Command4, *Command7, *Command3; // "Vis" 1 to 3, "&Luk"
    Label *Label88, *Label89, *Label90;                       // covers of steps 3, 2, 1
    Label *Label26, *Label6, *Label34, *Label38, *Label42, *Label92, *Label45;
    Label *Label60, *Label62, *Label64, *Label74, *Label67, *Label69, *Label71, *Label75;
    Label *Label78, *Label80, *Label84;
    // The rows "&Hjælp" shows for two roots, a double root and no roots (in
    // RootCount's order), statement included.
    std::array<std::vector<Control*>, 3> rowsOf;
    // The exercise.
    PictureBox* Picture1;
    Label* Label22;
    ControlArray<Label> Label5, Label1, Label3, Label4;
    Label* Label91;
    TextBox *Text8, *Text9;
    Frame* Frame1;
    OptionButton *Option1, *Option2, *Option3;
    OptionAnswer<RootCount> rootCount; // the options in RootCount's order
    RootRows rootRows;
    // The button column.
    CommandButton* Command6;  // "&Ny opgave"
    CommandButton* Command1;  // "&Hjælp"
    CommandButton* Command2;  // "&OK"
    CommandButton* Command10; // "&Giv svaret"
};

// The roots window: the student chooses the number of roots of
// P = aQ² + bQ + c and types the roots.
class Rødder final : public ExerciseWindow<RødderControls> {
public:
    using Controls = RødderControls;
    Rødder();

    void Command6_Click(); // "&Ny opgave"
    // Option1 to Option3: "&To rødder", "&Dobbelt rod", "&Ingen rødder".
    void Option_Click(RootCount chosen);
    void Command2_Click();  // "&OK"
    void Command10_Click(); // "&Giv svaret"
    void Command1_Click();  // "&Hjælp"
    void Command5_Click();  // "Vis": the discriminant
    void Command4_Click();  // "Vis": the number of roots
    void Command7_Click();  // "Vis": the roots
    void Command3_Click();  // "&Luk"

    [[nodiscard]] const QuadraticExercise& Exercise() const { return exercise_; }
    // Poses this polynomial as "&Ny opgave" would (tests and benchmarks).
    void Pose(float a, float b, float c);

private:
    void BuildWindow(Layout& layout) override;
    void showPolynomial();

    QuadraticExercise exercise_;
};

} // namespace nbx
