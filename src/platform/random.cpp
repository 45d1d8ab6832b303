#include "platform/random.h"

#include <chrono>
#include <optional>
#include <utility>

namespace nbx {

namespace {

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t RealClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::function<std::uint64_t()>& Clock() {
    static std::function<std::uint64_t()> clock = RealClock;
    return clock;
}

// SplitMix64: a small generator whose every state is valid, so any mixed-in clock value
// gives a usable seed.
class ClockSeededRandom final : public RandomSource {
public:
    float next() override {
        if (!state_) {
            state_ = Mix(Clock()());
        }
        *state_ += 0x9E3779B97F4A7C15ULL;
        return UnitFloatFromBits(Mix(*state_));
    }
    // The clock is mixed into the state instead of replacing it: a clock that has not moved
    // since the last re-seed still leads to a fresh sequence.
    void reseed() override { state_ = Mix(state_.value_or(0) ^ Clock()()); }

private:
    std::optional<std::uint64_t> state_;
};

ClockSeededRandom& DefaultSource() {
    static ClockSeededRandom source;
    return source;
}

RandomSource*& Installed() {
    static RandomSource* installed = nullptr;
    return installed;
}

RandomSource& Current() {
    RandomSource* installed = Installed();
    return installed ? *installed : DefaultSource();
}

} // namespace

float UnitFloatFromBits(std::uint64_t bits) {
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    return static_cast<float>(bits >> 40) * kTwoToMinus24;
}

float Rnd() {
    return Current().next();
}

void Randomize() {
    Current().reseed();
}

void InstallRandomSource(RandomSource* source) {
    Installed() = source;
}

void SetRandomClockForTesting(std::function<std::uint64_t()> clock) {
    Clock() = clock ? std::move(clock) : std::function<std::uint64_t()>(RealClock);
}

} // namespace nbx
