#pragma once

// Spec builders for the controls most exercise windows store: texts on the
// window and on white help panels, the numbers of a worked solution, rules,
// axis numbers and answer boxes. Each reads as the stored design it builds.

#include "platform/buttons.h"
#include "platform/label.h"
#include "platform/lineshape.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"

namespace nbx {

inline const FontSpec kPlainFont{};
inline const FontSpec kBoldFont{.bold = true};
inline const FontSpec kBold975Font{.size = 9.75f, .bold = true};
inline const FontSpec kPlain12Font{.size = 12};

// A stored design with one property changed, for layouts that state the
// exceptions to a builder's defaults.
template <class Spec> [[nodiscard]] Spec Element(Spec spec, int index) { // of a control array
    spec.index = index;
    return spec;
}
template <class Spec> [[nodiscard]] Spec WithTab(Spec spec, int tabIndex) {
    spec.tabIndex = tabIndex;
    return spec;
}
template <class Spec> [[nodiscard]] Spec Hidden(Spec spec) {
    spec.visible = false;
    return spec;
}
template <class Spec> [[nodiscard]] Spec InFont(Spec spec, FontSpec font) {
    spec.font = std::move(font);
    return spec;
}
[[nodiscard]] inline LabelSpec AutoSized(LabelSpec spec) {
    spec.autoSize = true;
    return spec;
}
[[nodiscard]] inline LabelSpec Aligned(LabelSpec spec, Alignment alignment) {
    spec.alignment = alignment;
    return spec;
}

// A label on the window itself.
[[nodiscard]] LabelSpec TextLabelSpec(QString name, float left, float top, float width,
                                      float height, QString caption, FontSpec font = kPlainFont);

// A label on a white help panel. It paints no background of its own, so the
// underlines and fraction bars that cross it and the neighbours it overlaps by
// a few twips stay visible.
[[nodiscard]] LabelSpec PanelTextSpec(QString name, float left, float top, float width,
                                      float height, QString caption, FontSpec font = kPlainFont);

// A label of a worked solution that sizes itself to the numbers written into it.
[[nodiscard]] LabelSpec PanelNumbersSpec(QString name, float left, float top, bool visible = true);

// A horizontal line control: a heading's underline or a stored fraction bar.
[[nodiscard]] LineShapeSpec RuleSpec(QString name, float x1, float x2, float y);

// An axis number inside a plot: on white, sized to its text.
[[nodiscard]] LabelSpec AxisNumberSpec(QString name, float left, float top, QString caption,
                                       Alignment alignment = Alignment::Left);

// A borderless frame box in the window's grey with a stored user scale, around
// a plot box: the frame's ticks and axis numbers stand on it.
[[nodiscard]] PictureBoxSpec FrameBoxSpec(QString name, float left, float top, float width,
                                          float height, double twipsPerUnitX, double twipsPerUnitY);

// An answer box: white, empty; the window base wires its key rule.
[[nodiscard]] TextBoxSpec AnswerBoxSpec(QString name, float left, float top, float width,
                                        float height, int tabIndex = -1);

} // namespace nbx
