#include "exercise/judging.h"

#include "exercise/answer_box.h"

#include <algorithm>
#include <cstddef>

namespace nbx {

Verdict Judgement::verdict() const {
    return std::any_of(wrong.begin(), wrong.end(), [](bool w) { return w; }) ? Verdict::Wrong
                                                                             : Verdict::Right;
}

void MarkWrongBoxes(const Judgement& judgement, std::span<TextBox* const> boxes) {
    std::size_t i = 0;
    for (TextBox* box : boxes) {
        if (i < judgement.wrong.size() && judgement.wrong[i])
            MarkWrong(*box);
        ++i;
    }
}

} // namespace nbx
