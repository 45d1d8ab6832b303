#pragma once

// Judging typed answers: a pure function from typed values and keys to which
// boxes are wrong; the window paints the outcome.

#include "exercise/numeric.h"

#include <vector>

namespace nbx {

enum class Verdict { Right, Wrong };

// How a box is judged against its key.
enum class Tolerance {
    Exact,    // typed = key (a float key compares at single precision)
    HalfOpen, // key - 0.005 < typed <= key + 0.005
    Closed,   // key - 0.005 <= typed <= key + 0.005
    // Half-open, or exactly the key rounded to hundredths: the answer a
    // window gives rounds a negative half away from zero, onto the excluded
    // end, and must still be judged right.
    HalfOpenOrGiven,
};

template <class Key> [[nodiscard]] bool IsRight(Tolerance tolerance, double typed, Key key) {
    switch (tolerance) {
    case Tolerance::Exact:
        return IsExact(typed, key);
    case Tolerance::HalfOpen:
        return IsWithinHalfOpen(typed, static_cast<double>(key));
    case Tolerance::Closed:
        return IsWithinClosed(typed, static_cast<double>(key));
    case Tolerance::HalfOpenOrGiven:
        return IsWithinHalfOpen(typed, static_cast<double>(key)) || typed == RoundToHundredths(key);
    }
    return false;
}

// Which boxes of one answer are wrong, in the window's box order.
struct Judgement {
    std::vector<bool> wrong;

    [[nodiscard]] Verdict verdict() const;
    bool operator==(const Judgement&) const = default;
};

} // namespace nbx
