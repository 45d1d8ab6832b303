#pragma once

#include <QWidget>
#include <cmath>

namespace nbx {

// The coordinate frame of a container's inner area: the user coordinates of
// its top-left corner and the twips per user unit along each axis (negative
// along y when y grows upwards).
struct ScaleFrame {
    double left = 0, top = 0;
    double twipsPerUnitX = 1, twipsPerUnitY = 1;

    [[nodiscard]] double toTwipsX(double x) const { return (x - left) * twipsPerUnitX; }
    [[nodiscard]] double toTwipsY(double y) const { return (y - top) * twipsPerUnitY; }
    [[nodiscard]] double toUnitsX(double tw) const { return left + tw / twipsPerUnitX; }
    [[nodiscard]] double toUnitsY(double tw) const { return top + tw / twipsPerUnitY; }
    [[nodiscard]] double widthToTwips(double w) const { return w * std::abs(twipsPerUnitX); }
    [[nodiscard]] double heightToTwips(double h) const { return h * std::abs(twipsPerUnitY); }
    [[nodiscard]] double widthToUnits(double tw) const { return tw / std::abs(twipsPerUnitX); }
    [[nodiscard]] double heightToUnits(double tw) const { return tw / std::abs(twipsPerUnitY); }

    // (x1, y1) at the top-left and (x2, y2) at the bottom-right inner corner.
    static ScaleFrame fromCorners(double x1, double y1, double x2, double y2, double innerWidthTw,
                                  double innerHeightTw) {
        return {x1, y1, innerWidthTw / (x2 - x1), innerHeightTw / (y2 - y1)};
    }
};

// Something controls stand in: a window's client area, a picture box, a frame.
class Container {
public:
    virtual ~Container() = default;
    // The widget the children's widgets belong to.
    [[nodiscard]] virtual QWidget* host() const = 0;
    [[nodiscard]] virtual const ScaleFrame& scale() const = 0;
};

} // namespace nbx
