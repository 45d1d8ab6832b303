// The quadratic windows: a new exercise, judging a right answer (which draws
// the parabola), giving the answer and a whole visit.

#include "bench_app.h"
#include "drills/quadratic/roedder.h"
#include "drills/quadratic/rogt.h"
#include "drills/quadratic/topp.h"
#include "exercise/plot.h"

#include <benchmark/benchmark.h>

namespace {

using nbx::bench::OpenWindow;
using nbx::bench::Visit;

// --- Rødder -------------------------------------------------------------------------------

void BM_RoedderNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Rødder> open;
    for (auto _ : state)
        open.window.Command6_Click();
}
BENCHMARK(BM_RoedderNewExercise);

// Two roots typed right: the verdict and the parabola.
void BM_RoedderJudge(benchmark::State& state) {
    OpenWindow<nbx::Rødder> open;
    nbx::Rødder& w = open.window;
    // Posed once before the loop. The option and both root boxes are then set to match it, also
    // only once.
    w.Pose(1, -5, 4);
    w.Option_Click(nbx::RootCount::Two);
    w.ui->Text8->setText(QStringLiteral("4"));
    w.ui->Text9->setText(QStringLiteral("1"));
    for (auto _ : state) {
        state.PauseTiming();
        // Before each timed judge, the plot is cleared and Command2 is made visible again,
        // untimed. That way every judging starts from the same empty picture and shown button.
        nbx::ClearPlot(*w.ui->Picture1);
        w.ui->Command2->setVisible(true);
        state.ResumeTiming();
        w.Command2_Click();
    }
}
BENCHMARK(BM_RoedderJudge);

void BM_RoedderGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Rødder> open;
    for (auto _ : state) {
        state.PauseTiming();
        // In Rødder, Command6 draws a new exercise and Command10 gives the answer.
        open.window.Command6_Click();
        state.ResumeTiming();
        open.window.Command10_Click();
    }
}
BENCHMARK(BM_RoedderGiveAnswer);

BENCHMARK(Visit<nbx::Rødder>)->Name("BM_RoedderVisit");

// --- Rogt ---------------------------------------------------------------------------------

void BM_RogtNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Rogt> open;
    for (auto _ : state)
        open.window.Command5_Click();
}
BENCHMARK(BM_RogtNewExercise);

// Roots and vertex typed right: the verdict and the parabola.
void BM_RogtJudge(benchmark::State& state) {
    OpenWindow<nbx::Rogt> open;
    nbx::Rogt& w = open.window;
    w.Pose(1, -5, 4);
    // Two roots are chosen before the two root boxes and the two vertex boxes are typed.
    w.Option_Click(nbx::RootCount::Two);
    w.ui->Text10->setText(QStringLiteral("4"));
    w.ui->Text11->setText(QStringLiteral("1"));
    w.ui->Text14->setText(QStringLiteral("2.5"));
    w.ui->Text15->setText(QStringLiteral("-2.25"));
    for (auto _ : state) {
        state.PauseTiming();
        // As in Rødder, the plot is cleared and the judge button, here Command1, is shown again
        // untimed each iteration.
        nbx::ClearPlot(*w.ui->Picture1);
        w.ui->Command1->setVisible(true);
        state.ResumeTiming();
        w.Command1_Click();
    }
}
BENCHMARK(BM_RogtJudge);

void BM_RogtGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Rogt> open;
    for (auto _ : state) {
        state.PauseTiming();
        // In Rogt, Command5 draws a new exercise and Command9 gives the answer.
        open.window.Command5_Click();
        state.ResumeTiming();
        open.window.Command9_Click();
    }
}
BENCHMARK(BM_RogtGiveAnswer);

BENCHMARK(Visit<nbx::Rogt>)->Name("BM_RogtVisit");

// --- Topp ---------------------------------------------------------------------------------

void BM_ToppNewExercise(benchmark::State& state) {
    OpenWindow<nbx::Topp> open;
    for (auto _ : state)
        open.window.Command7_Click();
}
BENCHMARK(BM_ToppNewExercise);

// The vertex typed right: the verdict and the parabola.
void BM_ToppJudge(benchmark::State& state) {
    OpenWindow<nbx::Topp> open;
    nbx::Topp& w = open.window;
    w.Pose(nbx::VertexExerciseOf(2, -5, 2));
    w.ui->Text7->setText(QStringLiteral("1.25"));
    // The vertex's second value is typed rounded to two decimals.
    w.ui->Text16->setText(QStringLiteral("-1.13"));
    for (auto _ : state) {
        state.PauseTiming();
        // The plot is cleared and Command3 is made visible again before each timed judge.
        nbx::ClearPlot(*w.ui->Picture1);
        w.ui->Command3->setVisible(true);
        state.ResumeTiming();
        w.Command3_Click();
    }
}
BENCHMARK(BM_ToppJudge);

void BM_ToppGiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Topp> open;
    for (auto _ : state) {
        state.PauseTiming();
        // In Topp, Command7 draws a new exercise and Command11 gives the answer.
        open.window.Command7_Click();
        state.ResumeTiming();
        open.window.Command11_Click();
    }
}
BENCHMARK(BM_ToppGiveAnswer);

BENCHMARK(Visit<nbx::Topp>)->Name("BM_ToppVisit");

} // namespace
