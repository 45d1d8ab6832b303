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
    return 0;
}
