#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for horizontal addition of three linear functions.
// The controls its code touches, while it is loaded.
struct Vaddi2Controls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Vaddi2 final : public ExerciseWindow<Vaddi2Controls> {
public:
    Vaddi2();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
