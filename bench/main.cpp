#include "app/windows.h"
#include "platform/timer.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// One headless application for every benchmark, with timers fired by hand.
// The windows go before it does.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "numbrix_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    nbx::Timer::SetAutoStart(false);
    const nbx::WindowsLifetime windows;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
