/*
 * Benchmarks for parsing text with Val and formatting single- and double-precision numbers with
 * NumText.
 */
#include "platform/numbers.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <array>

namespace {

void BM_Val(benchmark::State& state) {
    static const std::array<QString, 5> texts = {QStringLiteral("2.5"), QStringLiteral("-0.33"),
                                                 QStringLiteral(" 1 2 . 5"),
                                                 QStringLiteral("1.5E-3"), QStringLiteral("&HFF")};
    // The benchmark argument, 0 to 4 from DenseRange, picks one of the five texts.
    const QString& text = texts[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(nbx::Val(text));
    }
    // The parsed text becomes the run's label, so results can be told apart by input.
    state.SetLabel(text.toStdString());
}
BENCHMARK(BM_Val)->DenseRange(0, 4);

void BM_NumTextSingle(benchmark::State& state) {
    // One third has no exact binary form, so NumText formats a value with many digits.
    float v = 1.0f / 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nbx::NumText(v));
    }
}
BENCHMARK(BM_NumTextSingle);

void BM_NumTextDouble(benchmark::State& state) {
    double v = -2.0 / 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nbx::NumText(v));
    }
}
BENCHMARK(BM_NumTextDouble);

} // namespace
