#pragma once

// The texts of formulas and worked solutions: how a number stands after an
// operator and the signs written inside captions. Pure text rules, no widgets,
// so the exercise rules can use them.

#include "platform/numbers.h"

#include <QString>
#include <type_traits>

namespace nbx {

// Bracket strings: "(" and ")" around a number below zero, nothing otherwise.
struct Brackets {
    QString open, close;
};
template <class T> Brackets BracketsFor(T v) {
    static_assert(std::is_floating_point_v<T>);
    if (v < 0)
        return {QStringLiteral("("), QStringLiteral(")")};
    return {};
}

// A number that follows an operator in a worked solution: bracketed when
// negative.
template <class T> QString Bracketed(T v) {
    const Brackets b = BracketsFor(v);
    return b.open + NumText(v) + b.close;
}

// A number that is not negative with a "+" in front; a negative one keeps its
// own minus sign.
template <class T> QString WithPlusSign(T v) {
    static_assert(std::is_floating_point_v<T>);
    return v >= 0 ? QStringLiteral("+") + NumText(v) : NumText(v);
}

// Signs inside captions, and the captions of symbol-font glyph labels.
namespace glyph {
inline const QString Squared = QStringLiteral("\u00B2");        // character 178
inline const QString Cubed = QStringLiteral("\u00B3");          // character 179
inline const QString MultiplyDot = QStringLiteral("\u00B7");    // character 183
inline const QString IntegralSymbol = QStringLiteral("\u00F2"); // "ò" in the symbol font: ∫
inline const QString NotEqualSymbol = QStringLiteral("\u00B9"); // "¹" in the symbol font: ≠
inline const QString AlphaSymbol = QStringLiteral("a");         // α
inline const QString OmegaSymbol = QStringLiteral("w");         // ω
} // namespace glyph

} // namespace nbx
