// The game screen scaled to the desktop: the scale for a desktop's size, the program running at
// it (the tests run on the offscreen platform's 800 x 800 desktop, again on a 1920 x 1080 one,
// and under X at 800 x 600 and 1920 x 1080), the black bars beside it and the pointer kept
// inside a rectangle of game pixels under real mouse moves.
#include <gtest/gtest.h>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/DisplayMode.h"
#include "platform/qt/GameScreen.h"
#include "platform/qt/QtPointer.h"

namespace korvel {
namespace {

TEST(GameScreen, ScaleIsTheLargestThatFitsTheDesktop) {
    const struct {
        int w, h;
        double scale;
    } cases[] = {
        {800, 600, 1.0},   {1024, 768, 1.28},  {1920, 1080, 1.8}, {1440, 1080, 1.8},
        {2560, 1080, 1.8}, {1080, 1920, 1.35}, {640, 480, 0.8},   {3840, 2160, 3.6},
        {0, 0, 1.0},       {1366, 768, 1.28},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(gameScreenScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
    }
}

TEST(GameScreen, ProgramRunsAtTheScaleOfItsDesktop) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double scale = gameScreenScaleNow();
    const int nativeW = static_cast<int>(std::lround(screen->geometry().width() * scale));
    const int nativeH = static_cast<int>(std::lround(screen->geometry().height() * scale));
    EXPECT_NEAR(scale, gameScreenScale(nativeW, nativeH), 1e-6);
    // In game pixels the desktop is exactly as tall or exactly as wide as the game screen.
    const DisplayMode desktop = desktopDisplayMode();
    EXPECT_TRUE(desktop.desktopWidth() == kGameScreenWidth ||
                desktop.desktopHeight() == kGameScreenHeight)
        << desktop.desktopWidth() << "x" << desktop.desktopHeight();
}

TEST(GameScreen, BlackBarsCoverTheDesktopBesideTheGameScreenOnly) {
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    DisplayMode mode = desktopDisplayMode();
    mode.set(800, 600);
    Letterbox bars;
    bars.follow(mode);
    const QRect game = gameScreenRect(mode);
    QRegion covered(game);
    for (const QRect& bar : bars.shown()) {
        EXPECT_FALSE(bar.intersects(game));
        EXPECT_FALSE(covered.intersects(bar));
        covered += bar;
    }
    EXPECT_EQ(covered, QRegion(desktop));
    EXPECT_EQ(bars.shown().empty(), game == desktop);

    // The desktop given back: no bars.
    mode.set(mode.desktopWidth(), mode.desktopHeight());
    bars.follow(mode);
    EXPECT_TRUE(bars.shown().empty());
}

struct MoveProbe : QWidget {
    std::vector<QPoint> seen;
    void mouseMoveEvent(QMouseEvent* e) override { seen.push_back(e->position().toPoint()); }
};

TEST(GameScreen, PointerKeptInsideARectangleOfGamePixels) {
    if (gameScreenScaleNow() != 1.0 && QGuiApplication::platformName() == "offscreen") {
        GTEST_SKIP() << "the offscreen platform's cursor mixes desktop and game pixels when "
                        "scaled; this case runs under X11";
    }
    DisplayMode mode = desktopDisplayMode();
    mode.set(800, 600);
    QtPointer pointer(mode);
    MoveProbe probe;
    probe.setMouseTracking(true);
    showOnGameScreen(probe, mode);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    pointer.confine({100, 50, 300, 250});

    // Moves as the window system reports them, in the desktop's pixels; the pointer put back
    // by the fence moves once more where the window system says so.
    for (const QPoint to : {QPoint(250, 200), QPoint(700, 10), QPoint(0, 500)}) {
        QTest::mouseMove(probe.windowHandle(), to);
    }
    QTest::qWait(50);
    const auto seen = [&](QPoint p) {
        return std::find(probe.seen.begin(), probe.seen.end(), p) != probe.seen.end();
    };
    EXPECT_TRUE(seen({250, 200}));
    EXPECT_TRUE(seen({299, 50}));
    EXPECT_TRUE(seen({100, 249}));
    for (const QPoint& p : probe.seen) {
        EXPECT_TRUE(QRect(100, 50, 200, 200).contains(p)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(QCursor::pos(), gameScreenRect(mode).topLeft() + QPoint(100, 249));
}

}  // namespace
}  // namespace korvel
