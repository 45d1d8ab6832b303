#pragma once

// Number and text conversions of the toolkit layer: reading a typed text as a number, and
// turning numbers into the texts a student sees.

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace nbx {

// Reads the leading number of a typed text. A point is the only decimal separator; spaces and
// tabs anywhere are skipped; a leading + or -, an exponent (E/e or D/d, optionally signed) and
// the prefixes &H (hexadecimal) and &O (octal) are read. Reading stops at the first character
// that cannot continue the number; a text that does not begin with a number reads as 0.
// A value beyond the double range reads as +/-infinity (and one too small as +/-0), so that
// no text is ever a failure.
double Val(QStringView text);

// The regional decimal separator used by NumText; pinned to a fixed character in tests.
QChar DecimalSeparator();
void PinDecimalSeparator(std::optional<QChar> sep);

// General number to text: the value rounded to 7 (float) or 15 (double) significant digits,
// trailing zeros removed, regional decimal separator, "0" before the separator below 1, no
// thousands separator and never "-0". Exponent form ("1,5E+20", "1E-05") only when the
// decimal exponent is below -4 or not below the digit count. A non-finite value gives "".
QString NumText(float v);
QString NumText(double v);

// As NumText(double), but always with a point as the separator.
QString FixedText(double v);

QString IntText(long long v);

// The one-character text of a Latin-1 code (Chr(178) is "²"); "" for a code outside 0..255.
QString Chr(int code);

// Int rounds down; Fix rounds toward zero and gives a plain zero, never -0.
// A double handed over where single precision is taken (drawing coordinates):
// a finite value beyond the single range becomes an infinity of its sign,
// which the drawing skips, instead of an undefined conversion.
float ToSingle(double v);

double Int(double v);
float Int(float v);
double Fix(double v);
float Fix(float v);

} // namespace nbx
