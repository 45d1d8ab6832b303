/*
 * Tests check how the start window scales its labels to the pinned screen size. Left and width
 * follow the horizontal ratio rX, top and height the vertical ratio rY, and font size rX × (1.2 −
 * 0.2 × rX). The ratios are taken against 640 × 480 at a fixed fifteen twips per pixel. Further
 * tests pin single values of the rule and the floor of 1 on very wide screens. One test checks
 * that ScaleControls skips a property a control refuses and goes on scaling the rest.
 */
#include "app/opstart.h"
#include "app/windows.h"
#include "platform/screen.h"
#include "support/ui_test.h"

#include <cmath>

namespace nbx {
namespace {

struct ScreenCase {
    const char* name;
    int widthPx, heightPx;
    float rX, rY;
    float fontFactor; // rX × (1.2 − 0.2 × rX)
};

const ScreenCase kScreens[] = {
    {"Design640x480", 640, 480, 1.0f, 1.0f, 1.0f},
    {"Svga800x600", 800, 600, 1.25f, 1.25f, 1.1875f},
    {"Xga1024x768", 1024, 768, 1.6f, 1.6f, 1.408f},
    {"Wide1280x720", 1280, 720, 2.0f, 1.5f, 1.6f},
};

class OpstartScaling : public test::UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(OpstartScaling, EveryLabelFollowsTheScreenAndTheMenuStays) {
    const ScreenCase& c = GetParam();
    // Pixels become twips at 15 per pixel, the same factor the ratios assume.
    PinScreenSizeTwips(QSizeF(c.widthPx * 15.0, c.heightPx * 15.0));
    auto& start = TheWindow<Opstart>(WindowId::Opstart);
    start.Show();

    struct Stored {
        Label* label;
        float left, top, width, height, size;
    };
    // These are the design geometry in twips and the design font sizes; each scaled value must
    // equal one of them times the case's ratio or font factor.
    const Stored stored[] = {
        {start.ui->Label9, 120, 120, 9375, 855, 36},
        {start.ui->Label1, 120, 720, 9375, 1335, 72},
        {start.ui->Label2, 720, 2280, 8175, 375, 15.75f},
        {start.ui->Label8, 2760, 4800, 4095, 375, 14.25f},
        {start.ui->Label7, 2520, 5160, 4575, 375, 12},
    };
    for (const Stored& s : stored) {
        SCOPED_TRACE(s.label->Name().toStdString());
        EXPECT_NEAR(s.label->Left(), s.left * c.rX, 0.01);
        EXPECT_NEAR(s.label->Width(), s.width * c.rX, 0.01);
        EXPECT_NEAR(s.label->Top(), s.top * c.rY, 0.01);
        EXPECT_NEAR(s.label->Height(), s.height * c.rY, 0.01);
        EXPECT_NEAR(s.label->FontSize(), s.size * c.fontFactor, 0.001);
    }
    const auto* about = start.Find<MenuItem>(u"mnuOmNumbrixSub");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Caption(), "Om Numbrix");
}

INSTANTIATE_TEST_SUITE_P(Screens, OpstartScaling, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

using OpstartTest = test::UiTest;

TEST_F(OpstartTest, StoredExamplesOfTheScalingRule) {
    PinScreenSizeTwips(QSizeF(800 * 15.0, 600 * 15.0));
    auto& start = TheWindow<Opstart>(WindowId::Opstart);
    start.Show();
    EXPECT_FLOAT_EQ(start.ui->Label1->Left(), 150);
    EXPECT_FLOAT_EQ(start.ui->Label1->Top(), 900);
    // 72 × 1.1875 = 85.5 at 800 × 600, and 72 × 1.408 = 101.376 at rX 1.6.
    EXPECT_FLOAT_EQ(start.ui->Label1->FontSize(), 85.5f);
    EXPECT_FLOAT_EQ(ScaledFontSize(72, 1.6f), 101.376f);
}

TEST_F(OpstartTest, RatiosUseFifteenTwipsPerPixelWhateverTheDisplay) {
    PinTwipsPerPixel(12.0); // 120 dpi
    // At 12 twips per pixel this is 1280 × 960 pixels. Dividing by the fixed 15 gives 1024 × 768,
    // so both ratios are 1.6, not the 2.0 that 12 would give.
    PinScreenSizeTwips(QSizeF(1280 * 12.0, 960 * 12.0));
    const ScreenRatios r = RatiosOfScreen();
    EXPECT_FLOAT_EQ(r.rX, 1.6f);
    EXPECT_FLOAT_EQ(r.rY, 1.6f);
}

TEST_F(OpstartTest, FontSizeStaysPositiveOnVeryWideScreens) {
    EXPECT_NEAR(ScaledFontSize(10, 0.8f), 8.32, 1e-5);
    // rX 6 makes 1.2 − 1.2 = 0 and rX 7.5 a negative factor; both results are raised to 1. The
    // first line checks 10 × 0.8 × 1.04 = 8.32.
    EXPECT_FLOAT_EQ(ScaledFontSize(72, 6.0f), 1.0f);
    EXPECT_FLOAT_EQ(ScaledFontSize(72, 7.5f), 1.0f);
}

// A control that has every property but refuses a new width.
class RefusesWidth final : public Control {
public:
    using Control::Control;
    float left = 100, top = 200, width = 300, height = 400, size = 10;
    float Left() const override { return left; }
    float Top() const override { return top; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    void setLeft(float v) override { left = v; }
    void setTop(float v) override { top = v; }
    // Throwing here lets the test observe that a failed property step is caught and the remaining
    // steps still run.
    void setWidth(float) override { throw PropertyError("refused"); }
    void setHeight(float v) override { height = v; }
    float FontSize() const override { return size; }
    void setFontSize(float v) override { size = v; }
};

TEST_F(OpstartTest, RefusedStepIsSkippedAndTheRestGoesOn) {
    auto& start = TheWindow<Opstart>(WindowId::Opstart);
    start.Show();
    auto* menuTitle = start.Find<MenuItem>(u"mn");
    ASSERT_NE(menuTitle, nullptr);
    RefusesWidth odd(start, QStringLiteral("Odd"), -1);
    Label& label = *start.ui->Label8;

    // With rX 2 and rY 1.5, odd's left goes from 100 to 200 and its width stays 300 because it was
    // refused. Its top goes from 200 to 300, its height from 400 to 600, and its font from 10 to
    // 10 × 2 × 0.8 = 16. The menu title keeps its caption, and Label8 after odd is still scaled.
    ScaleControls({menuTitle, &odd, &label}, ScreenRatios{2.0f, 1.5f});

    EXPECT_EQ(menuTitle->Caption(), "&Indhold");
    EXPECT_FLOAT_EQ(odd.left, 200);
    EXPECT_FLOAT_EQ(odd.width, 300);
    EXPECT_FLOAT_EQ(odd.top, 300);
    EXPECT_FLOAT_EQ(odd.height, 600);
    EXPECT_FLOAT_EQ(odd.size, 16);
    EXPECT_FLOAT_EQ(label.Left(), 2760 * 2);
    EXPECT_FLOAT_EQ(label.Height(), 375 * 1.5f);
}

} // namespace
} // namespace nbx
