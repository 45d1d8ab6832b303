#pragma once

#include "platform/numbers.h"

#include <QChar>

namespace nbx::test {

// Pins the regional decimal separator for the lifetime of the object.
class PinnedDecimalSeparator {
public:
    explicit PinnedDecimalSeparator(QChar separator) { PinDecimalSeparator(separator); }
    ~PinnedDecimalSeparator() { PinDecimalSeparator(std::nullopt); }
    PinnedDecimalSeparator(const PinnedDecimalSeparator&) = delete;
    PinnedDecimalSeparator& operator=(const PinnedDecimalSeparator&) = delete;
};

} // namespace nbx::test
