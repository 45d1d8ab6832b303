#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for the roots and vertex of a quadratic polynomial.
// The controls its code touches, while it is loaded.
struct RogtControls {
    CommandButton* Command5 = nullptr;
    Timer* Timer1 = nullptr;
};

class Rogt final : public ExerciseWindow<RogtControls> {
public:
    Rogt();

    void Form_Load() override;
    void Command5_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
