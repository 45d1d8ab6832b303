#pragma once

#include "platform/control.h"

namespace nbx {

struct LineShapeSpec {
    QString name;
    int index = -1;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // container units, ends in any order
    QColor color = Qt::black;
    int borderWidth = 1; // pixels
    bool visible = true;
};

// A line control: a straight line between two points of its container, used
// as fraction bars, underlines and tick marks. It has no Left, Width or font.
class LineShape final : public Control {
public:
    LineShape(Form& form, Container& container, const LineShapeSpec& design);

    [[nodiscard]] float X1() const;
    [[nodiscard]] float Y1() const;
    [[nodiscard]] float X2() const;
    [[nodiscard]] float Y2() const;
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);

    [[nodiscard]] QColor BorderColor() const { return color_; }
    void setBorderColor(const QColor& color);
    [[nodiscard]] int BorderWidth() const { return width_; }
    void setBorderWidth(int pixels);

    [[nodiscard]] bool Visible() const override { return visible_; }
    void setVisible(bool visible) override;

    [[nodiscard]] QWidget* widget() const { return widget_; }

private:
    friend class LineWidget;
    void place();

    Container& container_;
    double x1Tw_, y1Tw_, x2Tw_, y2Tw_;
    QColor color_;
    int width_;
    bool visible_;
    QPointer<QWidget> widget_;
};

} // namespace nbx
