#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for the vertex of a quadratic polynomial.
class Topp final : public Form {
public:
    Topp();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command7 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;
    void Command7_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
