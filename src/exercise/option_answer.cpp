#include "exercise/option_answer.h"

#include "exercise/colors.h"

namespace nbx {

void OptionAnswer::Reset() {
    for (OptionButton* option : options_) {
        option->setBackColor(ButtonFace());
        option->ClearGroup();
    }
}

std::optional<int> OptionAnswer::Chosen() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->Value())
            return static_cast<int>(i);
    return std::nullopt;
}

void OptionAnswer::MarkRight(int position) {
    options_.at(static_cast<std::size_t>(position))->setBackColor(DarkGreen());
}

} // namespace nbx
