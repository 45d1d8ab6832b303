#pragma once

// Builders of the stored-layout entries the quadratic windows share.

#include "exercise/layout_specs.h"
#include "platform/lineshape.h"
#include "platform/picturebox.h"

namespace nbx {

// A help-panel text that sizes itself to its caption.
[[nodiscard]] LabelSpec PanelAutoText(QString name, float left, float top, QString caption = {},
                                      bool visible = true);

// A help-panel text of a stored width, 255 twips high unless given.
[[nodiscard]] LabelSpec PanelFixedText(QString name, float left, float top, float width,
                                       QString caption = {}, Alignment alignment = Alignment::Left,
                                       float height = 255);

// A line control between two points: a root sign's stroke or a bar.
[[nodiscard]] LineShapeSpec Stroke(QString name, float x1, float y1, float x2, float y2);

// The white 4000-twip plot box.
[[nodiscard]] PictureBoxSpec ParabolaPlotBox(float left, float top);

// An axis number inside the plot: opaque white, so it hides what is drawn
// under it; the fives are 135 twips wide, the tens 255.
[[nodiscard]] LabelSpec PlotAxisNumber(QString name, float left, float top, QString caption);

} // namespace nbx
