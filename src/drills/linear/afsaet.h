#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for linear demand functions.
// The controls its code touches, while it is loaded.
struct afsætControls {
    CommandButton* Command1 = nullptr;
    Timer* StartTimer = nullptr;
};

class afsæt final : public ExerciseWindow<afsætControls> {
public:
    afsæt();

    void Command1_Click(); // "&Ny opgave"
    void StartTimer_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
