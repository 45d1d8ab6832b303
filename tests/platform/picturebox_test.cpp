/*
 * Checks how a picture box maps user coordinates to pixels and how it keeps what is drawn on it.
 * Each case shows a PlotWindow whose Picture1 gets the frame -10…10 on both axes, so at 15 twips
 * per pixel one user unit is 10 pixels. The cases draw with Line, PSet or Cls, then read the box's
 * display list or grab its painted surface. ClippedLineTest checks that lines with both ends
 * outside the box ink only pixels on the line.
 */
#include "support/row_name.h"
#include "support/ui_test.h"

#include <QImage>
#include <QStringList>
#include <cmath>
#include <limits>
#include <vector>

namespace nbx {
namespace {

// A window with one bordered white plot box of 3060 × 3060 twips (inner area
// 3000 × 3000 twips, 200 × 200 pixels) and a label inside it.
class PlotWindow final : public Form {
public:
    PlotWindow()
        : Form(QStringLiteral("PlotWindow"), FormSpec{.caption = QStringLiteral("Plot")}) {}
    // Set in BuildControls and cleared in ReleaseControls; null until the form builds its
    // controls.
    PictureBox* plot = nullptr;
    PictureBox* stored = nullptr;
    Label* mark = nullptr;

protected:
    void BuildControls(Layout& l) override {
        plot = l.add(PictureBoxSpec{.name = "Picture1",
                                    .left = 120,
                                    .top = 120,
                                    .width = 3060,
                                    .height = 3060,
                                    .backColor = Qt::white});
        mark = l.add(
            LabelSpec{
                .name = "Label1", .width = 300, .height = 200, .caption = "5", .transparent = true},
            plot);
        // A second box with fixed units: 280 twips per unit across and 200 down, with an inner
        // width of 2800 twips, which is ten units.
        stored = l.add(PictureBoxSpec{.name = "Picture2",
                                      .left = 3600,
                                      .top = 120,
                                      .width = 2860,
                                      .height = 2860,
                                      .backColor = Qt::white,
                                      .twipsPerUnitX = 280,
                                      .twipsPerUnitY = 200});
    }
    void ReleaseControls() override { plot = stored = nullptr, mark = nullptr; }
};

class PictureBoxTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.Show();
        // Set after Show, this frame puts user (-10, 10) at pixel (0, 0) and (10, -10) at pixel
        // (200, 200): 20 units over 200 pixels.
        window.plot->SetUserFrame(-10, 10, 10, -10);
    }
    QImage surface() const { return window.plot->host()->grab().toImage(); }
    PlotWindow window;
};

TEST_F(PictureBoxTest, UserFrameMapsCornersBothWays) {
    const PictureBox& box = *window.plot;
    EXPECT_EQ(box.toPixels(-10, 10), QPointF(0, 0));
    EXPECT_EQ(box.toPixels(10, -10), QPointF(200, 200));
    EXPECT_EQ(box.toPixels(0, 0), QPointF(100, 100));
    // (5, 5) gives x = (5 + 10) × 10 = 150 and y = (10 − 5) × 10 = 50, because y is counted down
    // from y1 = 10.
    EXPECT_EQ(box.toPixels(5, 5), QPointF(150, 50)) << "y grows upwards when y1 > y2";
    EXPECT_EQ(box.toUser(QPointF(150, 50)), QPointF(5, 5));
}

TEST_F(PictureBoxTest, StoredFrameHasOriginTopLeftAndYDown) {
    const PictureBox& box = *window.stored;
    EXPECT_NEAR(box.innerWidthTwips() / 280, 10.0, 1e-9);
    EXPECT_EQ(box.toPixels(0, 0), QPointF(0, 0));
    // 1.5 units × 280 twips = 420 twips = 28 pixels across; 3 units × 200 twips = 600 twips = 40
    // pixels down.
    EXPECT_EQ(box.toPixels(1.5, 3), QPointF(280 * 1.5 / 15, 600 / 15.0));
}

TEST_F(PictureBoxTest, ChildLabelsArePlacedInUserUnits) {
    window.mark->setLeft(-10);
    window.mark->setTop(0);
    // Left -10 is pixel column 0, and top 0 is row 100, the middle of the frame.
    EXPECT_EQ(window.mark->widget()->pos(), QPoint(0, 100));
    EXPECT_FLOAT_EQ(window.mark->Top(), 0);
    // The label's 300 twips are 20 pixels, and at 10 pixels (150 twips) per unit that is 2 units.
    EXPECT_FLOAT_EQ(window.mark->Width(), 300.0f / 150);
}

TEST_F(PictureBoxTest, DrawingPersistsThroughHideAndShow) {
    PictureBox& box = *window.plot;
    box.Line(-10, 0, 10, 0);
    box.PSet(5, 5, RGB(255, 0, 0));
    box.setVisible(false);
    box.Line(0, -10, 0, 10, RGB(0, 130, 0)); // drawn while hidden
    box.setVisible(true);
    // The line drawn while the box was hidden is recorded too, so all three items are listed and
    // all three show once the box is visible again.
    ASSERT_EQ(box.displayList().size(), 3u);
    const QImage shot = surface();
    // The line at y = 0 is row 100, the red point (5, 5) is pixel (150, 50), and the line at x = 0
    // is column 100.
    EXPECT_EQ(shot.pixelColor(50, 100), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(150, 50), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(100, 150), QColor(0, 130, 0));
}

TEST_F(PictureBoxTest, LaterDrawingLiesOnTop) {
    PictureBox& box = *window.plot;
    box.Line(-10, 2, 10, 2, RGB(255, 0, 0));
    box.Line(-10, 2, 10, 2, RGB(0, 130, 0));
    // Both lines lie on y = 2, which is row 80; the pixel takes the colour of the line drawn last.
    EXPECT_EQ(surface().pixelColor(60, 80), QColor(0, 130, 0));
}

TEST_F(PictureBoxTest, ClearKeepsTheFrame) {
    PictureBox& box = *window.plot;
    box.Line(-10, 0, 10, 0);
    // Painted once, so that the clear wipes a drawing already on the surface.
    EXPECT_EQ(surface().pixelColor(50, 100), QColor(Qt::black));
    box.Cls();
    // Cls empties the display list but keeps the user frame, so (0, 0) still maps to the centre.
    EXPECT_TRUE(box.displayList().empty());
    EXPECT_EQ(box.toPixels(0, 0), QPointF(100, 100));
    EXPECT_EQ(surface().pixelColor(50, 100), QColor(Qt::white));
}

TEST_F(PictureBoxTest, NonFiniteCoordinatesAreSkippedAndHugeOnesClipped) {
    PictureBox& box = *window.plot;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    box.Line(0, 0, inf, 1);
    box.Line(nan, 0, 1, 1);
    box.PSet(nan, nan);
    // An infinite or NaN coordinate makes Line and PSet record nothing.
    EXPECT_TRUE(box.displayList().empty());
    box.Line(-3e38f, 0, 3e38f, 0); // a finite line far beyond the border
    ASSERT_EQ(box.displayList().size(), 1u);
    const QImage shot = surface();
    // The huge line is recorded once and painted clipped, from the first column of row 100 to the
    // last.
    EXPECT_EQ(shot.pixelColor(0, 100), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(199, 100), QColor(Qt::black));
}

// Lines whose ends both lie outside the box, as steep answer lines do on the
// frame -10...10; each with user points the painted line must pass through.
struct ClippedLine {
    const char* name;
    float x1, y1, x2, y2;
    std::vector<QPointF> through;
};

class ClippedLineTest : public PictureBoxTest, public testing::WithParamInterface<ClippedLine> {};

TEST_P(ClippedLineTest, PaintsOnlyThePixelsOfTheLine) {
    const ClippedLine& line = GetParam();
    PictureBox& box = *window.plot;
    // Only the line is looked for: the label's digit is drawn in black too.
    window.mark->setVisible(false);
    box.Line(line.x1, line.y1, line.x2, line.y2);
    const QImage shot = surface();
    // A point is inked when one of the four pixels at the pixel corner nearest
    // to it is: a line through a corner may ink either side of it.
    const auto inkedAt = [&](QPointF px) {
        const int cx = static_cast<int>(std::lround(px.x())),
                  cy = static_cast<int>(std::lround(px.y()));
        for (int y = cy - 1; y <= cy; ++y)
            for (int x = cx - 1; x <= cx; ++x)
                if (shot.valid(x, y) && shot.pixelColor(x, y) == QColor(Qt::black))
                    return true;
        return false;
    };
    for (const QPointF& user : line.through)
        EXPECT_TRUE(inkedAt(box.toPixels(user.x(), user.y())))
            << "(" << user.x() << ", " << user.y() << ") is not inked";
    // Every inked pixel lies on the line: its centre within a pixel of it.
    const QPointF a = box.toPixels(line.x1, line.y1), b = box.toPixels(line.x2, line.y2);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    int inked = 0;
    QStringList offLine;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) != QColor(Qt::black))
                continue;
            ++inked;
            const QPointF c = QPointF(x + 0.5, y + 0.5) - a;
            // |d × c| / |d| is the distance of the pixel centre from the line; more than one pixel
            // away counts as off the line.
            if (std::abs(d.x() * c.y() - d.y() * c.x()) / length > 1.0)
                offLine << QStringLiteral("(%1, %2)").arg(x).arg(y);
        }
    EXPECT_GT(inked, 0);
    EXPECT_TRUE(offLine.isEmpty())
        << offLine.size() << " pixels off the line, first " << offLine.value(0).toStdString();
}

// Each row's points lie on its line: y = 5x, y = -3x - 9 and y = x/2 + 1.
INSTANTIATE_TEST_SUITE_P(
    BothEndsOutside, ClippedLineTest,
    testing::Values(
        ClippedLine{"steep_through_origin", -10, -50, 10, 50, {{0, 0}, {1.6f, 8}, {-1.6f, -8}}},
        ClippedLine{"falling_with_intercept", -10, 21, 10, -39, {{-3, 0}, {0, -9}, {-6, 9}}},
        ClippedLine{
            "shallow_beyond_both_sides", -30, -14, 30, 16, {{0, 1}, {-9, -3.5f}, {9, 5.5f}}}),
    test::RowName<ClippedLine>);

TEST_F(PictureBoxTest, EarlierDrawingStaysWhereItWasWhenTheFrameChanges) {
    PictureBox& box = *window.plot;
    box.PSet(0, 0);
    box.SetUserFrame(0, 20, 20, 0);
    // Under the new frame user (0, 0) would be pixel (0, 200). The point painted at (100, 100)
    // stays there, and the recorded item still holds x1 = 0.
    EXPECT_EQ(surface().pixelColor(100, 100), QColor(Qt::black));
    EXPECT_FLOAT_EQ(box.displayList().front().x1, 0);
}

TEST_F(PictureBoxTest, DrawWidthAndStyleAreRecorded) {
    PictureBox& box = *window.plot;
    box.setDrawWidth(3);
    box.setDrawStyle(DrawStyle::Dotted);
    box.Line(0, 0, 1, 1);
    const DrawItem& item = box.displayList().back();
    EXPECT_EQ(item.width, 3);
    EXPECT_EQ(item.style, DrawStyle::Dotted);
    EXPECT_EQ(item.color, QColor(Qt::black)) << "the ink when no colour is given";
    EXPECT_THROW(box.setDrawWidth(0), PropertyError);
}

TEST_F(PictureBoxTest, ChildrenAreHiddenWithTheirBox) {
    window.plot->setVisible(false);
    // The label keeps its own Visible flag but does not show while its container is hidden.
    EXPECT_TRUE(window.mark->Visible());
    EXPECT_FALSE(window.mark->IsShowing());
}

} // namespace
} // namespace nbx
