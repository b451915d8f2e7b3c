// The game screen: 800 x 600 centred on the desktop, and the restore to the desktop's size.
#include <gtest/gtest.h>
#include <QWidget>

#include "platform/DisplayMode.h"
#include "platform/qt/GameScreen.h"

namespace korvel {
namespace {

TEST(DisplayMode, SwitchesToAGameScreenCentredOnTheDesktop) {
    // The offset is half of the spare desktop: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    // Fractional sizes go to the nearest pixel, 799.5 to 800 and 600.4 to 600. A 640 x 480 desktop
    // cannot hold the request, so it keeps its own size and does not count as switched.
    const struct {
        int desktopW, desktopH;
        double w, h;
        ScreenRect screen;
        bool switched;
    } cases[] = {
        {1024, 768, 800, 600, {112, 84, 800, 600}, true},
        {800, 600, 800, 600, {0, 0, 800, 600}, false},
        {800, 768, 800, 600, {0, 84, 800, 600}, true},
        {1024, 600, 800, 600, {112, 0, 800, 600}, true},
        {1024, 768, 799.5, 600.4, {112, 84, 800, 600}, true},
        {640, 480, 800, 600, {0, 0, 640, 480}, false},
    };
    for (const auto& c : cases) {
        DisplayMode mode(c.desktopW, c.desktopH);
        mode.set(c.w, c.h);
        EXPECT_EQ(mode.screen(), c.screen) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(mode.switched(), c.switched) << c.desktopW << "x" << c.desktopH;
    }
}

TEST(DisplayMode, RestoreGivesTheWholeDesktopBack) {
    DisplayMode mode(1024, 768);
    mode.set(800, 600);
    // The restore is an ordinary set with the desktop's own size; switched turns false because the
    // screen equals the desktop again.
    mode.set(mode.desktopWidth(), mode.desktopHeight());
    EXPECT_EQ(mode.screen(), (ScreenRect{0, 0, 1024, 768}));
    EXPECT_FALSE(mode.switched());
}

TEST(GameScreen, FullScreenWindowFillsTheGameScreen) {
    DisplayMode mode(1024, 768);
    mode.set(800, 600);
    EXPECT_EQ(gameScreenRect(mode), QRect(112, 84, 800, 600));
    QWidget window;
    showOnGameScreen(window, mode);
    EXPECT_TRUE(window.isVisible());
    // A frame would take room outside the 800 x 600 area, so the window must have none.
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.geometry(), QRect(112, 84, 800, 600));
}

TEST(GameScreen, DesktopModeIsThePrimaryScreen) {
    const DisplayMode mode = desktopDisplayMode();
    EXPECT_GT(mode.desktopWidth(), 0);
    EXPECT_GT(mode.desktopHeight(), 0);
    // No set has been called on this mode yet, so it must still report the plain desktop.
    EXPECT_FALSE(mode.switched());
}

}  // namespace
}  // namespace korvel
