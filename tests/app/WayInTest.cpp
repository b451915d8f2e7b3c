// The way in through the real program: the splash loads and hands over to the menu, and the
// menu opens its three dialogs, each of which returns to it. A screenshot of each window is
// written for review on the way (the table and the result dialog are taken by the end-to-end
// test while hands are played).
#include "dialogs/AboutBox.h"
#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/OptionsDialog.h"
#include "platform/qt/FontSubstitution.h"
#include "startup/ui/SplashWindow.h"
#include "tests/app/AppTesting.h"

namespace korvel::testing {
namespace {

class WayIn : public ::testing::Test {
  protected:
    void SetUp() override { installFontSubstitutions(); }
};

TEST_F(WayIn, TheSplashGrowsItsStripWhileLoadingThenShowsTheMenu) {
    // Slowed down, so the strip can be caught half-grown.
    App app(fastOptions(0.05));
    app.start();
    SplashWindow& splash = *app.splash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.loadTick() >= 8; }, 10000));
    EXPECT_TRUE(splash.loading());
    EXPECT_EQ(splash.stripWidth(), 10 + 434 * splash.loadTick());
    EXPECT_EQ(app.menu(), nullptr);
    saveScreenshot(splash, "splash");

    ASSERT_TRUE(QTest::qWaitFor([&] { return app.menu() && app.menu()->isVisible(); }, 10000));
    EXPECT_FALSE(splash.loading());
    EXPECT_EQ(splash.loadTick(), 16);
    EXPECT_FALSE(splash.isVisible()) << "the splash hides once the menu is up";
}

TEST_F(WayIn, TheMenuOpensItsThreeDialogsAndEachReturnsToIt) {
    App app(fastOptions(10));
    app.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.menu() && app.menu()->isVisible(); }, 10000));
    MenuWindow& menu = *app.menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.buttonVisible(6); }, 10000));
    QTest::qWait(20);
    saveScreenshot(menu, "menu");
    saveDesktopScreenshot("desktop-menu");

    whenModalUp<NewPlayerDialog>([&] { click(menu.menuButton(1)); },
                                 [](NewPlayerDialog& dialog) {
                                     saveScreenshot(dialog, "newplayer");
                                     click(child(dialog, "cmd返回"));
                                 });
    EXPECT_TRUE(menu.isVisible()) << "back from the new-player dialog";
    whenModalUp<OptionsDialog>([&] { click(menu.menuButton(4)); },
                               [](OptionsDialog& dialog) {
                                   saveScreenshot(dialog, "options");
                                   click(child(dialog, "cmdOptionReturn"));
                               });
    EXPECT_TRUE(menu.isVisible()) << "back from the options";
    int small = 0;
    int enlarged = 0;
    whenModalUp<AboutBox>([&] { click(menu.logo()); },
                          [&](AboutBox& box) {
                              small = box.height();
                              saveScreenshot(box, "about");
                              click(child(box, "cmdHelp"));
                              enlarged = box.height();
                              saveScreenshot(box, "about-help");
                              click(child(box, "cmdOK"));
                          });
    EXPECT_GT(enlarged, small) << "the help enlarges the box";
    EXPECT_TRUE(menu.isVisible()) << "back from the about box";
    EXPECT_EQ(app.tableWindow(), nullptr);
    EXPECT_FALSE(app.ended());
}

}  // namespace
}  // namespace korvel::testing
