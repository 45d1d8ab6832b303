#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for definite integrals of a linear function with a kink.
class Integ2 final : public Form {
public:
    Integ2();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command3 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Command3_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
