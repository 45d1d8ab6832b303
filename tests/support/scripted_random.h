#pragma once

#include "platform/random.h"

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

namespace nbx::test {

// A random source that returns the listed values in order. It installs itself while it lives;
// a draw beyond the script fails the test (and returns 0). Only one may live at a time.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<float> values);
    explicit ScriptedRandom(const std::vector<float>& values);
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void push(float value);
    void push(std::initializer_list<float> values);
    std::size_t remaining() const { return script_.size(); }
    // How often the window re-seeded the generator (which changes nothing here).
    std::size_t reseeds() const { return reseeds_; }

    float next() override;
    void reseed() override { ++reseeds_; }

private:
    std::deque<float> script_;
    std::size_t reseeds_ = 0;
};

} // namespace nbx::test
