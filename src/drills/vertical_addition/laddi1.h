#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for vertical addition of two linear functions.
// The controls its code touches, while it is loaded.
struct Laddi1Controls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Laddi1 final : public ExerciseWindow<Laddi1Controls> {
public:
    Laddi1();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
