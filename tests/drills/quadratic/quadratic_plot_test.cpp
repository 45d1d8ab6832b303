/*
 * Checks the parabola plotting helpers by reading the display list of a fixture's picture box.
 * SetUpParabolaPlot clears the box, then draws the vertical axis, the horizontal axis and runs of
 * tick dots. DrawParabola chains 0.05-wide segments from x0 and stops after the first segment
 * whose left end lies past the limit. DrawRootTick and DrawCross each draw fixed short strokes,
 * which are checked item by item.
 */
#include "drills/quadratic/quadratic_plot.h"

#include "exercise/colors.h"
#include "exercise/facilities_fixture.h"
#include "exercise/plot.h"
#include "support/row_name.h"

#include <algorithm>

namespace nbx {
namespace {

class QuadraticPlot : public test::FacilitiesTest {
protected:
    PictureBox& plot() { return *form.ui->plot; }
    const std::vector<DrawItem>& drawn() { return plot().displayList(); }
    // Only the dot items are kept, so axis and curve strokes don't enter the dot counts.
    std::vector<DrawItem> dots() {
        std::vector<DrawItem> d;
        std::copy_if(drawn().begin(), drawn().end(), std::back_inserter(d),
                     [](const DrawItem& i) { return i.kind == DrawItem::Kind::Dot; });
        return d;
    }
};

struct SetUpRow {
    std::string name;
    const ParabolaPlot* plot;
    // The vertical axis starts at y = axis, and the horizontal one at x = -axis.
    float axis;
    std::size_t dots;
    bool dotAtX15; // the longest run reaching 20 marks x = 15
};

class ParabolaPlotSetUp : public QuadraticPlot, public testing::WithParamInterface<SetUpRow> {};

TEST_P(ParabolaPlotSetUp, AxesThenSixTickRunsWithoutTheEndValue) {
    const SetUpRow& row = GetParam();
    // This segment would be item 0 if the set-up didn't clear first.
    DrawSegment(plot(), 1, 1, 2, 2);
    SetUpParabolaPlot(plot(), *row.plot);
    ASSERT_GE(drawn().size(), 2u);
    EXPECT_EQ(drawn()[0].x1, 0) << "the vertical axis first";
    EXPECT_EQ(drawn()[0].y1, row.axis);
    EXPECT_EQ(drawn()[1].x1, -row.axis);
    EXPECT_EQ(dots().size(), row.dots) << "cleared first; 30 + 30 + 6 dots in each later run";
    bool at15 = false;
    for (const DrawItem& d : dots()) {
        EXPECT_LT(d.y1, 15) << "no dot at y = 15";
        at15 = at15 || d.x1 == 15;
    }
    EXPECT_EQ(at15, row.dotAtX15);
}

INSTANTIATE_TEST_SUITE_P(Quadratic, ParabolaPlotSetUp,
                         testing::Values(SetUpRow{"Roots", &kRootsPlot, 15, 84, false},
                                         SetUpRow{"RootsAndVertex", &kRootsAndVertexPlot, 15, 84,
                                                  false},
                                         SetUpRow{"Vertex", &kVertexPlot, 20, 85, true}),
                         test::RowName<SetUpRow>);

struct CurveRow {
    std::string name;
    float a, b, c;
    double x0, limit;
    std::size_t segments; // 0: not pinned
    double lastLeft;
};

class Parabola : public QuadraticPlot, public testing::WithParamInterface<CurveRow> {};

TEST_P(Parabola, StopsAfterTheSegmentStartingBeyondTheLimit) {
    const CurveRow& row = GetParam();
    DrawParabola(plot(), row.a, row.b, row.c, row.x0, row.limit);
    ASSERT_FALSE(drawn().empty());
    if (row.segments) {
        EXPECT_EQ(drawn().size(), row.segments);
    }
    // The first segment begins exactly at x0, narrowed to float.
    EXPECT_EQ(drawn().front().x1, static_cast<float>(row.x0));
    EXPECT_NEAR(drawn().back().x1, row.lastLeft, 1e-4);
    EXPECT_NEAR(drawn().back().x2, row.lastLeft + 0.05, 1e-4);
    for (std::size_t i = 1; i < drawn().size(); ++i)
        ASSERT_EQ(drawn()[i].x1, drawn()[i - 1].x2) << "each segment starts where the last ended";
}

INSTANTIATE_TEST_SUITE_P(
    Quadratic, Parabola,
    testing::Values(CurveRow{"SquareFromMinus7", 1, 0, 0, -7, 1000, 774, 31.65},
                    CurveRow{"RootsWindowRunsFarRight", 5, 5, 5, -10, 2000, 0, 19.50},
                    CurveRow{"BeyondTheLimitAtOnce", 5, 0, 0, -30, 2000, 1, -30}),
    test::RowName<CurveRow>);

TEST_F(QuadraticPlot, RootTickIsARedStrokeEvenOutsideTheFrame) {
    // The tick at 40 lies outside this -15..15 frame and is drawn anyway.
    PlotFrame(plot(), -15, 15, 15, -15);
    DrawRootTick(plot(), 40);
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(drawn()[0].x1, 40);
    EXPECT_EQ(drawn()[0].y1, -0.5f);
    EXPECT_EQ(drawn()[0].y2, 0.5f);
    EXPECT_EQ(drawn()[0].color, MarkRed());
    // 1e39 exceeds the float range, so the count stays at one.
    DrawRootTick(plot(), 1e39);
    EXPECT_EQ(drawn().size(), 1u) << "beyond the single range nothing is drawn";
}

TEST_F(QuadraticPlot, CrossIsHorizontalFirst) {
    // Arms of 0.5 around (2, 3) give a horizontal stroke from 1.5 to 2.5 at y = 3 and a vertical
    // stroke from 2.5 to 3.5 at x = 2.
    DrawCross(plot(), 2, 3, 0.5, MarkRed());
    ASSERT_EQ(drawn().size(), 2u);
    const DrawItem& h = drawn()[0];
    const DrawItem& v = drawn()[1];
    EXPECT_EQ(std::vector<float>({h.x1, h.y1, h.x2, h.y2}), std::vector<float>({1.5f, 3, 2.5f, 3}));
    EXPECT_EQ(std::vector<float>({v.x1, v.y1, v.x2, v.y2}), std::vector<float>({2, 2.5f, 2, 3.5f}));
    EXPECT_EQ(v.color, MarkRed());
}

} // namespace
} // namespace nbx
