#pragma once

// Scripted random values that make the fraction window draw chosen numbers.

#include "drills/algebra/brok_exercise.h"
#include "platform/random.h"

#include <vector>

namespace nbx::test {

// The Rnd value that Int(Rnd·20 − 10) turns into n.
inline float Whole(int n) {
    return (static_cast<float>(n) + 10.5f) / 20;
}
// The Rnd value that Int(Rnd·4) turns into the operator.
inline float OperatorDraw(FractionOperator op) {
    return (static_cast<float>(op) + 0.5f) / 4;
}
// One attempt: a, b, c, d and the operator.
inline std::vector<float> Attempt(const FractionDraw& draw) {
    return {Whole(static_cast<int>(draw.a)), Whole(static_cast<int>(draw.b)),
            Whole(static_cast<int>(draw.c)), Whole(static_cast<int>(draw.d)),
            OperatorDraw(draw.op)};
}
inline std::vector<float> Joined(const std::vector<std::vector<float>>& parts) {
    std::vector<float> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The default generator's clock stands still while this lives, so every
// re-seed of a draw loop falls within one tick.
struct FrozenRandomClock {
    FrozenRandomClock() {
        SetRandomClockForTesting([] { return std::uint64_t{42}; });
    }
    ~FrozenRandomClock() { SetRandomClockForTesting({}); }
    FrozenRandomClock(const FrozenRandomClock&) = delete;
    FrozenRandomClock& operator=(const FrozenRandomClock&) = delete;
};

} // namespace nbx::test
