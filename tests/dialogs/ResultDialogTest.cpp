/*
 * Checks the score sheet in two layers: the texts worked out from a GameState, and the dialog that
 * puts them on its labels. Several tests share one filled-in state, so that a text and its label
 * can be compared with the same numbers. SignUnload is false while the dialog is open and true
 * once it has closed, whether by its button, by close() or because another window became active.
 */
#include "table/ResultDialog.h"

#include <QLabel>
#include <QPushButton>

#include "table/ResultText.h"
#include "tests/dialogs/DialogTesting.h"

namespace korvel {
namespace {

using testing::control;
using testing::text;

GameState sheetState() {
    GameState s;
    s.胡牌类型 = "东家胡 21息 自摸 红胡 4囤";
    s.南家得分数 = -6;
    s.东家得分数 = 12;
    s.西家得分数 = -6;
    s.南家总分数 = 24;
    s.东家总分数 = 42;
    s.西家总分数 = 24;
    s.牌局数 = 7;
    s.胡牌数 = 3;
    s.玩家得分数 = -15;
    s.总轮数 = 2;
    return s;
}

TEST(ResultTexts, BeforeTheFirstWinTheSheetIsEmptyAndCountsFromZero) {
    GameState s;
    s.总轮数 = 1;
    const ResultTexts t = FormatResultTexts(s);
    EXPECT_EQ(t.winText, "");
    EXPECT_EQ(t.wins, " 0");
    EXPECT_EQ(t.hands, " 0");
    EXPECT_EQ(t.player, " 0");
    EXPECT_EQ(t.handScore[0], " 0囤");
    EXPECT_EQ(t.round, "第1轮");
}

TEST(ResultTexts, ScoresInSignedFormJoinedToTun) {
    const ResultTexts t = FormatResultTexts(sheetState());
    // A number from 0 up is written with a leading space and a negative one without, so 12 becomes
    // " 12囤" and -6 becomes "-6囤".
    EXPECT_EQ(t.handScore, (std::array<std::string, 3>{"-6囤", " 12囤", "-6囤"}));
    EXPECT_EQ(t.total, (std::array<std::string, 3>{" 24囤", " 42囤", " 24囤"}));
    EXPECT_EQ(t.hands, " 7");
    EXPECT_EQ(t.wins, " 3");
    EXPECT_EQ(t.player, "-15");
    EXPECT_EQ(t.winText, "东家胡 21息 自摸 红胡 4囤");
}

TEST(ResultTexts, OnlyTheLastDigitOfTheRoundIsShown) {
    // The text takes the round modulo 10: 105 gives 5, and 10 gives 0.
    const std::pair<int, const char*> cases[] = {
        {1, "第1轮"}, {9, "第9轮"}, {10, "第0轮"}, {12, "第2轮"}, {105, "第5轮"}};
    for (const auto& [round, shown] : cases) {
        GameState s;
        s.总轮数 = round;
        EXPECT_EQ(FormatResultTexts(s).round, shown) << round;
    }
}

TEST(ResultDialog, ShowsTheTableScoresAndClosesOnOk) {
    const GameState s = sheetState();
    const GameState before = s;
    ResultDialog dialog(s);
    EXPECT_FALSE(dialog.SignUnload());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Korvel -- 得分");
    EXPECT_EQ(dialog.size(), QSize(375, 237));
    EXPECT_EQ(text(control<QLabel>(dialog, "胡牌信息")->text()), s.胡牌类型);
    EXPECT_EQ(text(control<QLabel>(dialog, "本局得分(1)")->text()), "-6囤");
    // The labels count seats from 1 and the texts from 0, so label (2) shows handScore[1], the 12
    // of the second seat.
    EXPECT_EQ(text(control<QLabel>(dialog, "本局得分(2)")->text()), " 12囤");
    EXPECT_EQ(text(control<QLabel>(dialog, "总分(3)")->text()), " 24囤");
    EXPECT_EQ(text(control<QLabel>(dialog, "L牌局总数")->text()), " 7");
    EXPECT_EQ(text(control<QLabel>(dialog, "L胡牌次数")->text()), " 3");
    EXPECT_EQ(text(control<QLabel>(dialog, "Label9")->text()), "-15");
    EXPECT_EQ(text(control<QLabel>(dialog, "Label10")->text()), "第2轮");
    EXPECT_EQ(control<QLabel>(dialog, "本局得分(3)")->geometry(), QRect(111, 142, 46, 21));

    // Starts as true so that the test also fails if the lambda is not called.
    bool unloadedInside = true;
    const int result = testing::runModal(dialog, [&] {
        testing::saveScreenshot(dialog, "result");
        unloadedInside = dialog.SignUnload();
        QTest::mouseClick(control<QPushButton>(dialog, "Command1"), Qt::LeftButton);
    });
    EXPECT_FALSE(unloadedInside);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(dialog.SignUnload());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s.胡牌数, before.胡牌数);
}

TEST(ResultDialog, RoundTwelveShowsTheDigitTwo) {
    GameState s;
    s.总轮数 = 12;
    ResultDialog dialog(s);
    EXPECT_EQ(text(control<QLabel>(dialog, "Label10")->text()), "第2轮");
    EXPECT_EQ(text(control<QLabel>(dialog, "L胡牌次数")->text()), " 0");
    EXPECT_EQ(text(control<QLabel>(dialog, "胡牌信息")->text()), "");
}

TEST(ResultDialog, ClosesWhenAnotherWindowOfTheProgramBecomesActive) {
    QWidget table;
    table.resize(200, 100);
    testing::showAndWait(table);
    ResultDialog dialog(sheetState(), {}, &table);
    testing::showAndWait(dialog);
    dialog.activateWindow();
    // The dialog can lose activation only after it has had it, so the test waits for that first
    // and stops if it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_FALSE(dialog.SignUnload());

    table.activateWindow();
    // Activation arrives through the event loop, so the change is waited for and not read straight
    // away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.SignUnload(); }));
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ResultDialog, EscLeavesItOpenAndTheCloseBoxClosesIt) {
    ResultDialog dialog(sheetState());
    testing::showAndWait(dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Esc has to be swallowed without touching SignUnload, while close() takes the way of the
    // close box.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.SignUnload());
    dialog.close();
    EXPECT_TRUE(dialog.SignUnload());
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace korvel
