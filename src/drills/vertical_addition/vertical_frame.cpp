/*
 * Builds two small plots and the larger result plot, each inside a scaled frame, with axis numbers
 * placed at the frame ticks that DrawVerticalFrameTicks draws. Number positions and tick positions
 * are worked out from the same spacing, so changing one without the other moves the numbers off
 * their ticks. The drawing helpers take the boxes that AddVerticalPlots returns, so it must run
 * first. The spec helpers give the interval rows their boxes, captions and underlined signs, and
 * WriteBoxes puts given-answer texts into the boxes.
 */
#include "drills/vertical_addition/vertical_frame.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/help_panel.h"
#include "exercise/layout_specs.h"
#include "exercise/numeric.h"
#include "exercise/plot.h"

namespace nbx {

namespace {

// Small plots: 2244 twips square at 219 twips per unit, so Q and P run 0..10.
constexpr float kPlotLeft = 280, kSmallPlotTop = 56, kResultPlotTop = 243, kSmallPlotSize = 2244;
// Each square plot is 2244 / 219 units on a side, just over 10; the result plot is 4494 / 222
// units high, just over 20, matching P from 0 to 20.
constexpr double kSmallUnit = 219, kResultUnit = 222;
// A small frame is 2805 twips wide, so 2805 / 280.5 makes it 10 frame units across.
constexpr double kSmallFrameUnitX = 280.5, kResultFrameUnitY = 242.927;

// The axis numbers stand by the ticks of DrawVerticalFrameTicks: bottom ticks
// at x = 1 + 0.8k frame units and left ticks at y = 0.2 + 0.8k (small frames)
// or 1 + 0.925k (result frame), k counting the passes.
constexpr float kNumberWidth = 255, kNumberHeight = 195;

// Every number has the same fixed size, so its left edge (or top) is found by taking half of
// kNumberWidth (or kNumberHeight) off the tick position.
LabelSpec AxisNumber(QString name, int index, float left, float top, QString caption,
                     Alignment alignment) {
    return LabelSpec{.name = std::move(name),
                     .index = index,
                     .left = left,
                     .top = top,
                     .width = kNumberWidth,
                     .height = kNumberHeight,
                     .caption = std::move(caption),
                     .alignment = alignment};
}

LabelSpec Letter(QString name, float left, float top, QString caption) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .width = 135,
                     .height = 195,
                     .caption = std::move(caption)};
}

// The same twips per unit on both axes keeps a unit square on screen.
PictureBoxSpec PlotBox(QString name, float top, float width, float height, double unit) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = kPlotLeft,
                          .top = top,
                          .width = width,
                          .height = height,
                          .backColor = BoxWhite(),
                          .twipsPerUnitX = unit,
                          .twipsPerUnitY = unit};
}

// One small frame with its plot: "0" … "10" under the bottom ticks (Label7,
// six per frame) and "10 " … "0 " beside the left ticks.
std::pair<PictureBox*, PictureBox*> AddSmallPlot(Layout& l, const VerticalPlotsDesign& d,
                                                 QString frame, float left, float top, QString plot,
                                                 int firstBottomIndex, int leftIndex,
                                                 const char* q) {
    // The plot and labels are added relative to this frame, in twips.
    PictureBox* f = l.add(FrameBoxSpec(std::move(frame), left, top, 2805, d.smallFrameHeight,
                                       kSmallFrameUnitX, d.smallFrameUnitY));
    PictureBox* p = l.addInTwips(
        PlotBox(std::move(plot), kSmallPlotTop, kSmallPlotSize, kSmallPlotSize, kSmallUnit), *f);
    for (int k = 0; k <= 5; ++k) {
        // Ticks stand at x = 1 + 0.8j, and only every second tick is labelled, so the number 2k
        // stands under tick 2k. For k = 1, tickX = 2.6 × 280.5 = 729.3, and the label's left edge
        // is 729.3 - 127.5 = 601.8.
        const double tickX = (1 + 0.8 * 2 * k) * kSmallFrameUnitX;
        l.addInTwips(AxisNumber("Label7", firstBottomIndex + k,
                                static_cast<float>(tickX - kNumberWidth / 2), 2400,
                                QString::number(2 * k), Alignment::Center),
                     *f);
    }
    // Stored places, a little below the ticks: "10 " reaches above the frame,
    // but not so far that the top of its digits is cut.
    static const char* const kLeftNames[] = {"Label8",  "Label10", "Label12",
                                             "Label14", "Label16", "Label18"};
    static constexpr float kLeftTops[] = {-28, 421, 870, 1318, 1767, 2216};
    // All six left labels use the frame's leftIndex and differ only by name.
    for (int k = 0; k <= 5; ++k)
        l.addInTwips(AxisNumber(kLeftNames[k], leftIndex, 0, kLeftTops[k],
                                QString::number(10 - 2 * k) + QLatin1Char(' '), Alignment::Right),
                     *f);
    l.addInTwips(Letter(q, 2580, 2190, QStringLiteral("Q")), *f);
    return {f, p};
}

} // namespace

VerticalPlots AddVerticalPlots(Layout& l, const VerticalPlotsDesign& d) {
    VerticalPlots plots;
    // The first frame gets bottom indices 6..11 and left index 1, and the second gets 0..5 and 0,
    // so no two Label7 or left labels share a name and an index.
    std::tie(plots.Picture2, plots.Picture3) =
        AddSmallPlot(l, d, "Picture2", 300, 200, "Picture3", 6, 1, d.qLabels[0]);
    std::tie(plots.Picture1, plots.Picture4) =
        AddSmallPlot(l, d, "Picture1", 3120, 195, "Picture4", 0, 0, d.qLabels[1]);

    plots.Picture5 = l.add(FrameBoxSpec("Picture5", 6480, d.resultFrameTop, 2800, 5040,
                                        d.resultFrameUnitX, kResultFrameUnitY));
    PictureBox* f = plots.Picture5;
    plots.Picture6 =
        l.addInTwips(PlotBox("Picture6", kResultPlotTop, d.resultPlotWidth, 4494, kResultUnit), *f);
    l.addInTwips(LabelSpec{.name = "Label36",
                           .left = 840,
                           .top = 60,
                           .width = 735,
                           .height = 195,
                           .caption = "Resultat",
                           .backColor = BoxWhite()},
                 *plots.Picture6);
    for (int k = 0; k <= 5; ++k) {
        // Bottom ticks on the result frame use the same x = 1 + 0.8j spacing, scaled by the
        // design's own unit.
        const double tickX = (1 + 0.8 * 2 * k) * d.resultFrameUnitX;
        l.addInTwips(AxisNumber("Label35", k, static_cast<float>(tickX - kNumberWidth / 2), 4859,
                                QString::number(2 * k), Alignment::Center),
                     *f);
    }
    for (int k = 0; k <= 10; ++k) {
        // Left ticks stand at y = 1 + 0.925j, and every second one is labelled with 20 - 2k. For k
        // = 10, tickY = 19.5 × 242.927 ≈ 4737.1, so "0 " has its top at about 4639.6.
        const double tickY = (1 + 0.925 * 2 * k) * kResultFrameUnitY;
        l.addInTwips(AxisNumber(QStringLiteral("Label%1").arg(24 + k), -1, 0,
                                static_cast<float>(tickY - kNumberHeight / 2),
                                QString::number(20 - 2 * k) + QLatin1Char(' '), Alignment::Right),
                     *f);
    }
    l.addInTwips(Letter(d.qLabels[2], 2580, 4600, QStringLiteral("Q")), *f);
    l.addInTwips(Letter(d.resultP, 240, 0, QStringLiteral("P")), *f);
    return plots;
}

void DrawVerticalFrameTicks(const VerticalPlots& p) {
    // Each step draws a left tick at y = v on both small frames, a bottom tick at x = v + 0.8 on
    // them, and the bottom tick at that same x on the result frame.
    ForDecimalSteps(0.2, 8.5, 0.8, [&](double v) {
        const auto y = static_cast<float>(v);
        const auto x = static_cast<float>(v + 0.8);
        for (PictureBox* frame : {p.Picture1, p.Picture2}) {
            DrawSegment(*frame, 0.8f, y, 1, y);
            DrawSegment(*frame, x, 8.2f, x, 8.4f);
        }
        DrawSegment(*p.Picture5, x, 19.5f, x, 19.75f);
    });
    ForDecimalSteps(1, 19.6, 0.925, [&](double v) {
        const auto y = static_cast<float>(v);
        DrawSegment(*p.Picture5, 0.8f, y, 1, y);
    });
}

// Only the plots are cleared; the frames that carry the ticks and numbers are left alone.
void ClearVerticalPlots(const VerticalPlots& p) {
    for (PictureBox* plot : {p.Picture3, p.Picture4, p.Picture6})
        ClearPlot(*plot);
}

void DrawPlotLines(PictureBox& box, std::span<const PlotLine> lines, Ink colour) {
    for (const PlotLine& line : lines)
        DrawSegmentD(box, line.x1, line.y1, line.x2, line.y2, colour);
}

// Every mark is collected first. Each offset v from -0.15 to 0.15, in steps of 0.05, then draws a
// 0.3-wide red stroke at y + v through every mark, building solid blocks about 0.3 units square.
void DrawMarkerBlocks(PictureBox& first, std::span<const PlotPoint> onFirst, PictureBox& second,
                      std::span<const PlotPoint> onSecond) {
    std::vector<std::pair<PictureBox*, PlotPoint>> marks;
    for (const PlotPoint& p : onFirst)
        marks.emplace_back(&first, p);
    for (const PlotPoint& p : onSecond)
        marks.emplace_back(&second, p);
    ForDecimalSteps(-0.15, 0.15, 0.05, [&](double v) {
        for (const auto& [box, point] : marks)
            DrawSegmentD(*box, point.x - 0.15, point.y + v, point.x + 0.15, point.y + v, MarkRed());
    });
}

// Each q gets a dotted vertical line from P = 0 to P = 10 on both small plots.
void DrawGuideLines(PictureBox& first, PictureBox& second, std::span<const double> qs) {
    for (const double q : qs) {
        DrawDottedSegment(first, q, 0, q, 10);
        DrawDottedSegment(second, q, 0, q, 10);
    }
}

LabelSpec RowTextSpec(QString name, float left, float top, QString caption, float width) {
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, 255, std::move(caption));
    // One line, as stored: a caption a little wider than its label in this
    // face must not break at its blank.
    spec.autoSize = true;
    return spec;
}

// No size is given, so the label sizes itself to the sign.
LabelSpec UnderlinedSignSpec(QString name, float left, float top, QString sign) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .caption = std::move(sign),
                     .font = FontSpec{.underline = true},
                     .autoSize = true,
                     // Only the sign and its underline cover the caption below.
                     .transparent = true};
}

// CentredOverCaption places the sign over the characters from at to at + span of the caption drawn
// at captionLeft.
LabelSpec UnderlinedSignOver(QString name, float captionLeft, float top, const QString& caption,
                             int at, int span, QString sign) {
    const float left = CentredOverCaption(captionLeft, caption, at, span, sign);
    return UnderlinedSignSpec(std::move(name), left, top, std::move(sign));
}

// With no sign and no span this gives the position at character at; with at equal to the caption's
// length it is the point just after the caption.
float CaptionCharLeft(float captionLeft, const QString& caption, int at) {
    return CentredOverCaption(captionLeft, caption, at, 0, {});
}

// With no sign this gives the middle of the span of characters starting at at.
float CaptionSpanCentre(float captionLeft, const QString& caption, int at, int span) {
    return CentredOverCaption(captionLeft, caption, at, span, {});
}

TextBoxSpec RowBoxSpec(QString name, float left, float top) {
    return AnswerBoxSpec(std::move(name), left, top, 495, 285);
}

// A cover label painted in the button-face colour.
LabelSpec WindowCoverSpec(QString name, float left, float top, float width, float height) {
    LabelSpec spec = CoverLabelSpec(std::move(name), left, top, width, height);
    spec.backColor = ButtonFace();
    return spec;
}

// Stops at the shorter of the two lists; an empty entry leaves its box's text as it is.
void WriteBoxes(std::span<TextBox* const> boxes, std::span<const std::optional<QString>> texts) {
    for (std::size_t i = 0; i < boxes.size() && i < texts.size(); ++i)
        if (texts[i])
            boxes[i]->setText(*texts[i]);
}

} // namespace nbx
