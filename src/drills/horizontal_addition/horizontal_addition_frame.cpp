/*
 * Builds the screen parts that the horizontal-addition windows share, all through a Layout.
 * AddSmallPlot and AddResultPlot each add a grey frame box first, then a white plot box inside it,
 * then letters and axis numbers placed in twips inside those boxes, and return both boxes. The
 * ticks on those frames are redrawn by DrawAdditionFrameTicks. DrawStrokes turns the rules'
 * strokes into segments on whichever plot boxes a window supplies, and WriteBoxTexts does the same
 * for texts through a caller-given box lookup. The remaining helpers place underlined comparison
 * glyphs measured with the platform font and lay out the three help-panel steps.
 */
#include "drills/horizontal_addition/horizontal_addition_frame.h"

#include "exercise/colors.h"
#include "exercise/formula.h"
#include "exercise/layout_specs.h"
#include "exercise/plot.h"
#include "platform/font.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace nbx {

namespace {

constexpr double kPlotUnits = 219; // twips per unit in both directions of the small plots

// Only the horizontal scale varies between callers. A height of 2244 twips at 219 twips per unit
// spans about 10.25 units, so P from 0 to 10 fits with a small margin.
PictureBoxSpec PlotBoxSpec(QString name, float left, float top, float width, double unitsX) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = 2244,
                          .backColor = BoxWhite(),
                          .twipsPerUnitX = unitsX,
                          .twipsPerUnitY = kPlotUnits};
}

// An axis number on the grey frame box, sized to its text.
LabelSpec FrameNumberSpec(const StoredName& name, float left, float top, QString caption,
                          Alignment alignment = Alignment::Left) {
    return LabelSpec{.name = name.name,
                     .index = name.index,
                     .left = left,
                     .top = top,
                     .caption = std::move(caption),
                     .alignment = alignment,
                     .autoSize = true};
}

// A letter inside a white plot box.
LabelSpec PlotLetterSpec(const StoredName& name, float left, float top, QString caption) {
    return LabelSpec{.name = name.name,
                     .index = name.index,
                     .left = left,
                     .top = top,
                     .caption = std::move(caption),
                     .backColor = BoxWhite(),
                     .autoSize = true};
}

QString Whole(int v) {
    return QString::number(v);
}

// The left column "10 " down to "0 ", right-aligned at the frame's left edge.
void AddLeftNumbers(Layout& l, PictureBox& frame, const std::array<StoredName, 6>& names,
                    const std::array<float, 6>& tops, float width, float firstLeft) {
    // Label i reads 10 − 2i followed by a space: "10 " at the top, then "8 ", and so on down to "0
    // " for i = 5. Only the first label takes firstLeft; the others stand at left 0.
    for (std::size_t i = 0; i < names.size(); ++i) {
        LabelSpec spec = FrameNumberSpec(names[i], i == 0 ? firstLeft : 0, tops[i],
                                         Whole(10 - 2 * static_cast<int>(i)) + QStringLiteral(" "),
                                         Alignment::Right);
        // Autosizing is turned off so that the fixed width counts, letting Right alignment end
        // every caption in one column.
        spec.autoSize = false;
        spec.width = width;
        spec.height = 255;
        l.addInTwips(spec, frame);
    }
}

// Pen::Ink has no colour here and falls through to a default QColor, because DrawStrokes handles
// Ink on its own.
QColor PenColour(Pen pen) {
    switch (pen) {
    case Pen::MarkRed:
        return MarkRed();
    case Pen::KeyGreen:
        return KeyGreen();
    case Pen::PlotBlue:
        return PlotBlue();
    case Pen::BrightGreen:
        return BrightGreen();
    case Pen::Teal:
        return Teal();
    case Pen::Ink:
        break;
    }
    return {};
}

// A slot whose box pointer is null, or an enum value outside the switch, yields nullptr, and
// DrawStrokes then skips the stroke.
PictureBox* Target(const StrokeTargets& t, PlotSlot slot) {
    switch (slot) {
    case PlotSlot::Function1:
        return t.function1;
    case PlotSlot::Function2:
        return t.function2;
    case PlotSlot::Function3:
        return t.function3;
    case PlotSlot::Result:
        return t.result;
    }
    return nullptr;
}

} // namespace

FramedPlot AddSmallPlot(Layout& l, const SmallPlotDesign& d) {
    FramedPlot p;
    // The frame must exist before its children, since every later label and the plot box are
    // placed relative to *p.frame or *p.plot.
    p.frame = l.add(FrameBoxSpec(d.frameName, d.frameLeft, 0, d.frameWidth, d.frameHeight, 280.5,
                                 d.frameUnitsY));
    p.plot = l.addInTwips(PlotBoxSpec(d.plotName, d.plotLeft, 56, 2244, kPlotUnits), *p.frame);
    l.addInTwips(PlotLetterSpec(d.letterP, 45, 45, QStringLiteral("P")), *p.plot);
    l.addInTwips(PlotLetterSpec(d.letterQ, 1995, 1950, QStringLiteral("Q")), *p.plot);
    // The bottom labels form a control array: label i gets index bottomNumbers.index + i and
    // caption 2i, giving "0", "2", and so on up to "10" across the six places.
    for (std::size_t i = 0; i < d.bottomNumberLefts.size(); ++i) {
        const StoredName name{d.bottomNumbers.name, d.bottomNumbers.index + static_cast<int>(i)};
        l.addInTwips(FrameNumberSpec(name, d.bottomNumberLefts[i], d.bottomNumbersTop,
                                     Whole(2 * static_cast<int>(i))),
                     *p.frame);
    }
    AddLeftNumbers(l, *p.frame, d.leftNumbers, {-28, 421, 870, 1318, 1767, 2216}, 224, 0);
    return p;
}

FramedPlot AddResultPlot(Layout& l, const ResultPlotDesign& d) {
    FramedPlot p;
    // The result frame has a fixed place and size. Its plot box is 4239 twips wide at 209.25 twips
    // per unit, about 20.26 units, so Q from 0 to 20 fits.
    p.frame = l.add(FrameBoxSpec(d.frameName, 4920, 2880, 4715, 2800, 235.5, 280.5));
    p.plot = l.addInTwips(PlotBoxSpec(d.plotName, d.plotLeft, d.plotTop, 4239, 209.25), *p.frame);
    l.addInTwips(PlotLetterSpec(d.letterP, 45, 45, QStringLiteral("P")), *p.plot);
    l.addInTwips(PlotLetterSpec(d.letterQ, 3990, 1950, QStringLiteral("Q")), *p.plot);
    l.addInTwips(PlotLetterSpec(d.result, 2895, 105, QStringLiteral("Resultat")), *p.plot);
    constexpr std::array<float, 11> lefts{195,  612,  1041, 1460, 1884, 2261,
                                          2685, 3120, 3555, 3980, 4380};
    // There are eleven labels, "0" to "20" in steps of 2. The first one sits at top 2625, the rest
    // at 2640.
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        const StoredName name{d.bottomNumbers.name, d.bottomNumbers.index + static_cast<int>(i)};
        l.addInTwips(
            FrameNumberSpec(name, lefts[i], i == 0 ? 2625 : 2640, Whole(2 * static_cast<int>(i))),
            *p.frame);
    }
    AddLeftNumbers(l, *p.frame, d.leftNumbers, {196, 645, 1094, 1543, 1992, 2440}, 175, -24);
    return p;
}

void DrawAdditionFrameTicks(const std::vector<PictureBox*>& smallFrames, PictureBox& resultFrame) {
    // The frame boxes hold nothing but their ticks: clearing them first keeps the same
    // picture without piling up copies over a long session.
    for (PictureBox* frame : smallFrames) {
        ClearPlot(*frame);
        // For each tick value v, a small frame gets a short vertical mark at x = v + 0.8 (y from
        // 8.2 to 8.4) and a short horizontal mark at y = v (x from 0.8 to 1).
        DrawFrameTicks(*frame, 0.2, 8.5, 0.8, [](double v) {
            return std::vector<Segment>{{v + 0.8, 8.2, v + 0.8, 8.4}, {0.8, v, 1, v}};
        });
    }
    ClearPlot(resultFrame);
    // The result frame needs two calls because its axes differ. The left edge gets horizontal
    // marks at y = v + 0.8, and the bottom edge gets vertical marks at x = v from y 9 to 9.2,
    // using its own range and step.
    DrawFrameTicks(resultFrame, 0.2, 8.5, 0.8, [](double v) {
        return std::vector<Segment>{{0.8, v + 0.8, 1, v + 0.8}};
    });
    DrawFrameTicks(resultFrame, 1, 19.1, 0.9, [](double v) {
        return std::vector<Segment>{{v, 9, v, 9.2}};
    });
}

void DrawStrokes(const StrokeTargets& targets, const Strokes& strokes) {
    for (const Stroke& s : strokes) {
        if (PictureBox* box = Target(targets, s.plot)) {
            const QColor colour = PenColour(s.pen);
            // Ink strokes pass a default Ink so that the box's foreground is used; every other pen
            // passes its colour.
            DrawSegmentD(*box, s.x1, s.y1, s.x2, s.y2, s.pen == Pen::Ink ? Ink{} : Ink{colour});
        }
    }
}

// Texts are written in list order, so a later pair for the same box number is written after an
// earlier one. The lookup must return a box for every number in the list.
void WriteBoxTexts(const std::function<TextBox*(int box)>& box, const BoxTexts& texts) {
    for (const auto& [number, text] : texts)
        box(number)->setText(text);
}

LabelSpec ComparisonGlyphSpec(StoredName name, float left, float top, QString glyph, float width,
                              float height) {
    // The glyph is transparent so that the caption beneath it still shows, and underlined so that
    // "<" reads as ≤.
    return LabelSpec{.name = std::move(name.name),
                     .index = name.index,
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .caption = std::move(glyph),
                     .font = FontSpec{.underline = true},
                     .transparent = true};
}

LabelSpec ComparisonGlyphOver(StoredName name, float captionLeft, float top, const QString& caption,
                              int at, int span, QString glyph) {
    // The label width is the glyph's pixel width rounded up, converted to twips. For example, 6.4
    // px at 15 twips per pixel gives 7 × 15 = 105.
    const double own = TextMeasure(FontSpec{.underline = true}).width(glyph);
    const float left = CentredOverCaption(captionLeft, caption, at, span, glyph);
    return ComparisonGlyphSpec(std::move(name), left, top, std::move(glyph),
                               static_cast<float>(std::ceil(own) * TwipsPerPixel()));
}

LabelSpec ComparisonGlyphAfter(StoredName name, float storedLeft, float top, float captionLeft,
                               const QString& caption, QString glyph, float width, float height) {
    // The caption's end is its left plus its default-font width converted to twips. For example,
    // captionLeft 1000 with a 40 px caption at 15 twips per pixel ends at 1600. A stored left of
    // 1500 becomes 1600; a stored left of 1700 stays 1700.
    const double end = captionLeft + TextMeasure(FontSpec{}).width(caption) * TwipsPerPixel();
    return ComparisonGlyphSpec(std::move(name), std::max(storedLeft, static_cast<float>(end)), top,
                               std::move(glyph), width, height);
}

std::array<CommandButton*, 3> AddAdditionHelpSteps(Layout& l, PictureBox& panel,
                                                   const AdditionHelpStepsDesign& d,
                                                   std::array<std::function<void()>, 3> onShow) {
    // Step 1 always shows EndPointStepText; only steps 2 and 3 come from the design, along with
    // step 2's width and the Vis2 top.
    const std::array<QString, 3> texts{EndPointStepText(), d.step2Text, d.step3Text};
    const std::array<float, 3> tops{120, 1200, 2280}, showTops{120, d.vis2Top, 2280};
    const std::array<float, 3> widths{5055, d.step2Width, 4935}, heights{975, 975, 400};
    std::array<CommandButton*, 3> shows{};
    // Each step adds a number label, a word-wrapped text at left 240, and a button named Vis1,
    // Vis2 or Vis3 at left 5280. onShow[i] is moved into its button, and the buttons are returned
    // in step order.
    for (std::size_t i = 0; i < 3; ++i) {
        l.add(PanelTextSpec(d.numberNames[i], i == 0 ? 80 : 75, tops[i], 135, 195,
                            QStringLiteral("%1)").arg(i + 1)),
              &panel);
        LabelSpec text =
            PanelTextSpec(d.textNames[i], 240, tops[i], widths[i], heights[i], texts[i]);
        text.wordWrap = true;
        l.add(text, &panel);
        shows[i] = l.add(PanelButtonSpec(QStringLiteral("Vis%1").arg(i + 1), kShowCaption, 5280,
                                         showTops[i], PanelButtonWidth::Wide, std::move(onShow[i])),
                         &panel);
    }
    return shows;
}

// The run of blanks between the two sentences is left to the caller because each window's label
// width decides how many blanks push the second sentence onto a new line.
QString QuantityStepText(int blanks) {
    return QStringLiteral("Bestem for hver P-værdi de tilsvarende Q-værdier for hver funktion, "
                          "indsæt dem i hjælpeskemaet under \"Q1\" og \"Q2\" og addér dem i "
                          "\"Qtotal\".") +
           QString(blanks, u' ') +
           QStringLiteral("Hvis der er en vandret linie, indsættes 0 som første Q-værdi og "
                          "uendeligt (oo) som anden.");
}

// The blank runs have fixed lengths, 6 and 34, because this text is the same in every window.
QString EndPointStepText() {
    return QStringLiteral("Bestem P-værdierne til de opgivne funktioners endepunkter vha. "
                          "definitionsmængderne og indsæt dem i hjælpeskemaet efter størrelse.") +
           QString(6, u' ') +
           QStringLiteral("Hvis funktionerne er voksende, indsættes for nemheds skyld 10 som "
                          "nederste værdi i hjælpeskemaet, ellers indsættes 0.") +
           QString(34, u' ') +
           QStringLiteral("Hvis der er en vandret linie indsættes dennes P-værdi to gange.");
}

} // namespace nbx
