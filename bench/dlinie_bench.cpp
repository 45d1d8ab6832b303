#include "drills/linear/dlinie.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A shown window with its first exercise.
struct OpenWindow {
    OpenWindow() {
        window.Show();
        window.ui->Timer1->Fire();
    }
    ~OpenWindow() {
        window.Unload();
        Settle();
    }
    nbx::dlinie window;
};

void BM_DlinieNewExercise(benchmark::State& state) {
    OpenWindow open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_DlinieNewExercise);

void BM_DlinieJudge(benchmark::State& state) {
    OpenWindow open;
    auto& ui = *open.window.ui;
    ui.Text1->setText(QStringLiteral("0.29"));
    ui.Text2->setText(QStringLiteral("-1.5"));
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_DlinieJudge);

void BM_DlinieGiveAnswer(benchmark::State& state) {
    OpenWindow open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Command1_Click();
        state.ResumeTiming();
        open.window.Command3_Click();
    }
}
BENCHMARK(BM_DlinieGiveAnswer);

// Load, first exercise, unload.
void BM_DlinieVisit(benchmark::State& state) {
    nbx::dlinie window;
    for (auto _ : state) {
        window.Show();
        window.ui->Timer1->Fire();
        window.Unload();
        Settle();
    }
}
BENCHMARK(BM_DlinieVisit);

} // namespace
