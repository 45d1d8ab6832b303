/*
 * Fills the platform spec structs for common controls, naming only the fields each design sets and
 * leaving the rest at the struct's defaults. PanelTextSpec builds on TextLabelSpec; the other
 * builders are single initialisers.
 */
#include "exercise/layout_specs.h"

#include "exercise/colors.h"

namespace nbx {

LabelSpec TextLabelSpec(QString name, float left, float top, float width, float height,
                        QString caption, FontSpec font) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .caption = std::move(caption),
                     .font = std::move(font)};
}

// Starts from the window label, so both builders agree on every other field. It then adds the
// panel's white back colour and transparency.
LabelSpec PanelTextSpec(QString name, float left, float top, float width, float height,
                        QString caption, FontSpec font) {
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, height, std::move(caption),
                                   std::move(font));
    spec.backColor = BoxWhite();
    spec.transparent = true;
    return spec;
}

// No width or caption is given. Auto-sizing makes the width follow the numbers written in at run
// time, while the height stays fixed at 255.
LabelSpec PanelNumbersSpec(QString name, float left, float top, bool visible) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .height = 255,
                     .backColor = BoxWhite(),
                     .autoSize = true,
                     .transparent = true,
                     .visible = visible};
}

// y1 and y2 both take y, so the line is always horizontal, running from x1 to x2.
LineShapeSpec RuleSpec(QString name, float x1, float x2, float y) {
    return LineShapeSpec{.name = std::move(name), .x1 = x1, .y1 = y, .x2 = x2, .y2 = y};
}

// No width or height is set; autoSize fits the label to its caption.
LabelSpec AxisNumberSpec(QString name, float left, float top, QString caption,
                         Alignment alignment) {
    return LabelSpec{.name = std::move(name),
                     .left = left,
                     .top = top,
                     .caption = std::move(caption),
                     .backColor = BoxWhite(),
                     .alignment = alignment,
                     .autoSize = true};
}

// The two scale factors set the box's user scale: twipsPerUnitX 150 makes one x unit span 150
// twips. No back colour is named, so it keeps the spec's default.
PictureBoxSpec FrameBoxSpec(QString name, float left, float top, float width, float height,
                            double twipsPerUnitX, double twipsPerUnitY) {
    return PictureBoxSpec{.name = std::move(name),
                          .left = left,
                          .top = top,
                          .width = width,
                          .height = height,
                          .border = false,
                          .twipsPerUnitX = twipsPerUnitX,
                          .twipsPerUnitY = twipsPerUnitY};
}

// Only the name, bounds and tab index are set; the text and colours stay at TextBoxSpec's
// defaults.
TextBoxSpec AnswerBoxSpec(QString name, float left, float top, float width, float height,
                          int tabIndex) {
    return TextBoxSpec{.name = std::move(name),
                       .left = left,
                       .top = top,
                       .width = width,
                       .height = height,
                       .tabIndex = tabIndex};
}

} // namespace nbx
