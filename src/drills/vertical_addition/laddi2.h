#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for vertical addition of two linear functions with kinks.
// The controls its code touches, while it is loaded.
struct Laddi2Controls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Laddi2 final : public ExerciseWindow<Laddi2Controls> {
public:
    Laddi2();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
