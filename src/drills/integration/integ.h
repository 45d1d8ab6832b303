#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for definite integrals of polynomials.
// The controls its code touches, while it is loaded.
struct IntegControls {
    CommandButton* Command8 = nullptr;
    Timer* Timer1 = nullptr;
};

class Integ final : public ExerciseWindow<IntegControls> {
public:
    Integ();

    void Form_Load() override;
    void Command8_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
