#pragma once

#include <initializer_list>
#include <vector>

namespace nbx::test {

// Rnd values that make Int(Rnd·n) + 1 come out as each listed whole number,
// for the draw sizes n listed alongside.
inline std::vector<float> WholeDraws(std::initializer_list<int> sizes,
                                     std::initializer_list<int> values) {
    std::vector<float> rnd;
    auto n = sizes.begin();
    for (int v : values) {
        rnd.push_back((static_cast<float>(v) - 0.5f) / static_cast<float>(*n));
        if (n + 1 != sizes.end())
            ++n;
    }
    return rnd;
}

// The four draws of the roots windows: a, b, c (1..5) and the shape (1..18).
inline std::vector<float> QuadraticDraws(int a, int b, int c, int shape) {
    return WholeDraws({5, 5, 5, 18}, {a, b, c, shape});
}

// The four draws of one pass of the vertex window: a (1..3), b and c (1..10)
// and the shape (1..11).
inline std::vector<float> VertexDraws(int a, int b, int c, int shape) {
    return WholeDraws({3, 10, 10, 11}, {a, b, c, shape});
}

} // namespace nbx::test
