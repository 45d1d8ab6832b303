#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for the roots and vertex of a quadratic polynomial.
class Rogt final : public Form {
public:
    Rogt();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command5 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;
    void Command5_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
