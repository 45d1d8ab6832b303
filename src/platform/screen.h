#pragma once

#include <QSizeF>
#include <optional>

namespace nbx {

// Twips are 1/1440 inch: 15 twips per pixel on a 96 dpi display.
[[nodiscard]] double TwipsPerPixel();

// The screen size in twips (pixels × 1440 / dpi).
[[nodiscard]] QSizeF ScreenSizeTwips();

// Tests pin the screen size (in twips) and the twips per pixel; nullopt
// restores the real values.
void PinScreenSizeTwips(std::optional<QSizeF> size);
void PinTwipsPerPixel(std::optional<double> twipsPerPixel);

} // namespace nbx
