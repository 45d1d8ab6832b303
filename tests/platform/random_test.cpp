/*
 * Checks the random layer: how UnitFloatFromBits turns 64 bits into a float in [0, 1), the spread
 * of the default generator, and re-seeding through Randomize with the clock frozen. It also checks
 * ScriptedRandom, which replaces the generator while it lives and fails the test when drawn past
 * its script.
 */
#include "platform/random.h"
#include "support/scripted_random.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace nbx {
namespace {

// 16777216 is 2^24, so this is the step between two neighbouring results.
constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;

TEST(UnitFloatFromBits, UsesTheTop24BitsAndNeverReachesOne) {
    EXPECT_EQ(UnitFloatFromBits(0), 0.0f);
    // The low 40 bits alone give 0. 1 << 40, the lowest of the top 24 bits, gives one step, and
    // all ones give one step below 1.
    EXPECT_EQ(UnitFloatFromBits(0x000000FFFFFFFFFFULL), 0.0f);
    EXPECT_EQ(UnitFloatFromBits(1ULL << 40), kTwoToMinus24);
    EXPECT_EQ(UnitFloatFromBits(~0ULL), 1.0f - kTwoToMinus24);
    EXPECT_LT(UnitFloatFromBits(~0ULL), 1.0f);
}

// Restores the real clock whatever a test froze it to.
class DefaultGenerator : public testing::Test {
protected:
    ~DefaultGenerator() override { SetRandomClockForTesting({}); }

    static std::array<float, 4> FourDraws() { return {Rnd(), Rnd(), Rnd(), Rnd()}; }
};

TEST_F(DefaultGenerator, DrawsSpreadOverTheUnitInterval) {
    Randomize();
    constexpr int kDraws = 100000;
    double sum = 0;
    int belowTenth = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
        belowTenth += r < 0.1f ? 1 : 0;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    // About a tenth of 100000 draws, which is 10000, within 1000.
    EXPECT_NEAR(belowTenth, kDraws / 10, kDraws / 100);
}

TEST_F(DefaultGenerator, ReseedWithAFrozenClockNeverReplays) {
    SetRandomClockForTesting([] { return std::uint64_t{1234567}; });
    Randomize();
    const auto first = FourDraws();
    Randomize();
    const auto second = FourDraws();
    // Two seeds taken from the same frozen clock value must still give different draws.
    EXPECT_NE(first, second);
}

// The shape of the windows' rejection loops: re-seed, draw, repeat until the rule holds.
TEST_F(DefaultGenerator, ReseedAndRedrawLoopEndsWithAFrozenClock) {
    SetRandomClockForTesting([] { return std::uint64_t{42}; });
    constexpr int kGuard = 10000;
    int attempts = 0;
    float r = 0;
    do {
        Randomize();
        r = Rnd();
        ++attempts;
    } while (!(r >= 0.25f && r < 0.26f) && attempts < kGuard);
    EXPECT_LT(attempts, kGuard) << "re-seeding replayed the same draw";
}

TEST(ScriptedRandomSource, ReplacesTheGeneratorWhileItLives) {
    {
        test::ScriptedRandom script{0.25f, 0.75f};
        script.push(0.5f);
        // The two listed values plus the pushed one.
        EXPECT_EQ(script.remaining(), 3u);
        Randomize(); // does not disturb the script
        EXPECT_EQ(Rnd(), 0.25f);
        EXPECT_EQ(Rnd(), 0.75f);
        EXPECT_EQ(Rnd(), 0.5f);
        EXPECT_EQ(script.remaining(), 0u);
    }
    // The default generator is back: it draws without failing the test.
    const float r = Rnd();
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
}

TEST(ScriptedRandomSource, DrawingPastTheScriptFailsTheTest) {
    // The empty script makes the first Rnd return 0 and add a non-fatal failure whose message this
    // matches.
    EXPECT_NONFATAL_FAILURE(
        {
            test::ScriptedRandom script(std::vector<float>{});
            EXPECT_EQ(Rnd(), 0.0f);
        },
        "scripted values ran out");
}

} // namespace
} // namespace nbx
