#pragma once

#include "platform/container.h"
#include "platform/control.h"

#include <QImage>
#include <optional>
#include <vector>

namespace nbx {

enum class DrawStyle { Solid, Dotted };

// One thing drawn on a picture box, in the user coordinates and the frame
// that held when it was drawn.
struct DrawItem {
    enum class Kind { Line, Dot };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a dot uses x1, y1
    QColor color;
    int width = 1; // pixels
    DrawStyle style = DrawStyle::Solid;
    ScaleFrame frame;
};

struct PictureBoxSpec {
    QString name;
    int index = -1;
    float left = 0, top = 0, width = 0, height = 0;
    int tabIndex = -1;  // the stored tab order; -1 for none
    bool border = true; // the default single border, 30 twips on each side
    QColor backColor = QColor(240, 240, 240);
    QColor foreColor = Qt::black; // the ink
    // A stored user frame: twips per user unit, origin at the top-left inner
    // corner, y downwards. Zero keeps twips.
    double twipsPerUnitX = 0, twipsPerUnitY = 0;
    bool visible = true;
};

// A picture box: a container for other controls and a drawing surface.
// Drawing is persistent and additive until cleared, also while the box is
// hidden or covered; it is kept as a display list in user coordinates and
// clipped at the inner border.
class PictureBox final : public WidgetControl, public Container {
public:
    PictureBox(Form& form, Container& container, const PictureBoxSpec& design);

    [[nodiscard]] QWidget* host() const override;
    [[nodiscard]] const ScaleFrame& scale() const override { return scale_; }

    // The inner area (inside the border) in twips.
    [[nodiscard]] double innerWidthTwips() const;
    [[nodiscard]] double innerHeightTwips() const;

    // Maps (x1, y1) to the top-left and (x2, y2) to the bottom-right inner
    // corner. What is already drawn stays where it is.
    void SetUserFrame(double x1, double y1, double x2, double y2);

    void Cls();
    void Line(float x1, float y1, float x2, float y2, std::optional<QColor> color = std::nullopt);
    void PSet(float x, float y, std::optional<QColor> color = std::nullopt);

    [[nodiscard]] int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels);
    [[nodiscard]] DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
    [[nodiscard]] QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    [[nodiscard]] QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    [[nodiscard]] const std::vector<DrawItem>& displayList() const { return items_; }

    // User coordinates to pixels of the inner area, and back, in the current
    // frame.
    [[nodiscard]] QPointF toPixels(double x, double y) const;
    [[nodiscard]] QPointF toUser(QPointF pixels) const;

private:
    friend class PictureSurface;
    void add(const DrawItem& item);
    void sizeChanged() override;
    void placeSurface();

    ScaleFrame scale_{};
    QColor backColor_, foreColor_;
    bool border_;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    std::vector<DrawItem> items_;
    QWidget* surface_ = nullptr;
};

} // namespace nbx
