#pragma once

#include "platform/control.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace nbx {

enum class Alignment { Left, Right, Center };

struct LabelSpec {
    QString name;
    int index = -1;
    float left = 0, top = 0, width = 0, height = 0;
    QString caption;
    FontSpec font{};
    QColor backColor = QColor(240, 240, 240); // the button face
    QColor foreColor = Qt::black;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool wordWrap = false;
    bool transparent = false; // back style: nothing painted behind the text
    bool border = false;
    bool visible = true;
};

// A static text. The caption is always plain text. Without automatic sizing
// the text wraps at blanks inside the label's width; with it the width (and
// the height) becomes that of the caption as soon as the caption is set.
class Label final : public WidgetControl {
public:
    Label(Form& form, Container& container, const LabelSpec& design);

    [[nodiscard]] const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);

    [[nodiscard]] QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    [[nodiscard]] QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    [[nodiscard]] bool Transparent() const { return transparent_; }
    void setTransparent(bool transparent);
    [[nodiscard]] Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    [[nodiscard]] bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    [[nodiscard]] bool WordWrap() const { return wordWrap_; }

    // The lines the caption is broken into at the current width (for painting
    // and for tests of the line breaking).
    [[nodiscard]] QStringList wrappedLines() const;
    // How much the lines are narrowed to fit: 1 unless a one-line label's
    // caption is wider than the label in our face, which is then drawn
    // condensed to the label's width instead of breaking onto a line the
    // label's height does not show.
    [[nodiscard]] double Condensed() const;
    // Where the first line's top stands, in pixels below the label's top: 0,
    // or less for a sign in the symbol font whose stand-in sign reaches
    // below the label, raised as far as the room above it allows so that the
    // student sees it whole.
    [[nodiscard]] double TextTop() const;

    // Line breaking inside a width: words never split unless one alone is too
    // wide; a run of blanks keeps its width, and one that does not fit ends the
    // line and is dropped, pushing the following text to the next line. The
    // measure is asked for single runs of letters or blanks, whose widths add
    // up along a line.
    static QStringList BreakLines(const QString& text, double widthPx,
                                  const std::function<double(const QString&)>& measure);

private:
    void fontChanged() override;
    void sizeChanged() override;
    void fitToCaption();
    [[nodiscard]] bool wraps() const { return !autoSize_ || wordWrap_; }
    [[nodiscard]] const TextMeasure& measure() const;
    [[nodiscard]] const QStringList& lines() const;
    [[nodiscard]] const std::vector<ShapedLine>& shapedLines() const;

    friend class LabelWidget;
    QString caption_;
    QColor backColor_, foreColor_;
    Alignment alignment_;
    bool autoSize_, wordWrap_, transparent_, border_;

    // Breaking a long caption costs more than painting it, and a label is
    // painted and asked for its lines far more often than its caption, font
    // or width change: the lines are kept for the width they were broken at.
    mutable std::optional<TextMeasure> measure_;
    mutable std::optional<QStringList> lines_;
    mutable std::vector<ShapedLine> shaped_; // the lines ready to paint, once painted
    mutable double linesWidthPx_ = 0;
    mutable double condensed_ = 1;
};

} // namespace nbx
