// The handlers of the derivative and cost-function windows: a new exercise,
// judging, giving the answer and a whole visit.

#include "bench_app.h"
#include "drills/differentiation/diff.h"
#include "drills/differentiation/gtm.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

// --- Diff --------------------------------------------------------------------------------

// Up to 1,400 curve segments for a quadratic with a = 1.
void BM_DiffNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Diff> open;
    for (auto _ : state)
        open.window.Command15_Click();
}
BENCHMARK(BM_DiffNewExercise);

// A wrong attempt: one red tangent each time.
void BM_DiffJudge(benchmark::State& state) {
    OpenWindow<nbx::Diff> open;
    open.window.ui->Text1->setText(QStringLiteral("999"));
    for (auto _ : state)
        open.window.Command13_Click();
}
BENCHMARK(BM_DiffJudge);

void BM_DiffGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Diff> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command15_Click();
        state.ResumeTiming();
        open.window.Command14_Click();
    }
}
BENCHMARK(BM_DiffGiveAnswer);

BENCHMARK(Visit<nbx::Diff>)->Name("BM_DiffVisit");

// --- Gtm ---------------------------------------------------------------------------------

// About three generator passes and the given curve.
void BM_GtmNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Gtm> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_GtmNewExercise);

// Nine boxes judged, three typed curves drawn.
void BM_GtmJudge(benchmark::State& state) {
    OpenWindow<nbx::Gtm> open;
    auto& ui = *open.window.ui;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        for (nbx::TextBox* box : {ui.Text1, ui.Text2, ui.Text3, ui.Text4, ui.Text5, ui.Text6,
                                  ui.Text7, ui.Text8, ui.Text9})
            box->setText(QStringLiteral("1"));
        state.ResumeTiming();
        open.window.Command2_Click();
    }
}
BENCHMARK(BM_GtmJudge);

void BM_GtmGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Gtm> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command3_Click();
    }
}
BENCHMARK(BM_GtmGiveAnswer);

BENCHMARK(Visit<nbx::Gtm>)->Name("BM_GtmVisit");

} // namespace
