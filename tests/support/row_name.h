#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace nbx::test {

// Names a parameterised case after its table row's `name`, with anything a
// test name may not hold turned into '_'.
template <class Row> std::string RowName(const testing::TestParamInfo<Row>& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace nbx::test
