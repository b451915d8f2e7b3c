// Korvel's entry: the shared state is set up and the splash window takes over.
#include <QApplication>

#include "platform/qt/FontSubstitution.h"
#include "platform/qt/GameScreen.h"
#include "platform/qt/QtChinese.h"
#include "startup/ui/App.h"

int main(int argc, char** argv) {
    const auto application = korvel::makeGameApplication(argc, argv);
    QApplication::setApplicationName("Korvel");
    korvel::installFontSubstitutions();
    korvel::installQtChinese();
    korvel::App app;
    app.start();
    return QApplication::exec();
}
