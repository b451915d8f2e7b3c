// A close from the window manager (a QCloseEvent) on each window of the program takes that
// window's own way out, also while the table waits for the human to play a card, and the
// program ends with its last window.
#include <QCloseEvent>

#include "dialogs/AboutBox.h"
#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/OptionsDialog.h"
#include "platform/qt/FontSubstitution.h"
#include "startup/ui/SplashWindow.h"
#include "table/ResultDialog.h"
#include "tests/app/AppTesting.h"

namespace korvel::testing {
namespace {

// What the window manager sends when its close button is pressed; whether the window took it.
bool closeFromTheWindowManager(QWidget* window) {
    EXPECT_NE(window, nullptr);
    if (window == nullptr) {
        return false;
    }
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
    return close.isAccepted();
}

class WindowClose : public ::testing::Test {
  protected:
    void SetUp() override { installFontSubstitutions(); }

    bool menuReady() {
        return app.menu() && app.menu()->isVisible() && app.menu()->buttonVisible(6);
    }
    // The menu's close is its exit button: the program ends.
    void closeTheMenu() {
        closeFromTheWindowManager(app.menu());
        EXPECT_TRUE(app.ended());
    }
    void run() {
        app.start();
        script.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return script.finished() && app.ended(); }, 120000))
            << "still waiting for: " << script.waitingFor();
    }

    App app{fastOptions(40)};
    EventScript script;
};

TEST_F(WindowClose, TheSplashWhileItLoadsEndsTheProgram) {
    app.start();
    ASSERT_TRUE(app.splash()->loading());
    closeFromTheWindowManager(app.splash());
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.splash()->loading());
    QTest::qWait(100);  // long enough for the rest of the loading, had it gone on
    EXPECT_EQ(app.menu(), nullptr);
}

TEST_F(WindowClose, TheTableWhileItWaitsForTheHumansCardReturnsToTheMenu) {
    // A deal may give the human a win at once; the table then waits on the panel instead.
    auto playPrompt = [&] { return app.table()->s.controls.自动出牌按钮.Visible; };
    auto winQuestion = [&] { return app.table()->s.controls.Pic吃碰胡.Visible; };
    bool askedToPlay = false;
    script
        .when(
            "menu", [&] { return menuReady(); }, [&] { click(app.menu()->menuButton(1)); })
        .when(
            "new-player dialog", [] { return activeModal<NewPlayerDialog>() != nullptr; },
            [] { click(child(*activeModal<NewPlayerDialog>(), "cmd确定")); })
        .when(
            "the human's first card, or the question of a win at the deal",
            [&] { return app.table() && (playPrompt() || winQuestion()); },
            [&] {
                ASSERT_FALSE(app.table()->s.AutoPlay);
                askedToPlay = playPrompt();
                closeFromTheWindowManager(app.tableWindow());
                EXPECT_EQ(app.table()->s.StatusText, TableStatus::退出);
                EXPECT_FALSE(app.ended());
            })
        .when(
            "menu again", [&] { return app.tableWindow() == nullptr && menuReady(); },
            [&] {
                // The abandoned step drew, played and answered nothing more.
                EXPECT_EQ(app.table()->s.StatusText, TableStatus::退出);
                EXPECT_EQ(playPrompt(), askedToPlay);
                EXPECT_EQ(winQuestion(), !askedToPlay);
                closeTheMenu();
            });
    run();
}

TEST_F(WindowClose, TheDialogsCloseAsTheirBackButtonsDo) {
    int stake = 0;
    script
        .when(
            "menu", [&] { return menuReady(); }, [&] { click(app.menu()->menuButton(1)); })
        .when(
            "new-player dialog", [] { return activeModal<NewPlayerDialog>() != nullptr; },
            [] { closeFromTheWindowManager(activeModal<NewPlayerDialog>()); })
        .when(
            "menu without a table",
            [&] { return QApplication::activeModalWidget() == nullptr && menuReady(); },
            [&] {
                EXPECT_EQ(app.tableWindow(), nullptr);
                stake = app.module().Stake;
                click(app.menu()->menuButton(4));
            })
        .when(
            "options dialog", [] { return activeModal<OptionsDialog>() != nullptr; },
            [] {
                OptionsDialog& options = *activeModal<OptionsDialog>();
                click(child(options, "OptCheck1"));  // music off, not yet stored
                closeFromTheWindowManager(&options);
            })
        .when(
            "menu after the options", [&] { return QApplication::activeModalWidget() == nullptr; },
            [&] {
                EXPECT_EQ(app.module().MusicOn, 1);
                EXPECT_EQ(app.module().Stake, stake);
                app.menu()->kvrImage_Click();  // the logo: the about box, modal
            })
        .when(
            "about box", [] { return activeModal<AboutBox>() != nullptr; },
            [] { closeFromTheWindowManager(activeModal<AboutBox>()); })
        .when(
            "menu after the about box",
            [&] { return QApplication::activeModalWidget() == nullptr; },
            [&] {
                EXPECT_FALSE(app.ended());
                closeTheMenu();
            });
    run();
}

// The hand's result sheet (also the score sheet) has only its OK button; a close ends it the
// same way, and the table that showed it goes on.
TEST(ResultSheetClose, EndsTheSheetAsItsOkButtonDoes) {
    installFontSubstitutions();
    const GameState s;
    whenModalUp<ResultDialog>([&] { ShowResultDialog(s, nullptr); },
                              [](ResultDialog& sheet) {
                                  closeFromTheWindowManager(&sheet);
                                  EXPECT_FALSE(sheet.isVisible());
                                  if (sheet.isVisible()) {  // not to hang the test
                                      click(child(sheet, "Command1"));
                                  }
                              });
}

}  // namespace
}  // namespace korvel::testing
