// The two vertical-addition windows: a new exercise, judging, giving the
// answer, both help steps and a whole visit.

#include "drills/vertical_addition/laddi1.h"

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

// Two intervals with an upper end: -2Q + 6 and -1Q + 8.
const nbx::LinePair kBothFall{{-2, 6}, {-1, 8}};

void TypeRows(nbx::Laddi1& w, std::initializer_list<const char*> texts) {
    auto box = w.AnswerBoxes().begin();
    for (const char* text : texts)
        (*box++)->setText(QString::fromLatin1(text));
}

void BM_Laddi1NewExercise(benchmark::State& state) {
    OpenWindow<nbx::Laddi1> open;
    for (auto _ : state)
        open.window.Command1_Click();
}
BENCHMARK(BM_Laddi1NewExercise);

void BM_Laddi1Judge(benchmark::State& state) {
    OpenWindow<nbx::Laddi1> open;
    open.window.Pose(kBothFall);
    TypeRows(open.window, {"-3", "14", "3", "-1", "8", "3", "8.5"});
    for (auto _ : state)
        open.window.Command2_Click();
}
BENCHMARK(BM_Laddi1Judge);

void BM_Laddi1GiveAnswer(benchmark::State& state) {
    OpenWindow<nbx::Laddi1> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(kBothFall);
        state.ResumeTiming();
        open.window.Command4_Click();
    }
}
BENCHMARK(BM_Laddi1GiveAnswer);

void BM_Laddi1HelpSteps(benchmark::State& state) {
    OpenWindow<nbx::Laddi1> open;
    for (auto _ : state) {
        state.PauseTiming();
        open.window.Pose(kBothFall);
        open.window.Command6_Click();
        state.ResumeTiming();
        open.window.Vis2_Click();
    }
}
BENCHMARK(BM_Laddi1HelpSteps);

// Load, first exercise, unload.
void BM_Laddi1Visit(benchmark::State& state) {
    EnsureApplication();
    nbx::Laddi1 window;
    for (auto _ : state) {
        window.Show();
        window.ui->Timer1->Fire();
        window.Unload();
        Settle();
    }
}
BENCHMARK(BM_Laddi1Visit);

} // namespace
