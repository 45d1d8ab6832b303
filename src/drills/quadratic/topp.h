#pragma once

#include "drills/quadratic/topp_exercise.h"
#include "exercise/exercise_window.h"

namespace nbx {

// The controls of the vertex window that its code touches; the others are
// found by name.
struct ToppControls {
    // The help panel: its buttons, cover and the texts written per exercise.
    PictureBox* Picture2;
    CommandButton *Command2, *Command4; // "Vis", "&Luk"
    Label* Label49;                     // cover of the current numbers
    Label *Label28, *Label47, *Label36, *Label33, *Label1;
    Label *Label51, *Label45, *Label46, *Label43, *Label44, *Label48;
    // The exercise: statement, polynomial and the answer row (Q;P).
    PictureBox* Picture1;
    Label *Label22, *Label5, *Label61, *Label2, *Label14, *Label15;
    TextBox *Text7, *Text16; // Q, P
    // The button column.
    CommandButton* Command7;  // "&Ny opgave"
    CommandButton* Command1;  // "&Hjælp"
    CommandButton* Command3;  // "&OK"
    CommandButton* Command11; // "&Giv svaret"
};

// The vertex window: the student types the vertex (Q;P) of P = aQ² + bQ + c.
class Topp final : public ExerciseWindow<ToppControls> {
public:
    using Controls = ToppControls;
    Topp();

    void Command7_Click();  // "&Ny opgave"
    void Command3_Click();  // "&OK"
    void Command11_Click(); // "&Giv svaret"
    void Command1_Click();  // "&Hjælp"
    void Command2_Click();  // "Vis"
    void Command4_Click();  // "&Luk"

    [[nodiscard]] const VertexExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const VertexExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    void showExercise();

    VertexExercise exercise_;
};

} // namespace nbx
