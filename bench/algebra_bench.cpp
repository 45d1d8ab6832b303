#include "bench_app.h"
#include "drills/algebra/brok.h"
#include "platform/numbers.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;

void BM_BrokNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Brok> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_BrokNewExercise);

// A right answer with its lowest-terms display.
void BM_BrokJudge(benchmark::State& state) {
    OpenWindow<nbx::Brok> open;
    auto& ui = *open.window.ui;
    ui.Text1->setText(nbx::NumText(open.window.Exercise().resultNumerator * 3));
    ui.Text2->setText(nbx::NumText(open.window.Exercise().resultDenominator * 3));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_BrokJudge);

void BM_BrokGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Brok> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command3_Click();
    }
}
BENCHMARK(BM_BrokGiveAnswer);

// "&Hjælp" and "Vis".
void BM_BrokHelp(benchmark::State& state) {
    OpenWindow<nbx::Brok> open;
    for (auto _ : state) {
        open.window.Command4_Click();
        open.window.Command5_Click();
    }
}
BENCHMARK(BM_BrokHelp);

void BM_BrokVisit(benchmark::State& state) {
    nbx::bench::EnsureApplication();
    nbx::Brok window;
    for (auto _ : state)
        nbx::bench::Visit(window);
}
BENCHMARK(BM_BrokVisit);

} // namespace
