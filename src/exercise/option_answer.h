#pragma once

// An answer given by choosing one of a group of option buttons (the number of
// roots, how two lines lie): none is chosen when the exercise is posed, and
// the right one is coloured when the answer is right or given.

#include "platform/buttons.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace nbx {

// The options of a group in the stored order, whatever they stand for.
class OptionGroup {
public:
    OptionGroup() = default;
    explicit OptionGroup(std::vector<OptionButton*> options) : options_(std::move(options)) {}

    // None chosen, without running any click handler; every option back to
    // the button face.
    void Reset();
    [[nodiscard]] const std::vector<OptionButton*>& options() const { return options_; }

protected:
    [[nodiscard]] std::optional<std::size_t> chosenPosition() const;
    void markRight(std::size_t position);

private:
    std::vector<OptionButton*> options_;
};

// The options stand for the values of `Value` (an enum class) in their stored
// order: the first option for the value 0, and so on.
template <class Value> class OptionAnswer : public OptionGroup {
public:
    using OptionGroup::OptionGroup;

    // The value of the chosen option, if any.
    [[nodiscard]] std::optional<Value> Chosen() const {
        const std::optional<std::size_t> position = chosenPosition();
        if (!position)
            return std::nullopt;
        return static_cast<Value>(*position);
    }
    // The option of this value shown in DarkGreen.
    void MarkRight(Value value) { markRight(positionOf(value)); }
    [[nodiscard]] OptionButton* at(Value value) const { return options().at(positionOf(value)); }

private:
    static std::size_t positionOf(Value value) { return static_cast<std::size_t>(value); }
};

} // namespace nbx
