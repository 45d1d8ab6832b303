// The quadratic windows: a new exercise, judging a right answer (which draws
// the parabola), giving the answer and a whole visit.

#include "drills/quadratic/roedder.h"
#include "drills/quadratic/rogt.h"
#include "drills/quadratic/topp.h"
#include "exercise/plot.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

namespace {

void EnsureApplication() {
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "numbrix_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    nbx::Timer::SetAutoStart(false);
}

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A shown window with its first exercise.
template <class Window> struct OpenWindow {
    OpenWindow() {
        EnsureApplication();
        window.Show();
        window.ui->Timer1->Fire();
    }
    ~OpenWindow() {
        window.Unload();
        Settle();
    }
    Window window;
};

// Loads, makes the first exercise, unloads.
template <class Window> void Visit(benchmark::State& state) {
    EnsureApplication();
    Window window;
    for (auto _ : state) {
        window.Show();
        window.ui->Timer1->Fire();
        window.Unload();
        Settle();
    }
}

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
    w.Pose(1, -5, 4);
    w.Option1_Click();
    w.ui->Text8->setText(QStringLiteral("4"));
    w.ui->Text9->setText(QStringLiteral("1"));
    for (auto _ : state) {
        state.PauseTiming();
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
        open.window.Command6_Click();
        state.ResumeTiming();
        open.window.Command10_Click();
    }
}
BENCHMARK(BM_RoedderGiveAnswer);

void BM_RoedderVisit(benchmark::State& state) {
    Visit<nbx::Rødder>(state);
}
BENCHMARK(BM_RoedderVisit);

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
    w.Option1_Click();
    w.ui->Text10->setText(QStringLiteral("4"));
    w.ui->Text11->setText(QStringLiteral("1"));
    w.ui->Text14->setText(QStringLiteral("2.5"));
    w.ui->Text15->setText(QStringLiteral("-2.25"));
    for (auto _ : state) {
        state.PauseTiming();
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
        open.window.Command5_Click();
        state.ResumeTiming();
        open.window.Command9_Click();
    }
}
BENCHMARK(BM_RogtGiveAnswer);

void BM_RogtVisit(benchmark::State& state) {
    Visit<nbx::Rogt>(state);
}
BENCHMARK(BM_RogtVisit);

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
    w.ui->Text16->setText(QStringLiteral("-1.13"));
    for (auto _ : state) {
        state.PauseTiming();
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
        open.window.Command7_Click();
        state.ResumeTiming();
        open.window.Command11_Click();
    }
}
BENCHMARK(BM_ToppGiveAnswer);

void BM_ToppVisit(benchmark::State& state) {
    Visit<nbx::Topp>(state);
}
BENCHMARK(BM_ToppVisit);

} // namespace
