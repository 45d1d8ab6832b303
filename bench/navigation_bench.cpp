#include "app/form1.h"
#include "app/form2.h"
#include "app/topic_menu.h"
#include "app/windows.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <functional>

namespace {

using nbx::WindowId;

// One navigation as the student makes it: choose the topic, let the old
// window's widgets go, and let the new window's start timer fire.
void navigate(WindowId from, int position, WindowId to) {
    nbx::ChooseTopicEntry(from, position);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (auto* timer = nbx::TheWindow(to).Find<nbx::Timer>(u"Timer1"); timer && timer->Enabled())
        timer->Fire();
}

// Positions in the topic menu.
constexpr int kBrok = 8, kTomto = 24, kInteg = 14, kLininter = 16;

// Both windows show the target first and unload themselves after.
void BM_NavigateShowFirst(benchmark::State& state) {
    nbx::TheWindow(WindowId::Brok).Show();
    for (auto _ : state) {
        navigate(WindowId::Brok, kTomto, WindowId::tomto);
        navigate(WindowId::tomto, kBrok, WindowId::Brok);
    }
    nbx::Program::instance().ResetForTesting();
}
BENCHMARK(BM_NavigateShowFirst);

// Both windows unload themselves first and show the target after.
void BM_NavigateUnloadFirst(benchmark::State& state) {
    nbx::TheWindow(WindowId::Integ).Show();
    for (auto _ : state) {
        navigate(WindowId::Integ, kLininter, WindowId::Lininter);
        navigate(WindowId::Lininter, kInteg, WindowId::Integ);
    }
    nbx::Program::instance().ResetForTesting();
}
BENCHMARK(BM_NavigateUnloadFirst);

// Turning the help pages with their buttons: each shows the other page, which
// lays out its wrapped texts, and unloads itself. With painted=1 the page shown
// is also painted once, as a screen would (the headless platform paints
// nothing by itself). Only the turn to the measured page is timed.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void turn(nbx::Form& page, const std::function<void()>& click, bool painted) {
    click();
    settle();
    if (!painted)
        return;
    QWidget* window = page.window();
    static QImage screen;
    if (screen.size() != window->size())
        screen = QImage(window->size(), QImage::Format_RGB32);
    window->render(&screen);
}

void BM_TurnToHelpPage1(benchmark::State& state) {
    auto& page1 = nbx::TheWindow<nbx::Form1>(WindowId::Form1);
    auto& page2 = nbx::TheWindow<nbx::Form2>(WindowId::Form2);
    page2.Show();
    settle();
    for (auto _ : state) {
        turn(
            page1, [&] { page2.Command2_Click(); }, state.range(0) != 0);
        state.PauseTiming();
        page1.Command1_Click();
        settle();
        state.ResumeTiming();
    }
    nbx::Program::instance().ResetForTesting();
}
BENCHMARK(BM_TurnToHelpPage1)->ArgName("painted")->Arg(0)->Arg(1);

void BM_TurnToHelpPage2(benchmark::State& state) {
    auto& page1 = nbx::TheWindow<nbx::Form1>(WindowId::Form1);
    auto& page2 = nbx::TheWindow<nbx::Form2>(WindowId::Form2);
    page1.Show();
    settle();
    for (auto _ : state) {
        turn(
            page2, [&] { page1.Command1_Click(); }, state.range(0) != 0);
        state.PauseTiming();
        page2.Command2_Click();
        settle();
        state.ResumeTiming();
    }
    nbx::Program::instance().ResetForTesting();
}
BENCHMARK(BM_TurnToHelpPage2)->ArgName("painted")->Arg(0)->Arg(1);

} // namespace
