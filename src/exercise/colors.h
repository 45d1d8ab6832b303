#pragma once

#include "platform/color.h"

#include <QColor>

namespace nbx {

// The colour roles every exercise window draws and marks with. Where no colour
// is passed, drawing uses the box's ink (its foreground, black).

// Wrong answer boxes, the one-label "FORKERT", the student's typed lines.
inline QColor MarkRed() {
    return RGB(255, 0, 0);
}
// The one-label "RIGTIGT", expected lines in some windows, the right option.
inline QColor DarkGreen() {
    return RGB(0, 130, 0);
}
// Expected (key) lines in the other windows.
inline QColor KeyGreen() {
    return RGB(0, 190, 0);
}
// Given points and lines, shaded areas, the first quantity band.
inline QColor PlotBlue() {
    return RGB(0, 0, 255);
}
// The second quantity band.
inline QColor BrightGreen() {
    return RGB(0, 255, 0);
}
// A further band.
inline QColor Teal() {
    return RGB(0, 200, 200);
}
// A cost curve.
inline QColor Orange() {
    return RGB(200, 90, 0);
}
// Answer boxes are set back to this.
inline QColor BoxWhite() {
    return RGB(255, 255, 255);
}
// Restores recoloured diagram parts.
inline QColor Black() {
    return RGB(0, 0, 0);
}

} // namespace nbx
