/*
 * Checks the plot helpers on a picture box scaled with PlotFrame: tick dots, axes, clearing, lines
 * over an interval, frame ticks, label placement and the fixed colour roles. Each test sets the
 * frame first, draws, then reads the box's display list, whose items carry plot-unit coordinates
 * and a colour.
 */
#include "exercise/colors.h"
#include "exercise/facilities_fixture.h"
#include "exercise/plot.h"

#include <vector>

namespace nbx {
namespace {

using test::FacilitiesTest;

// Collects each item's position along the chosen axis and flags any item that is not a dot.
std::vector<float> DotsAlong(const PictureBox& box, Axis axis) {
    std::vector<float> at;
    for (const DrawItem& item : box.displayList()) {
        EXPECT_EQ(item.kind, DrawItem::Kind::Dot);
        at.push_back(axis == Axis::X ? item.x1 : item.y1);
    }
    return at;
}

struct TickRun {
    const char* name;
    Axis axis;
    double from, step, until;
    std::vector<float> dots;
};

class TickDots : public FacilitiesTest, public testing::WithParamInterface<TickRun> {};

// DrawTickDots draws the first dot at from even when from is already the end or the step is zero.
// Further dots follow only while they stay short of until, in either direction. Every dot sits at
// the 0.1 offset on the other axis.
TEST_P(TickDots, DrawFromTheStartUpToButNotIncludingTheEnd) {
    const TickRun& run = GetParam();
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, -10, 10, 10, -10);
    DrawTickDots(plot, run.axis, run.from, run.step, run.until, 0.1f);
    EXPECT_EQ(DotsAlong(plot, run.axis), run.dots);
    for (const DrawItem& item : plot.displayList())
        EXPECT_FLOAT_EQ(run.axis == Axis::X ? item.y1 : item.x1, 0.1f) << "the offset";
}

// Whole numbers from from up to to - 1, matching runs that stop short of their end.
std::vector<float> Range(int from, int to) {
    std::vector<float> v;
    for (int i = from; i < to; ++i)
        v.push_back(static_cast<float>(i));
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TickDots,
    testing::Values(TickRun{"XFromMinus10Until10", Axis::X, -10, 1, 10, Range(-10, 10)},
                    TickRun{"YFromMinus9Until10", Axis::Y, -9, 1, 10, Range(-9, 10)},
                    TickRun{"FivesUntil10", Axis::X, -10, 5, 10, {-10, -5, 0, 5}},
                    // An equality loop would never end here.
                    TickRun{"StepsMissTheEnd", Axis::X, 0, 2, 5, {0, 2, 4}},
                    TickRun{"DownwardsMissingTheEnd", Axis::Y, 3, -2, -2, {3, 1, -1}},
                    TickRun{"StartAtTheEndDrawsOne", Axis::X, 10, 1, 10, {10}},
                    TickRun{"ZeroStepDrawsOne", Axis::X, 1, 0, 5, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// DrawAxes takes the y ends, then the x ends. The vertical axis at x = 0 from 10 to -10 comes
// first, in the fore colour; the horizontal axis at y = 0 from -7 to 15 follows.
TEST_F(FacilitiesTest, AxesAreVerticalFirstInInk) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, -10, 10, 10, -10);
    DrawAxes(plot, 10, -10, -7, 15);
    ASSERT_EQ(plot.displayList().size(), 2u);
    const DrawItem& v = plot.displayList()[0];
    const DrawItem& h = plot.displayList()[1];
    EXPECT_EQ(std::vector<float>({v.x1, v.y1, v.x2, v.y2}), std::vector<float>({0, 10, 0, -10}));
    EXPECT_EQ(std::vector<float>({h.x1, h.y1, h.x2, h.y2}), std::vector<float>({-7, 0, 15, 0}));
    EXPECT_EQ(v.color, plot.ForeColor());
}

TEST_F(FacilitiesTest, ClearPlotKeepsTheFrame) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, -10, 10, 10, -10);
    DrawSegment(plot, -10, -10, 10, 10, MarkRed());
    ClearPlot(plot);
    EXPECT_TRUE(plot.displayList().empty());
    DrawDot(plot, 0, 0);
    // After ClearPlot the frame still maps (0, 0) to the centre; the inner size in twips divided
    // by 15 gives the pixel size the test expects.
    const QPointF centre = plot.toPixels(0, 0);
    EXPECT_NEAR(centre.x(), plot.innerWidthTwips() / 15 / 2, 0.01);
    EXPECT_NEAR(centre.y(), plot.innerHeightTwips() / 15 / 2, 0.01);
}

TEST_F(FacilitiesTest, LineOverComputesInItsArgumentsPrecision) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, -10, 10, 10, -10);
    // 0.1f·3 + 0.2f in float differs from 0.1·3 + 0.2 in double rounded to float.
    DrawLineOver(plot, 0.1f, 0.2f, -10, 3, KeyGreen());
    DrawLineOver(plot, 0.1, 0.2, -10, 3);
    ASSERT_EQ(plot.displayList().size(), 2u);
    const DrawItem& single = plot.displayList()[0];
    const DrawItem& dbl = plot.displayList()[1];
    // The float call's ends come from float arithmetic, and the double call's from double
    // arithmetic narrowed once. A line drawn without a colour takes the fore colour.
    EXPECT_EQ(single.y2, 0.2f + 0.1f * 3.0f);
    EXPECT_EQ(dbl.y2, static_cast<float>(0.2 + 0.1 * 3.0));
    EXPECT_EQ(single.y1, 0.2f + 0.1f * -10.0f);
    EXPECT_EQ(single.color, KeyGreen());
    EXPECT_EQ(dbl.color, plot.ForeColor());
}

TEST_F(FacilitiesTest, FrameTicksRunWhileTheSumStaysAtOrBelowTheEnd) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, 0, 0, 20, 10);
    // Values from 1 by 0.9 while the running sum stays at or below 19.1 give 21 calls, the last at
    // 19; each call's segments are drawn.
    DrawFrameTicks(plot, 1, 19.1, 0.9, [](double v) {
        return std::vector<Segment>{{v, 9, v, 9.2}};
    });
    ASSERT_EQ(plot.displayList().size(), 21u);
    EXPECT_NEAR(plot.displayList().back().x1, 19, 1e-5);
    ClearPlot(plot);
    DrawFrameTicks(plot, 0.2, 8.5, 0.8, [](double v) {
        return std::vector<Segment>{{v + 0.8, 8.2, v + 0.8, 8.4}, {0.8, v, 1, v}};
    });
    EXPECT_EQ(plot.displayList().size(), 22u) << "two segments for each of 11 values";
}

TEST_F(FacilitiesTest, LabelIsPlacedInPlotUnits) {
    PictureBox& plot = *form.ui->plot;
    Label label(form, plot, LabelSpec{.name = "n", .caption = "5", .autoSize = true});
    PlotFrame(plot, -10, 10, 10, -10);
    // Left and Top read back in plot units. In twips the left edge sits 4.7 - (-10) = 14.7 of the
    // frame's 20 units across the inner width.
    PlaceLabelAt(label, 4.7f, -0.2f);
    EXPECT_NEAR(label.Left(), 4.7, 1e-4);
    EXPECT_NEAR(label.Top(), -0.2, 1e-4);
    EXPECT_NEAR(label.twipRect().left(), 14.7 * plot.innerWidthTwips() / 20, 0.01);
}

// The colour roles as fixed RGB values.
TEST(ColourRoles, HaveTheirValues) {
    EXPECT_EQ(MarkRed(), QColor(255, 0, 0));
    EXPECT_EQ(DarkGreen(), QColor(0, 130, 0));
    EXPECT_EQ(KeyGreen(), QColor(0, 190, 0));
    EXPECT_EQ(PlotBlue(), QColor(0, 0, 255));
    EXPECT_EQ(BrightGreen(), QColor(0, 255, 0));
    EXPECT_EQ(Teal(), QColor(0, 200, 200));
    EXPECT_EQ(Orange(), QColor(200, 90, 0));
}

} // namespace
} // namespace nbx
