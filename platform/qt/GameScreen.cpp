#include "platform/qt/GameScreen.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace korvel {

namespace {
QRect desktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, kGameScreenWidth, kGameScreenHeight);
}

// Labels draw their pictures through the style; at a scale other than 1 the picture is
// stretched to the desktop's pixels, smoothly rather than by repeating pixels.
class SmoothPictureStyle : public QProxyStyle {
  public:
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                        const QPixmap& pixmap) const override {
        const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    }
};
}  // namespace

double gameScreenScale(int desktopWidth, int desktopHeight) {
    if (desktopWidth <= 0 || desktopHeight <= 0) {
        return 1.0;
    }
    return std::min(static_cast<double>(desktopWidth) / kGameScreenWidth,
                    static_cast<double>(desktopHeight) / kGameScreenHeight);
}

namespace {
// The primary screen's size in pixels, measured by a child process with an application of its
// own: Qt takes its scale only when an application starts, and this process makes one only.
// An empty size when the child could not tell.
QSize measureDesktop(int argc, char** argv) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        int probeArgc = argc;
        std::vector<char*> args(argv, argv + argc + 1);
        const QGuiApplication probe(probeArgc, args.data());
        const QRect desktop = desktopRect();
        const int size[2] = {desktop.width(), desktop.height()};
        const bool written = ::write(fds[1], size, sizeof size) == sizeof size;
        ::_exit(written ? 0 : 1);  // no exit handlers: the child leaves nothing behind
    }
    ::close(fds[1]);
    int size[2] = {0, 0};
    const bool read = child > 0 && ::read(fds[0], size, sizeof size) == sizeof size;
    ::close(fds[0]);
    if (child > 0) {
        ::waitpid(child, nullptr, 0);
    }
    return read ? QSize(size[0], size[1]) : QSize();
}
}  // namespace

std::unique_ptr<QApplication> makeGameApplication(int& argc, char** argv) {
    const QSize desktop = measureDesktop(argc, argv);
    double scale = desktop.isEmpty() ? 1.0 : gameScreenScale(desktop.width(), desktop.height());
    bool userSet = false;
    const double user = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&userSet);
    if (userSet && user > 0) {
        scale *= user;  // the child measured in the user's scaled pixels
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 10));
    auto application = std::make_unique<QApplication>(argc, argv);
    if (gameScreenScaleNow() != 1.0) {
        QApplication::setStyle(new SmoothPictureStyle);  // the application owns its style
    }
    return application;
}

double gameScreenScaleNow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

DisplayMode desktopDisplayMode() {
    const QRect desktop = desktopRect();
    return DisplayMode(desktop.width(), desktop.height());
}

QRect gameScreenRect(const DisplayMode& mode) {
    const ScreenRect s = mode.screen();
    return QRect(desktopRect().topLeft() + QPoint(s.x, s.y), QSize(s.width, s.height));
}

void showOnGameScreen(QWidget& window, const DisplayMode& mode) {
    window.setWindowFlag(Qt::FramelessWindowHint, true);
    window.setGeometry(gameScreenRect(mode));
    window.show();
}

Letterbox::Letterbox() {
    for (auto& bar : bars_) {
        bar = std::make_unique<QWidget>();
        bar->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        bar->setAttribute(Qt::WA_ShowWithoutActivating);
        bar->setAttribute(Qt::WA_QuitOnClose, false);  // the game's windows decide the end
        bar->setWindowTitle(QStringLiteral("Korvel"));
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        bar->setPalette(palette);
        bar->setAutoFillBackground(true);
    }
}

Letterbox::~Letterbox() = default;

void Letterbox::follow(const DisplayMode& mode) {
    const QRect desk = desktopRect();
    const QRect game = gameScreenRect(mode) & desk;
    // Above, below, left of and right of the game screen; never over it, so the game's windows
    // get every event on the game screen whatever the window system does with the bars.
    const QRect strips[4] = {
        QRect(QPoint(desk.left(), desk.top()), QPoint(desk.right(), game.top() - 1)),
        QRect(QPoint(desk.left(), game.bottom() + 1), QPoint(desk.right(), desk.bottom())),
        QRect(QPoint(desk.left(), game.top()), QPoint(game.left() - 1, game.bottom())),
        QRect(QPoint(game.right() + 1, game.top()), QPoint(desk.right(), game.bottom())),
    };
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        if (strips[i].isEmpty() || game.isEmpty()) {
            bars_[i]->hide();
        } else {
            bars_[i]->setGeometry(strips[i]);
            bars_[i]->show();
        }
    }
}

std::vector<QRect> Letterbox::shown() const {
    std::vector<QRect> rects;
    for (const auto& bar : bars_) {
        if (bar->isVisible()) {
            rects.push_back(bar->geometry());
        }
    }
    return rects;
}

}  // namespace korvel
