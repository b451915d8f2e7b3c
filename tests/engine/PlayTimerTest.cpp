/*
 * Calls tmrPlay_Timer directly on a TurnTable and checks what one tick does for a given table
 * status: nothing at all, an engine step, or the close of a hand followed by the next deal. The
 * fixture lays three known hands, and the tests then set the stock position, status and scores
 * that choose the path. Results are read from the game state, from an observer and from the
 * headless host's count of result dialogs. Time is virtual, so a step that waits is moved on by
 * events posted to the pump.
 */
#include <gtest/gtest.h>

#include "tests/engine/PlayStepTestTable.h"

namespace korvel {
namespace {

using testing::TurnTable;

struct PlayTimerFixture : ::testing::Test, TurnTable {
    void SetUp() override {
        hands.set(1, "1 9 13");
        hands.set(2, "3 8 19");
        hands.set(3, "2 12 18");
        layRows();
        // The timer starts enabled so that a test can see whether a tick stopped it.
        t.timers.tmrPlay->setEnabled(true);
    }
};

TEST_F(PlayTimerFixture, TicksDoNothingUnlessIdleOrWon) {
    for (const TableStatus status :
         {TableStatus::开局, TableStatus::忙, TableStatus::新游戏, TableStatus::退出}) {
        SCOPED_TRACE(std::string(StatusName(status)));
        // A card is ready at Deck[62] with DrawPos 61, so a tick that wrongly ran a step would
        // show in DrawPos or in the log.
        drawsNext(2, 6);
        s.StatusText = status;
        const GameState before = s;
        tmrPlay_Timer(t);
        EXPECT_EQ(s.StatusText, status);
        EXPECT_EQ(s.DrawPos, before.DrawPos);
        EXPECT_EQ(s.StepText, before.StepText);
        EXPECT_EQ(s.CurSeat, before.CurSeat);
        EXPECT_TRUE(log.events.empty());
        EXPECT_TRUE(t.timers.tmrPlay->enabled());
    }
}

TEST_F(PlayTimerFixture, AStepThatLeavesCardsGoesBackToIdle) {
    drawsNext(2, 6);
    tmrPlay_Timer(t);
    EXPECT_FALSE(log.only("draw").empty());
    EXPECT_EQ(s.StatusText, TableStatus::闲);
    EXPECT_TRUE(t.timers.tmrPlay->enabled());
}

TEST_F(PlayTimerFixture, AnOpenedGameIsDealtInTheSameTickWithoutAShuffle) {
    drawsNext(1, 6);
    // The human does not draw; once the loaded game is dealt, the prompts are answered.
    tt.pump.setIdleHandler([&] {
        if (s.牌局数 > 0) {
            answer();
        }
    });
    // The open command: the loaded deck is in place, the hand gives up.
    tt.pump.postAt(1.0, [&] {
        for (int i = 1; i <= 80; ++i) {
            // Card i gets kind (i - 1) % 20 + 1, so cards 1, 21, 41 and 61 are all of kind 1. A
            // shuffle would break this pattern, which the loop after the tick checks again.
            s.Deck[i] = (i - 1) % 20 + 1;
        }
        s.AbortFlag = true;
        s.AutoPlay = true;
    });
    tmrPlay_Timer(t);
    EXPECT_TRUE(log.only("draw").empty());  // the waiting step gave up
    for (int i = 1; i <= 80; ++i) {
        ASSERT_EQ(s.Deck[i], (i - 1) % 20 + 1);
    }
    EXPECT_EQ(s.DrawPos, 61);  // dealt
    EXPECT_EQ(s.牌局数, 1);
    EXPECT_FALSE(s.AbortFlag);
}

// Takes the place of the EventLog as the table's observer, so `log` records nothing while it is
// installed.
struct HandEnd : Observer {
    std::vector<bool> ends;
    std::vector<int> dealers;
    void onHandEnd(const GameState&, bool won) override { ends.push_back(won); }
    void onDeal(const GameState& s) override { dealers.push_back(s.DealStart); }
};

TEST_F(PlayTimerFixture, NextDealerAfterAWinARoundEndAndADrawnHand) {
    struct Case {
        const char* name;
        int winner;  // 0: a drawn hand
        int loserTotal;
        int dealer;  // of the next hand
    };
    const Case cases[] = {
        {"win", 3, 30, 3},
        {"round end", 3, 2, 1},
        {"drawn hand", 0, 30, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case needs its own table, because the tick deals a new hand over the old state.
        TurnTable tb;
        HandEnd ends;
        tb.t.observer = &ends;
        tb.hands.set(3, "5x2:206");
        const int card = tb.hands.setCurrent(5, CardState::Offered);
        tb.hands.addCard(3, card, 206, CardState::Offered);
        tb.rows.layRow(3);
        tb.s.CurCode = 206;
        tb.s.南家总分数 = k.loserTotal;
        tb.s.东家总分数 = tb.s.西家总分数 = 30;
        tb.s.DealerSeat = 2;
        tb.s.HandTun = 4;
        tb.s.DrawPos = 80;
        tb.s.StatusText = TableStatus::闲;
        if (k.winner != 0) {
            tb.s.StatusText = TableStatus::胡牌;
            // A win arrives with DealerSeat already moved to the winner, so the 2 set above counts
            // only for the drawn hand, where seat 2 keeps the deal.
            tb.s.DealerSeat = k.winner;
        } else {
            tb.drawsNext(2, 6, 80);  // the step finds nothing left to draw
        }
        tb.t.timers.tmrPlay->setEnabled(true);
        tmrPlay_Timer(tb.t);
        ASSERT_EQ(ends.ends.size(), 1u);
        EXPECT_EQ(ends.ends[0], k.winner != 0);
        ASSERT_EQ(ends.dealers.size(), 1u);
        EXPECT_EQ(ends.dealers[0], k.dealer);
        EXPECT_EQ(tb.tt.host.resultDialogs, k.winner != 0 ? 1 : 0);
    }
}

TEST_F(PlayTimerFixture, ADealersOpeningWinIsShownWithoutAStep) {
    HandEnd ends;
    t.observer = &ends;
    hands.set(2, "5x2:206");
    const int card = hands.setCurrent(5, CardState::Offered);
    hands.addCard(2, card, 206, CardState::Offered);
    rows.layRow(2);
    s.CurCode = 206;
    // StepText still names the opening and DrawPos is 61: the hand is won before a turn has been
    // played.
    s.StepText = TableStep::开牌;
    s.StatusText = TableStatus::胡牌;
    s.DealerSeat = 2;
    s.CurSeat = 2;
    s.DrawPos = 61;
    s.HandTun = 1;
    s.南家总分数 = s.东家总分数 = s.西家总分数 = 30;
    tmrPlay_Timer(t);
    EXPECT_EQ(tt.host.resultDialogs, 1);
    EXPECT_EQ(ends.ends, (std::vector<bool>{true}));
    EXPECT_EQ(s.东家得分数, 2);
}

}  // namespace
}  // namespace korvel
