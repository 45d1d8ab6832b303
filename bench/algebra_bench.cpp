/*
 * Benchmarks for the fraction window Brok and the two-line window tomto. Each benchmark holds one
 * shown window with its first exercise through OpenWindow, then times one handler at a time. Where
 * a fresh exercise is needed, it is drawn with timing paused, so only the handler after
 * ResumeTiming is measured.
 */
#include "bench_app.h"
#include "drills/algebra/brok.h"
#include "drills/algebra/tomto.h"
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
    // Numerator and denominator are each typed times three, e.g. 6 and 15 for 2/5, so the typed
    // fraction equals the result without being the same numbers. They are typed once, and every
    // iteration judges the same text.
    ui.Text1->setText(nbx::NumText(open.window.Exercise().resultNumerator * 3));
    ui.Text2->setText(nbx::NumText(open.window.Exercise().resultDenominator * 3));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_BrokJudge);

void BM_BrokGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Brok> open;
    for (auto _ : state) {
        // A new exercise is drawn untimed before each timed give-answer, so every measured click
        // works on an exercise that has not yet been answered.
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
        // Help and then Vis are both timed and repeated on the same exercise, with no reset
        // between iterations.
        open.window.Command4_Click();
        open.window.Command5_Click();
    }
}
BENCHMARK(BM_BrokHelp);

// The shared Visit template is given an explicit name, since the registered name would otherwise
// be the template expression.
BENCHMARK(nbx::bench::Visit<nbx::Brok>)->Name("BM_BrokVisit");

void BM_TomtoNewExercise(benchmark::State& state) {
    OpenWindow<nbx::tomto> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_TomtoNewExercise);

// A right intersection: the lines and the dot are drawn.
void BM_TomtoJudge(benchmark::State& state) {
    OpenWindow<nbx::tomto> open;
    auto& w = open.window;
    for (auto _ : state) {
        state.PauseTiming();
        // The exercise, the option and both boxes are set again each iteration with timing paused.
        // Text1 gets intersectionQ and Text2 gets intersectionP, so the timed judge always sees
        // this exercise's own intersection.
        w.Command1_Click();
        w.ui->Option1->setValue(true);
        w.ui->Text1->setText(nbx::FixedText(w.Exercise().intersectionQ));
        w.ui->Text2->setText(nbx::FixedText(w.Exercise().intersectionP));
        state.ResumeTiming();
        w.Command2_Click();
    }
}
BENCHMARK(BM_TomtoJudge);

void BM_TomtoGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::tomto> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command3_Click();
    }
}
BENCHMARK(BM_TomtoGiveAnswer);

// "&Hjælp" and the "Vis" of the form.
void BM_TomtoHelp(benchmark::State& state) {
    OpenWindow<nbx::tomto> open;
    auto& w = open.window;
    for (auto _ : state) {
        // Command7, Command5 and Command10 are timed in this order, once per iteration.
        w.Command7_Click();
        w.Command5_Click();
        w.Command10_Click();
    }
}
BENCHMARK(BM_TomtoHelp);

BENCHMARK(nbx::bench::Visit<nbx::tomto>)->Name("BM_TomtoVisit");

} // namespace
