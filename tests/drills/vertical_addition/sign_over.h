#pragma once

#include "platform/font.h"
#include "platform/label.h"
#include "platform/screen.h"

namespace nbx::test {

// How far, in pixels, the middle of an underlined sign stands from the middle
// of the character `at` of a caption as this platform draws it.
inline double SignOffCharacter(const Label& sign, const Label& caption, int at) {
    const TextMeasure plain(FontSpec{});
    const TextMeasure underlined(FontSpec{.underline = true});
    const double charLeft =
        caption.Left() / TwipsPerPixel() + plain.width(QStringView(caption.Caption()).left(at));
    const double charMiddle = charLeft + plain.width(QStringView(caption.Caption()).mid(at, 1)) / 2;
    const double signMiddle = sign.Left() / TwipsPerPixel() + underlined.width(sign.Caption()) / 2;
    return signMiddle - charMiddle;
}

} // namespace nbx::test
