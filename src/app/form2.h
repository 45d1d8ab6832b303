#pragma once

#include "platform/form.h"

#include <array>
#include <memory>

namespace nbx {

// Help page 2: the twelve topics, a line on each.
class Form2 final : public Form {
public:
    Form2();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        PictureBox* Picture1 = nullptr;
        Label* Label25 = nullptr;
        std::array<Label*, 12> numbers{};
        std::array<Label*, 12> texts{};
        CommandButton* Command2 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Command2_Click(); // "< &Sidste side"

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
