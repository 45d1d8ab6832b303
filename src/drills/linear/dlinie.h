#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for the equation of a straight line.
class dlinie final : public Form {
public:
    dlinie();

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
