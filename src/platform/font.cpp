#include "platform/font.h"

#include "platform/screen.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace nbx {

namespace {

QString resolveFamily(const QString& name, bool symbol) {
    // The symbol font's signs are slender serif ones: Liberation Serif has
    // them all, with an integral sign narrow enough to leave its bounds free.
    if (symbol)
        return QStringLiteral("Liberation Serif");
    const QString key = name.trimmed().toLower();
    if (key == u"times new roman")
        return QStringLiteral("Liberation Serif");
    if (key == u"courier new")
        return QStringLiteral("Liberation Mono");
    // "MS Sans Serif", "Arial" and anything unknown.
    return QStringLiteral("Liberation Sans");
}

bool isSansSerif(const FontSpec& design) {
    return !design.symbol &&
           design.name.trimmed().compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0;
}

// The stored layouts were measured with a bitmap sans serif face that comes in
// three sizes, and their captions fill the widths it gives them: the shipped
// face has the same widths, blank included, at those sizes. A size between
// them (only the start window, rescaled to the screen, asks for one) takes
// Liberation Sans narrowed to about the same widths. Each size is named by
// its em and drawn with the strike of that line height.
struct StoredSize {
    int em;   // pixels
    int cell; // pixels from the top of a line to the next
};
constexpr StoredSize kStoredSizes[] = {{11, 13}, {13, 16}, {16, 20}};
const QString kStoredFace = QStringLiteral("MS Sans Serif");

// Qt registers a bitmap face with one size and makes no bold for it, so each
// strike ships as a file of its own, with a bold companion whose glyphs are
// drawn twice, one pixel apart: one family, three sizes, two weights.
bool storedFaceLoaded() {
    static const bool loaded = [] {
        bool all = true;
        for (const StoredSize& size : kStoredSizes)
            for (const char* weight : {"", "_bold"})
                all = QFontDatabase::addApplicationFont(
                          QStringLiteral(":/fonts/ms_sans_serif_%1%2.ttf")
                              .arg(size.cell)
                              .arg(QLatin1String(weight))) >= 0 &&
                      all;
        return all;
    }();
    return loaded;
}

std::optional<int> storedFaceCell(const FontSpec& design) {
    if (!isSansSerif(design) || !storedFaceLoaded())
        return std::nullopt;
    const auto em = std::lround(design.size * 20 / TwipsPerPixel()); // points to pixels
    for (const StoredSize& size : kStoredSizes)
        if (size.em == em)
            return size.cell;
    return std::nullopt;
}

// Liberation Sans is about a tenth wider than the stored face and its blank
// narrower than a third of an em: help texts break their lines with runs of
// blanks and formula rows follow their captions' widths, so both are matched,
// the letters by a stretch, the blank by TextMeasure.
constexpr int kNarrowStretch = 90;
constexpr double kNarrowBlankEm = 0.33;

bool isNarrowedFace(const FontSpec& design) {
    return isSansSerif(design) && !storedFaceCell(design);
}

QChar symbolSign(QChar c) {
    static const QHash<char16_t, char16_t> signs = {
        {u'a', u'α'},      {u'b', u'β'},      {u'g', u'γ'},      {u'd', u'δ'},
        {u'e', u'ε'},      {u'l', u'λ'},      {u'm', u'μ'},      {u'p', u'π'},
        {u's', u'σ'},      {u'w', u'ω'},      {u'D', u'Δ'},      {u'S', u'Σ'},
        {u'W', u'Ω'},      {u'\u00F2', u'∫'}, {u'\u00B9', u'≠'}, {u'\u00A3', u'≤'},
        {u'\u00B3', u'≥'}, {u'\u00B4', u'×'}, {u'\u00D7', u'·'}, {u'\u00A5', u'∞'},
        {u'\u00AE', u'→'}, {u'\u00BB', u'≈'},
    };
    return QChar(signs.value(c.unicode(), c.unicode()));
}

} // namespace

QFont FontSpec::toQFont() const {
    const std::optional<int> cell = storedFaceCell(*this);
    QFont font(cell ? kStoredFace : resolveFamily(name, symbol));
    if (cell)
        font.setPixelSize(*cell);
    else
        font.setPointSizeF(size > 0 ? size : 1.0);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Always explicit: a property left unset would be inherited from the
    // container's font.
    font.setStretch(isNarrowedFace(*this) ? kNarrowStretch : QFont::Unstretched);
    return font;
}

TextMeasure::TextMeasure(const FontSpec& design)
    : font_(design.toQFont()), metrics_(font_),
      blank_(metrics_.horizontalAdvance(QLatin1Char(' '))), words_(&wordsOf(font_)) {
    if (isNarrowedFace(design))
        blank_ = kNarrowBlankEm * QFontInfo(font_).pixelSize();
}

// Shaping a word is the dear part of measuring and painting a caption, and the
// same words come back with every load of a window, so each font keeps its
// words for the life of the program. The tables are never destroyed: glyphs
// must not outlive the application object. A table that grows large is emptied.
TextMeasure::Words& TextMeasure::wordsOf(const QFont& font) {
    static auto* fonts = new QHash<QString, Words*>();
    Words*& words = (*fonts)[font.key()];
    if (!words)
        words = new Words();
    return *words;
}

TextMeasure::Word& TextMeasure::word(QStringView text) const {
    constexpr qsizetype kMostWords = 20000;
    const QString key = text.toString();
    auto it = words_->find(key);
    if (it == words_->end()) {
        if (words_->size() >= kMostWords)
            words_->clear();
        it = words_->insert(key, Word{metrics_.horizontalAdvance(key), std::nullopt});
    }
    return *it;
}

double TextMeasure::width(QStringView text) const {
    double total = 0;
    ForEachRun(text, [&](QStringView piece, bool blank) {
        total += blank ? blank_ * static_cast<double>(piece.size()) : word(piece).advance;
    });
    return total;
}

void TextMeasure::draw(QPainter& painter, QPointF topLeft, QStringView text) const {
    DrawShaped(painter, topLeft, shape(text));
}

ShapedLine TextMeasure::shape(QStringView text) const {
    ShapedLine shaped;
    double x = 0;
    ForEachRun(text, [&](QStringView piece, bool blank) {
        if (blank) {
            x += blank_ * static_cast<double>(piece.size());
            return;
        }
        Word& w = word(piece);
        if (!w.glyphs) {
            QTextLayout layout(piece.toString(), font_);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            // The glyphs sit on the line's baseline; ours is the font's.
            const QPointF offset(0, metrics_.ascent() - line.ascent());
            QList<QGlyphRun> runs = layout.glyphRuns();
            for (QGlyphRun& run : runs) {
                QList<QPointF> positions = run.positions();
                for (QPointF& position : positions)
                    position += offset;
                run.setPositions(positions);
            }
            w.glyphs = std::move(runs);
        }
        shaped.words.emplace_back(x, *w.glyphs);
        x += w.advance;
    });
    shaped.width = x;
    if (font_.underline()) {
        // The underline runs under the whole line, blanks included.
        shaped.underline = QRectF(0, metrics_.ascent() + metrics_.underlinePos(), x,
                                  std::max(1.0, metrics_.lineWidth()));
    }
    return shaped;
}

void DrawShaped(QPainter& painter, QPointF topLeft, const ShapedLine& line) {
    for (const auto& [x, runs] : line.words)
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(topLeft + QPointF(x, 0), run);
    if (!line.underline.isEmpty())
        painter.fillRect(line.underline.translated(topLeft), painter.pen().color());
}

QString DisplayText(const QString& caption, bool symbolFont) {
    if (!symbolFont)
        return caption;
    QString shown = caption;
    for (QChar& c : shown)
        c = symbolSign(c);
    return shown;
}

} // namespace nbx
