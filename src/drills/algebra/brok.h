#pragma once

#include "drills/algebra/brok_exercise.h"
#include "exercise/exercise_window.h"

namespace nbx {

// The controls of the fraction window that its code touches; the others are
// found by name.
struct BrokControls {
    // The help panel and its current-solution box.
    PictureBox *Picture1, *Picture2;
    Label *Label15, *Label24, *Label17, *Label21, *Label22;
    LineShape* Line7;
    CommandButton *Command5, *Command6; // "Vis", "&Luk"
    ControlArray<Label> brokk;
    LineShape *Line10, *Line12;
    Label* Label23;
    // The button column.
    CommandButton* Command4; // "&Hjælp"
    CommandButton* Command3; // "&Giv svaret"
    CommandButton* Command2; // "&OK"
    CommandButton* Command1; // "&Ny opgave"
    // The answer, the lowest-terms display beside it and the exercise.
    TextBox *Text2, *Text1;
    Label *Label12, *Label11, *Label10, *Label9;
    LineShape* Line4;
    LineShape *Line2, *Line1;
    Label *Label5, *Label4, *Label3, *Label2, *Label1;
};

// The fraction window: the student types the result of a/b op c/d as a
// numerator over a denominator.
class Brok final : public ExerciseWindow<BrokControls> {
public:
    Brok();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command3_Click(); // "&Giv svaret"
    void Command4_Click(); // "&Hjælp"
    void Command5_Click(); // "Vis"
    void Command6_Click(); // "&Luk"

    [[nodiscard]] const FractionExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const FractionExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    void showExercise();
    void showLowestTerms(double typedNumerator);

    FractionExercise exercise_;
};

} // namespace nbx
