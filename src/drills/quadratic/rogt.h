#pragma once

#include "drills/quadratic/rogt_exercise.h"
#include "drills/quadratic/root_rows.h"
#include "exercise/exercise_window.h"
#include "exercise/option_answer.h"

namespace nbx {

// The controls of the roots-and-vertex window that its code touches; the
// others are found by name.
struct RogtControls {
    PictureBox* Picture1;
    Label *Label22, *Label5, *Label29;
    Label *Label3, *Label4, *Label7; // "Rod 1", "Rod 2", "Rod"
    TextBox *Text10, *Text11;        // the roots
    Label *Label2, *Label14, *Label15;
    TextBox *Text14, *Text15; // the vertex: Q, P
    Frame* Frame1;
    OptionButton *Option1, *Option2, *Option3;
    OptionAnswer<RootCount> rootCount; // the options in RootCount's order
    RootRows rootRows;
    // The button column.
    CommandButton* Command5; // "&Ny opgave"
    CommandButton* Command2; // "&Hjælp"
    CommandButton* Command1; // "&OK"
    CommandButton* Command9; // "&Giv svaret"
};

// The roots-and-vertex window: the student chooses the number of roots of
// P = aQ² + bQ + c, types the roots and the vertex (Q;P).
class Rogt final : public ExerciseWindow<RogtControls> {
public:
    using Controls = RogtControls;
    Rogt();

    void Command5_Click(); // "&Ny opgave"
    // Option1 to Option3: "&To rødder", "&Dobbelt rod", "Ingen &rødder".
    void Option_Click(RootCount chosen);
    void Command1_Click(); // "&OK"
    void Command9_Click(); // "&Giv svaret"
    void Command2_Click(); // "&Hjælp": a message

    [[nodiscard]] const QuadraticExercise& Exercise() const { return exercise_; }
    // Poses this polynomial as "&Ny opgave" would (tests and benchmarks).
    void Pose(float a, float b, float c);

private:
    void BuildWindow(Layout& layout) override;
    void showVertexRow();

    QuadraticExercise exercise_;
};

} // namespace nbx
