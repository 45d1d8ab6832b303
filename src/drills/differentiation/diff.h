#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for the derivative of a polynomial at a point.
// The controls its code touches, while it is loaded.
struct DiffControls {
    CommandButton* Command15 = nullptr;
    Timer* Timer1 = nullptr;
};

class Diff final : public ExerciseWindow<DiffControls> {
public:
    Diff();

    void Form_Load() override;
    void Command15_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
