#pragma once

#include "platform/form.h"

#include <memory>

namespace nbx {

// The about window: name, version and subtitle in a small box, centred on the
// screen. The only window without the topic menu and not maximized.
class frmAbout final : public Form {
public:
    frmAbout();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        Label* Label2 = nullptr;
        Label* Label3 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

} // namespace nbx
