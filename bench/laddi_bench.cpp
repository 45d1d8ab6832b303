// The two vertical-addition windows: a new exercise, judging, giving the
// answer, both help steps and a whole visit.

#include "bench_app.h"
#include "drills/vertical_addition/laddi1.h"
#include "drills/vertical_addition/laddi2.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

// Two intervals with an upper end: -2Q + 6 and -1Q + 8.
const nbx::LinePair kBothFall{-2, 6, -1, 8};
// Four intervals with an upper end.
const nbx::KinkedPair kFourIntervals{{3, {-1, 9}, {-2, 12}}, {5, {0, 5}, {-1, 13}}};

// Writes the texts into AnswerBoxes in order, from the first box. The window must have at least as
// many answer boxes as texts, because the iterator is advanced without a check against the end.
template <class Window> void TypeRows(Window& w, std::initializer_list<const char*> texts) {
    auto box = w.AnswerBoxes().begin();
    for (const char* text : texts)
        (*box++)->setText(QString::fromLatin1(text));
}

// Shared by both vertical-addition windows and registered once for each under its own name.
template <class Window> void BM_NewExercise(benchmark::State& state) {
    OpenWindow<Window> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_NewExercise<nbx::Laddi1>)->Name("BM_Laddi1NewExercise");
BENCHMARK(BM_NewExercise<nbx::Laddi2>)->Name("BM_Laddi2NewExercise");

// Poses the fixed pair and types the rows once, then times repeated judging of that same state.
template <class Window, class Pair>
void Judge(benchmark::State& state, const Pair& pair, std::initializer_list<const char*> rows) {
    OpenWindow<Window> open;
    open.window.Pose(pair);
    TypeRows(open.window, rows);
    for (auto _ : state)
        open.window.Command2_Click();
}
void BM_Laddi1Judge(benchmark::State& state) {
    // Seven texts fill the first seven answer boxes for the two-interval pair.
    Judge<nbx::Laddi1>(state, kBothFall, {"-3", "14", "3", "-1", "8", "3", "8.5"});
}
BENCHMARK(BM_Laddi1Judge);
void BM_Laddi2Judge(benchmark::State& state) {
    // Fifteen texts fill the first fifteen answer boxes for the four-interval pair.
    Judge<nbx::Laddi2>(
        state, kFourIntervals,
        {"-1", "14", "3", "-2", "17", "3", "5", "-3", "25", "5", "6", "-1", "13", "6", "12"});
}
BENCHMARK(BM_Laddi2Judge);

// The pair is posed again untimed before each timed give-answer, Command4.
template <class Window, class Pair> void GiveAnswer(benchmark::State& state, const Pair& pair) {
    OpenWindow<Window> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(pair);
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
void BM_Laddi1GiveAnswer(benchmark::State& state) {
    GiveAnswer<nbx::Laddi1>(state, kBothFall);
}
BENCHMARK(BM_Laddi1GiveAnswer);
void BM_Laddi2GiveAnswer(benchmark::State& state) {
    GiveAnswer<nbx::Laddi2>(state, kFourIntervals);
}
BENCHMARK(BM_Laddi2GiveAnswer);

// "&Hjælp", then step 2, which runs step 1 first.
template <class Window, class Pair>
void HelpSteps(benchmark::State& state, const Pair& pair, void (Window::*help)()) {
    OpenWindow<Window> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(pair);
        (open.window.*help)();
        state.ResumeTiming();
        // Only Vis2 is timed. Pose and help run with timing paused.
        open.window.Vis2_Click();
    }
}
void BM_Laddi1HelpSteps(benchmark::State& state) {
    HelpSteps(state, kBothFall, &nbx::Laddi1::Command6_Click);
}
BENCHMARK(BM_Laddi1HelpSteps);
void BM_Laddi2HelpSteps(benchmark::State& state) {
    HelpSteps(state, kFourIntervals, &nbx::Laddi2::Command3_Click);
}
BENCHMARK(BM_Laddi2HelpSteps);

// The shared Visit template needs explicit names to tell the two windows apart.
BENCHMARK(Visit<nbx::Laddi1>)->Name("BM_Laddi1Visit");
BENCHMARK(Visit<nbx::Laddi2>)->Name("BM_Laddi2Visit");

} // namespace
