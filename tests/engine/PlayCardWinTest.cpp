// The win re-check before a play: who is evaluated again, a computer's win, the human's answer.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prompts.h"
#include "engine/TurnState.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/engine/ShowGroupTestTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;
using testing::RowLayout;

// Counts evaluations and plays separately, so a test can tell a win that was not looked for from
// one that was found and declined.
struct EvaluationCounter : Observer {
    int evaluations = 0;
    int plays = 0;
    void beforeEvaluate(const GameState&, int) override { ++evaluations; }
    void onPlay(const GameState&, int, int) override { ++plays; }
};

// Two big 提 laid and a big 坎 in hand: 30 息, every card in a group.
struct PlayCardWinFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    RowLayout rows{s};
    EvaluationCounter counter;

    void SetUp() override {
        testing::SetTableGeometry(s);
        tt.table.observer = &counter;
        s.StatusText = TableStatus::忙;
        s.StepText = TableStep::摸牌;
        s.DrawPos = 62;
        // Neither seat under test deals, so a new dealer in the state comes from the win.
        s.DealerSeat = 3;
    }
    void winningHand(int seat) {
        SetCurSeat(s, seat);
        hands.set(seat, "11x4:101@1 12x4:101@1 13x3:201");
        // The fourth card of the second laid group is the one in play, as if it had just completed
        // that group.
        s.CurCard = s.Hand[seat][12][4].Card;
        s.CurSource = CardState::Laid;
        s.CurCode = 0;
        rows.layRow(seat);
    }
    // Posts `answer` once, as the human's click, when the action panel is up.
    void answerPanel(std::function<void()> answer) {
        // The panel can stay up over several idle calls. The flag lives in the handler itself,
        // hence mutable, and keeps a second click from being posted.
        tt.pump.setIdleHandler([this, answer, done = false]() mutable {
            if (!done && s.controls.Pic吃碰胡.Visible) {
                done = true;
                tt.pump.post(answer);
            }
        });
    }
};

// A win found here ends the play: the winner becomes dealer, keeps the turn and gives up no card.
// The clock shows that a pause of at least 0.8 seconds comes with it.
TEST_F(PlayCardWinFixture, AComputerWinsBeforePlayingAfterAPaoTiOrWei) {
    winningHand(2);
    s.LastMeldText = LastMeld::跑提偎;
    const double start = tt.pump.now();
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_EQ(s.StatusText, TableStatus::胡牌);
    EXPECT_EQ(s.DealerSeat, 2);
    EXPECT_EQ(s.CurSeat, 2);
    EXPECT_EQ(counter.plays, 0);
    EXPECT_GE(tt.pump.now() - start, 0.8);
}

TEST_F(PlayCardWinFixture, AComputerIsNotEvaluatedAgainAfterAPengOrChi) {
    winningHand(2);
    s.LastMeldText = LastMeld::吃牌;
    // The loose 3 gives the seat something to play, and the row is laid again because the hand has
    // changed.
    hands.add(2, "3");
    rows.layRow(2);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_EQ(counter.evaluations, 0);
    EXPECT_EQ(counter.plays, 1);
    EXPECT_EQ(s.StatusText, TableStatus::忙);
}

// Unlike a computer seat, the human is evaluated after 吃牌 too, and the win counts only once the
// button is pressed.
TEST_F(PlayCardWinFixture, TheHumanTakesTheWin) {
    winningHand(1);
    s.LastMeldText = LastMeld::吃牌;
    answerPanel([this] { 胡牌按钮_MouseDown(tt.table, PanelMouse{1, 0, 0, 0}); });
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_EQ(s.StatusText, TableStatus::胡牌);
    EXPECT_EQ(s.DealerSeat, 1);
    EXPECT_EQ(s.CurSeat, 1);
    EXPECT_EQ(counter.plays, 0);
}

TEST_F(PlayCardWinFixture, TheHumanWhoDeclinesIsAskedForACard) {
    winningHand(1);
    s.LastMeldText = LastMeld::吃牌;
    bool declined = false;
    // A value the play does not set, so reading 忙 later proves that the handler ran during the
    // wait.
    TableStatus statusWhileChoosing = TableStatus::新游戏;
    tt.pump.setIdleHandler([&] {
        // The win question has to be answered first; only after it does the engine wait for a
        // card, which the second branch supplies.
        if (!declined && s.controls.Pic吃碰胡.Visible) {
            declined = true;
            tt.pump.post([&] { Pic吃碰胡_MouseDown(tt.table, PanelMouse{2, 0, 0, 0}); });
        } else if (s.WaitDiscard) {
            statusWhileChoosing = s.StatusText;
            tt.pump.post([&] {
                // The card comes out of the three 13s that counted towards the win: a group in
                // hand does not bind the human.
                s.controls.cmdCARD[s.Hand[1][13][1].Card].Tag = CardTag::出牌;
                s.WaitDiscard = false;
            });
        }
    });
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_TRUE(declined);
    // Declining puts the status back from the win to 忙 before the card is asked for.
    EXPECT_EQ(statusWhileChoosing, TableStatus::忙);
    EXPECT_EQ(counter.plays, 1);
    EXPECT_EQ(s.Hand[1][13][1].State, CardState::Played);
    EXPECT_EQ(s.StatusText, TableStatus::忙);
    EXPECT_EQ(s.CurSeat, 2);
}

}  // namespace
}  // namespace korvel
