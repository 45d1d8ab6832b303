/*
 * Reads, clears and marks the options of a group using only each button's checked state and
 * background colour.
 */
#include "exercise/option_answer.h"

#include "exercise/colors.h"

namespace nbx {

void OptionGroup::Reset() {
    for (OptionButton* option : options_) {
        option->setBackColor(ButtonFace());
        // ClearGroup unchecks every radio directly under this option's parent, not only those held
        // in options_.
        option->ClearGroup();
    }
}

std::optional<std::size_t> OptionGroup::chosenPosition() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->Value())
            return i;
    return std::nullopt;
}

void OptionGroup::markRight(std::size_t position) {
    options_.at(position)->setBackColor(DarkGreen());
}

} // namespace nbx
