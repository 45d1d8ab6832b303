/*
 * Benchmarks for the dlinie window: a new exercise, judging fixed typed values, giving the answer
 * and a whole visit. All of them run on one OpenWindow.
 */
#include "bench_app.h"
#include "drills/linear/dlinie.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

void BM_DlinieNewExercise(benchmark::State& state) {
    OpenWindow<nbx::dlinie> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_DlinieNewExercise);

void BM_DlinieJudge(benchmark::State& state) {
    OpenWindow<nbx::dlinie> open;
    auto& ui = *open.window.ui;
    // Both boxes are typed once, so every iteration judges the same text against the first
    // exercise.
    ui.Text1->setText(QStringLiteral("0.29"));
    ui.Text2->setText(QStringLiteral("-1.5"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_DlinieJudge);

void BM_DlinieGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::dlinie> open;
    for (auto _ : state) {
        // A new exercise is drawn untimed before each give-answer.
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command3_Click();
    }
}
BENCHMARK(BM_DlinieGiveAnswer);

BENCHMARK(Visit<nbx::dlinie>)->Name("BM_DlinieVisit");

} // namespace
