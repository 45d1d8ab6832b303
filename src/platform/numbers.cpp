#include "platform/numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace nbx {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The value of c as a digit of the given radix, or -1.
int DigitValue(char16_t c, int radix) {
    int value = -1;
    if (IsDecimalDigit(c)) {
        value = c - u'0';
    } else if (c >= u'a' && c <= u'f') {
        value = c - u'a' + 10;
    } else if (c >= u'A' && c <= u'F') {
        value = c - u'A' + 10;
    }
    return value < radix ? value : -1;
}

// Walks a typed text as if its blanks were not there.
class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    // The next character that is not a blank, or 0 at the end.
    char16_t peek() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_].unicode() : u'\0';
    }
    void advance() { ++pos_; }
    bool accept(char16_t lower) {
        const char16_t c = peek();
        if (c == lower || c == lower - (u'a' - u'A')) {
            advance();
            return true;
        }
        return false;
    }
    qsizetype position() const { return pos_; }
    void rewind(qsizetype pos) { pos_ = pos; }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// &H and &O numbers: whole numbers of any length. Multiplying by the radix is exact, so the
// value is exact up to 2^53 and grows to infinity instead of wrapping.
double ReadRadixDigits(Reader& in, int radix) {
    double value = 0;
    for (int d = DigitValue(in.peek(), radix); d >= 0; d = DigitValue(in.peek(), radix)) {
        value = value * radix + d;
        in.advance();
    }
    return value;
}

// The optional exponent after the mantissa. An exponent marker without digits after it
// ("1e", "1e+") is not part of the number.
long long ReadExponent(Reader& in) {
    const qsizetype start = in.position();
    const char16_t marker = in.peek();
    if (marker != u'e' && marker != u'E' && marker != u'd' && marker != u'D') {
        return 0;
    }
    in.advance();
    bool negative = false;
    if (in.peek() == u'+' || in.peek() == u'-') {
        negative = in.peek() == u'-';
        in.advance();
    }
    if (!IsDecimalDigit(in.peek())) {
        in.rewind(start);
        return 0;
    }
    // Saturate far beyond any double exponent so that absurd inputs cannot overflow.
    constexpr long long kCap = 1'000'000'000;
    long long exponent = 0;
    while (IsDecimalDigit(in.peek())) {
        exponent = std::min(kCap, exponent * 10 + (in.peek() - u'0'));
        in.advance();
    }
    return negative ? -exponent : exponent;
}

double ReadDecimal(Reader& in) {
    bool negative = false;
    if (in.peek() == u'+' || in.peek() == u'-') {
        negative = in.peek() == u'-';
        in.advance();
    }
    // The significant digits, leading zeros dropped; the value is 0.digits * 10^scale.
    std::string digits;
    long long scale = 0;
    bool sawDigit = false;
    for (char16_t c = in.peek(); IsDecimalDigit(c); c = in.peek()) {
        sawDigit = true;
        if (!digits.empty() || c != u'0') {
            digits.push_back(static_cast<char>(c));
            ++scale;
        }
        in.advance();
    }
    if (in.peek() == u'.') {
        in.advance();
        for (char16_t c = in.peek(); IsDecimalDigit(c); c = in.peek()) {
            sawDigit = true;
            if (digits.empty() && c == u'0') {
                --scale;
            } else {
                digits.push_back(static_cast<char>(c));
            }
            in.advance();
        }
    }
    if (!sawDigit) {
        return 0;
    }
    scale += ReadExponent(in);
    const double zero = negative ? -0.0 : 0.0;
    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.empty()) {
        return zero;
    }
    // Far outside the double range whatever the digits are (0.1 * 10^scale <= |v| < 10^scale).
    if (scale > 400) {
        return infinity;
    }
    if (scale < -400) {
        return zero;
    }
    const std::string clean = "0." + digits + "e" + std::to_string(scale);
    double value = 0;
    const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        return scale > 0 ? infinity : zero;
    }
    return negative ? -value : value;
}

std::optional<QChar>& PinnedSeparator() {
    static std::optional<QChar> pinned;
    return pinned;
}

// Rounds to `digits` significant digits and writes the shortest text of that rounded value.
template <class T> QString GeneralText(T v, int digits, QChar separator) {
    if (!std::isfinite(v)) {
        return {};
    }
    if (v == 0) {
        return QStringLiteral("0");
    }
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, digits - 1);
    std::string_view text(buffer, written.ptr);
    // text is [-]d[.ddd]e(+|-)xx
    const bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string mantissa(1, text[0]);
    if (text[1] == '.') {
        mantissa.append(text.substr(2, e - 2));
    }
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    int exponent = 0;
    for (const char c : text.substr(e + 2)) {
        exponent = exponent * 10 + (c - '0');
    }
    if (text[e + 1] == '-') {
        exponent = -exponent;
    }

    QString out;
    if (negative) {
        out += u'-';
    }
    const auto count = static_cast<int>(mantissa.size());
    if (exponent < -4 || exponent >= digits) {
        out += QChar(mantissa[0]);
        if (count > 1) {
            out += separator;
            out += QString::fromLatin1(mantissa.data() + 1, count - 1);
        }
        out += exponent < 0 ? u"E-" : u"E+";
        out += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        out += QString::fromLatin1(mantissa.data(), std::min(count, whole));
        if (count < whole) {
            out += QString(whole - count, u'0');
        } else if (count > whole) {
            out += separator;
            out += QString::fromLatin1(mantissa.data() + whole, count - whole);
        }
    } else {
        out += u'0';
        out += separator;
        out += QString(-exponent - 1, u'0');
        out += QString::fromLatin1(mantissa.data(), count);
    }
    return out;
}

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

} // namespace

double Val(QStringView text) {
    Reader in(text);
    if (in.peek() == u'&') {
        in.advance();
        if (in.accept(u'h')) {
            return ReadRadixDigits(in, 16);
        }
        if (in.accept(u'o')) {
            return ReadRadixDigits(in, 8);
        }
        return 0;
    }
    return ReadDecimal(in);
}

QChar DecimalSeparator() {
    if (const auto& pinned = PinnedSeparator()) {
        return *pinned;
    }
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

void PinDecimalSeparator(std::optional<QChar> sep) {
    PinnedSeparator() = sep;
}

QString NumText(float v) {
    return GeneralText(v, kSingleDigits, DecimalSeparator());
}

QString NumText(double v) {
    return GeneralText(v, kDoubleDigits, DecimalSeparator());
}

QString FixedText(double v) {
    return GeneralText(v, kDoubleDigits, QChar(u'.'));
}

QString IntText(long long v) {
    return QString::number(v);
}

QString Chr(int code) {
    if (code < 0 || code > 255) {
        return {};
    }
    return QString(QChar(static_cast<char16_t>(code)));
}

double Int(double v) {
    return std::floor(v);
}

float Int(float v) {
    return std::floor(v);
}

// Adding +0 turns the -0 of trunc(-0.5) into +0 and leaves every other value unchanged.
double Fix(double v) {
    return std::trunc(v) + 0.0;
}

float Fix(float v) {
    return std::trunc(v) + 0.0f;
}

float ToSingle(double v) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (v > kLargest)
        return std::numeric_limits<float>::infinity();
    if (v < -kLargest)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v); // NaN stays NaN
}

} // namespace nbx
