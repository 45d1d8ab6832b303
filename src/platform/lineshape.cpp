/*
 * Draws a straight line between two points of a container, keeping the ends in twips converted
 * from and back to container units through the container's scale. A LineWidget child of the
 * container's host is placed over the ends' bounding box plus a margin and paints the line in its
 * own coordinates. Every change to an end or to the width goes through place, which moves and
 * resizes the widget and repaints it.
 */
#include "platform/lineshape.h"

#include "platform/container.h"
#include "platform/screen.h"
#include "platform/stacking.h"

#include <QPainter>
#include <cmath>

namespace nbx {

class LineWidget final : public QWidget {
public:
    explicit LineWidget(const LineShape& line) : line_(line) {
        // Clicks reach the controls beneath the line's box.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const double tpp = TwipsPerPixel();
        const QPointF origin = pos();
        const QPointF a(line_.x1Tw_ / tpp - origin.x(), line_.y1Tw_ / tpp - origin.y());
        // The ends are in container pixels, so the widget's position is subtracted to get its own
        // coordinates.
        const QPointF b(line_.x2Tw_ / tpp - origin.x(), line_.y2Tw_ / tpp - origin.y());
        QPainter p(this);
        // Flat caps end the pen exactly at each point.
        p.setPen(QPen(line_.color_, line_.width_, Qt::SolidLine, Qt::FlatCap));
        // A line of zero length is drawn as a point so that it still shows.
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    }

private:
    const LineShape& line_;
};

LineShape::LineShape(Form& form, Container& container, const LineShapeSpec& design)
    : Control(form, design.name, design.index), container_(container), color_(design.color),
      width_(design.borderWidth), visible_(design.visible) {
    const ScaleFrame& s = container.scale();
    x1Tw_ = s.toTwipsX(design.x1);
    y1Tw_ = s.toTwipsY(design.y1);
    x2Tw_ = s.toTwipsX(design.x2);
    y2Tw_ = s.toTwipsY(design.y2);
    widget_ = new LineWidget(*this);
    widget_->setParent(container.host());
    StackAsStored(widget_);
    // The widget is placed before it is shown.
    place();
    widget_->setVisible(visible_);
}

void LineShape::place() {
    if (!widget_)
        return;
    const double tpp = TwipsPerPixel();
    // The margin of the pen width plus one pixel on each side keeps a thick line inside the box.
    // For example, ends at (150,150) and (1500,150) twips at 15 twips per pixel with width 2 give
    // x 7, y 7, width 97 and height 7.
    const double margin = width_ + 1;
    const double left = std::min(x1Tw_, x2Tw_) / tpp - margin;
    const double top = std::min(y1Tw_, y2Tw_) / tpp - margin;
    const double right = std::max(x1Tw_, x2Tw_) / tpp + margin;
    const double bottom = std::max(y1Tw_, y2Tw_) / tpp + margin;
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    // One pixel is added because the rounded right and bottom edges are inclusive.
    widget_->setGeometry(x, y, static_cast<int>(std::ceil(right)) - x + 1,
                         static_cast<int>(std::ceil(bottom)) - y + 1);
    widget_->update();
}

float LineShape::X1() const {
    return static_cast<float>(container_.scale().toUnitsX(x1Tw_));
}
float LineShape::Y1() const {
    return static_cast<float>(container_.scale().toUnitsY(y1Tw_));
}
float LineShape::X2() const {
    return static_cast<float>(container_.scale().toUnitsX(x2Tw_));
}
float LineShape::Y2() const {
    return static_cast<float>(container_.scale().toUnitsY(y2Tw_));
}

namespace {
double checked(float v) {
    // NaN or infinite ends are rejected before conversion, leaving the stored end unchanged.
    if (!std::isfinite(v))
        throw PropertyError("invalid line end");
    return v;
}
} // namespace

void LineShape::setX1(float v) {
    x1Tw_ = container_.scale().toTwipsX(checked(v));
    place();
}
void LineShape::setY1(float v) {
    y1Tw_ = container_.scale().toTwipsY(checked(v));
    place();
}
void LineShape::setX2(float v) {
    x2Tw_ = container_.scale().toTwipsX(checked(v));
    place();
}
void LineShape::setY2(float v) {
    y2Tw_ = container_.scale().toTwipsY(checked(v));
    place();
}

void LineShape::setBorderColor(const QColor& color) {
    color_ = color;
    // Only the colour changes, so the geometry stays as it is.
    if (widget_)
        widget_->update();
}

void LineShape::setBorderWidth(int pixels) {
    // The width is at least 1 and feeds the margin, so the box is placed again.
    width_ = std::max(1, pixels);
    place();
}

void LineShape::setVisible(bool visible) {
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

} // namespace nbx
