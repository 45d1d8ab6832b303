#pragma once

#include "platform/form.h"

#include <memory>
#include <vector>

namespace nbx {

// The start window: the program's name and how to begin, scaled to the screen.
class Opstart final : public Form {
public:
    Opstart();

    // The stored layout, built on load and gone on unload.
    struct Controls {
        Label* Label9 = nullptr;
        Label* Label1 = nullptr;
        Label* Label2 = nullptr;
        Label* Label8 = nullptr;
        Label* Label7 = nullptr;
    };
    std::unique_ptr<Controls> ui;

    void Form_Load() override;
    void mnuOmNumbrixSub_Click();

    // The second menu of the menu bar, "&Om Numbrix".
    static MenuSpec AboutMenu();

protected:
    void BuildControls(Layout& layout) override;
    void ReleaseControls() override;
};

// The ratios of the screen to the 640 × 480 pixel design screen at 15 twips
// per pixel, whatever the display's real twips per pixel.
struct ScreenRatios {
    float rX, rY;
};
[[nodiscard]] ScreenRatios RatiosOfScreen();

// Scales every control's left, width, top, height and font size. Each of the
// five steps may fail alone (the control has no such property, or refuses the
// value); a failed step is skipped and the next one runs.
void ScaleControls(const std::vector<Control*>& controls, ScreenRatios ratios);

// The scaled font size: it follows the horizontal ratio alone and grows less
// than the boxes do. From rX = 6 on the formula gives no positive size; the
// smallest size the labels can have is kept then.
[[nodiscard]] float ScaledFontSize(float size, float rX);

} // namespace nbx
