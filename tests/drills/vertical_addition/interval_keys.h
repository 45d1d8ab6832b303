#pragma once

#include "drills/vertical_addition/vertical_addition_rules.h"

#include <vector>

namespace nbx::test {

// The key of every judged box in box order, the bounds unrounded as they are
// judged: what the property test steps away from.
inline std::vector<double> KeyValues(const IntervalKey& key) {
    std::vector<double> keys;
    for (const BoxKey& k : BoxKeysOf(key))
        keys.push_back(k.value);
    return keys;
}

} // namespace nbx::test
