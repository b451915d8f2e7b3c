/*
 * Runs whole turns through step() and checks from the log who laid, played, drew or discarded, in
 * which order and at what virtual time. A test sets the three hands, lays the rows, and starts
 * either from a card just played or from a draw whose next card it fixes. One step offers that
 * card round by priority, and if nobody takes it, discards it and goes on to the next draw. Cards
 * taken by the human depend on the reply the table gives to each question; by default an offer is
 * declined.
 */
#include <gtest/gtest.h>

#include "tests/engine/PlayStepTestTable.h"

namespace korvel {
namespace {

using testing::Happened;
using testing::Reply;
using testing::TurnTable;

// Inheriting the table lets tests use its hands, log and step directly. Tests that loop over cases
// build a separate TurnTable for each, so that no flag or log entry carries over.
struct PlayStepFixture : ::testing::Test, TurnTable {};

// --- A card played from a hand -----------------------------------------------------------

TEST_F(PlayStepFixture, PlayedCardGoesFirstToTheSeatAfterNextFor跑) {
    hands.set(1, "1 9 13");
    hands.set(2, "4 6 11 14");
    hands.set(3, "5x3:205 2 8 19");
    layRows();
    // Seat 1 has played, so seat 2 is to act and seat 3 comes after it. Seat 3 completes its three
    // 5s first, logged as 104, then plays a card itself, and nobody draws.
    played(1, 5);
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 3, 104}));
    EXPECT_EQ(log.only("play").at(0).seat, 3);
    EXPECT_TRUE(log.only("draw").empty());
    EXPECT_EQ(s.PaoCount[3], 1);
}

// Here the three 5s belong to the seat to act, which lays them with the played card and then
// plays.
TEST_F(PlayStepFixture, PlayedCardCompletesTheCurrentSeats坎) {
    hands.set(1, "1 9 13");
    hands.set(2, "5x3:205 4 14");
    hands.set(3, "2 8 19");
    layRows();
    played(1, 5);
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 2, 104}));
    EXPECT_EQ(log.only("play").at(0).seat, 2);
}

// The three 5s lie on the table already, and a played card may not join them, so the group keeps
// its code 206. A drawn card may, as a later test shows.
TEST_F(PlayStepFixture, PlayedCardNeverCompletesALaid碰) {
    hands.set(1, "1 9 13");
    hands.set(2, "2 8 19");
    hands.set(3, "5x3:206@1 11 14 18");
    layRows();
    played(1, 5);
    step();
    for (const Happened& e : log.only("lay")) {
        EXPECT_NE(e.detail, 104);
    }
    EXPECT_EQ(s.Hand[3][5][1].Code, 206);
}

// Seat 2 could use the 5 between its 4 and 6, but the pair of seat 3 goes first, though seat 2 is
// to act. Taking the card also leaves the kind unbarred for seat 3.
TEST_F(PlayStepFixture, SeatAfterNextTakes碰BeforeTheCurrentSeats吃) {
    hands.set(1, "1 9 13");
    hands.set(2, "4 6 11 19");
    hands.set(3, "5x2 2 8 14");
    layRows();
    played(1, 5);
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 3, 206}));
    EXPECT_EQ(log.only("play").at(0).seat, 3);
    EXPECT_FALSE(s.ChouFlags[3][5]);
}

TEST_F(PlayStepFixture, PassedPengOfAPlayedCardBarsTheKindOnlyWhenHoldingTwo) {
    for (const int held : {2, 1}) {
        SCOPED_TRACE(held);
        TurnTable k;
        k.hands.set(1, "5x" + std::to_string(held) + " 12 19");
        k.hands.set(2, "1 9 13");
        k.hands.set(3, "3 11 18");
        k.layRows();
        k.played(2, 5);  // CurSeat 3, NextSeat 1: the human is offered the 碰 first
        // Nobody takes the 5, so the step goes on to a draw, and the next card has to be one that
        // sets off nothing else.
        k.drawsNextAfterDiscard(9);
        k.step();
        // With two 5s the human is asked, declines, and is barred from the kind. With one there is
        // no question and therefore no bar.
        EXPECT_EQ(k.s.ChouFlags[1][5], held == 2);
        EXPECT_EQ(k.questions > 0, held == 2);
        ASSERT_FALSE(k.log.only("discard").empty());
        EXPECT_EQ(k.log.only("discard")[0].seat, 2);
    }
}

// The same pair and the same refusal as for a played card, but a drawn card leaves no bar behind.
TEST_F(PlayStepFixture, PassedPengOfADrawnCardBarsNothing) {
    hands.set(1, "7x2 12 19");
    hands.set(2, "1 9 13");
    hands.set(3, "3 11 18");
    layRows();
    drawsNext(3, 7);  // the human is NextSeat of the drawer
    step();
    EXPECT_GT(questions, 0);
    EXPECT_FALSE(s.ChouFlags[1][7]);
}

TEST_F(PlayStepFixture, CardNobodyTakesJoinsTheDiscardRowAndTheSpotMovesOn) {
    struct Case {
        int seat;
        CardSpot after;
    };
    for (const Case k :
         {Case{1, {0, 4586, 4390}}, Case{2, {0, 3487, 9848}}, Case{3, {0, 1263, 1538}}}) {
        SCOPED_TRACE(k.seat);
        TurnTable tb;
        tb.hands.set(1, "1 9 13");
        tb.hands.set(2, "3 8 19");
        tb.hands.set(3, "2 12 18");
        tb.layRows();
        const int card = tb.played(k.seat, 15);
        tb.drawsNextAfterDiscard(6);
        tb.step();
        ASSERT_FALSE(tb.log.only("discard").empty());
        EXPECT_EQ(tb.log.only("discard")[0], (Happened{"discard", k.seat, card}));
        EXPECT_EQ(tb.s.DiscardCursor[k.seat], k.after);
        bool entered = false;
        // The card is entered among its seat's copies of the kind without a code. Which copy takes
        // it does not matter, so every one is looked at.
        for (const CardSlot& c : tb.s.Hand[k.seat][15]) {
            entered = entered || c == CardSlot{0, card, CardState::Discarded};
        }
        EXPECT_TRUE(entered);
    }
}

// --- The draw and the drawn card -----------------------------------------------------------

TEST_F(PlayStepFixture, HumanWithTwoOfTheDrawnKindMakes偎WithoutQuestionVoiceOrPause) {
    hands.set(1, "5x2 1 9 13");
    hands.set(2, "3 8 19");
    hands.set(3, "2 12 18");
    layRows();
    // The human draws the third 5 itself, so the group is laid as 204 without being offered, and
    // card 62 becomes its third copy. The clock still reads zero, where a computer seat would have
    // paused.
    drawsNext(1, 5);
    step();
    EXPECT_EQ(drawPrompts, 1);
    EXPECT_EQ(questions, 0);
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 1, 204}));
    EXPECT_DOUBLE_EQ(tt.pump.now(), 0.0);
    EXPECT_FALSE(spoke("声5.WAV"));
    EXPECT_EQ(s.Hand[1][5][3], (CardSlot{204, 62, CardState::Laid}));
    EXPECT_EQ(log.only("play").at(0).seat, 1);
    EXPECT_EQ(s.CurSeat, 2);
}

TEST_F(PlayStepFixture, DrawerWith坎Makes提AfterItsPause) {
    hands.set(1, "1 9 13");
    hands.set(2, "5x3:205 3 8 19");
    hands.set(3, "2 12 18");
    layRows();
    drawsNext(2, 5);
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 2, 103}));
    // Only the 0.8 pause before laying has passed; the 0.2 for turning up a card does not arise
    // when the drawer takes it into its own three at once.
    EXPECT_DOUBLE_EQ(log.only("lay")[0].at, 0.8);
    EXPECT_TRUE(spoke("声5.WAV"));
    EXPECT_EQ(log.only("play").at(0).seat, 2);
}

TEST_F(PlayStepFixture, SecondPaoOrTiSendsTheNextSeatToDrawInTheSameStep) {
    hands.set(1, "1 9 13");
    hands.set(2, "5x3:205 3 8 19");
    hands.set(3, "2 12 18");
    layRows();
    // One such group already counts for seat 2, so the one made here is its second. It then plays
    // no card, and seat 3 draws in the same step.
    s.PaoCount[2] = 1;
    drawsNext(2, 5);
    // The first draw takes card 62, so card 63 is what the following seat gets.
    s.Deck[63] = 6;
    step();
    const auto draws = log.only("draw");
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0].seat, 2);
    EXPECT_EQ(draws[1].seat, 3);
    EXPECT_EQ(s.PaoCount[2], 2);
    for (const Happened& e : log.only("play")) {
        EXPECT_NE(e.seat, 2);
    }
}

// The second draw falls to the human, so the step must stop for the prompt before it goes on.
TEST_F(PlayStepFixture, SecondTiBeforeTheHumanWaitsForTheHumansDraw) {
    hands.set(1, "1 9 13");
    hands.set(2, "2 12 18");
    hands.set(3, "5x3:205 3 8 19");
    layRows();
    s.PaoCount[3] = 1;
    drawsNext(3, 5);
    s.Deck[63] = 6;
    step();
    const auto draws = log.only("draw");
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[1].seat, 1);
    EXPECT_EQ(drawPrompts, 1);
}

TEST_F(PlayStepFixture, FirstDrawShowsEighteenLeft) {
    hands.set(1, "1 9 13");
    hands.set(2, "3 8 19");
    hands.set(3, "2 12 18");
    layRows();
    drawsNext(2, 6);
    step();
    // The draw moves the position from 61 to 62, and 80 - 62 = 18 cards remain.
    EXPECT_EQ(s.controls.剩余牌数.Caption, "剩余牌数: 18");
    EXPECT_EQ(log.only("draw").at(0), (Happened{"draw", 2, 62}));
}

TEST_F(PlayStepFixture, TheEightiethCardIsOnlyCheckedForWins) {
    hands.set(1, "1 9 13");
    hands.set(2, "3 8 19");
    hands.set(3, "2 12 18");
    layRows();
    // The third argument puts the position at 79, so this draw takes the last card. It is neither
    // shown nor offered, the turn stays with seat 2, and the hands are chosen so that nobody wins
    // with it.
    drawsNext(2, 6, 79);
    step();
    EXPECT_EQ(s.DrawPos, 80);
    EXPECT_EQ(s.StepText, TableStep::出摸进牌);
    EXPECT_EQ(s.CurSeat, 2);
    EXPECT_TRUE(log.only("show").empty());
    EXPECT_TRUE(log.only("play").empty());
    EXPECT_EQ(s.controls.剩余牌数.Caption, "剩余牌数: 0");
    EXPECT_NE(s.StatusText, TableStatus::胡牌);
}

TEST_F(PlayStepFixture, NoCardLeftIsADrawnHand) {
    // With all 80 cards gone the position still moves on to 81, which ends the hand before
    // anything is drawn.
    drawsNext(2, 6, 80);
    step();
    EXPECT_EQ(s.StepText, TableStep::臭庄);
    EXPECT_EQ(s.DrawPos, 81);
    EXPECT_TRUE(log.only("draw").empty());
}

TEST_F(PlayStepFixture, AutoPlayEndsTheHumansDrawWait) {
    hands.set(1, "1 9 13");
    hands.set(2, "3 8 19");
    hands.set(3, "2 12 18");
    layRows();
    drawsNext(1, 6);
    // Takes away the table's own handler, which would otherwise answer the draw prompt before
    // AutoPlay is switched on.
    tt.pump.setIdleHandler(nullptr);
    tt.pump.postAt(2.0, [&] { s.AutoPlay = true; });
    step();
    ASSERT_FALSE(log.only("draw").empty());
    EXPECT_DOUBLE_EQ(log.only("draw")[0].at, 2.0);
}

TEST_F(PlayStepFixture, DrawnCardCompletesAnotherSeatsLaid碰AfterThePause) {
    hands.set(1, "1 9 13");
    hands.set(2, "3 8 19");
    hands.set(3, "5x3:206@1 11 14 18");
    layRows();
    drawsNext(2, 5);
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 3, 104}));
    // The card is first turned up for 0.2 seconds, then comes the 0.8 pause before laying.
    EXPECT_DOUBLE_EQ(log.only("lay")[0].at, 0.2 + 0.8);
    EXPECT_EQ(log.only("play").at(0).seat, 3);
}

// Seat 2 drew the 5 and holds 4 and 6, yet the pair of seat 3 goes first, as it does for a played
// card.
TEST_F(PlayStepFixture, OtherSeats碰OfADrawnCardComesBeforeTheDrawers吃) {
    hands.set(1, "1 9 13");
    hands.set(2, "4 6 11 19");
    hands.set(3, "5x2 2 8 14");
    layRows();
    drawsNext(2, 5);
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 3, 206}));
    EXPECT_DOUBLE_EQ(log.only("lay")[0].at, 0.2 + 0.8);
    EXPECT_EQ(s.StatusText, TableStatus::忙);
}

TEST_F(PlayStepFixture, HumanTakes碰WithThePengButton) {
    hands.set(1, "5x2 12 19");
    hands.set(2, "1 9 13");
    hands.set(3, "3 11 18");
    layRows();
    played(2, 5);
    reply = [](const GameState&) { return Reply::Peng; };
    step();
    EXPECT_EQ(questions, 1);
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 1, 206}));
    EXPECT_EQ(log.only("play").at(0).seat, 1);
    // Only a refusal bars the kind.
    EXPECT_FALSE(s.ChouFlags[1][5]);
}

// A seat whose take leaves it nothing it may give up (here a 坎 alone) passes its play: the
// next seat draws next, and the card just laid is not offered round again.
TEST_F(PlayStepFixture, TakerWithNothingToPlayPassesToTheNextSeatsDraw) {
    hands.set(1, "1 9 13");
    hands.set(2, "7x2 12x3:201");
    hands.set(3, "3 11 18");
    layRows();
    // The 17 goes with the two 7s, logged as 602, and only the three 12s are left in hand.
    drawsNext(2, 17);
    s.Deck[63] = 6;
    step();
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0].seat, 2);
    EXPECT_EQ(log.only("lay")[0].detail, 602);
    EXPECT_TRUE(log.only("play").empty());
    // Seat 2 had no card to play, yet the turn has moved to seat 3 with the step set for a draw;
    // the second step then draws card 63.
    EXPECT_EQ(s.StepText, TableStep::摸起粑块);
    EXPECT_EQ(s.CurSeat, 3);
    step();
    EXPECT_TRUE(log.only("discard").empty());  // card 62 lies in seat 2's group, nowhere else
    EXPECT_EQ(log.only("draw").back(), (Happened{"draw", 3, 63}));
}

// All 21 cards are bound in groups: 3 + 3 + 12 and three 9s, the last of which lies on the
// current-card spot. Seat 3 must draw at once, and that card must not be treated as one on offer.
TEST_F(PlayStepFixture, DealerWithNothingToPlayAtTheOpeningPassesToTheNextSeat) {
    hands.set(1, "1 9 13");
    hands.set(2,
              "2:301 7:301 10:301 11:401 12:401 13:401 5x3:205 14x3:201 18x3:201 19x3:201 "
              "9x2:205");
    hands.add(2, "9:205");
    hands.set(3, "3 8 15");
    const int spot = s.Hand[2][9][3].Card;  // its 21st card, still held
    rows.layRow(1);
    rows.layRow(2, spot);
    rows.layRow(3);
    seats(2);
    s.CurCard = spot;
    s.DrawPos = 61;
    s.Deck[62] = 6;
    s.StepText = TableStep::开牌;
    step();
    ASSERT_FALSE(log.only("draw").empty());
    EXPECT_EQ(log.only("draw")[0].seat, 3);
    for (const Happened& e : log.only("discard")) {
        EXPECT_NE(e.detail, spot);
    }
    EXPECT_EQ(s.Hand[2][9][3].State, CardState::InHand);
}

// The drawer's 跑 onto its laid 碰 is recorded before the win checks: the card lies in the
// drawer's group, so another seat cannot win with it too.
TEST_F(PlayStepFixture, CardOfTheDrawers跑IsNoWinForAnotherSeat) {
    hands.set(1, "1 9 13");
    hands.set(2, "5x3:206@1 2 8 19");
    // The same hand wins on a drawn 5 in the tests further down, so the missing win here is due to
    // the group of seat 2 alone.
    hands.set(3, "20x4:101@1 19x3:202@1 3 4");
    layRows();
    drawsNext(2, 5);
    step();
    EXPECT_NE(s.StatusText, TableStatus::胡牌);
    ASSERT_FALSE(log.only("lay").empty());
    EXPECT_EQ(log.only("lay")[0], (Happened{"lay", 2, 104}));
    EXPECT_EQ(s.Hand[2][5][4], (CardSlot{104, 62, CardState::Laid}));
    EXPECT_EQ(log.only("play").at(0).seat, 2);
}

// --- Wins on a drawn card -------------------------------------------------------------------

// Seats 1 and 3 each hold 15 息 laid and a 三 and 四: a drawn 五 completes both hands.
struct DrawnCardWinFixture : PlayStepFixture {
    void SetUp() override {
        hands.set(1, "18x4:101@1 17x3:202@1 3 4");
        hands.set(2, "1 9 13 14");
        hands.set(3, "20x4:101@1 19x3:202@1 3 4");
        layRows();
        // Seat 2 draws, which makes seat 3 the seat after the drawer and the human the seat before
        // it.
        drawsNext(2, 5);
    }
};

TEST_F(DrawnCardWinFixture, TheSeatAfterTheDrawerWinsBeforeTheSeatBeforeIt) {
    step();
    EXPECT_EQ(s.StatusText, TableStatus::胡牌);
    EXPECT_EQ(s.DealerSeat, 3);
    EXPECT_EQ(questions, 0);  // the human was not asked: the step ended with seat 3's win
    EXPECT_EQ(s.StepText, TableStep::出摸进牌);
    // The turn stays with the drawer; the winner is known from DealerSeat and the status.
    EXPECT_EQ(s.CurSeat, 2);
    EXPECT_DOUBLE_EQ(tt.pump.now(), 0.2 + 0.8);  // turned up, then the pause before the win
}

TEST_F(DrawnCardWinFixture, HumansWinIsAskedAndADeclineGoesOn) {
    // Takes the competing win away from seat 3, so that the question reaches the human.
    hands.set(3, "6 11 12 15");
    rows.layRow(3);
    reply = [](const GameState&) { return Reply::Pass; };
    step();
    EXPECT_GE(questions, 1);
    EXPECT_NE(s.StatusText, TableStatus::胡牌);
    // DealerSeat alone does not prove a win: it is set when the win is found and stays set after a
    // refusal, so only the status tells.
    EXPECT_EQ(s.DealerSeat, 1);  // the evaluation found the human's win
}

TEST_F(DrawnCardWinFixture, HumanTakesTheWinWithTheHuButton) {
    hands.set(3, "6 11 12 15");
    rows.layRow(3);
    reply = [](const GameState&) { return Reply::Hu; };
    step();
    EXPECT_EQ(s.StatusText, TableStatus::胡牌);
    EXPECT_EQ(s.DealerSeat, 1);
    EXPECT_EQ(questions, 1);
}

}  // namespace
}  // namespace korvel
