#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for two linear equations with two unknowns.
// The controls its code touches, while it is loaded.
struct tomtoControls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class tomto final : public ExerciseWindow<tomtoControls> {
public:
    tomto();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
