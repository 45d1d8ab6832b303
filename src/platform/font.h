#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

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

// A line of text shaped once, to be painted many times: its width and its
// words' glyphs, each word at its offset from the line's top-left corner.
struct ShapedLine {
    double width = 0;
    std::vector<std::pair<double, QList<QGlyphRun>>> words;
    QRectF underline; // empty unless the font is underlined
};

// Widths and drawing of captions as the stored layouts expect them: a run of
// blanks advances by the stored face's blank width, which help texts rely on to
// break their lines.
class TextMeasure {
public:
    explicit TextMeasure(const FontSpec& design);
    [[nodiscard]] double width(QStringView text) const; // pixels
    [[nodiscard]] double lineHeight() const { return metrics_.height(); }
    [[nodiscard]] double ascent() const { return metrics_.ascent(); }
    void draw(class QPainter& painter, QPointF topLeft, QStringView text) const;
    // The line laid out as draw() lays it out, for painting with DrawShaped().
    [[nodiscard]] ShapedLine shape(QStringView text) const;

private:
    struct Word {
        double advance = 0;
        std::optional<QList<QGlyphRun>> glyphs; // from the origin, on the font's baseline
    };
    using Words = QHash<QString, Word>;
    static Words& wordsOf(const QFont& font);
    [[nodiscard]] Word& word(QStringView text) const;

    QFont font_;
    QFontMetricsF metrics_;
    double blank_;
    Words* words_; // shared by every measure of the same font
};

// Calls run(piece, blank) for each longest piece of the text that is all
// blanks or has none, in order: captions are measured, drawn and broken into
// lines by these pieces.
template <class Run> void ForEachRun(QStringView text, Run&& run) {
    qsizetype i = 0;
    while (i < text.size()) {
        const bool blank = text[i] == u' ';
        qsizetype j = i;
        while (j < text.size() && (text[j] == u' ') == blank)
            ++j;
        run(text.mid(i, j - i), blank);
        i = j;
    }
}

// Calls box(rect) with the bounds of each glyph's ink, from the line's
// top-left corner.
template <class Box> void ForEachGlyphBox(const ShapedLine& line, Box&& box) {
    for (const auto& [x, runs] : line.words)
        for (const QGlyphRun& run : runs) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g)
                box(font.boundingRect(glyphs[g]).translated(positions[g] + QPointF(x, 0)));
        }
}

// Paints a shaped line in the painter's pen colour.
void DrawShaped(class QPainter& painter, QPointF topLeft, const ShapedLine& line);

// The text a caption shows: a symbol-font caption becomes the signs it stands
// for ("a" α, "w" ω, "ò" ∫, "¹" ≠); other captions are returned unchanged.
[[nodiscard]] QString DisplayText(const QString& caption, bool symbolFont);

} // namespace nbx
