#pragma once

// An answer given by choosing one of a group of option buttons (the number of
// roots, how two lines lie): none is chosen when the exercise is posed, and
// the right one is coloured when the answer is right or given.

#include "platform/buttons.h"

#include <optional>
#include <vector>

namespace nbx {

class OptionAnswer {
public:
    OptionAnswer() = default;
    explicit OptionAnswer(std::vector<OptionButton*> options) : options_(std::move(options)) {}

    // None chosen, without running any click handler; every option back to
    // the button face.
    void Reset();
    // The position of the chosen option, if any.
    [[nodiscard]] std::optional<int> Chosen() const;
    // The right option shown in DarkGreen.
    void MarkRight(int position);
    [[nodiscard]] OptionButton* at(int position) const { return options_.at(position); }
    [[nodiscard]] const std::vector<OptionButton*>& options() const { return options_; }

private:
    std::vector<OptionButton*> options_;
};

} // namespace nbx
