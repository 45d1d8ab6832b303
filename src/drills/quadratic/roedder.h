#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for the roots of a quadratic polynomial.
// The controls its code touches, while it is loaded.
struct RødderControls {
    CommandButton* Command6 = nullptr;
    Timer* Timer1 = nullptr;
};

class Rødder final : public ExerciseWindow<RødderControls> {
public:
    Rødder();

    void Form_Load() override;
    void Command6_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
