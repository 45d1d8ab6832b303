#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for horizontal addition of three linear functions.
class Vaddi2 final : public Form {
public:
    Vaddi2();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command1 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Command1_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
