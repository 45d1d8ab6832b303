#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for horizontal addition of two linear functions.
// The controls its code touches, while it is loaded.
struct Vaddi1Controls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Vaddi1 final : public ExerciseWindow<Vaddi1Controls> {
public:
    Vaddi1();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
