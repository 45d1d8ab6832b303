/*
 * Gives every control a base that throws PropertyError for any placement, font or visibility
 * property it lacks. WidgetControl wraps a Qt widget and keeps position and size in twips,
 * converting from the container's user units on the way in and back on the way out. It turns those
 * twips into pixel geometry whenever they change. attach must run once after construction to
 * parent, stack, style and show the widget. Before that the widget is null, and calls that would
 * touch it skip it.
 */
#include "platform/control.h"

#include "platform/container.h"
#include "platform/screen.h"
#include "platform/stacking.h"

#include <cmath>

namespace nbx {

Control::Control(Form& form, QString name, int index)
    : form_(form), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

// It always throws, so the base getters below end with it and need no return value.
void Control::unsupported(const char* property) const {
    throw PropertyError(
        QStringLiteral("%1 has no %2").arg(name_, QLatin1String(property)).toStdString());
}

float Control::Left() const {
    unsupported("Left");
}
float Control::Top() const {
    unsupported("Top");
}
float Control::Width() const {
    unsupported("Width");
}
float Control::Height() const {
    unsupported("Height");
}
void Control::setLeft(float) {
    unsupported("Left");
}
void Control::setTop(float) {
    unsupported("Top");
}
void Control::setWidth(float) {
    unsupported("Width");
}
void Control::setHeight(float) {
    unsupported("Height");
}
float Control::FontSize() const {
    unsupported("Font");
}
void Control::setFontSize(float) {
    unsupported("Font");
}
bool Control::Visible() const {
    unsupported("Visible");
}
void Control::setVisible(bool) {
    unsupported("Visible");
}

namespace {
// Labels and lines are painted on their container's surface and take no mouse
// events; boxes, buttons, frames and picture boxes are windows of their own.
bool PaintsOnSurface(const QWidget* widget) {
    // Only the mouse-transparency attribute is tested; it marks the controls painted on the
    // surface.
    return widget->testAttribute(Qt::WA_TransparentForMouseEvents);
}
} // namespace

void StackAsStored(QWidget* widget) {
    // Of two overlapping controls of one kind the one stored first lies in
    // front: each new control goes behind all of its kind that came before
    // it. What is painted on the surface lies under every windowed control,
    // so a caption that runs long never covers an answer box or a button.
    if (PaintsOnSurface(widget)) {
        // Lowering puts it behind earlier surface-painted siblings too, so among labels the first
        // stored stays in front.
        widget->lower();
        return;
    }
    const QWidget* backmost = nullptr;
    // children() lists widgets from back to front, so the first windowed sibling found is the
    // backmost one.
    for (QObject* child : widget->parentWidget()->children()) {
        const auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != widget && !PaintsOnSurface(sibling)) {
            backmost = sibling;
            break;
        }
    }
    if (backmost)
        widget->stackUnder(const_cast<QWidget*>(backmost));
    else
        widget->raise();
}

WidgetControl::WidgetControl(Form& form, Container& container, QString name, int index,
                             const Placement& placement)
    : Control(form, std::move(name), index), container_(container) {
    // Placement is converted once through the container's scale as it is now.
    const ScaleFrame& s = container.scale();
    leftTw_ = s.toTwipsX(placement.left);
    topTw_ = s.toTwipsY(placement.top);
    // The absolute scale is used, so a y axis growing upwards still gives a positive height.
    widthTw_ = s.widthToTwips(placement.width);
    heightTw_ = s.heightToTwips(placement.height);
}

void WidgetControl::attach(QWidget* widget, bool visible, bool enabled, const FontSpec& font) {
    widget_ = widget;
    // Parenting must come before StackAsStored, which reads parentWidget.
    widget->setParent(container_.host());
    StackAsStored(widget);
    visible_ = visible;
    enabled_ = enabled;
    font_ = font;
    widget->setFont(font.toQFont());
    widget->setEnabled(enabled);
    applyGeometry();
    // Shown last, once font, enabled state and geometry are in place.
    widget->setVisible(visible);
}

void WidgetControl::applyGeometry() {
    if (!widget_)
        return;
    const double tpp = TwipsPerPixel();
    // Edges are rounded separately, so neighbours share pixel edges; with 15 twips per pixel, left
    // 100 and width 200, x is 7, right is 20 and the width is 13.
    const int x = static_cast<int>(std::lround(leftTw_ / tpp));
    const int y = static_cast<int>(std::lround(topTw_ / tpp));
    const int right = static_cast<int>(std::lround((leftTw_ + widthTw_) / tpp));
    const int bottom = static_cast<int>(std::lround((topTw_ + heightTw_) / tpp));
    widget_->setGeometry(x, y, std::max(0, right - x), std::max(0, bottom - y));
}

float WidgetControl::Left() const {
    // Reading converts back through the current scale, so a float may differ slightly from the
    // value set.
    return static_cast<float>(container_.scale().toUnitsX(leftTw_));
}
float WidgetControl::Top() const {
    return static_cast<float>(container_.scale().toUnitsY(topTw_));
}
float WidgetControl::Width() const {
    return static_cast<float>(container_.scale().widthToUnits(widthTw_));
}
float WidgetControl::Height() const {
    return static_cast<float>(container_.scale().heightToUnits(heightTw_));
}

namespace {
void requireFinite(float value, const char* property) {
    if (!std::isfinite(value))
        throw PropertyError(std::string("invalid ") + property);
}
} // namespace

void WidgetControl::setLeft(float value) {
    // Non-finite values are rejected before anything is stored, so the twips never become NaN.
    requireFinite(value, "Left");
    leftTw_ = container_.scale().toTwipsX(value);
    applyGeometry();
}
void WidgetControl::setTop(float value) {
    requireFinite(value, "Top");
    topTw_ = container_.scale().toTwipsY(value);
    applyGeometry();
}
void WidgetControl::setWidth(float value) {
    requireFinite(value, "Width");
    // Zero is allowed; only negative sizes throw.
    if (value < 0)
        throw PropertyError("negative Width");
    widthTw_ = container_.scale().widthToTwips(value);
    applyGeometry();
    sizeChanged();
}
void WidgetControl::setHeight(float value) {
    requireFinite(value, "Height");
    if (value < 0)
        throw PropertyError("negative Height");
    heightTw_ = container_.scale().heightToTwips(value);
    applyGeometry();
    sizeChanged();
}

void WidgetControl::setVisible(bool visible) {
    visible_ = visible;
    if (widget_)
        widget_->setVisible(visible);
}

void WidgetControl::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled);
}

void WidgetControl::setFont(const FontSpec& font) {
    font_ = font;
    if (widget_)
        widget_->setFont(font.toQFont());
    fontChanged();
}

void WidgetControl::setFontSize(float points) {
    // Other font attributes come from a copy of font_, and only the size changes.
    if (!std::isfinite(points) || points <= 0)
        throw PropertyError("invalid font size");
    FontSpec font = font_;
    font.size = points;
    setFont(font);
}

void WidgetControl::SetFocus() {
    // A focus reason other than the mouse makes a PushButtonWidget draw its focus frame.
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool WidgetControl::HasFocus() const {
    if (!widget_)
        return false;
    const QWidget* window = widget_->window();
    // Compares with the window's focus widget, which holds even while the window is inactive.
    return window && window->focusWidget() == widget_;
}

bool WidgetControl::IsShowing() const {
    if (!widget_ || !visible_)
        return false;
    const QWidget* window = widget_->window();
    // isVisibleTo checks the ancestors up to the window, so a hidden frame hides it while the
    // window's own state is ignored.
    return widget_->isVisibleTo(window);
}

} // namespace nbx
