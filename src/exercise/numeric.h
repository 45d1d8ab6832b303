#pragma once

// The numeric rules shared by the exercise windows: roundings of expected values, answer
// tolerances, the forms of random draws, decimal-step loops and the number-or-text cell.
// The precision of every step (float or double) is part of each rule: it decides whether a
// correctly typed answer is judged right.

#include <QString>

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

namespace nbx {

// The r used below zero by the roundings, so that a negative half rounds away from zero
// while values just above a negative half still round toward it.
inline constexpr double kHalfBelowNegative = std::bit_cast<double>(0x3FDFFFD60E94EE39ULL);
inline constexpr double kHalfBelowNegativeHorizontal = std::bit_cast<double>(0x3FDFFFFBCE4217D3ULL);
inline constexpr double kHalfBelowNegativeThousandths =
    std::bit_cast<double>(0x3FDFFFFFF543388FULL);
static_assert(kHalfBelowNegative == 0.49999);
static_assert(kHalfBelowNegativeHorizontal == 0.499999);
static_assert(kHalfBelowNegativeThousandths == 0.49999999);

// Half-width of the half-open and closed answer tolerances.
inline constexpr double kAnswerTolerance = 0.005;

// Int(v*100 + r)/100 with r = 0.5 for v >= 0, else negativeR. v*100 keeps v's precision
// (a float product for a float v); the sum and the result are double.
double RoundToHundredths(float v, double negativeR = kHalfBelowNegative);
double RoundToHundredths(double v, double negativeR = kHalfBelowNegative);

// Int((v + 0.005)*100)/100: two decimals, halves upward.
double RoundQToHundredths(double v);
// Int((v + r)*100)/100 with r = 0.005, or 0.004999 below zero (so that a
// negative value just above a half rounds toward zero): the first rounding of
// the intersection of two lines, before RoundToHundredths.
double RoundQToHundredthsSigned(double v);

// The given answer of the function conversion: the slope as Int(a*1000 + r)/1000 (r = 0.5, or
// 0.49999999 below zero; a*1000 at a's precision), the intercept as
// Int((b + 0.0005)*1000)/1000 in double.
double RoundSlopeToThousandths(float a);
double RoundSlopeToThousandths(double a);
double RoundInterceptToThousandths(double b);

// Exact answer test. Against a float key the typed double is first rounded to float.
bool IsExact(double typed, double key);
bool IsExact(double typed, float key);

// key - 0.005 < typed <= key + 0.005, in double.
bool IsWithinHalfOpen(double typed, double key);
// key - 0.005 <= typed <= key + 0.005, in double (both ends right).
bool IsWithinClosed(double typed, double key);

// Draws from nbx::Rnd. The product and sum are formed in double; the whole number is a float.
float DrawWhole(int n, int k); // Int(Rnd*n) + k: k .. k+n-1
float DrawSymmetric(int m);    // Int(Rnd*2m - m): -m .. m-1
float DrawFixNegative(int n);  // Fix(Rnd*(-n)): -(n-1) .. 0, never -0
float DrawIntNegative(int n);  // Int(-Rnd*n) - 1: -n-1 .. -2, and -1 only for Rnd = 0
// Rnd < threshold, compared in single precision (the threshold is rounded to float first).
bool Coin(double threshold = 0.5);

// Runs body(v) for v = from, from + step, ... while v <= to. The counter is a double grown by
// repeated addition, so the floating-point sums decide whether the last pass runs.
template <class Body> void ForDecimalSteps(double from, double to, double step, Body body) {
    for (double v = from; v <= to; v += step) {
        body(v);
    }
}

// A table cell holding either a number or a text (" ", "oo", ""). Two cells are equal only
// when both hold the same number or the same text; a number never equals a text.
class MixedCell {
public:
    MixedCell() : value_(QString()) {}
    MixedCell(double number) : value_(number) {}
    explicit MixedCell(QString text) : value_(std::move(text)) {}

    std::optional<double> number() const;
    // What the cell shows: the number by NumText(double), or the text itself.
    QString text() const;

    bool operator==(const MixedCell&) const = default;
    // Exchanges two cells in place (a table sorting its rows).
    friend void swap(MixedCell& a, MixedCell& b) noexcept { a.value_.swap(b.value_); }

private:
    std::variant<double, QString> value_;
};

} // namespace nbx
