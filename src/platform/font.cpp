#include "platform/font.h"

#include <QHash>

namespace nbx {

namespace {

QString resolveFamily(const QString& name, bool symbol) {
    if (symbol)
        return QStringLiteral("DejaVu Sans");
    const QString key = name.trimmed().toLower();
    if (key == u"times new roman")
        return QStringLiteral("Liberation Serif");
    if (key == u"courier new")
        return QStringLiteral("Liberation Mono");
    // "MS Sans Serif", "Arial" and anything unknown.
    return QStringLiteral("Liberation Sans");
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
    QFont font(resolveFamily(name, symbol));
    font.setPointSizeF(size > 0 ? size : 1.0);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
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
