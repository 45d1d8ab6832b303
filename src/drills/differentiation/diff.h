#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for the derivative of a polynomial at a point.
class Diff final : public Form {
public:
    Diff();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command15 = nullptr;
        Timer* Timer1 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;
    void Command15_Click(); // "&Ny opgave"
    void Timer1_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
