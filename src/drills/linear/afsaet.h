#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The exercise window for linear demand functions.
class afsæt final : public Form {
public:
    afsæt();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        CommandButton* Command1 = nullptr;
        Timer* StartTimer = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Command1_Click(); // "&Ny opgave"
    void StartTimer_Timer();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
