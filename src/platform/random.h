#pragma once

// The uniform random generator behind every draw, and the seam through which tests replace it.

#include <cstdint>
#include <functional>

namespace nbx {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0; // 0 <= next() < 1
    virtual void reseed() = 0;
};

// The next draw of the installed source: a float with 0 <= Rnd() < 1.
float Rnd();

// Re-seeds the installed source from the clock. The default generator mixes the clock into
// its running state, so re-seeding within one clock tick never replays an earlier sequence.
void Randomize();

// Routes Rnd and Randomize to `source` (not owned); nullptr restores the default generator.
void InstallRandomSource(RandomSource* source);

// The clock the default generator seeds from, in nanoseconds; an empty function restores the
// real clock.
void SetRandomClockForTesting(std::function<std::uint64_t()> clock);

// The default generator's draw from 64 random bits: their top 24 bits k give k / 2^24, so the
// float is exact and never reaches 1.
float UnitFloatFromBits(std::uint64_t bits);

} // namespace nbx
