#pragma once

// The Rnd values that make the two windows of this folder draw chosen
// exercises, for test::ScriptedRandom.

#include <optional>
#include <vector>

namespace nbx::test {

// The Rnd value that makes Int(Rnd·n) + k come out as v.
inline float RndFor(double v, int n, int k = 0) {
    return static_cast<float>((v - k + 0.5) / n);
}

// The derivative window's magnitudes in draw order; `cubicA` is the second
// draw of a, made only for cubic shapes.
struct DerivativeDraws {
    int a, b, c, d, q, shape;
    std::optional<int> cubicA;

    [[nodiscard]] std::vector<float> values() const {
        std::vector<float> v{RndFor(a, 3, 1), RndFor(b, 4, 1), RndFor(c, 5, 1),
                             RndFor(d, 5, 1), RndFor(q, 5, 1), RndFor(shape, 50, 1)};
        if (cubicA)
            v.push_back(RndFor(*cubicA, 2, 1));
        return v;
    }
};

// One pass of the cost-function generator: the coin (a = 0 when a is 0), a,
// b, c, then (a first exercise with a = 0 only) c again, then the mode (0 AVC,
// 1 TVC, 2 MC given).
struct CostPass {
    double a;
    int b, c;
    int mode;
    std::optional<int> redrawnC;

    [[nodiscard]] std::vector<float> values() const {
        std::vector<float> v{RndFor(a == 0 ? 0 : 1, 2)};
        if (a != 0)
            v.push_back(RndFor(a * 2, 10));
        v.push_back(RndFor(-b, 10));
        v.push_back(RndFor(c, 10));
        if (redrawnC)
            v.push_back(RndFor(*redrawnC, 6, 2));
        v.push_back(RndFor(mode, 3));
        return v;
    }
};

} // namespace nbx::test
