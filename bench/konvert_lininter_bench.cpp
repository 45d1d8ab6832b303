/*
 * Benchmarks for the Konvert and Lininter windows: a new exercise, judging, giving the answer,
 * help and a whole visit. Each runs on one OpenWindow, with any new exercise drawn untimed before
 * the timed click.
 */
#include "bench_app.h"
#include "drills/linear/konvert.h"
#include "drills/linear/lininter.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::Konvert;
using nbx::Lininter;
using nbx::bench::OpenWindow;
using nbx::bench::Visit;

void BM_KonvertNewExercise(benchmark::State& state) {
    OpenWindow<Konvert> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_KonvertNewExercise);

void BM_KonvertJudge(benchmark::State& state) {
    OpenWindow<Konvert> open;
    // Typed once, so every timed judge reads 0.5 and 7 against the first exercise.
    open.window.ui->Text1->setText(QStringLiteral("0.5"));
    open.window.ui->Text2->setText(QStringLiteral("7"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_KonvertJudge);

void BM_KonvertGiveAnswer(benchmark::State& state) {
    OpenWindow<Konvert> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
BENCHMARK(BM_KonvertGiveAnswer);

// "&Hjælp" and "Vis": the example plot, the bars and the row laid out twice.
void BM_KonvertHelpAndVis(benchmark::State& state) {
    OpenWindow<Konvert> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        // Each iteration draws a new exercise untimed, then times Hjælp and Vis in that order.
        open.window.Hjælp_Click();
        open.window.Vis_Click();
    }
}
BENCHMARK(BM_KonvertHelpAndVis);

BENCHMARK(Visit<Konvert>)->Name("BM_KonvertVisit");

void BM_LininterNewExercise(benchmark::State& state) {
    OpenWindow<Lininter> open;
    for (auto _ : state)
        open.window.Command3_Click();
}
BENCHMARK(BM_LininterNewExercise);

// A right answer, which draws the solution each time.
void BM_LininterJudge(benchmark::State& state) {
    OpenWindow<Lininter> open;
    // The float answer is widened to double and printed with 17 significant digits. That is enough
    // for the text to parse back to the same double, so the typed answer matches the exercise's
    // value exactly.
    open.window.ui->Text1->setText(
        QString::number(static_cast<double>(open.window.Exercise().answerValue), 'g', 17));
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_LininterJudge);

void BM_LininterGiveAnswer(benchmark::State& state) {
    OpenWindow<Lininter> open;
    for (auto _ : state) {
        state.PauseTiming();
        // In Lininter, Command3 draws the new exercise and Command2 gives the answer.
        open.window.Command3_Click();
        state.ResumeTiming();
        open.window.Command2_Click();
    }
}
BENCHMARK(BM_LininterGiveAnswer);

void BM_LininterHelp(benchmark::State& state) {
    OpenWindow<Lininter> open;
    // Help is timed repeatedly on the first exercise, with no reset between clicks.
    for (auto _ : state)
        open.window.Command10_Click();
}
BENCHMARK(BM_LininterHelp);

BENCHMARK(Visit<Lininter>)->Name("BM_LininterVisit");

} // namespace
