#pragma once

#include "drills/integration/integ2_exercise.h"
#include "exercise/exercise_window.h"

#include <array>
#include <vector>

namespace nbx {

// The controls of the kinked-integral window that its code touches; the
// others are found by name.
struct Integ2Controls {
    // The help panel, its cover box, the help plot and the panel's buttons.
    PictureBox *Picture2, *Picture4, *Picture3;
    CommandButton* Command6; // "Vis"
    CommandButton* Command5; // "&Luk"
    // The red and the green integral rows with their bounds and antiderivatives.
    Label *Label71, *Label72, *Label73, *Label74;
    Label *Label83, *Label84, *Label85, *Label104;
    std::array<Label*, 6> redRow;   // Label75 … Label80
    std::array<Label*, 6> greenRow; // Label86 … Label91
    // The part values and the total row.
    Label *Label96, *Label101;
    Label *Label93, *Label95, *Label98, *Label103;
    // The statement, stored hidden and shown by "&Ny opgave".
    std::vector<Control*> statement;
    Label *Label2, *Label5, *Label7, *Label10;                        // a1, b1, a2, b2
    Label *Label12, *Label13, *Label18, *Label20, *Label28, *Label29; // bounds
    PictureBox* Picture1;
    TextBox* Text1;
    // The button column.
    CommandButton* Command3; // "&Ny opgave"
    CommandButton* Command4; // "&Hjælp"
    CommandButton* Command1; // "&OK"
    CommandButton* Command2; // "&Giv svaret"
};

// The kinked-integral window: the student types the integral from v to w of
// a function made of two linear pieces that meet, or jump, at the kink k.
class Integ2 final : public ExerciseWindow<Integ2Controls> {
public:
    Integ2();

    void Command3_Click(); // "&Ny opgave"
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Giv svaret"
    void Command4_Click(); // "&Hjælp"
    void Command6_Click(); // "Vis"
    void Command5_Click(); // "&Luk"

    [[nodiscard]] const KinkedIntegralExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const KinkedIntegralExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    void poseExercise(const KinkedIntegralExercise& exercise);
    void drawPieces(PictureBox& box);
    void shadeParts(PictureBox& box, const QColor& red, const QColor& green);

    KinkedIntegralExercise exercise_;
};

} // namespace nbx
