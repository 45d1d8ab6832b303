/*
 * Measures the caption in pixels with the label's font, converts the result to twips and widens
 * the label to that width when it is wider.
 */
#include "drills/algebra/algebra_labels.h"

#include "platform/font.h"
#include "platform/label.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace nbx {

void WidenToCaption(Label& label, float storedLeft, float storedWidth) {
    const TextMeasure measure(label.Font());
    const double pixels =
        std::ceil(measure.width(DisplayText(label.Caption(), label.Font().symbol)));
    // For example, a centred label stored 255 wide with a caption 300 wide grows by 45, and its
    // Left moves back by 22.5.
    const float width = std::max(storedWidth, static_cast<float>(pixels * TwipsPerPixel()));
    const float growth = width - storedWidth;
    float left = storedLeft;
    if (label.alignment() == Alignment::Center)
        left -= growth / 2;
    else if (label.alignment() == Alignment::Right)
        left -= growth;
    label.setLeft(left);
    label.setWidth(width);
}

} // namespace nbx
