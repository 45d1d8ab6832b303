#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for arithmetic with fractions.
// The controls its code touches, while it is loaded.
struct BrokControls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Brok final : public ExerciseWindow<BrokControls> {
public:
    Brok();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
