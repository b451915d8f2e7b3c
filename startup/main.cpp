// Korvel's entry: the shared state is set up and the splash window takes over.
#include <QApplication>

#include "platform/qt/FontSubstitution.h"
#include "startup/ui/App.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Korvel");
    korvel::installFontSubstitutions();
    korvel::App app;
    app.start();
    return QApplication::exec();
}
