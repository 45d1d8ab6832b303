#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for the roots of a quadratic polynomial.
class Rødder final : public Form {
public:
    Rødder();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command6 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;
    void Command6_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
