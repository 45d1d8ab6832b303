#pragma once

#include "drills/linear/afsaet_exercise.h"
#include "exercise/exercise_window.h"

#include <array>
#include <vector>

namespace nbx {

// What one "Vis" of a help panel does: the labels that receive its worked step (in the order
// WorkedStep writes them) and what it makes visible.
struct DemandStepControls {
    std::vector<Label*> captions;
    std::vector<Control*> shows;
};

// The controls of the demand-function window that its code touches; the others are found by
// name.
struct afsætControls {
    // Each panel's "Vis" steps from the top, indexed by DemandPanel.
    std::array<std::vector<DemandStepControls>, kDemandPanelCount> steps;
    // The statement, the plot and the answer row "P= [a] Q + [b] for [low] < Q < [high]".
    Label *Label1, *Label4, *Label5, *Label104;
    PictureBox* Picture1;
    TextBox *Text1, *Text2, *Text3, *Text4;
    // The button column.
    CommandButton* Command1; // "&Ny opgave"
    CommandButton* Command4; // "&Hjælp"
    CommandButton* Command2; // "&OK"
    CommandButton* Command3; // "&Giv svaret"
};

// The demand-function window: the student types a, b and the Q interval of P = aQ + b.
class afsæt final : public ExerciseWindow<afsætControls, DemandPanel> {
public:
    using Controls = afsætControls;
    afsæt();

    void Command1_Click(); // "&Ny opgave"
    void Command2_Click(); // "&OK"
    void Command3_Click(); // "&Giv svaret"
    void Command4_Click(); // "&Hjælp"
    // A panel's "Vis" number `step` from the top, and its "&Luk".
    void ShowStep(DemandPanel panel, std::size_t step);
    void ClosePanel(DemandPanel panel);

    [[nodiscard]] const DemandExercise& Exercise() const { return exercise_; }
    // Poses this exercise as "&Ny opgave" would (tests and benchmarks).
    void Pose(const DemandExercise& exercise);

private:
    void BuildWindow(Layout& layout) override;
    void showStatement();

    DemandExercise exercise_;
};

} // namespace nbx
