// A screenshot of each window of the way in, written for review: the splash half-way through
// its loading, the menu once its buttons are shown, and the three dialogs the menu opens. The
// table and the result dialog are taken by the end-to-end test while hands are played.
#include "dialogs/AboutBox.h"
#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/OptionsDialog.h"
#include "platform/qt/FontSubstitution.h"
#include "startup/ui/SplashWindow.h"
#include "tests/app/AppTesting.h"

namespace korvel::testing {
namespace {

class Screenshots : public ::testing::Test {
  protected:
    void SetUp() override { installFontSubstitutions(); }
};

TEST_F(Screenshots, SplashWhileLoading) {
    // Slowed down, so the strip can be caught half-grown.
    App app(fastOptions(0.05));
    app.start();
    SplashWindow& splash = *app.splash();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.loadTick() >= 8; }, 10000));
    EXPECT_TRUE(splash.loading());
    saveScreenshot(splash, "splash");
}

TEST_F(Screenshots, MenuAndItsDialogs) {
    App app(fastOptions(10));
    app.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.menu() && app.menu()->isVisible(); }, 10000));
    MenuWindow& menu = *app.menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.buttonVisible(6); }, 10000));
    QTest::qWait(20);
    saveScreenshot(menu, "menu");

    whenModalUp<NewPlayerDialog>([&] { click(menu.menuButton(1)); },
                                 [](NewPlayerDialog& dialog) {
                                     saveScreenshot(dialog, "newplayer");
                                     click(child(dialog, "cmd返回"));
                                 });
    whenModalUp<OptionsDialog>([&] { click(menu.menuButton(4)); },
                               [](OptionsDialog& dialog) {
                                   saveScreenshot(dialog, "options");
                                   click(child(dialog, "cmdOptionReturn"));
                               });
    whenModalUp<AboutBox>([&] { click(menu.logo()); },
                          [](AboutBox& box) {
                              saveScreenshot(box, "about");
                              click(child(box, "cmdHelp"));
                              saveScreenshot(box, "about-help");
                              click(child(box, "cmdOK"));
                          });
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(app.tableWindow(), nullptr);
    EXPECT_FALSE(app.ended());
}

}  // namespace
}  // namespace korvel::testing
