// Where the dialogs open: the new-player and about dialogs at their design corner on the game
// screen of the window that opens them, the options dialog centred on that window.
#include <QWidget>

#include "dialogs/AboutBox.h"
#include "dialogs/NewPlayerDialog.h"
#include "dialogs/OptionsDialog.h"
#include "platform/RecordingSound.h"
#include "tests/dialogs/DialogTesting.h"

namespace korvel {
namespace {

struct PlacementFixture : ::testing::Test {
    QWidget menu;
    ModuleState state;
    RecordingWavePlayer waves;

    void SetUp() override {
        menu.setWindowFlag(Qt::FramelessWindowHint);
        menu.setGeometry(100, 40, 800, 600);
        testing::showAndWait(menu);
        state.Stake = 30;
        state.RuleVariant = 1;
    }
};

TEST_F(PlacementFixture, EachDialogOpensWhereItsDesignPutsIt) {
    NewPlayerDialog newPlayer(state, QPixmap(), &menu);
    EXPECT_EQ(newPlayer.pos(), QPoint(100 + 169, 40 + 107));
    AboutBox about(&menu);
    EXPECT_EQ(about.pos(), QPoint(100 + 156, 40 + 129));
    OptionsDialog options(state, waves, &menu);
    EXPECT_EQ(options.geometry().center(), menu.geometry().center());
}

}  // namespace
}  // namespace korvel
