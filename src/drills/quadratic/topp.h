#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for the vertex of a quadratic polynomial.
// The controls its code touches, while it is loaded.
struct ToppControls {
    CommandButton* Command7 = nullptr;
    Timer* Timer1 = nullptr;
};

class Topp final : public ExerciseWindow<ToppControls> {
public:
    Topp();

    void Form_Load() override;
    void Command7_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
