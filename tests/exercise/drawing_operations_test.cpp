// The drawing operations several windows share: curves, crosses, shaded
// areas, dotted guides, marker blocks, and the one narrowing of double
// coordinates.

#include "exercise/colors.h"
#include "exercise/facilities_fixture.h"
#include "exercise/plot.h"

#include <cmath>
#include <limits>
#include <vector>

namespace nbx {
namespace {

using test::FacilitiesTest;

// Each test starts from the shown Bench of FacilitiesTest and sets the plot's frame to -10, 10,
// 10, -10 before drawing, so every coordinate below is in that user frame rather than in twips.
class DrawingOperations : public FacilitiesTest {
protected:
    void SetUp() override {
        FacilitiesTest::SetUp();
        PlotFrame(plot(), -10, 10, 10, -10);
    }
    PictureBox& plot() { return *form.ui->plot; }
    // The display list is read afresh on each call, so after Cls it is empty and new drawing
    // starts again at index 0.
    const std::vector<DrawItem>& items() { return plot().displayList(); }
};

// With f(q) = q², start -7 and step 0.05, the left ends run -7 + 0.05k. 31.60² = 998.56 stays
// within 1000, but 31.65² ≈ 1001.72 passes it, so the segment at k = 773 is the last one drawn,
// giving 774.
TEST_F(DrawingOperations, CurveStopsAfterTheSegmentWhoseLeftEndPassesTheLimit) {
    DrawCurve(
        plot(), [](double q) { return q * q; }, -7, 0.05, 1000);
    ASSERT_EQ(items().size(), 774u);
    EXPECT_NEAR(items().back().x1, 31.65, 1e-3);
    EXPECT_NEAR(items().back().x2, 31.70, 1e-3);
    EXPECT_GT(std::abs(items().back().y1), 1000);
    EXPECT_LE(std::abs(items()[items().size() - 2].y1), 1000);
    for (std::size_t i = 1; i < items().size(); ++i)
        ASSERT_EQ(items()[i].x1, items()[i - 1].x2) << "each segment starts where the last ended";
}

// A step of 0 yields one segment and stops, rather than drawing the same x again and again.
TEST_F(DrawingOperations, CurveThatCannotAdvanceEndsInsteadOfLooping) {
    DrawCurve(
        plot(), [](double) { return 1.0; }, 0, 0, 1000);
    EXPECT_EQ(items().size(), 1u);
    plot().Cls();
    // A value that is not a number is not drawn, and ends the chain.
    DrawCurve(
        plot(), [](double) { return std::nan(""); }, 0, 0.05, 1000);
    EXPECT_TRUE(items().empty());
}

TEST_F(DrawingOperations, CrossDrawsTheHorizontalStrokeFirst) {
    DrawCross(plot(), 2, 3, 0.35, PlotBlue());
    ASSERT_EQ(items().size(), 2u);
    EXPECT_FLOAT_EQ(items()[0].x1, 1.65f);
    EXPECT_FLOAT_EQ(items()[0].x2, 2.35f);
    EXPECT_FLOAT_EQ(items()[0].y1, 3);
    EXPECT_FLOAT_EQ(items()[0].y2, 3);
    EXPECT_FLOAT_EQ(items()[1].x1, 2);
    EXPECT_FLOAT_EQ(items()[1].y1, 2.65f);
    EXPECT_FLOAT_EQ(items()[1].y2, 3.35f);
    EXPECT_EQ(items()[1].color, PlotBlue());
}

struct ShadeRun {
    const char* name;
    float a, b;
    std::size_t segments;
};
void PrintTo(const ShadeRun& r, std::ostream* os) {
    *os << r.name;
}

class ShadeAreaRuns : public DrawingOperations, public testing::WithParamInterface<ShadeRun> {};

// Columns stand every 0.01 from a up to but not at b, each from y 0 to f(x) = x - 3. That gives (7
// - 1) / 0.01 = 600, (2 - (-3)) / 0.01 = 500, and none when a is at or past b.
TEST_P(ShadeAreaRuns, DrawAColumnEveryHundredthUpToButNotAtTheEnd) {
    const ShadeRun& run = GetParam();
    ShadeArea(
        plot(), [](double x) { return x - 3; }, run.a, run.b, PlotBlue());
    ASSERT_EQ(items().size(), run.segments);
    if (run.segments == 0)
        return;
    EXPECT_FLOAT_EQ(items().front().x1, run.a);
    EXPECT_NEAR(items().back().x1, run.b - 0.01, 1e-4);
    for (const DrawItem& item : items()) {
        EXPECT_EQ(item.x1, item.x2);
        EXPECT_EQ(item.y1, 0);
        EXPECT_NEAR(item.y2, item.x1 - 3, 1e-5) << "below the axis where f is negative";
    }
}

// Test names come from ShadeRun::name, so each run's name must be unique and usable as a test
// name.
INSTANTIATE_TEST_SUITE_P(Bounds, ShadeAreaRuns,
                         testing::Values(ShadeRun{"OneToSeven", 1, 7, 600},
                                         ShadeRun{"FromBelowZero", -3, 2, 500},
                                         ShadeRun{"AcrossZero", -1, 1, 200},
                                         ShadeRun{"StartAtEnd", 4, 4, 0},
                                         ShadeRun{"StartPastEnd", 5, 4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingOperations, DottedSegmentLeavesTheStyleSolid) {
    DrawDottedSegment(plot(), 1, 0, 1, 10);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].style, DrawStyle::Dotted);
    EXPECT_EQ(items()[0].color, QColor(Qt::black));
    EXPECT_EQ(plot().drawStyle(), DrawStyle::Solid);
}

// For centre (2, 5) each stroke spans x 1.85 to 2.15. Unmirrored, the first is at y 4.85 and the
// last at 5.1; mirrored, the first is at 5.15 and the last at 4.9.
TEST_F(DrawingOperations, PointMarkerIsSixRedStrokesEitherWay) {
    for (const bool mirrored : {false, true}) {
        plot().Cls();
        DrawPointMarker(plot(), 2, 5, mirrored);
        ASSERT_EQ(items().size(), 6u);
        const float first = mirrored ? 5.15f : 4.85f;
        const float last = mirrored ? 4.9f : 5.1f;
        EXPECT_FLOAT_EQ(items().front().y1, first);
        EXPECT_NEAR(items().back().y1, last, 1e-6);
        for (const DrawItem& item : items()) {
            EXPECT_FLOAT_EQ(item.x1, 1.85f);
            EXPECT_FLOAT_EQ(item.x2, 2.15f);
            EXPECT_EQ(item.color, MarkRed());
        }
    }
}

TEST_F(DrawingOperations, TypedValueBeyondTheSingleRangeIsSkippedNotNarrowedBlindly) {
    // Y = 1e300 X: both ends far beyond the single range.
    DrawLineOver(plot(), 1e300, 0.0, -10, 10, MarkRed());
    DrawSegmentD(plot(), 0, -1e39, 0, 1);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(ToSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(2.5), 2.5f);
    EXPECT_TRUE(std::isnan(ToSingle(std::nan(""))));
}

} // namespace
} // namespace nbx
