/*
 * Keeps a static caption's text, colours and layout flags in Label, while a LabelWidget reads that
 * state through friendship and paints it. The broken lines are cached in lines_ for the pixel
 * width they were broken at, so a width change is noticed on the next lines() call. lines() also
 * clears the shaped copies in shaped_ and recomputes condensed_. Changes to caption, font or
 * sizing mode reset the cache by hand, and with automatic sizing fitToCaption then recomputes the
 * size in twips and applies it.
 */
#include "platform/label.h"

#include "platform/container.h"
#include "platform/screen.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace nbx {

// The widget that paints a Label; all state lives in the Label.
class LabelWidget final : public QWidget {
public:
    explicit LabelWidget(const Label& label) : label_(label) {
        // Clicks pass through to whatever lies beneath the label.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    // Paints in order: the background unless transparent, then the border, then each line at
    // successive line heights.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!label_.transparent_)
            p.fillRect(rect(), label_.backColor_);
        if (label_.border_) {
            p.setPen(Qt::black);
            // Shrinking by one pixel keeps the right and bottom edges of the outline inside the
            // widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        p.setPen(label_.foreColor_);
        const double lineHeight = label_.measure().lineHeight();
        const double scale = label_.Condensed();
        // Starts at TextTop, which may be negative so that a tall symbol sign is raised.
        double y = label_.TextTop();
        for (const ShapedLine& line : label_.shapedLines()) {
            // Alignment uses the drawn width after condensing: a 120 px line at scale 100/120 in a
            // 100 px label leaves no free room, so every alignment puts it at 0.
            const double free = width() - line.width * scale;
            const double x = label_.alignment_ == Alignment::Center  ? free / 2
                             : label_.alignment_ == Alignment::Right ? free
                                                                     : 0;
            // The condensed line is drawn in a system that is only narrowed horizontally,
            // translated first so x and y stay in pixels; save and restore keep the next line
            // unscaled.
            if (scale < 1) {
                p.save();
                p.translate(x, y);
                p.scale(scale, 1);
                DrawShaped(p, QPointF(0, 0), line);
                p.restore();
            } else {
                DrawShaped(p, QPointF(x, y), line);
            }
            y += lineHeight;
        }
    }

private:
    // The widget keeps a reference, so each paint reads the Label's current state.
    const Label& label_;
};

Label::Label(Form& form, Container& container, const LabelSpec& design)
    : WidgetControl(form, container, design.name, design.index,
                    {design.left, design.top, design.width, design.height}),
      caption_(design.caption), backColor_(design.backColor), foreColor_(design.foreColor),
      alignment_(design.alignment), autoSize_(design.autoSize), wordWrap_(design.wordWrap),
      transparent_(design.transparent), border_(design.border) {
    // fitToCaption measures with Font(), so it runs after attach has been given the design font.
    attach(new LabelWidget(*this), design.visible, true, design.font);
    // Our fonts are not the ones the layout was measured with: size anew.
    if (autoSize_)
        fitToCaption();
}

void Label::setCaption(const QString& caption) {
    caption_ = caption;
    // The lines depend on the caption; shaped_ and condensed_ are rebuilt with them on the next
    // lines() call.
    lines_.reset();
    if (autoSize_)
        fitToCaption();
    if (widget())
        widget()->update();
}

// Only called with automatic sizing. Without word wrap, wraps() is false, so the caption is one
// line and the label takes its width. With word wrap the width stays and the height grows to the
// wrapped line count, at least one. For example, 3 lines of height 15.2 px (ceil 16) at 15 twips
// per pixel give 720 twips.
void Label::fitToCaption() {
    const TextMeasure& measure = this->measure();
    const double tpp = TwipsPerPixel();
    const QString shown = DisplayText(caption_, Font().symbol);
    const double lineHeight = std::ceil(measure.lineHeight());
    if (!wordWrap_) {
        // An empty caption keeps a small width so that a row still flows.
        const double px = shown.isEmpty() ? 1.0 : std::ceil(measure.width(shown));
        widthTw_ = px * tpp;
        heightTw_ = lineHeight * tpp;
    } else {
        // lines() breaks at the current width, so widthTw_ must already be final here.
        heightTw_ = static_cast<double>(std::max<qsizetype>(1, lines().size())) * lineHeight * tpp;
    }
    applyGeometry();
}

void Label::setBackColor(const QColor& color) {
    backColor_ = color;
    if (widget())
        widget()->update();
}
void Label::setForeColor(const QColor& color) {
    foreColor_ = color;
    if (widget())
        widget()->update();
}
void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    if (widget())
        widget()->update();
}
void Label::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    if (widget())
        widget()->update();
}
void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // wraps() depends on autoSize_, so lines cached under the old mode may be broken the wrong
    // way.
    lines_.reset();
    if (autoSize_)
        fitToCaption();
}

void Label::fontChanged() {
    // The measure is built from Font(), so it is dropped with the lines that were broken with it.
    measure_.reset();
    lines_.reset();
    if (autoSize_)
        fitToCaption();
    else if (widget())
        widget()->update();
}

void Label::sizeChanged() {
    // Only a repaint is needed: lines() compares the new width with linesWidthPx_ and breaks again
    // by itself.
    if (widget())
        widget()->update();
}

// Returns a copy of the cached lines.
QStringList Label::wrappedLines() const {
    return lines();
}

// Built lazily from the current font and kept until fontChanged drops it.
const TextMeasure& Label::measure() const {
    if (!measure_)
        measure_.emplace(Font());
    return *measure_;
}

const QStringList& Label::lines() const {
    const double widthPx = widthTw_ / TwipsPerPixel();
    // The cache holds only while the width in pixels is exactly the one the lines were broken at.
    if (lines_ && linesWidthPx_ == widthPx)
        return *lines_;
    const QString shown = DisplayText(caption_, Font().symbol);
    const TextMeasure& measure = this->measure();
    shaped_.clear();
    condensed_ = 1;
    lines_ = wraps()
                 ? BreakLines(shown, widthPx, [&](const QString& s) { return measure.width(s); })
                 : QStringList{shown};
    linesWidthPx_ = widthPx;
    const auto hasText = [](const QString& line) { return !line.trimmed().isEmpty(); };
    // A place that shows the first line but not half of the second's letters.
    const bool oneLinePlace =
        heightTw_ / TwipsPerPixel() < measure.lineHeight() + measure.ascent() / 2;
    // Only a single-paragraph caption that wrapped into more than one line with text is condensed.
    // An explicit line break, or an extra line holding only blanks, keeps the wrapped lines.
    if (wraps() && oneLinePlace && !shown.contains(u'\n') &&
        std::count_if(lines_->begin(), lines_->end(), hasText) > 1) {
        // The words that show: trailing blanks take no room.
        qsizetype end = shown.size();
        while (end > 0 && shown[end - 1] == u' ')
            --end;
        const double wide = measure.width(QStringView(shown).left(end));
        // A zero width on either side would make the ratio meaningless, so the wrapped lines and a
        // scale of 1 are kept. Otherwise, for example, 100 px of room for 125 px of text gives
        // 0.8.
        if (wide > 0 && widthPx > 0) {
            condensed_ = std::min(1.0, widthPx / wide);
            lines_ = QStringList{shown.left(end)};
        }
    }
    return *lines_;
}

double Label::Condensed() const {
    (void)lines();
    return condensed_;
}

// Gives a non-zero result only for a symbol-font caption shown on a single line of a created
// widget. The union of its glyph boxes is compared with the widget's height, and the text is
// raised by the overhang, but by no more than the empty room above the ink. For example, ink from
// 3 to 25 in a 20 px widget overhangs by 5 and is raised by 3.
double Label::TextTop() const {
    if (!Font().symbol || !widget())
        return 0;
    const std::vector<ShapedLine>& lines = shapedLines();
    if (lines.size() != 1)
        return 0;
    QRectF ink;
    ForEachGlyphBox(lines.front(), [&](const QRectF& glyph) { ink |= glyph; });
    const double below = ink.bottom() - widget()->height();
    if (ink.isNull() || below <= 0)
        return 0;
    return -std::min(below, std::max(0.0, ink.top()));
}

const std::vector<ShapedLine>& Label::shapedLines() const {
    // lines() runs first because breaking anew clears shaped_, which is then rebuilt here.
    const QStringList& lines = this->lines();
    if (shaped_.empty()) {
        shaped_.reserve(static_cast<std::size_t>(lines.size()));
        for (const QString& line : lines)
            shaped_.push_back(measure().shape(line));
    }
    return shaped_;
}

// Breaks each paragraph between newlines on its own, feeding the runs of letters or blanks from
// ForEachRun onto the current line while their widths add up within widthPx. Every paragraph gives
// at least one line, an empty one if it has no text.
QStringList Label::BreakLines(const QString& text, double widthPx,
                              const std::function<double(const QString&)>& measure) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        const qsizetype linesBefore = lines.size();
        QString line;
        double lineWidth = 0;
        ForEachRun(paragraph, [&](QStringView piece, bool blank) {
            const QString token = piece.toString();
            const double tokenWidth = measure(token);
            if (lineWidth + tokenWidth <= widthPx) {
                line += token;
                lineWidth += tokenWidth;
                return;
            }
            if (blank) {
                // The blanks fill the rest of the line and every further line
                // they fill whole; what is left of them opens the next line, so
                // a long run leaves empty lines and moves the text after it on
                // as far as its blanks reach.
                const double blankWidth = tokenWidth / static_cast<double>(token.size());
                // For example, with widthPx 100, lineWidth 80 and 25 blanks of 10 px: rest is 230,
                // two empty lines take 200, and the next line opens with 3 blanks.
                double rest = tokenWidth - (widthPx - lineWidth);
                lines << line;
                // The check on widthPx keeps a zero or negative width from looping forever.
                for (; widthPx > 0 && rest >= widthPx; rest -= widthPx)
                    lines << QString();
                const auto left = static_cast<qsizetype>(std::lround(rest / blankWidth));
                line = QString(left, QLatin1Char(' '));
                lineWidth = blankWidth * static_cast<double>(left);
                return;
            }
            if (!line.isEmpty())
                lines << line;
            // A word wider than the whole label is split where it must be.
            line = token;
            lineWidth = tokenWidth;
            // Each split takes the longest prefix that fits, but at least one character, so the
            // loop always progresses. For example, at 50 px, "abcdefgh" of 10 px letters gives
            // "abcde", and "fgh" stays as the open line.
            while (lineWidth > widthPx && line.size() > 1) {
                qsizetype k = 1;
                while (k < line.size() && measure(line.left(k + 1)) <= widthPx)
                    ++k;
                lines << line.left(k);
                line = line.mid(k);
                lineWidth = measure(line);
            }
        });
        // Blanks that only overflow the last line show nothing: no line of their own.
        if (lines.size() == linesBefore || !line.trimmed().isEmpty() || line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace nbx
