// The benchmarks run inside a Qt application, as the game does: pump and widget benchmarks
// need one, and the others do not mind it.
#include <benchmark/benchmark.h>
#include <QApplication>

int main(int argc, char** argv) {
    // Headless runs get Qt's offscreen platform unless one was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
