#include "app/windows.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void noDisplay() {
    std::fputs("Numbrix needs a graphical display to run: start it from a desktop session.\n",
               stderr);
    std::_Exit(1);
}

// While the toolkit connects to the display, its complaints about a display
// that is missing or refuses us become the one sentence above.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg)
        noDisplay();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool hasDisplay =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (!hasDisplay)
        noDisplay();
    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    // Declared after the application object, so the windows go before it does.
    const nbx::WindowsLifetime windows;
    qInstallMessageHandler(defaultHandler);
    // The program ends when no window is left after a handler has returned,
    // not when Qt sees the last window close in the middle of navigation.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));

    nbx::TheWindow(nbx::WindowId::Opstart).Show();
    int status = 0;
    if (!nbx::Program::instance().HasEnded())
        status = QApplication::exec();
    return status;
}
