#include "app/topic_menu.h"
#include "app/windows.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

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

} // namespace
