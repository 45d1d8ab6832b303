/*
 * Benchmarks for the Vaddi3 window: a new exercise, judging, giving the answer and the third help
 * step. All but the first run on one fixed exercise from SolveKinkSum, which the comment names as
 * the one with the most boxes. Setup with timing paused is repeated before each timed click.
 */
#include "bench_app.h"

#include "drills/horizontal_addition/vaddi3.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;

// A drop at the kink under a sloped line: four intervals and an upper end, the most boxes.
nbx::KinkSumExercise FourIntervals() {
    // Built anew on each call, so each Pose gets a fresh exercise value.
    return nbx::SolveKinkSum({nbx::KinkKind::Drop, -0.5f, 9, 4, -1, 6, -1, 8});
}

void BM_Vaddi3NewExercise(benchmark::State& state) {
    OpenWindow<nbx::Vaddi3> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_Vaddi3NewExercise);

void BM_Vaddi3Judge(benchmark::State& state) {
    OpenWindow<nbx::Vaddi3> open;
    open.window.Pose(FourIntervals());
    // Fifteen boxes are typed once through Box(n): 1 to 10, 36 to 39, and 47.
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 36, 37, 38, 39, 47})
        open.window.Box(n)->setText(QStringLiteral("1.5"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_Vaddi3Judge);

void BM_Vaddi3GiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Vaddi3> open;
    for (auto _ : state) {
        state.PauseTiming();
        // Posed again untimed before each timed give-answer.
        open.window.Pose(FourIntervals());
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
BENCHMARK(BM_Vaddi3GiveAnswer);

void BM_Vaddi3HelpSteps(benchmark::State& state) {
    OpenWindow<nbx::Vaddi3> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(FourIntervals());
        // Pose and Help (Command3) run untimed, so only Vis3 is measured.
        open.window.Command3_Click();
        state.ResumeTiming();
        open.window.Vis3_Click();
    }
}
BENCHMARK(BM_Vaddi3HelpSteps);

BENCHMARK(nbx::bench::Visit<nbx::Vaddi3>)->Name("BM_Vaddi3Visit");

} // namespace
