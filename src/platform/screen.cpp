/*
 * Twips per pixel and screen size come from the primary screen unless a test has pinned them. With
 * no screen, or a non-positive dpi, the values fall back to 96 dpi, which is 15 twips per pixel.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace nbx {

namespace {
std::optional<QSizeF> pinnedSize;
std::optional<double> pinnedTwipsPerPixel;
} // namespace

double TwipsPerPixel() {
    if (pinnedTwipsPerPixel)
        return *pinnedTwipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

QSizeF ScreenSizeTwips() {
    if (pinnedSize)
        return *pinnedSize;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->geometry().size() : QSize(640, 480);
    // This uses any pinned twips per pixel, so the 640×480 fallback at 15 gives 9600×7200.
    return QSizeF(px.width() * TwipsPerPixel(), px.height() * TwipsPerPixel());
}

void PinScreenSizeTwips(std::optional<QSizeF> size) {
    pinnedSize = size;
}
void PinTwipsPerPixel(std::optional<double> twipsPerPixel) {
    pinnedTwipsPerPixel = twipsPerPixel;
}

} // namespace nbx
