/*
 * Checks what ShowGroup does with a won hand: it settles the scores, opens the result dialog, puts
 * the winning cards into the win row and, when a seat is broke, starts a new round. A test enters
 * the winner's hand and CurCode, often through wonPeng, and showWin then sets the status, the
 * winner and HandTun and makes the call. The host's dialog callback copies the scores while
 * ShowGroup is still running, so the tests can check the order of these steps as well as their
 * outcome.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/TurnState.h"
#include "engine/WonHand.h"
#include "engine/headless/HeadlessTable.h"
#include "platform/Numeric.h"
#include "tests/engine/ShowGroupTestTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;
using testing::RowLayout;

struct Scores {
    int score[3];
    int total[3];
    bool operator==(const Scores&) const = default;
};

// Index 0 is 南家, 1 is 东家 and 2 is 西家, which are seats 1, 2 and 3. Expected values are written in
// this order.
Scores scoresOf(const GameState& s) {
    return {{s.南家得分数, s.东家得分数, s.西家得分数}, {s.南家总分数, s.东家总分数, s.西家总分数}};
}

struct WonHandFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    RowLayout rows{s};
    std::vector<Scores> dialogSaw;

    void SetUp() override {
        testing::SetTableGeometry(s);
        tt.host.onResultDialog = [this](const GameState& state) {
            dialogSaw.push_back(scoresOf(state));
        };
        s.南家总分数 = s.东家总分数 = s.西家总分数 = tt.module.Stake;
        s.总轮数 = 1;
        s.DrawPos = 70;
        s.AnimDelay = 0.03f;
        s.胡牌类型 = "东家胡 18息 自摸 4囤";
    }
    // `seat` has won with HandTun `tun`; the play timer's call shows it.
    void showWin(int seat, int tun) {
        // CurCode is not set here. It must already name the winning group, and the hand must be
        // entered, before this call; DealerSeat carries the winner.
        s.StatusText = TableStatus::胡牌;
        s.DealerSeat = seat;
        s.HandTun = tun;
        SetCurSeat(s, seat);
        ShowGroup(tt.table, ShowGroupMode::吃牌);
    }
    // A won 碰 of kind 5 by `seat`, its three cards on the table's current-card state.
    void wonPeng(int seat) {
        hands.set(seat, "5x2:206 9 12");
        const int card = hands.setCurrent(5, CardState::Offered);
        hands.addCard(seat, card, 206, CardState::Offered);
        s.CurCode = 206;
        // layRow takes only cards with state InHand, so the offered winning card stays out of the
        // row although it is already in the hand slots.
        rows.layRow(seat);
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : tt.host.boxes) {
            texts.push_back(b.text);
        }
        return texts;
    }
};

TEST_F(WonHandFixture, SeatTwoWinsFourTunAndTheDialogShowsTheSettledScores) {
    wonPeng(2);
    showWin(2, 4);
    // Each loser pays HandTun and the winner takes both payments: 30 - 4 = 26 twice, and 30 + 2 *
    // 4 = 38.
    const Scores settled{{-4, 8, -4}, {26, 38, 26}};
    EXPECT_EQ(scoresOf(s), settled);
    ASSERT_EQ(dialogSaw.size(), 1u);
    EXPECT_EQ(dialogSaw[0], settled);
    EXPECT_EQ(s.胡牌数, 1);
    EXPECT_EQ(s.controls.Cbo胡牌记录.Caption, s.胡牌类型);
    ASSERT_FALSE(s.controls.Cbo胡牌记录.Items.empty());
    EXPECT_EQ(s.controls.Cbo胡牌记录.Items.front(), s.胡牌类型);
    EXPECT_TRUE(s.controls.Cbo胡牌记录.Visible);
    EXPECT_TRUE(s.controls.Lbl胡牌记录.Visible);
    // No seat is broke: only the deal question is asked.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" 直接发牌请按YES,看底牌请按NO"}));
    EXPECT_EQ(tt.host.boxes[0].title, "发牌");
    EXPECT_EQ(tt.host.boxes[0].buttons, Host::Buttons::YesNo);
    EXPECT_EQ(s.总轮数, 1);
}

TEST_F(WonHandFixture, RecordAndSettleOnlyForAWinnerOnTheTable) {
    // Seat 0 is no winner, so no points move in spite of HandTun 5, yet the win is still counted
    // in 胡牌数.
    s.DealerSeat = 0;
    s.HandTun = 5;
    WonHandRecord(tt.table);
    EXPECT_EQ(scoresOf(s), (Scores{{0, 0, 0}, {30, 30, 30}}));
    EXPECT_EQ(s.胡牌数, 1);
}

TEST_F(WonHandFixture, WonPengMovesTheWinningCardOnAndBlinksIt) {
    wonPeng(3);
    const int won = s.CurCard;
    const int left0 = s.WinRow.Left;
    showWin(3, 2);
    // The three 碰 cards went into the win row, 1.2 card widths apart; the winning card, laid
    // with them, moves on to the next free place and ends greyed and disabled.
    EXPECT_EQ(s.WinRow.Left, left0 + 3 * 738);
    EXPECT_EQ(s.controls.cmdCARD[won].Left, left0 + 3 * 738);
    EXPECT_EQ(s.controls.cmdCARD[won].Top, s.WinRow.Top);
    EXPECT_FALSE(s.controls.cmdCARD[won].Enabled);
    EXPECT_EQ(s.controls.cmdCARD[won].DisabledPicture, CardPicture::greyFace(5));
    // The two cards from the hand keep plain, enabled faces, so the winning card alone stands out.
    for (int copy = 1; copy <= 2; ++copy) {
        const CardSprite& c = s.controls.cmdCARD[s.Hand[3][5][copy].Card];
        EXPECT_EQ(c.Top, s.WinRow.Top);
        EXPECT_EQ(c.Picture, CardPicture::face(5));
        EXPECT_TRUE(c.Enabled);
    }
}

TEST_F(WonHandFixture, WonPairLaysTheFirstPairedCopyThenTheWinningCard) {
    hands.set(1, "7:702 9x3:205");
    const int card = hands.setCurrent(7, CardState::Offered);
    hands.addCard(1, card, 702, CardState::Offered);
    s.CurCode = 702;
    rows.layRow(1);
    const int held = s.Hand[1][7][1].Card;
    const int left0 = s.WinRow.Left;
    showWin(1, 1);
    EXPECT_EQ(s.controls.cmdCARD[held].Left, left0);
    EXPECT_EQ(s.controls.cmdCARD[held].Tag, CardTag::亮出);
    EXPECT_EQ(s.controls.cmdCARD[held].Picture, CardPicture::face(7));
    EXPECT_EQ(s.controls.cmdCARD[card].Left, left0 + 738);
    // The held 7 takes the first place and moves WinRow.Left on by 738. The winning card goes to
    // that new place without moving the cursor again, so the row ends one step on, not two.
    EXPECT_EQ(s.WinRow.Left, left0 + 738);
    EXPECT_EQ(s.Hand[1][7][1].State, CardState::InHand);  // the kind pass changes no state
}

TEST_F(WonHandFixture, WonWeiLaysOnlyCopiesHoldingACardFaceDown) {
    hands.set(2, "4x2:204@1 11 13");
    const int card = hands.setCurrent(4, CardState::SelfDrawn);
    hands.addCard(2, card, 204, CardState::Laid);
    s.CurCode = 204;
    rows.layRow(2);
    const int left0 = s.WinRow.Left;
    showWin(2, 1);
    // Nothing left to lay in the family pass (all laid already); the kind pass lays the three
    // copies face down, then the winning card goes beside them.
    for (int copy = 1; copy <= 3; ++copy) {
        const CardSprite& c = s.controls.cmdCARD[s.Hand[2][4][copy].Card];
        if (s.Hand[2][4][copy].Card != card) {
            EXPECT_EQ(c.Picture, CardPicture::back());
        }
    }
    EXPECT_EQ(s.controls.cmdCARD[card].Left, left0 + 2 * 738 + 738);
}

TEST_F(WonHandFixture, ComputerRowsTurnFaceUp) {
    wonPeng(1);
    hands.set(2, "1 2 3");
    hands.set(3, "14x2 19");
    rows.layRow(2);
    rows.layRow(3);
    for (int seat : {2, 3}) {
        for (int slot = 1; slot <= 20; ++slot) {
            if (int c = s.SlotTable[seat][slot].Card) {
                // Disabled beforehand so that the test can see them being enabled. A slot without
                // a card holds 0 and is passed over.
                s.controls.cmdCARD[c].Enabled = false;
            }
        }
    }
    showWin(1, 1);
    for (int seat : {2, 3}) {
        // Both hands have three cards, so the right-aligned rows fill slots 18 to 20 and no empty
        // slot is read.
        for (int slot = 18; slot <= 20; ++slot) {
            const int c = s.SlotTable[seat][slot].Card;
            EXPECT_TRUE(s.controls.cmdCARD[c].Enabled);
            EXPECT_EQ(s.controls.cmdCARD[c].Picture, CardPicture::face(s.Deck[c]));
        }
    }
}

TEST_F(WonHandFixture, BrokeSeatEndsTheRoundAfterTheDialog) {
    struct Case {
        int winner;
        int startTotals[3];
        const char* message;
        int player;
    };
    // With HandTun 4 the first case settles at 38, 26 and -1, and the player is up 38 - 30 = 8.
    // The second settles at 0, 38 and 26, so the player is down 30, which shows that a total of
    // exactly 0 already counts as broke.
    const Case cases[] = {
        {1, {30, 30, 3}, "恭喜您赢了,请再接再励", 8},
        {2, {4, 30, 30}, "本轮游戏结束,请再战一轮", -30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        HeadlessTable fresh;
        HandFixture h(fresh.s);
        RowLayout r(fresh.s);
        GameState& st = fresh.s;
        testing::SetTableGeometry(st);
        std::vector<Scores> saw;
        fresh.host.onResultDialog = [&](const GameState& state) { saw.push_back(scoresOf(state)); };
        st.南家总分数 = k.startTotals[0];
        st.东家总分数 = k.startTotals[1];
        st.西家总分数 = k.startTotals[2];
        st.总轮数 = 1;
        st.DrawPos = 70;
        h.set(k.winner, "5x2:206");
        const int card = h.setCurrent(5, CardState::Offered);
        h.addCard(k.winner, card, 206, CardState::Offered);
        st.CurCode = 206;
        r.layRow(k.winner);
        st.StatusText = TableStatus::胡牌;
        st.DealerSeat = k.winner;
        SetCurSeat(st, k.winner);
        st.HandTun = 4;
        ShowGroup(fresh.table, ShowGroupMode::吃牌);
        ASSERT_EQ(saw.size(), 1u);
        EXPECT_TRUE(saw[0].total[0] <= 0 || saw[0].total[2] <= 0);  // settled before the dialog
        ASSERT_EQ(fresh.host.boxes.size(), 2u);
        EXPECT_EQ(fresh.host.boxes[0].text, k.message);
        EXPECT_EQ(fresh.host.boxes[0].title, "胡牌");
        EXPECT_EQ(fresh.host.boxes[0].buttons, Host::Buttons::Ok);
        EXPECT_EQ(fresh.host.boxes[1].title, "发牌");
        EXPECT_EQ(st.总轮数, 2);
        EXPECT_EQ(st.玩家得分数, k.player);
        EXPECT_EQ(st.controls.Cbo胡牌记录.Items.front(), "========= 第 2 轮 =========");
        EXPECT_EQ(st.controls.Cbo胡牌记录.Caption, "========= 第 2 轮 =========");
        EXPECT_EQ(st.DealerSeat, 1);
        EXPECT_EQ(st.StepText, TableStep::开牌);
        EXPECT_EQ(st.StatusText, TableStatus::开局);
        EXPECT_FLOAT_EQ(st.AnimDelay, 0.03f);
        // The new round puts scores and totals back to 0 and 30, so the settled values have to be
        // taken from what the dialog saw. 胡牌数 keeps its count.
        EXPECT_EQ(scoresOf(st), (Scores{{0, 0, 0}, {30, 30, 30}}));
        EXPECT_EQ(st.胡牌数, 1);
    }
}

TEST_F(WonHandFixture, RoundTenLineHoldsTheNumberWithOneBlank) {
    s.总轮数 = 9;
    // HandTun 1 takes the last point, 1 - 1 = 0, which ends round 9.
    s.西家总分数 = 1;
    wonPeng(1);
    showWin(1, 1);
    EXPECT_EQ(s.controls.Cbo胡牌记录.Caption, "========= 第 10 轮 =========");
}

TEST_F(WonHandFixture, NoRoundEndWhileTheComputerPlaysForTheHuman) {
    // 2 - 4 = -2 leaves 西家 broke, but with AutoPlay on, the unchanged round number and status and
    // the single box show that no round end was run.
    s.西家总分数 = 2;
    s.AutoPlay = true;
    wonPeng(1);
    const double before = tt.pump.now();
    showWin(1, 4);
    EXPECT_EQ(s.西家总分数, -2);
    EXPECT_EQ(s.总轮数, 1);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" 直接发牌请按YES,看底牌请按NO"}));
    EXPECT_GE(tt.pump.now() - before, 1.0);  // the pause after the dialog
    EXPECT_EQ(s.StatusText, TableStatus::胡牌);
}

TEST_F(WonHandFixture, AnsweringNoShowsTheStockInOneRow) {
    tt.host.yesNoAnswer = Host::Answer::No;
    // Drawing has reached card 61, so the stock to show is cards 62 to 80. Answering No to the
    // deal question asks for it.
    s.DrawPos = 61;
    wonPeng(2);
    const double before = tt.pump.now();
    const int w = s.controls.cmdCARD[62].Width;
    const int h = s.controls.cmdCARD[62].Height;
    showWin(2, 1);
    for (int x = 62; x <= 80; ++x) {
        SCOPED_TRACE(x);
        const CardSprite& c = s.controls.cmdCARD[x];
        // Neighbours lie 0.8 of a card width apart and the row starts four steps in: with a width
        // of 615, card 62 lies at 4 * 492 + 308 = 2276. Top does not depend on x, which keeps the
        // cards in one row.
        EXPECT_EQ(c.Left, nearest((x - 61 + 3) * w * 0.8) + s.SlotTable[3][1].Left);
        EXPECT_EQ(c.Top, nearest(h / 4.0) + s.SlotTable[3][1].Top);
        EXPECT_TRUE(c.Enabled);
        EXPECT_EQ(c.Picture, CardPicture::face(s.Deck[x]));
    }
    EXPECT_GE(tt.pump.now() - before, 2.0);
}

}  // namespace
}  // namespace korvel
