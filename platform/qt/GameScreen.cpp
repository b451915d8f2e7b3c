#include "platform/qt/GameScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvel {

namespace {
QPoint desktopOrigin() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint(0, 0);
}
}  // namespace

DisplayMode desktopDisplayMode() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return DisplayMode();
    }
    return DisplayMode(screen->geometry().width(), screen->geometry().height());
}

QRect gameScreenRect(const DisplayMode& mode) {
    const ScreenRect s = mode.screen();
    return QRect(desktopOrigin() + QPoint(s.x, s.y), QSize(s.width, s.height));
}

void showOnGameScreen(QWidget& window, const DisplayMode& mode) {
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.setGeometry(gameScreenRect(mode));
    window.show();
}

}  // namespace korvel
