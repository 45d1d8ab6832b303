/*
 * Builds the layout specs the quadratic windows share by starting from a shared panel or
 * text-label builder and overriding one field (caption, alignment, back colour or width); each
 * spec is returned by value for the caller to add.
 */
#include "drills/quadratic/quadratic_layout.h"

#include "exercise/colors.h"

namespace nbx {

LabelSpec PanelAutoText(QString name, float left, float top, QString caption, bool visible) {
    LabelSpec spec = PanelNumbersSpec(std::move(name), left, top, visible);
    spec.caption = std::move(caption);
    return spec;
}

LabelSpec PanelFixedText(QString name, float left, float top, float width, QString caption,
                         Alignment alignment, float height) {
    LabelSpec spec = PanelTextSpec(std::move(name), left, top, width, height, std::move(caption));
    spec.alignment = alignment;
    return spec;
}

LineShapeSpec Stroke(QString name, float x1, float y1, float x2, float y2) {
    return LineShapeSpec{.name = std::move(name), .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
}

PictureBoxSpec ParabolaPlotBox(float left, float top) {
    return PictureBoxSpec{.name = "Picture1",
                          .left = left,
                          .top = top,
                          .width = 4000,
                          .height = 4000,
                          .backColor = BoxWhite()};
}

LabelSpec PlotAxisNumber(QString name, float left, float top, QString caption) {
    // The width comes from the caption's last character: "5" and "-5" end in 5 and get 135, while
    // "10" and "-10" get 255, whatever the sign.
    const float width = caption.endsWith(u'5') ? 135 : 255;
    LabelSpec spec = TextLabelSpec(std::move(name), left, top, width, 255, std::move(caption));
    spec.backColor = BoxWhite();
    return spec;
}

} // namespace nbx
