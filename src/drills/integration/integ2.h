#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for definite integrals of a linear function with a kink.
// The controls its code touches, while it is loaded.
struct Integ2Controls {
    CommandButton* Command3 = nullptr;
    Timer* Timer1 = nullptr;
};

class Integ2 final : public ExerciseWindow<Integ2Controls> {
public:
    Integ2();

    void Command3_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
