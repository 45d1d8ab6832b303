#pragma once

#include "exercise/exercise_window.h"

namespace nbx {

// The exercise window for average, total and marginal cost functions.
// The controls its code touches, while it is loaded.
struct GtmControls {
    CommandButton* Command1 = nullptr;
    Timer* Timer1 = nullptr;
};

class Gtm final : public ExerciseWindow<GtmControls> {
public:
    Gtm();

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

private:
    void BuildWindow(Layout& layout) override;
};

} // namespace nbx
