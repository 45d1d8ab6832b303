#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for definite integrals of polynomials.
class Integ final : public Form {
public:
    Integ();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command8 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;
    void Command8_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
