/*
 * Implements ScriptedRandom. Each constructor fills the queue and installs the object as the
 * random source, the destructor installs null again, and next pops values from the front in order.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace nbx::test {

ScriptedRandom::ScriptedRandom(std::initializer_list<float> values) : script_(values) {
    InstallRandomSource(this);
}

ScriptedRandom::ScriptedRandom(const std::vector<float>& values)
    : script_(values.begin(), values.end()) {
    InstallRandomSource(this);
}

ScriptedRandom::~ScriptedRandom() {
    InstallRandomSource(nullptr);
}

void ScriptedRandom::push(float value) {
    script_.push_back(value);
}

void ScriptedRandom::push(std::initializer_list<float> values) {
    script_.insert(script_.end(), values);
}

float ScriptedRandom::next() {
    if (script_.empty()) {
        // A draw past the script fails the test without stopping it and returns 0.
        ADD_FAILURE() << "ScriptedRandom: a draw was made after the scripted values ran out";
        return 0;
    }
    const float value = script_.front();
    script_.pop_front();
    return value;
}

} // namespace nbx::test
