/*
 * Implements the roundings, tolerances, draws and mixed cell declared in numeric.h on top of the
 * platform's Int, Fix, Rnd, ToSingle and NumText. Each rounding scales the value, adds a half-like
 * r and applies Int, so the choice of r and the precision of each product decide the result.
 */
#include "exercise/numeric.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace nbx {

namespace {

// Zero counts as not negative and takes 0.5.
double HalfFor(bool negative, double negativeR) {
    return negative ? negativeR : 0.5;
}

} // namespace

// The product is rounded to float before it is widened, so a float value rounds as its
// single-precision product does, not as the double product would.
double RoundToHundredths(float v, double negativeR) {
    const float scaled = v * 100.0f;
    return Int(static_cast<double>(scaled) + HalfFor(v < 0, negativeR)) / 100.0;
}

double RoundToHundredths(double v, double negativeR) {
    return Int(v * 100.0 + HalfFor(v < 0, negativeR)) / 100.0;
}

double RoundQToHundredths(double v) {
    return Int((v + 0.005) * 100.0) / 100.0;
}

double RoundQToHundredthsSigned(double v) {
    // Below zero r is 0.004999, slightly under the 0.005 used elsewhere.
    return Int((v + (v < 0 ? 0.004999 : 0.005)) * 100.0) / 100.0;
}

double RoundSlopeToThousandths(float a) {
    const float scaled = a * 1000.0f;
    return Int(static_cast<double>(scaled) + HalfFor(a < 0, kHalfBelowNegativeThousandths)) /
           1000.0;
}

double RoundSlopeToThousandths(double a) {
    return Int(a * 1000.0 + HalfFor(a < 0, kHalfBelowNegativeThousandths)) / 1000.0;
}

double RoundInterceptToThousandths(double b) {
    return Int((b + 0.0005) * 1000.0) / 1000.0;
}

bool IsExact(double typed, double key) {
    return typed == key;
}

// The typed double is rounded to float by ToSingle, so the comparison is made at the key's
// precision.
bool IsExact(double typed, float key) {
    return ToSingle(typed) == key;
}

// For key 2.5, typed 2.50 and 2.504 are right and 2.51 is wrong.
bool IsWithinHalfOpen(double typed, double key) {
    return key - kAnswerTolerance < typed && typed <= key + kAnswerTolerance;
}

bool IsWithinClosed(double typed, double key) {
    return key - kAnswerTolerance <= typed && typed <= key + kAnswerTolerance;
}

// Rnd's float is widened before the product. Rnd 0.5, n 6 and k 1 give Int(3.0) + 1 = 4.
float DrawWhole(int n, int k) {
    return static_cast<float>(Int(static_cast<double>(Rnd()) * n) + k);
}

float DrawSymmetric(int m) {
    return static_cast<float>(Int(static_cast<double>(Rnd()) * (2.0 * m) - m));
}

float DrawFixNegative(int n) {
    return static_cast<float>(Fix(static_cast<double>(Rnd()) * -n));
}

float DrawIntNegative(int n) {
    return static_cast<float>(Int(-static_cast<double>(Rnd()) * n) - 1);
}

// The threshold is rounded to float, so the comparison is made at Rnd's precision.
bool Coin(double threshold) {
    return Rnd() < static_cast<float>(threshold);
}

// Holds no value when the cell holds text.
std::optional<double> MixedCell::number() const {
    if (const double* n = std::get_if<double>(&value_)) {
        return *n;
    }
    return std::nullopt;
}

QString MixedCell::text() const {
    if (const double* n = std::get_if<double>(&value_)) {
        return NumText(*n);
    }
    // Once the double case is excluded, QString is the only alternative left, so std::get cannot
    // throw here.
    return std::get<QString>(value_);
}

} // namespace nbx
