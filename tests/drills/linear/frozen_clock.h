#pragma once

#include "platform/random.h"

#include <cstdint>

namespace nbx::test {

// Stops the clock the default generator seeds from, for the lifetime of the object, so that
// every re-seed sees the same time.
class FrozenRandomClock {
public:
    explicit FrozenRandomClock(std::uint64_t now = 42) {
        SetRandomClockForTesting([now] { return now; });
    }
    ~FrozenRandomClock() { SetRandomClockForTesting({}); }
    FrozenRandomClock(const FrozenRandomClock&) = delete;
    FrozenRandomClock& operator=(const FrozenRandomClock&) = delete;
};

} // namespace nbx::test
