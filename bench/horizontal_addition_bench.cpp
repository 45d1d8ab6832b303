/*
 * Benchmarks for the two- and three-function horizontal-addition windows Vaddi1 and Vaddi2.
 * Judging, giving the answer and the help steps run on fixed exercises from SolveTwoFunctions and
 * SolveThreeFunctions, posed with Pose, rather than on the random first exercise. That way every
 * run measures the same amount of work.
 */
#include "bench_app.h"
#include "drills/horizontal_addition/vaddi1.h"
#include "drills/horizontal_addition/vaddi2.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

// Two falling functions with two intervals and an upper end: the most boxes to judge.
nbx::TwoFunctionExercise TwoIntervals() {
    // Built anew on each call and returned by value, so each Pose gets its own copy.
    return nbx::SolveTwoFunctions({nbx::Direction::Falling, -2, 8, -1, 6});
}

void BM_Vaddi1NewExercise(benchmark::State& state) {
    OpenWindow<nbx::Vaddi1> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_Vaddi1NewExercise);

void BM_Vaddi1Judge(benchmark::State& state) {
    OpenWindow<nbx::Vaddi1> open;
    open.window.Pose(TwoIntervals());
    auto& ui = *open.window.ui;
    // Six boxes get 1.5 and Text20 gets 10, once before the loop. Every timed judge then reads the
    // same seven boxes.
    for (nbx::TextBox* box : {ui.Text4, ui.Text5, ui.Text6, ui.Text1, ui.Text2, ui.Text3})
        box->setText(QStringLiteral("1.5"));
    ui.Text20->setText(QStringLiteral("10"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_Vaddi1Judge);

void BM_Vaddi1GiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Vaddi1> open;
    for (auto _ : state) {
        state.PauseTiming();
        // The fixed exercise is posed again before each timed click, untimed, so each give-answer
        // starts from a freshly posed exercise.
        open.window.Pose(TwoIntervals());
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
BENCHMARK(BM_Vaddi1GiveAnswer);

void BM_Vaddi1HelpSteps(benchmark::State& state) {
    OpenWindow<nbx::Vaddi1> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(TwoIntervals());
        // Pose and Help (Command3) run untimed, so only the Vis3 step is measured.
        open.window.Command3_Click();
        state.ResumeTiming();
        open.window.Vis3_Click();
    }
}
BENCHMARK(BM_Vaddi1HelpSteps);

BENCHMARK(Visit<nbx::Vaddi1>)->Name("BM_Vaddi1Visit");

// Three falling functions, three intervals and an upper end.
nbx::ThreeFunctionExercise ThreeIntervals() {
    return nbx::SolveThreeFunctions({nbx::Direction::Falling, {-1, -2, -1}, {9, 7, 5}});
}

void BM_Vaddi2NewExercise(benchmark::State& state) {
    OpenWindow<nbx::Vaddi2> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_Vaddi2NewExercise);

void BM_Vaddi2Judge(benchmark::State& state) {
    OpenWindow<nbx::Vaddi2> open;
    open.window.Pose(ThreeIntervals());
    // Boxes 21 through 31, eleven in all, are reached through Box(n) and typed once.
    for (int n = 21; n <= 31; ++n)
        open.window.Box(n)->setText(QStringLiteral("1.5"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_Vaddi2Judge);

void BM_Vaddi2GiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Vaddi2> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(ThreeIntervals());
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
BENCHMARK(BM_Vaddi2GiveAnswer);

void BM_Vaddi2HelpSteps(benchmark::State& state) {
    OpenWindow<nbx::Vaddi2> open;
    for (auto _ : state) {
        state.PauseTiming();
        // As with Vaddi1, only Vis3 is timed, after an untimed pose and Help.
        open.window.Pose(ThreeIntervals());
        open.window.Command3_Click();
        state.ResumeTiming();
        open.window.Vis3_Click();
    }
}
BENCHMARK(BM_Vaddi2HelpSteps);

BENCHMARK(Visit<nbx::Vaddi2>)->Name("BM_Vaddi2Visit");

} // namespace
