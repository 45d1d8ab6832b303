#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for a linear function converted between units.
// The controls its code touches, while it is loaded.
struct KonvertControls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Konvert final : public ExerciseWindow<KonvertControls> {
public:
    Konvert();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
