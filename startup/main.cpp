// Korvel's entry: the module state is set up, then the windows take over.
#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "startup/ModuleState.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    korvel::ModuleState state;
    const QSize desktop = QGuiApplication::primaryScreen()->size();
    korvel::InitModuleState(state, static_cast<float>(desktop.width()),
                            static_cast<float>(desktop.height()));
    std::puts("Korvel: the start-up state is ready; the windows are not built yet.");
    return 0;
}
