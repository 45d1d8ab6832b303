#include "drills/linear/afsaet.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

namespace {

// One headless application for the window benchmarks of this file.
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

// The demand-function window, shown with its first exercise.
struct OpenAfsaet {
    OpenAfsaet() {
        EnsureApplication();
        window.Show();
        window.ui->StartTimer->Fire();
    }
    ~OpenAfsaet() {
        window.Unload();
        Settle();
    }
    nbx::afsæt window;
};

// "&Ny opgave": redraws until an attempt passes and closes all nine panels.
void BM_AfsaetNewExercise(benchmark::State& state) {
    OpenAfsaet open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_AfsaetNewExercise);

// A wrong answer: four boxes read, marked, the typed line drawn.
void BM_AfsaetJudge(benchmark::State& state) {
    OpenAfsaet open;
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
    OpenAfsaet open;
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
    OpenAfsaet open;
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

// Load, first exercise, unload.
void BM_AfsaetVisit(benchmark::State& state) {
    EnsureApplication();
    nbx::afsæt window;
    for (auto _ : state) {
        window.Show();
        window.ui->StartTimer->Fire();
        window.Unload();
        Settle();
    }
}
BENCHMARK(BM_AfsaetVisit);

} // namespace
