#pragma once

// What the window benchmarks share: a shown window with its first exercise, and whole visits.
// main makes the one headless application, with timers fired by hand.

#include "exercise/exercise_window.h"
#include "platform/timer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace nbx::bench {

// Lets the widgets of an unloaded window go.
inline void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Load and first exercise: the one tick of the window's start timer.
template <class Window> void ShowWithFirstExercise(Window& window) {
    window.Show();
    window.StartTimer()->Fire();
}

// A shown window with its first exercise, unloaded at the end.
template <class Window> struct OpenWindow {
    OpenWindow() { ShowWithFirstExercise(window); }
    ~OpenWindow() {
        window.Unload();
        Settle();
    }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
    Window window;
};

// The benchmark of a whole visit: load, first exercise, unload.
template <class Window> void Visit(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        ShowWithFirstExercise(window);
        window.Unload();
        Settle();
    }
}

} // namespace nbx::bench
