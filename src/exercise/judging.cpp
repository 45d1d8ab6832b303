/*
 * One wrong box makes the whole answer wrong; an empty list counts as right.
 */
#include "exercise/judging.h"

#include <algorithm>

namespace nbx {

Verdict Judgement::verdict() const {
    return std::any_of(wrong.begin(), wrong.end(), [](bool w) { return w; }) ? Verdict::Wrong
                                                                             : Verdict::Right;
}

} // namespace nbx
