#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for linear interpolation and extrapolation.
// The controls its code touches, while it is loaded.
struct LininterControls {
    CommandButton* Command3 = nullptr;
    Timer* Timer1 = nullptr;
};

class Lininter final : public ExerciseWindow<LininterControls> {
public:
    Lininter();

    void Command3_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
