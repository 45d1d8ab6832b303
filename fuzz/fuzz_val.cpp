// Any text a student can type or paste must read as a number without a crash, and never as
// NaN (a NaN key or typed value would make every comparison false).
#include "platform/numbers.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);
    for (const QString& text :
         {QString::fromUtf8(bytes, length), QString::fromLatin1(bytes, length)}) {
        if (std::isnan(nbx::Val(text))) {
            std::abort();
        }
    }
    return 0;
}
