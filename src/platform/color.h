#pragma once

#include <QColor>
#include <algorithm>
#include <cstdint>

namespace nbx {

// A colour from its components; a component written above 255 is taken as
// 255 (several windows write 256 for full intensity).
inline QColor RGB(int r, int g, int b) {
    const auto clamp = [](int c) { return std::clamp(c, 0, 255); };
    return QColor(clamp(r), clamp(g), clamp(b));
}

// The system's button-face colour, also the default background of windows,
// labels and frame boxes.
inline QColor ButtonFace() {
    return QColor(240, 240, 240);
}

// A colour as stored in a window layout: &H00BBGGRR, or a system colour
// (&H8000000F is the button face, &H80000008 the window text, &H80000005
// the window background).
inline QColor StoredColor(std::uint32_t value) {
    if (value & 0x80000000u) {
        switch (value & 0xFFu) {
        case 0x05:
            return QColor(255, 255, 255);
        case 0x08:
        case 0x12:
            return QColor(0, 0, 0);
        default:
            return ButtonFace();
        }
    }
    return QColor(value & 0xFFu, (value >> 8) & 0xFFu, (value >> 16) & 0xFFu);
}

} // namespace nbx
