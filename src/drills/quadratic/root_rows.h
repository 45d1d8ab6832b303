#pragma once

// The typed-roots rows both roots windows show for the student's choice of
// the number of roots, and what their "&Giv svaret" puts there.

#include "drills/quadratic/quadratic_exercise.h"
#include "exercise/option_answer.h"
#include "platform/label.h"
#include "platform/textbox.h"

namespace nbx {

// "Rod 1" and "Rod 2" with both boxes for two roots; "Rod" with the second
// box alone for a double root; none without roots.
struct RootRows {
    Label* rod1 = nullptr;
    Label* rod2 = nullptr;
    Label* rod = nullptr;
    TextBox* first = nullptr;
    TextBox* second = nullptr;

    // Shows the rows of this number of roots and hides the others (the
    // first box before the second).
    void Show(RootCount roots) const;
    // The answer given: the right option green beside the student's choice,
    // which stays chosen; the rows of the right number of roots with the
    // rounded roots written in (a box not written keeps its text).
    void Give(const GivenRoots& given, OptionAnswer<RootCount>& options) const;
};

} // namespace nbx
