#pragma once

#include "platform/random.h"

#include <cstddef>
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

// The default generator, counting how often it is re-seeded, so that a test can tell that
// attempts were rejected and drawn again.
class CountedDefaultRandom final : public RandomSource {
public:
    CountedDefaultRandom() { InstallRandomSource(this); }
    ~CountedDefaultRandom() override { InstallRandomSource(nullptr); }
    CountedDefaultRandom(const CountedDefaultRandom&) = delete;
    CountedDefaultRandom& operator=(const CountedDefaultRandom&) = delete;

    float next() override {
        InstallRandomSource(nullptr);
        const float value = Rnd();
        InstallRandomSource(this);
        return value;
    }
    void reseed() override {
        ++reseeds_;
        InstallRandomSource(nullptr);
        Randomize();
        InstallRandomSource(this);
    }
    [[nodiscard]] std::size_t reseeds() const { return reseeds_; }

private:
    std::size_t reseeds_ = 0;
};

} // namespace nbx::test
