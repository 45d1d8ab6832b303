#pragma once

#include "drills/linear/lininter_exercise.h"
#include "exercise/exercise_window.h"

namespace nbx {

// The controls of the interpolation window that its code touches; the others are found by
// name.
struct LininterControls {
    // The help panel: Picture3 inside the smaller Picture2, which clips it.
    PictureBox *Picture2, *Picture3;
    CommandButton* Command11; // "Vis" of the Q kind's column
    Label *Label91, *Label92, *Label93, *Label94;
    Label* Label99;           // its cover
    CommandButton* Command12; // "Vis" of the P kind's column
    Label *Label95, *Label96, *Label97, *Label98;
    Label* Label100;          // its cover
    CommandButton* Command13; // "&Luk"
    // The plot and its point letters.
    PictureBox* Picture1;
    Label *Label26, *Label27;
    // The statement: the points, the given coordinate and the asked one.
    Label *Label3, *Label9;
    Label *Label13, *Label14, *Label15; // letter, "=", value
    Label *Label16, *Label17;           // letter, "="
    TextBox* Text1;
    // The button column.
    CommandButton* Command3;  // "&Ny opgave"
    CommandButton* Command10; // "&Hjælp"
    CommandButton* Command1;  // "&OK"
    CommandButton* Command2;  // "&Giv svaret"
};

// The interpolation window: two points A and B and a Q or a P of a third point on their line;
// the student types the missing coordinate.
class Lininter final : public ExerciseWindow<LininterControls> {
public:
    using Controls = LininterControls;
    Lininter();

    void Command3_Click();  // "&Ny opgave"
    void Command1_Click();  // "&OK"
    void Command2_Click();  // "&Giv svaret"
    void Command10_Click(); // "&Hjælp"
    void Command11_Click(); // "Vis" of the Q kind
    void Command12_Click(); // "Vis" of the P kind
    void Command13_Click(); // "&Luk"

    [[nodiscard]] const InterpolationExercise& Exercise() const { return exercise_; }

private:
    void BuildWindow(Layout& layout) override;
    // The line, the guides and the arrowheads; "&Giv svaret" adds the student's point.
    void drawSolution(InterpolationKind kind, const InterpolationPoint* typed = nullptr);

    InterpolationExercise exercise_;
};

} // namespace nbx
