// The whole program with real windows on the offscreen platform, sped up and silent: splash,
// menu, new player, table, hands with the computer playing for the human, and the two ways out.
#include <QKeyEvent>
#include <fstream>
#include <iterator>

#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/QtPump.h"
#include "startup/ui/SplashWindow.h"
#include "table/ResultDialog.h"
#include "table/SavedGameCommands.h"
#include "table/SavedGameFile.h"
#include "table/TableWindow.h"
#include "tests/app/AppTesting.h"

namespace korvel::testing {
namespace {

// Each of the three tests passes this factor to fastOptions, which lets whole hands fit inside the
// four-minute limit in run.
constexpr double kSpeed = 40;
// Serves both as the trigger for pressing Esc and as the lower bound checked after the program has
// ended.
constexpr int kHands = 3;

// A file that can't be opened yields an empty string rather than an error, so a missing file has
// to show up in whatever uses the bytes.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EndToEnd : public ::testing::Test {
  protected:
    void SetUp() override {
        installFontSubstitutions();
        // One test reads this dump and another expects it to be absent, so a dump left by an
        // earlier test or run would falsify either result. Removing a file that isn't there is no
        // error.
        std::filesystem::remove(exitDumpPath());
    }

    // Start, splash, the menu's slide-in up to the six buttons, menu button 1 and OK on the
    // new-player dialog, which opens the table.
    static void startToTable(EventScript& script, App& app) {
        // The steps are only recorded here and run later, once run starts the script. They hold
        // app by reference, so app has to outlive the script's last step.
        script
            .when(
                "menu with its six buttons",
                [&] {
                    // The menu pointer is tested first because there is no menu yet while the
                    // splash is loading.
                    return app.menu() && app.menu()->isVisible() && app.menu()->buttonVisible(6);
                },
                [&] {
                    EXPECT_FALSE(app.splash()->isVisible());
                    // The splash is hidden by now but still exists, so its image lists can be
                    // counted.
                    EXPECT_EQ(app.splash()->GameImageList().count(), 7);
                    EXPECT_EQ(app.splash()->ButtonImageList().count(), 12);
                    click(app.menu()->menuButton(1));
                })
            .when(
                "new-player dialog", [] { return activeModal<NewPlayerDialog>() != nullptr; },
                [] { click(child(*activeModal<NewPlayerDialog>(), "cmd确定")); })
            .when(
                "table", [&] { return app.tableWindow() && app.tableWindow()->isVisible(); },
                [&] {
                    EXPECT_FALSE(app.menu()->isVisible());
                    // The default name must arrive in two places: the module's PlayerName and the
                    // table's caption at index 1.
                    EXPECT_EQ(app.module().PlayerName, "寻找");
                    EXPECT_EQ(app.table()->s.controls.lbl玩家[1].Caption, "寻找");
                });
    }

    static void run(EventScript& script, App& app) {
        app.start();
        script.start();
        // Waits for both conditions, since the last step may finish before the program has ended.
        // The limit is 240000 ms, and on a timeout the message names the step that never came.
        // EXPECT lets the caller's own checks still run afterwards.
        EXPECT_TRUE(QTest::qWaitFor([&] { return script.finished() && app.ended(); }, 240000))
            << "still waiting for: " << script.waitingFor();
    }
};

TEST_F(EndToEnd, PlaysHandsForTheHumanAndEscWritesTheExitDump) {
    AppOptions options = fastOptions(kSpeed);
    bool resultShot = false;
    // Only the first result dialog is photographed; the cast passes over other boxes. The callback
    // is set before App is built from these options, and resultShot is declared before app so that
    // it outlives it.
    options.autoAnswers->onShown = [&](QWidget& box) {
        if (!resultShot && qobject_cast<ResultDialog*>(&box) != nullptr) {
            resultShot = true;
            saveScreenshot(box, "result");
        }
    };
    App app(options);
    EventScript script;
    startToTable(script, app);
    // Filled in by the Esc step and read after the run; it stays empty if that step is never
    // reached.
    std::optional<SavedGame> atEsc;
    // Created in the middle of the script but kept until the test ends. Being declared after app,
    // it is destroyed before the app it refers to.
    std::unique_ptr<AutoPlayKeeper> keeper;
    script
        // The first deal is the human's: the table waits for the card to play.
        .when(
            "the human's first card", [&] { return app.table()->s.controls.自动出牌按钮.Visible; },
            [&] {
                QTest::keyClick(app.tableWindow(), Qt::Key_A);
                EXPECT_TRUE(app.table()->s.AutoPlay);
                keeper = std::make_unique<AutoPlayKeeper>(app);
            })
        .when(
            "hands played", [&] { return app.handsPlayed() >= kHands; },
            [&] {
                saveScreenshot(*app.tableWindow(), "table");
                // The state is copied before the key press, so the dump is compared with the game
                // as it stood at that moment.
                atEsc = savedGameOf(app.table()->s);
                QTest::keyClick(app.tableWindow(), Qt::Key_Escape);
            });
    run(script, app);

    EXPECT_GE(app.handsPlayed(), kHands);
    // The hands played may have brought up no result dialog at all; a missing screenshot counts as
    // a failure only if one was shown.
    EXPECT_TRUE(resultShot || app.host().resultDialogsShown() == 0);
    const std::optional<SavedGame> dump = decodeSavedGame(fileBytes(exitDumpPath()));
    // ASSERT stops the test here, because the comparison below dereferences both optionals.
    ASSERT_TRUE(dump.has_value()) << "no readable exit dump at " << exitDumpPath();
    ASSERT_TRUE(atEsc.has_value());
    EXPECT_EQ(*dump, *atEsc);
}

TEST_F(EndToEnd, ToolbarExitReturnsToTheMenuWhoseExitButtonEndsTheProgram) {
    App app(fastOptions(kSpeed));
    EventScript script;
    startToTable(script, app);
    int edgeX = 400;
    // Looked up afresh on each call, as the table window doesn't exist at first and is gone again
    // after the exit.
    auto exitButton = [&]() -> QWidget* {
        return app.tableWindow() ? app.tableWindow()->findChild<QWidget*>("Funcbar1") : nullptr;
    };
    script
        // The toolbar shows when the pointer reaches the bottom edge. A move the window takes
        // before it is exposed is lost, so the pointer keeps moving along the edge until the
        // toolbar is there.
        .when(
            "toolbar",
            [&] {
                // Checked before moving, so the pointer rests once the toolbar is up and the click
                // finds it there.
                if (exitButton() && exitButton()->isVisible()) {
                    return true;
                }
                if (app.tableWindow() && app.tableWindow()->isVisible()) {
                    // Alternates 400, 401, 400, so that successive polls ask for different points.
                    edgeX = edgeX == 400 ? 401 : 400;
                    QTest::mouseMove(app.tableWindow(), QPoint(edgeX, 595));
                }
                return false;
            },
            [&] { click(exitButton()); })
        .when(
            "menu again", [&] { return app.tableWindow() == nullptr && app.menu()->isVisible(); },
            [&] {
                // Key preview is on during the first slide-in, as the last test checks, and off
                // after a return from the table; that is why Esc has a different result here.
                EXPECT_FALSE(app.menu()->keyPreview());
                // Back from the table, Esc on the menu opens nothing.
                QTest::keyClick(app.menu(), Qt::Key_Escape);
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                EXPECT_FALSE(app.ended());
            })
        .when(
            "menu buttons again", [&] { return app.menu()->buttonVisible(6); },
            [&] { click(app.menu()->menuButton(6)); });
    run(script, app);
    // Leaving through the toolbar and the menu writes no dump, unlike Esc at the table. This
    // relies on SetUp having cleared an old one.
    EXPECT_FALSE(std::filesystem::exists(exitDumpPath()));
}

TEST_F(EndToEnd, EscDuringTheFirstSlideInOpensTheNewPlayerDialog) {
    App app(fastOptions(kSpeed));
    EventScript script;
    script
        .when(
            "menu sliding in",
            [&] { return app.menu() && app.menu()->isVisible() && !app.menu()->logoVisible(); },
            [&] {
                EXPECT_TRUE(app.menu()->keyPreview());
                QTest::keyClick(app.menu(), Qt::Key_Escape);
            })
        .when(
            "new-player dialog", [] { return activeModal<NewPlayerDialog>() != nullptr; }, [] {})
        // The reveal goes on behind the dialog.
        .when(
            "buttons behind the dialog",
            [&] { return app.menu()->buttonVisible(6) && activeModal<NewPlayerDialog>(); },
            [] { click(child(*activeModal<NewPlayerDialog>(), "cmd返回")); })
        .when(
            "menu ready", [&] { return QApplication::activeModalWidget() == nullptr; },
            [&] {
                // Going back from the dialog must not have opened a table. The exit button then
                // ends the program, which run waits for.
                EXPECT_EQ(app.tableWindow(), nullptr);
                click(app.menu()->menuButton(6));
            });
    run(script, app);
}

}  // namespace
}  // namespace korvel::testing
