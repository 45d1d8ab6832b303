#include "app/windows.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const bool hasDisplay =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!hasDisplay) {
        std::fputs("Numbrix needs a graphical display to run: start it from a desktop session.\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The program ends when no window is left after a handler has returned,
    // not when Qt sees the last window close in the middle of navigation.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));

    nbx::TheWindow(nbx::WindowId::Opstart).Show();
    int status = 0;
    if (!nbx::Program::instance().HasEnded())
        status = QApplication::exec();
    // Every window is unloaded by now; let the widgets go before the application does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
