/*
 * Builds the start window: five centred labels with the program's name and how to begin, plus an
 * about menu. On load it scales every control to the screen. Form_Load passes all controls, with
 * the ratios of the screen to a 640 × 480 design screen, to ScaleControls. ScaleControls scales
 * places and sizes per axis and font sizes through ScaledFontSize.
 */
#include "app/opstart.h"

#include "app/windows.h"
#include "platform/screen.h"

namespace nbx {

Opstart::Opstart()
    : Form(QStringLiteral("Opstart"),
           FormSpec{.caption = QStringLiteral("Numbrix - Matematiktræningsprogram for økonomer"),
                    .clientWidth = 9585,
                    .clientHeight = 6675}) {}

void Opstart::BuildControls(Layout& l) {
    ui = std::make_unique<Controls>();
    const QColor darkBlue = StoredColor(0x00C00000);
    ui->Label9 =
        l.add(LabelSpec{.name = "Label9",
                        .left = 120,
                        .top = 120,
                        .width = 9375,
                        .height = 855,
                        .caption = "Velkommen til",
                        .font = FontSpec{.name = "Arial", .size = 36, .bold = true, .italic = true},
                        .foreColor = StoredColor(0x00FF0000),
                        .alignment = Alignment::Center});
    ui->Label1 =
        l.add(LabelSpec{.name = "Label1",
                        .left = 120,
                        .top = 720,
                        .width = 9375,
                        .height = 1335,
                        .caption = "Numbrix 2.2",
                        .font = FontSpec{.name = "Times New Roman", .size = 72, .bold = true},
                        .foreColor = darkBlue,
                        .alignment = Alignment::Center});
    ui->Label2 =
        l.add(LabelSpec{.name = "Label2",
                        .left = 720,
                        .top = 2280,
                        .width = 8175,
                        .height = 375,
                        .caption = "MATEMATIKTRÆNINGSPROGRAM FOR ØKONOMER",
                        .font = FontSpec{.name = "Times New Roman", .size = 15.75f, .bold = true},
                        .foreColor = darkBlue,
                        .alignment = Alignment::Center});
    ui->Label8 =
        l.add(LabelSpec{.name = "Label8",
                        .left = 2760,
                        .top = 4800,
                        .width = 4095,
                        .height = 375,
                        .caption = "START AF PROGRAMMET:",
                        .font = FontSpec{.name = "Times New Roman", .size = 14.25f, .bold = true},
                        .alignment = Alignment::Center});
    ui->Label7 = l.add(LabelSpec{.name = "Label7",
                                 .left = 2520,
                                 .top = 5160,
                                 .width = 4575,
                                 .height = 375,
                                 .caption = "Klik med musen på \"Indhold\" øverst til venstre ",
                                 .font = FontSpec{.name = "Times New Roman", .size = 12},
                                 .foreColor = StoredColor(0x00000000),
                                 .alignment = Alignment::Center});
}

void Opstart::ReleaseControls() {
    ui.reset();
}

MenuSpec Opstart::AboutMenu() {
    return MenuSpec{.name = "mnuAbout",
                    .caption = "&Om Numbrix",
                    .items = {MenuSpec{.name = "mnuOmNumbrixSub", .caption = "Om Numbrix"}}};
}

void Opstart::Form_Load() {
    ScaleControls(EnumerateControls(), RatiosOfScreen());
}

void Opstart::mnuOmNumbrixSub_Click() {
    // Shows the about box without unloading this window.
    TheWindow(WindowId::frmAbout).Show();
}

ScreenRatios RatiosOfScreen() {
    const QSizeF screen = ScreenSizeTwips();
    // For example, a screen of 28800 × 16200 twips is 1920 × 1080 at 15 twips per pixel, so rX = 3
    // and rY = 2.25.
    return {static_cast<float>((screen.width() / 15) / 640),
            static_cast<float>((screen.height() / 15) / 480)};
}

// The size is multiplied by rX × (1.2 − 0.2 × rX). That factor is 1 at rX = 1 and peaks at 1.8 at
// rX = 3, where 10 pt becomes 18. It falls again beyond that and reaches 0 at rX = 6.
float ScaledFontSize(float size, float rX) {
    const float grown = size * rX;
    const double scaled = grown * (1.2 - 0.2 * rX);
    // From rX = 6 on the formula leaves no size at all; the smallest font is kept.
    return scaled > 0 ? static_cast<float>(scaled) : 1.0f;
}

namespace {
// Only PropertyError is caught; any other exception leaves both this step and ScaleControls.
template <class Step> void tryStep(Step step) {
    try {
        step();
    } catch (const PropertyError&) {
        // Not every control has every property: this step is skipped.
    }
}
} // namespace

// Each step reads the value it scales just before setting it, so a failed step leaves that one
// property as it was. For example, at rX = 3 a left of 120 and a width of 9375 become 360 and
// 28125.
void ScaleControls(const std::vector<Control*>& controls, ScreenRatios r) {
    for (Control* c : controls) {
        tryStep([&] { c->setLeft(c->Left() * r.rX); });
        tryStep([&] { c->setWidth(c->Width() * r.rX); });
        tryStep([&] { c->setTop(c->Top() * r.rY); });
        tryStep([&] { c->setHeight(c->Height() * r.rY); });
        // Fonts follow rX only, whatever rY is.
        tryStep([&] { c->setFontSize(ScaledFontSize(c->FontSize(), r.rX)); });
    }
}

} // namespace nbx
