#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for horizontal addition of two linear functions, one with a kink.
// The controls its code touches, while it is loaded.
struct Vaddi3Controls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Vaddi3 final : public ExerciseWindow<Vaddi3Controls> {
public:
    Vaddi3();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
