// The plot runs the integration windows draw with: the shaded area, the
// dotted pieces and the curve of a polynomial.

#include "exercise/colors.h"
#include "exercise/facilities_fixture.h"
#include "exercise/plot.h"
#include "support/row_name.h"

#include <cmath>
#include <vector>

namespace nbx {
namespace {

using test::FacilitiesTest;

// One shading run: the interval from a to b, and the number of columns it must give.
struct ShadeRow {
    const char* name;
    float a, b;
    std::size_t columns;
};

class Shading : public FacilitiesTest, public testing::WithParamInterface<ShadeRow> {};

// ShadeArea draws one vertical line per hundredth, at x = a + 0.01k, stopping before b. Each line
// runs from the axis up to f(x); with f = 2x a column's top is twice its x, and it lies below the
// axis left of 0.
TEST_P(Shading, AColumnEveryHundredthFromAUpToButNotIncludingB) {
    const ShadeRow& row = GetParam();
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, -11, 20, 10, -20);
    ShadeArea(
        plot, [](double x) { return 2 * x; }, row.a, row.b, PlotBlue());
    const std::vector<DrawItem>& columns = plot.displayList();
    ASSERT_EQ(columns.size(), row.columns);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // The expected x is formed in double and narrowed once; EXPECT_FLOAT_EQ allows a few float
        // steps of difference from the plot's own value.
        const float x = static_cast<float>(row.a + 0.01 * static_cast<double>(k));
        EXPECT_FLOAT_EQ(columns[k].x1, x) << k;
        EXPECT_EQ(columns[k].x2, columns[k].x1);
        EXPECT_EQ(columns[k].y1, 0);
        EXPECT_FLOAT_EQ(columns[k].y2, 2 * x) << "below the axis where f is negative";
        EXPECT_EQ(columns[k].color, PlotBlue());
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, Shading,
                         testing::Values(ShadeRow{"oneToSeven", 1, 7, 600},
                                         // The sum of hundredths never equals 0 exactly: an end
                                         // test on equality alone would not stop here.
                                         ShadeRow{"minusOneToZero", -1, 0, 100},
                                         ShadeRow{"minusTenToZero", -10, 0, 1000},
                                         ShadeRow{"zeroToNine", 0, 9, 900},
                                         ShadeRow{"startAtTheEnd", 0, 0, 0},
                                         ShadeRow{"startPastTheEnd", 3, 2, 0}),
                         test::RowName<ShadeRow>);

TEST_F(FacilitiesTest, TwoShadingsMeetAtTheKindWithItsColumnFromTheSecond) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, 0, 20, 10, -10);
    // The first shading covers 2 to 4 with 200 columns, ending at 3.99. The second draws its own
    // column at 4, so the step from 4 up to 9 at the kink comes from the second function.
    ShadeArea(
        plot, [](double x) { return x; }, 2, 4, PlotBlue());
    ShadeArea(
        plot, [](double) { return 9.0; }, 4, 6, PlotBlue());
    const std::vector<DrawItem>& columns = plot.displayList();
    ASSERT_EQ(columns.size(), 400u);
    EXPECT_FLOAT_EQ(columns[199].x1, 3.99f);
    EXPECT_FLOAT_EQ(columns[200].x1, 4);
    EXPECT_FLOAT_EQ(columns[200].y2, 9) << "the step at the kink";
}

TEST_F(FacilitiesTest, DottedPieceUpToAnEndLeavesTheDotAtTheEndOut) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, 0, 20, 10, -10);
    for (const float k : {2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
        ClearPlot(plot);
        // Slope -1 and intercept 5 from x = 0 give a dot every hundredth up to k, with k itself
        // left out: 100*k dots, the first at (0, 5) and the last at k - 0.01.
        DrawDotCurve(plot, -1, 5, 0, DotCurveEnd::AtX(k));
        const std::vector<DrawItem>& dots = plot.displayList();
        ASSERT_EQ(dots.size(), static_cast<std::size_t>(100 * k)) << k;
        EXPECT_EQ(dots.front().kind, DrawItem::Kind::Dot);
        EXPECT_EQ(dots.front().x1, 0);
        EXPECT_EQ(dots.front().y1, 5);
        EXPECT_NEAR(dots.back().x1, k - 0.01, 1e-5);
        EXPECT_EQ(dots.back().color, QColor(Qt::black)) << "in ink";
    }
}

TEST_F(FacilitiesTest, DottedPieceWithALimitEndsAfterTheFirstDotBeyondIt) {
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, 0, 20, 10, -10);
    // The flattest falling piece: -0.5Q + 7 from 6 leaves |y| <= 20 near 54.
    DrawDotCurve(plot, -0.5f, 7, 6, DotCurveEnd::BeyondY(20));
    const std::vector<DrawItem>& dots = plot.displayList();
    // From 6 to 54 by hundredths is 4800 dots, so more than that means the run went past 54. The
    // last dot is the first with |y| above 20, and the dot before it is still inside.
    ASSERT_GT(dots.size(), 4800u);
    EXPECT_EQ(dots.front().x1, 6);
    EXPECT_GT(std::abs(dots.back().y1), 20);
    EXPECT_LE(std::abs(dots[dots.size() - 2].y1), 20);
    EXPECT_NEAR(dots.back().x1, 54.01, 1e-3);
}

struct CurveRow {
    const char* name;
    double a, b, c, x0, limit;
    // Number of segments expected; lastLeft is the left end of the final one.
    std::size_t segments;
    double lastLeft;
};

class Curves : public FacilitiesTest, public testing::WithParamInterface<CurveRow> {};

TEST_P(Curves, EndAfterTheSegmentWhoseLeftEndPassesTheLimit) {
    const CurveRow& row = GetParam();
    PictureBox& plot = *form.ui->plot;
    PlotFrame(plot, -1, 65, 8, -65);
    const auto f = [&](double x) { return row.a * std::pow(x, 2) + row.b * x + row.c; };
    DrawCurve(plot, f, row.x0, 0.05, row.limit);
    const std::vector<DrawItem>& segments = plot.displayList();
    ASSERT_EQ(segments.size(), row.segments);
    EXPECT_FLOAT_EQ(segments.front().x1, static_cast<float>(row.x0));
    for (std::size_t i = 1; i < segments.size(); ++i)
        ASSERT_EQ(segments[i].x1, segments[i - 1].x2) << "each starts where the last ended";
    EXPECT_NEAR(segments.back().x1, row.lastLeft, 1e-3);
    EXPECT_GT(std::abs(f(segments.back().x1)), row.limit);
}

// 5x^2 + 5x + 5 first exceeds 2000 on this grid at 19.50, 590 steps from -10. 40x^2 is already
// 4000 at -10, so only one segment is drawn.
INSTANTIATE_TEST_SUITE_P(
    Runs, Curves,
    testing::Values(CurveRow{"squareFromMinus7", 1, 0, 0, -7, 1000, 774, 31.65},
                    CurveRow{"fiveFivesFromMinus10", 5, 5, 5, -10, 2000, 591, 19.50},
                    CurveRow{"aboveTheLimitAtOnce", 40, 0, 0, -10, 2000, 1, -10}),
    test::RowName<CurveRow>);

} // namespace
} // namespace nbx
