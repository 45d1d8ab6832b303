#pragma once

// What the window benchmarks share: one headless application and a shown window with its
// first exercise.

#include "platform/form.h"
#include "platform/timer.h"

#include <QApplication>
#include <QCoreApplication>

namespace nbx::bench {

// One headless application for every benchmark that needs windows; timers fire only when a
// benchmark fires them.
inline void EnsureApplication() {
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "numbrix_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Timer::SetAutoStart(false);
}

// Lets the widgets of an unloaded window go.
inline void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A shown window with the first exercise of its visit, unloaded at the end.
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
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
    Window window;
};

// Load, first exercise, unload.
template <class Window> void Visit(Window& window) {
    window.Show();
    window.ui->Timer1->Fire();
    window.Unload();
    Settle();
}

} // namespace nbx::bench
