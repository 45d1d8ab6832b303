#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace nbx {

// The face most stored controls use.
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");

// A font as a window layout names it. Names of fonts that are not installed
// resolve to metric-compatible ones; the symbol font is drawn as the Unicode
// signs its characters stand for.
struct FontSpec {
    QString name = kSansSerif;
    float size = 8.25f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool symbol = false; // symbol character set: captions map to Greek and maths signs

    [[nodiscard]] QFont toQFont() const;
};

// Widths and drawing of captions as the stored layouts expect them: a run of
// blanks advances by the stored face's blank width, which help texts rely on to
// break their lines.
class TextMeasure {
public:
    explicit TextMeasure(const FontSpec& design);
    [[nodiscard]] double width(QStringView text) const; // pixels
    [[nodiscard]] double lineHeight() const { return metrics_.height(); }
    void draw(class QPainter& painter, QPointF topLeft, QStringView text) const;

private:
    QFont font_;
    QFontMetricsF metrics_;
    double blank_;
};

// The text a caption shows: a symbol-font caption becomes the signs it stands
// for ("a" α, "w" ω, "ò" ∫, "¹" ≠); other captions are returned unchanged.
[[nodiscard]] QString DisplayText(const QString& caption, bool symbolFont);

} // namespace nbx
