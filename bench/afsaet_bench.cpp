#include "bench_app.h"
#include "drills/linear/afsaet.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

// "&Ny opgave": redraws until an attempt passes and closes all nine panels.
void BM_AfsaetNewExercise(benchmark::State& state) {
    OpenWindow<nbx::afsæt> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_AfsaetNewExercise);

// A wrong answer: four boxes read, marked, the typed line drawn.
void BM_AfsaetJudge(benchmark::State& state) {
    OpenWindow<nbx::afsæt> open;
    auto& ui = *open.window.ui;
    ui.Text1->setText(QStringLiteral("-1.5"));
    ui.Text2->setText(QStringLiteral("9"));
    ui.Text3->setText(QStringLiteral("1"));
    ui.Text4->setText(QStringLiteral("4"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_AfsaetJudge);

void BM_AfsaetGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::afsæt> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command3_Click();
    }
}
BENCHMARK(BM_AfsaetGiveAnswer);

// "&Hjælp" and every "Vis" of the panel.
void BM_AfsaetHelpWithEveryStep(benchmark::State& state) {
    OpenWindow<nbx::afsæt> open;
    nbx::afsæt& w = open.window;
    const nbx::DemandPanel panel = nbx::PanelOf(w.Exercise());
    for (auto _ : state) {
        w.Command4_Click();
        for (std::size_t step = 0; step < nbx::StepCount(panel); ++step)
            w.ShowStep(panel, step);
        w.ClosePanel(panel);
    }
}
BENCHMARK(BM_AfsaetHelpWithEveryStep);

BENCHMARK(Visit<nbx::afsæt>)->Name("BM_AfsaetVisit");

} // namespace
