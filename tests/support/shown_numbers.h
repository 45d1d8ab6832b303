#pragma once

#include <QRegularExpression>
#include <QString>

namespace nbx::test {

// What a window must never show, checked over every caption after every step
// of the long tests. Matching is most of their checking time, so a text is
// only matched once it holds the letters or the sign a match needs.

// "nan" or "inf" as a word of its own: a number that is not one.
inline bool ShowsNotANumber(const QString& text) {
    static const QRegularExpression notANumber(
        QStringLiteral(R"((?<![A-Za-z])(nan|inf)(?![A-Za-z]))"),
        QRegularExpression::CaseInsensitiveOption);
    return (text.contains(u"nan", Qt::CaseInsensitive) ||
            text.contains(u"inf", Qt::CaseInsensitive)) &&
           notANumber.match(text).hasMatch();
}

// A lone "-0": a zero with a minus sign of its own, not part of a longer
// number and not a minus before a substituted 0 in a product ("-0*6").
inline bool ShowsNegativeZero(const QString& text) {
    static const QRegularExpression negativeZero(QStringLiteral(R"((?<![\d,.])-0(?![\d,.*·]))"));
    return text.contains(u"-0") && negativeZero.match(text).hasMatch();
}

} // namespace nbx::test
