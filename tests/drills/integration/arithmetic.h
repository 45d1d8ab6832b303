#pragma once

// Reads a worked-solution text as arithmetic, so that tests can check what a
// row says instead of how it is spelt: + - with "*", "·" and "/" as usual,
// "²" and "³" as powers, a number or a bracket directly before "Q" or "(" as a
// product, blanks ignored, a point or a comma as the decimal separator.

#include <QString>

#include <cmath>
#include <optional>

namespace nbx::test {

class Arithmetic {
public:
    // The value of `text` with Q standing for `q`; nullopt when it does not
    // read as one expression.
    static std::optional<double> Evaluate(const QString& text, double q = 0) {
        Arithmetic parser(text, q);
        const double value = parser.sum();
        parser.skipBlanks();
        if (parser.failed_ || parser.pos_ != parser.text_.size())
            return std::nullopt;
        return value;
    }

private:
    Arithmetic(const QString& text, double q) : text_(text), q_(q) {}

    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_] == u' ')
            ++pos_;
    }
    QChar peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }
    bool take(QChar ch) {
        if (peek() != ch)
            return false;
        ++pos_;
        return true;
    }

    double sum() {
        double value = product();
        for (;;) {
            if (take(u'+'))
                value += product();
            else if (take(u'-'))
                value -= product();
            else
                return value;
        }
    }
    double product() {
        double value = signedPower();
        for (;;) {
            if (take(u'*') || take(u'\u00B7'))
                value *= signedPower();
            else if (take(u'/'))
                value /= signedPower();
            else if (peek() == u'Q' || peek() == u'(')
                value *= power();
            else
                return value;
        }
    }
    double signedPower() {
        if (take(u'-'))
            return -signedPower();
        return power();
    }
    double power() {
        double value = primary();
        for (;;) {
            if (take(u'\u00B2'))
                value = value * value;
            else if (take(u'\u00B3'))
                value = value * value * value;
            else
                return value;
        }
    }
    double primary() {
        if (take(u'(')) {
            const double value = sum();
            if (!take(u')'))
                failed_ = true;
            return value;
        }
        if (take(u'Q'))
            return q_;
        const qsizetype start = pos_;
        while (pos_ < text_.size() &&
               (text_[pos_].isDigit() || text_[pos_] == u'.' || text_[pos_] == u','))
            ++pos_;
        if (pos_ == start) {
            failed_ = true;
            return 0;
        }
        QString digits = text_.mid(start, pos_ - start);
        digits.replace(u',', u'.');
        bool ok = false;
        const double value = digits.toDouble(&ok);
        failed_ = failed_ || !ok;
        return value;
    }

    QString text_;
    double q_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

} // namespace nbx::test
