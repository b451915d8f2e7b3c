// The whole program on a real X server: what the platform's pointer and focus do at the table.
#include "dialogs/MenuWindow.h"
#include "dialogs/NewPlayerDialog.h"
#include "platform/qt/FontSubstitution.h"
#include "table/TableWindow.h"
#include "tests/app/AppTesting.h"
#include "tests/support/X11.h"

namespace korvel::testing {
namespace {

constexpr double kSpeed = 40;

struct AppOnX11 : ::testing::Test {
    void SetUp() override {
        KORVEL_REQUIRE_X11();
        installFontSubstitutions();
    }
};

// The pointer moved as the player moves it: the server reports the move to the window under it.
void pointAt(QWidget& window, QPoint p) {
    QCursor::setPos(window.mapToGlobal(p));
}

// The toolbar is hidden whenever the table opens, also when the last table was left from it,
// and shows when the pointer reaches the bottom edge.
TEST_F(AppOnX11, TheToolbarWaitsForTheBottomEdgeEachTimeTheTableOpens) {
    App app(fastOptions(kSpeed));
    auto toolbar = [&]() -> QWidget* {
        return app.tableWindow() ? app.tableWindow()->findChild<QWidget*>("Funcbar") : nullptr;
    };
    auto tableUp = [&] { return app.tableWindow() && app.tableWindow()->isVisible(); };
    auto toolbarUp = [&] { return toolbar() && toolbar()->isVisible(); };
    auto toNewPlayer = [&](EventScript& script, const std::string& round) {
        script
            .when(
                "menu buttons " + round,
                [&] {
                    return app.menu() && app.menu()->isVisible() && app.menu()->buttonVisible(6);
                },
                [&] { click(app.menu()->menuButton(1)); })
            .when(
                "new-player dialog " + round,
                [] { return activeModal<NewPlayerDialog>() != nullptr; },
                [] { click(child(*activeModal<NewPlayerDialog>(), "cmd确定")); });
    };
    // The deal is over once the table asks the human anything.
    auto dealt = [&] {
        const TableControls& c = app.table()->s.controls;
        return c.自动出牌按钮.Visible || c.摸牌按钮.Visible || c.Pic吃碰胡.Visible;
    };
    int toolbarsAtOpen = 0;
    int edgeX = 400;
    // The pointer to the bottom edge, then a click on 退出游戏 where the player sees it.
    auto leaveByTheToolbar = [&](EventScript& script, const std::string& round) {
        script.when(
            "toolbar at the bottom edge " + round,
            // A move the window takes before it is exposed is lost: the pointer moves along the
            // edge until the toolbar is there.
            [&] {
                edgeX = edgeX == 400 ? 401 : 400;
                pointAt(*app.tableWindow(), {edgeX, 598});
                return toolbarUp();
            },
            [&] {
                saveScreenshot(*app.tableWindow(), "x11-app-toolbar");
                auto* exit = app.tableWindow()->findChild<QWidget*>("Funcbar1");
                const QPoint at = exit->mapTo(app.tableWindow(), exit->rect().center());
                pointAt(*app.tableWindow(), at);
                QTest::mouseClick(app.tableWindow()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  at);
            });
    };
    EventScript script;
    toNewPlayer(script, "first");
    script.when("table", tableUp, [&] { toolbarsAtOpen += toolbarUp() ? 1 : 0; })
        .when("the first deal dealt", dealt, [&] { toolbarsAtOpen += toolbarUp() ? 1 : 0; })
        // A move the window takes before it is exposed is lost: the pointer moves along the
        // edge until the toolbar is there.
        ;
    leaveByTheToolbar(script, "first");
    toNewPlayer(script, "again");
    script.when("table again", tableUp, [&] { toolbarsAtOpen += toolbarUp() ? 1 : 0; })
        .when("the deal dealt again", dealt, [&] { toolbarsAtOpen += toolbarUp() ? 1 : 0; });
    // Out through the menu's exit button: Esc would write the exit dump that other tests check.
    leaveByTheToolbar(script, "again");
    script.when(
        "menu buttons to leave",
        [&] { return app.menu() && app.menu()->isVisible() && app.menu()->buttonVisible(6); },
        [&] { click(app.menu()->menuButton(6)); });
    app.start();
    script.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.finished() && app.ended(); }, 60000))
        << "still waiting for: " << script.waitingFor();
    EXPECT_EQ(toolbarsAtOpen, 0);
}

}  // namespace
}  // namespace korvel::testing
