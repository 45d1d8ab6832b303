#pragma once

// Scripted random values that make the two-equation window draw chosen
// coefficients and a chosen form.

#include "drills/algebra/brok_draws.h"
#include "drills/algebra/tomto_exercise.h"

#include <vector>

namespace nbx::test {

// One attempt: a1, c1, b1, a2, c2, b2 (as Int(Rnd·20 − 10)) and the form
// (as Int(2·Rnd)).
inline std::vector<float> Attempt(const TwoLinesDraw& draw) {
    return {Whole(static_cast<int>(draw.a1)),
            Whole(static_cast<int>(draw.c1)),
            Whole(static_cast<int>(draw.b1)),
            Whole(static_cast<int>(draw.a2)),
            Whole(static_cast<int>(draw.c2)),
            Whole(static_cast<int>(draw.b2)),
            draw.form == EquationForm::A ? 0.25f : 0.75f};
}

} // namespace nbx::test
