/*
 * Every Line and PSet becomes a DrawItem in a display list. Each item carries its own copy of the
 * ScaleFrame, colour, width and style that held when it was added. The list is painted into a
 * cached image held by a surface widget, which sits inside a separately painted border widget.
 * Adding an item paints only that item into the cache while the cache is current. Cls, a new back
 * colour or a resize make the next paint rebuild the image from the whole list. Each item goes
 * from user units to twips through its own frame, then to pixels through TwipsPerPixel, and is
 * clipped to a small margin around the surface.
 */
#include "platform/picturebox.h"

#include "platform/screen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace nbx {

namespace {

// At 15 twips per pixel this is 2 pixels; placeSurface rounds it to whole pixels, while the inner
// twips sizes subtract it exactly.
constexpr double kBorderTwips = 30; // each side of a bordered box

// Cuts the segment to the rectangle (Liang-Barsky) in double precision, so a
// huge coordinate never overflows when it becomes a pixel. A cut end is put
// exactly on the border it crosses: interpolating it from a far-away end would
// lose the line's place to rounding. False when nothing lies inside.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    // t0 and t1 are the segment parameters (0 at a, 1 at b) where it enters and leaves the
    // rectangle; edge0 and edge1 record which edge set them, and -1 means that end is not cut.
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // Index 0 is left, 1 right, 2 top, 3 bottom; a negative q[i] means a lies outside that edge.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge lies wholly outside when q is negative; otherwise that
        // edge cannot cut it.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment crosses this edge going inwards, so t can raise the
        // entry; a positive p lowers the exit. Example: left 0, right 100, a.x -50, b.x 50 gives
        // t0 = 0.5 on edge 0, so a moves to x = 0.
        if (p[i] < 0 && t > t0) {
            t0 = t;
            edge0 = i;
        } else if (p[i] > 0 && t < t1) {
            t1 = t;
            edge1 = i;
        }
        if (t0 > t1)
            return false;
    }
    // Both cuts are measured from the original first end.
    const QPointF from = a;
    const double edges[4] = {r.left(), r.right(), r.top(), r.bottom()};
    // The cut coordinate is the edge value itself; the other coordinate is interpolated and
    // clamped into the rectangle so rounding cannot push it outside.
    const auto cut = [&](double t, int edge) {
        if (edge < 2)
            return QPointF(edges[edge], std::clamp(from.y() + t * dy, r.top(), r.bottom()));
        return QPointF(std::clamp(from.x() + t * dx, r.left(), r.right()), edges[edge]);
    };
    if (edge0 >= 0)
        a = cut(t0, edge0);
    if (edge1 >= 0)
        b = cut(t1, edge1);
    return true;
}

// Converts through the item's own frame, not the box's current one.
QPointF itemToPixels(const ScaleFrame& frame, double x, double y) {
    const double tpp = TwipsPerPixel();
    return {frame.toTwipsX(x) / tpp, frame.toTwipsY(y) / tpp};
}

void paintItem(QPainter& p, const DrawItem& item, const QSize& size) {
    // The bounds reach 4 pixels past each side, so a wide dot or pen centred just outside still
    // paints its inner part; a dot centred further out is skipped.
    const QRectF bounds(-4, -4, size.width() + 8, size.height() + 8);
    if (item.kind == DrawItem::Kind::Dot) {
        const QPointF c = itemToPixels(item.frame, item.x1, item.y1);
        if (!bounds.contains(c))
            return;
        p.setPen(Qt::NoPen);
        p.setBrush(item.color);
        // Width 1 fills the single pixel that holds the point, e.g. (3.7, 2.2) fills pixel (3, 2);
        // wider dots are discs of that diameter.
        if (item.width <= 1)
            p.fillRect(QRectF(std::floor(c.x()), std::floor(c.y()), 1, 1), item.color);
        else
            p.drawEllipse(c, item.width / 2.0, item.width / 2.0);
        return;
    }
    QPointF a = itemToPixels(item.frame, item.x1, item.y1);
    QPointF b = itemToPixels(item.frame, item.x2, item.y2);
    if (!clipSegment(a, b, bounds))
        return;
    QPen pen(item.color, item.width);
    pen.setStyle(item.style == DrawStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    // Flat caps end the line at its end points instead of extending it by half the pen.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    // Equal ends, as after clipping a one-point segment, are drawn as a point with the pen.
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
}

// The outer widget paints the border; the surface holds the inner area.
class PictureFrameWidget final : public QWidget {
public:
    explicit PictureFrameWidget(bool border) : border_(border) {}

protected:
    // Without a border the surface covers the whole widget and nothing is painted here; with one,
    // two one-pixel rings form the 2-pixel border.
    void paintEvent(QPaintEvent*) override {
        if (!border_)
            return;
        QPainter p(this);
        const QRect r = rect();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(64, 64, 64));
        const QRect in = r.adjusted(1, 1, -1, -1);
        p.drawLine(in.topLeft(), in.topRight());
        p.drawLine(in.topLeft(), in.bottomLeft());
        p.setPen(QColor(212, 208, 200));
        p.drawLine(in.bottomLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomRight());
    }

private:
    bool border_;
};

} // namespace

// The inner area: background, the drawing (cached in an image that grows as
// items are added) and the children.
class PictureSurface final : public QWidget {
public:
    explicit PictureSurface(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {}

    // Used by Cls and setBackColor; the next paint rebuilds the image from the whole list.
    void invalidate() {
        cacheValid_ = false;
        update();
    }
    // The item is already in items_, so when the cache is stale or mis-sized, the next full
    // rebuild includes it anyway.
    void added(const DrawItem& item) {
        if (cacheValid_ && cache_.size() == size()) {
            QPainter p(&cache_);
            paintItem(p, item, size());
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!cacheValid_ || cache_.size() != size()) {
            // A plot is cleared and drawn again with every exercise: the image is
            // reused while the size holds.
            if (cache_.size() != size())
                cache_ = QImage(size(), QImage::Format_RGB32);
            cache_.fill(box_.backColor_);
            QPainter p(&cache_);
            for (const DrawItem& item : box_.items_)
                paintItem(p, item, size());
            cacheValid_ = true;
        }
        QPainter p(this);
        p.drawImage(0, 0, cache_);
    }

private:
    // The surface reads the box's items_ and backColor_ directly, through friendship.
    PictureBox& box_;
    QImage cache_;
    bool cacheValid_ = false;
};

// A stored frame replaces the default only when both twips-per-unit factors are positive; the
// surface is placed last, once the outer widget is attached and sized.
PictureBox::PictureBox(Form& form, Container& container, const PictureBoxSpec& design)
    : WidgetControl(form, container, design.name, design.index,
                    {design.left, design.top, design.width, design.height}),
      backColor_(design.backColor), foreColor_(design.foreColor), border_(design.border) {
    auto* outer = new PictureFrameWidget(border_);
    surface_ = new PictureSurface(*this, outer);
    attach(outer, design.visible, true, FontSpec{});
    if (design.twipsPerUnitX > 0 && design.twipsPerUnitY > 0)
        scale_ = ScaleFrame{0, 0, design.twipsPerUnitX, design.twipsPerUnitY};
    placeSurface();
}

QWidget* PictureBox::host() const {
    return surface_;
}

// Never negative: a bordered box 1000 twips wide has 940 inner twips.
double PictureBox::innerWidthTwips() const {
    return std::max(0.0, widthTw_ - (border_ ? 2 * kBorderTwips : 0));
}
double PictureBox::innerHeightTwips() const {
    return std::max(0.0, heightTw_ - (border_ ? 2 * kBorderTwips : 0));
}

void PictureBox::placeSurface() {
    const double tpp = TwipsPerPixel();
    // At 96 dpi 30/15 gives 2 pixels; at 144 dpi (10 twips per pixel) it gives 3.
    const int b = border_ ? static_cast<int>(std::lround(kBorderTwips / tpp)) : 0;
    const QSize outer = widget()->size();
    surface_->setGeometry(b, b, std::max(0, outer.width() - 2 * b),
                          std::max(0, outer.height() - 2 * b));
}

void PictureBox::sizeChanged() {
    placeSurface();
}

// Non-finite corners, or corners that span no width or height, raise PropertyError and keep the
// current frame.
void PictureBox::SetUserFrame(double x1, double y1, double x2, double y2) {
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)) ||
        x1 == x2 || y1 == y2)
        throw PropertyError("invalid user frame");
    scale_ = ScaleFrame::fromCorners(x1, y1, x2, y2, innerWidthTwips(), innerHeightTwips());
}

void PictureBox::Cls() {
    items_.clear();
    static_cast<PictureSurface*>(surface_)->invalidate();
}

// The item is appended before the surface is told, so a rebuild triggered by that update includes
// it.
void PictureBox::add(const DrawItem& item) {
    items_.push_back(item);
    static_cast<PictureSurface*>(surface_)->added(item);
}

// Colour, width and style are copied into the item, so later setter calls leave it unchanged.
void PictureBox::Line(float x1, float y1, float x2, float y2, std::optional<QColor> color) {
    // A coordinate that is not a number is not drawn at all.
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return;
    add({DrawItem::Kind::Line, x1, y1, x2, y2, color.value_or(foreColor_), drawWidth_, drawStyle_,
         scale_});
}

// A dot stores the point as both ends; painting reads only x1, y1.
void PictureBox::PSet(float x, float y, std::optional<QColor> color) {
    if (!(std::isfinite(x) && std::isfinite(y)))
        return;
    add({DrawItem::Kind::Dot, x, y, x, y, color.value_or(foreColor_), drawWidth_, drawStyle_,
         scale_});
}

// A width below 1 raises PropertyError and leaves drawWidth_ as it was.
void PictureBox::setDrawWidth(int pixels) {
    if (pixels < 1)
        throw PropertyError("invalid DrawWidth");
    drawWidth_ = pixels;
}

// The cached image is filled with the back colour, so every item must be painted again.
void PictureBox::setBackColor(const QColor& color) {
    backColor_ = color;
    static_cast<PictureSurface*>(surface_)->invalidate();
}

QPointF PictureBox::toPixels(double x, double y) const {
    return itemToPixels(scale_, x, y);
}

// Pixels to twips, then the current frame's twips to units; stored items drawn under other frames
// are not taken into account.
QPointF PictureBox::toUser(QPointF pixels) const {
    const double tpp = TwipsPerPixel();
    return {scale_.toUnitsX(pixels.x() * tpp), scale_.toUnitsY(pixels.y() * tpp)};
}

} // namespace nbx
