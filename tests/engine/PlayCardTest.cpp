/*
 * Drives PlayCard, the step in which a seat gives up a card, on a headless table. A test lays a
 * hand and its row, names the seat to act and calls PlayCard; expectPlayed then compares the slot,
 * the sprite, the turn and the recorded event. For the human, the idle handler stands in for the
 * player: it posts a click or switches AutoPlay on while the engine waits. Since PlayCard passes
 * the turn on, a test that follows one seat over several turns must name that seat again before
 * each call.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/ComputerChoice.h"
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

struct PlayRecorder : Observer {
    std::vector<std::pair<int, int>> played, shown;
    void onPlay(const GameState&, int seat, int card) override { played.emplace_back(seat, card); }
    void onShow(const GameState&, int seat, int card) override { shown.emplace_back(seat, card); }
};

struct PlayCardFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    // Both helpers work on the table's own state through s, so they have to follow it in
    // declaration order.
    HandFixture hands{s};
    RowLayout rows{s};
    PlayRecorder recorder;

    void SetUp() override {
        testing::SetTableGeometry(s);
        tt.table.observer = &recorder;
        s.StatusText = TableStatus::忙;
        s.StepText = TableStep::出手中牌;
        // After 吃牌 a computer seat is not evaluated for a win again, so these tests go straight to
        // the choice of a card.
        s.LastMeldText = LastMeld::吃牌;
        s.DrawPos = 61;
        s.DealerSeat = 1;
        seatToAct(2);
        // The card just taken: laid, as ShowGroup leaves it.
        s.CurCard = 80;
        s.CurSource = CardState::Laid;
    }
    void seatToAct(int seat) { SetCurSeat(s, seat); }
    const CardSprite& card(int c) const { return s.controls.cmdCARD[c]; }
    // Matches a part of the path only, so a test need not know the folder or the full name of a
    // sound.
    bool waveContains(const std::string& name) const {
        return std::any_of(tt.waves.calls.begin(), tt.waves.calls.end(), [&](const SoundCall& c) {
            return c.path.find(name) != std::string::npos;
        });
    }
    void expectPlayed(int seat, int kind, int copy) {
        const CardSlot& slot = s.Hand[seat][kind][copy];
        EXPECT_EQ(slot.State, CardState::Played);
        EXPECT_EQ(s.CurCard, slot.Card);
        EXPECT_EQ(s.CurSource, CardState::Played);
        // The card in play carries no code, even where the slot it came from keeps its own.
        EXPECT_EQ(s.CurCode, 0);
        EXPECT_EQ(s.StepText, TableStep::出手中牌);
        // The turn has already passed: seat 2 hands on to 3, and seat 3 to 1.
        EXPECT_EQ(s.CurSeat, seat % 3 + 1);
        const CardSprite& c = card(slot.Card);
        EXPECT_FALSE(c.Enabled);
        EXPECT_EQ(c.DisabledPicture, CardPicture::greyFace(kind));
        EXPECT_EQ(c.Left, s.DiscardCursor[seat].Left);
        EXPECT_EQ(c.Top, s.DiscardCursor[seat].Top);
        // The played card was the last one raised, so it lies above all the others.
        EXPECT_EQ(c.ZOrder, s.controls.zCounter);
        EXPECT_EQ(recorder.played.back(), std::make_pair(seat, slot.Card));
    }
};

// The pair of 3 carries code 702, which leaves 5, 9 and 17 loose, and the lowest goes. The five
// cards lay in slots 16 to 20 with the 5 in slot 18. The pair, cards 9 and 10, moves one slot
// right into the gap, while 33 and 65 stay where they are. The vector's index is the slot minus
// one.
TEST_F(PlayCardFixture, ComputerPlaysItsLowestLooseCardAndClosesTheRow) {
    hands.set(2, "3x2:702 5 9 17");
    rows.layRow(2);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(2, 5, 1);
    EXPECT_EQ(s.NextSeat, 1);
    EXPECT_EQ(s.PrevSeat, 2);
    EXPECT_EQ(s.DiscardCursor[2], (CardSpot{0, 3932, 9848}));  // moved on only by a discard
    std::vector<int> expectedRow(21, 0);
    expectedRow[16] = 9;
    expectedRow[17] = 10;
    expectedRow[18] = 33;
    expectedRow[19] = 65;
    EXPECT_EQ(rows.row(2), expectedRow);
    EXPECT_TRUE(rows.rowInPlace(2));
    EXPECT_TRUE(waveContains(".WAV"));
}

TEST_F(PlayCardFixture, MarksOfTheSeatStayInItsHand) {
    // 柒 and 捌 with 玖 still in the stock are kept; the 四 goes.
    hands.set(3, "4 17 18");
    rows.layRow(3);
    seatToAct(3);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(3, 4, 1);
    EXPECT_EQ(s.Hand[3][17][1].Code, KeepMark);
    EXPECT_EQ(s.Hand[3][18][1].Code, KeepMark);
}

// With the three 6s held as a group, the pair is all that can be broken up. Only the copy given up
// loses its code; the other keeps 702 although its partner is gone.
TEST_F(PlayCardFixture, AComputerChoiceClearsTheCodeOfTheCardItGivesUp) {
    hands.set(2, "6x3:205 9x2:702");
    rows.layRow(2);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(2, 9, 1);
    EXPECT_EQ(s.Hand[2][9][1].Code, 0);
    EXPECT_EQ(s.Hand[2][9][2].Code, 702);
}

// Three 6s and the run 2, 7, 10 leave no card to give up. PlayCard reports this through the state
// alone: the dealer changes from 1 to 2, while the turn, the step and the hand stay as they were.
// A caller has to recognise this and move the turn on itself.
TEST_F(PlayCardFixture, NothingToPlayMakesTheSeatDealerAndKeepsTheTurn) {
    hands.set(2, "6x3:205 2:301 7:301 10:301");
    rows.layRow(2);
    const AllHands before = s.Hand;
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_EQ(s.DealerSeat, 2);
    EXPECT_EQ(s.CurSeat, 2);
    EXPECT_EQ(s.StepText, TableStep::出手中牌);
    EXPECT_EQ(s.Hand, before);
    EXPECT_TRUE(recorder.played.empty());
}

TEST_F(PlayCardFixture, ACardOffTheRowLeavesTheRowInPlace) {
    // An earlier take left its card, a 贰 of a pair, on the current-card spot.
    hands.set(2, "12:702@7 12:702 6x3:205");
    rows.layRow(2);
    const int spotCard = s.Hand[2][12][1].Card;
    // Puts the sprite where slot 21 lies without entering the card in the row, so there is no gap
    // to close when it is played.
    rows.at(spotCard, s.SlotTable[2][21].Left, s.SlotTable[2][21].Top);
    const std::vector<int> rowBefore = rows.row(2);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(2, 12, 1);
    EXPECT_EQ(rows.row(2), rowBefore);
    EXPECT_TRUE(rows.rowInPlace(2));
}

// --- Skip states ---------------------------------------------------------------------------

TEST_F(PlayCardFixture, ANonDealerDealtTwoTiSkipsItsFirstPlay) {
    hands.set(2, "3 5");
    rows.layRow(2);
    // Seat 1 deals, so seat 2 owes its skip at once: the count goes to 11, the turn to seat 3, and
    // no card leaves the hand.
    s.PaoCount[2] = 10;
    const AllHands before = s.Hand;
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_EQ(s.PaoCount[2], 11);
    EXPECT_EQ(s.StepText, TableStep::摸起粑块);
    EXPECT_EQ(s.CurSeat, 3);
    EXPECT_EQ(s.Hand, before);
    EXPECT_TRUE(waveContains("粑块.WAV"));
    EXPECT_EQ(s.controls.Pic碰.Caption, "重");

    // Its next turn it plays as usual.
    seatToAct(2);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(2, 3, 1);
    // Unchanged by the second turn, so the skip cannot come round again.
    EXPECT_EQ(s.PaoCount[2], 11);
}

TEST_F(PlayCardFixture, TheDealerDealtTwoTiPlaysItsOpeningAndSkipsItsSecondTurn) {
    hands.set(3, "3 5 8");
    rows.layRow(3);
    seatToAct(3);
    s.DealerSeat = 3;
    // For the dealer the skip comes one turn later: 10 to 11 with a play, 11 to 12 with the skip,
    // then 12 for good. The three calls below follow these steps.
    s.PaoCount[3] = 10;
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(3, 3, 1);
    EXPECT_EQ(s.PaoCount[3], 11);

    seatToAct(3);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_EQ(s.PaoCount[3], 12);
    EXPECT_EQ(s.StepText, TableStep::摸起粑块);
    EXPECT_EQ(s.CurSeat, 1);
    // The lowest card left is still held after the skip and is the one played on the third turn.
    EXPECT_EQ(s.Hand[3][5][1].State, CardState::InHand);

    seatToAct(3);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(3, 5, 1);
    EXPECT_EQ(s.PaoCount[3], 12);
}

// --- The dealer's opening play ---------------------------------------------------------------

struct PlayCardOpeningFixture : PlayCardFixture {
    int twentyFirst = 0;
    void SetUp() override {
        PlayCardFixture::SetUp();
        seatToAct(3);
        s.DealerSeat = 3;
        s.StepText = TableStep::开牌;
        // Twenty cards in slots 1..20, all of them in groups but one loose 五.
        hands.set(3, "1x3:205 2x3:205 3x3:205 4x3:205 5 11x3:201 12x3:201 13");
        // The row holds 4 x 3 + 1 + 3 + 3 + 1 = 20 cards, and this second 13 is the 21st. It is
        // entered without a code and laid on slot 21, the current-card spot.
        twentyFirst = hands.nextCard(13);
        hands.addCard(3, twentyFirst, 0, CardState::InHand);
        rows.layRow(3, twentyFirst);
        s.CurCard = twentyFirst;
        s.CurSource = CardState::Empty;
    }
};

// With 21 cards the row closes the other way from an ordinary turn: slots 14 to 21 each move one
// to the left, and slots 1 to 12 stay. Card 41, the first 壹, thus goes from slot 14 to slot 13.
TEST_F(PlayCardOpeningFixture, ThePlayedCardsGapClosesLeftAndTheTwentyFirstCardJoinsTheRow) {
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(3, 5, 1);
    const std::vector<int> row = rows.row(3);
    // One empty slot out of 21 means that twenty cards are left.
    EXPECT_EQ(std::count(row.begin(), row.end(), 0), 1);
    EXPECT_EQ(row[0], 1);             // slot 1
    EXPECT_EQ(row[12], 41);           // slot 13, where the 五 was: the 壹 moved in
    EXPECT_EQ(row[19], twentyFirst);  // slot 20
    EXPECT_EQ(row[20], 0);            // slot 21
    EXPECT_TRUE(rows.rowInPlace(3));
}

TEST_F(PlayCardOpeningFixture, PlayingTheTwentyFirstCardOnlyEmptiesItsSpot) {
    // Only the 21st card is loose and unmarked.
    s.Hand[3][5][1].Code = 201;
    s.Hand[3][13][1].Code = KeepMark;
    const std::vector<int> before = rows.row(3);
    PlayCard(tt.table, PlayCardAction::出手中牌);
    // Copy 2 is the 21st card, since the 13 already in the row was entered first.
    expectPlayed(3, 13, 2);
    std::vector<int> expected = before;
    expected[20] = 0;
    EXPECT_EQ(rows.row(3), expected);
}

// --- The human's choice --------------------------------------------------------------------

struct PlayCardHumanFixture : PlayCardFixture {
    void SetUp() override {
        PlayCardFixture::SetUp();
        seatToAct(1);
        // The 碰 just laid; its card is the card in play. No win is looked for now.
        hands.set(1, "6x3:206@1 3 8 12x2:702 15");
        s.CurCard = s.Hand[1][6][3].Card;
        rows.layRow(1);
    }
};

TEST_F(PlayCardHumanFixture, WaitsForTheTaggedCardAndPlaysItWithItsCode) {
    bool promptShown = false;
    // Starts at a value no slot code has here, so the check below fails if the engine never waits.
    int codeWhenChosen = -1;
    tt.pump.setIdleHandler([&] {
        // The handler also runs at pauses that are not the wait for a card; a click posted then
        // would come too early.
        if (!s.WaitDiscard) {
            return;
        }
        promptShown = s.controls.自动出牌按钮.Visible && !s.controls.摸牌按钮.Visible;
        codeWhenChosen = s.Hand[1][12][2].Code;
        // The human's click on the card, as the row's handler accepts it.
        tt.pump.post([&] {
            s.controls.cmdCARD[s.Hand[1][12][2].Card].Tag = CardTag::出牌;
            s.WaitDiscard = false;
        });
    });
    // Shown beforehand, so that the prompt check proves PlayCard hides it.
    s.controls.摸牌按钮.Visible = true;
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_TRUE(promptShown);
    expectPlayed(1, 12, 2);
    // A card the human picks keeps its code, here that of a pair, unlike one the computer picks,
    // whose code is cleared.
    EXPECT_EQ(s.Hand[1][12][2].Code, codeWhenChosen);
    EXPECT_NE(codeWhenChosen, 0);
    // The tag is taken back once used; left on, it would still mark this card as chosen.
    EXPECT_EQ(card(s.Hand[1][12][2].Card).Tag, CardTag::Normal);
    EXPECT_FALSE(s.controls.自动出牌按钮.Visible);
    EXPECT_TRUE(rows.rowInPlace(1));
}

// Every way the human hands the choice to the computer: the play prompt, AutoPlay switched on
// during the wait, AutoPlay on before the play (then there is no wait at all).
enum class HandOver { PlayPrompt, AutoPlayDuringTheWait, AutoPlayBefore };

class HandOverTest : public PlayCardHumanFixture, public ::testing::WithParamInterface<HandOver> {};

// Whichever way the choice is handed over, the result must be the same: the 3, the lowest loose
// card of the fixture's hand.
TEST_P(HandOverTest, TheComputerPlaysTheHumansCard) {
    const HandOver way = GetParam();
    s.AutoPlay = way == HandOver::AutoPlayBefore;
    bool waited = false;
    tt.pump.setIdleHandler([&] {
        // Remembers that a wait was seen at all, because WaitDiscard is false again by the time
        // PlayCard returns.
        waited = waited || s.WaitDiscard;
        // Once AutoPlay is on there is nothing left to post, and the engine ends the wait by
        // itself.
        if (!s.WaitDiscard || s.AutoPlay) {
            return;
        }
        if (way == HandOver::PlayPrompt && s.controls.自动出牌按钮.Visible) {
            tt.pump.post([&] { 自动出牌按钮_Click(tt.table); });
        } else if (way == HandOver::AutoPlayDuringTheWait) {
            tt.pump.post([&] { s.AutoPlay = true; });  // the toolbar's switch
        }
    });
    PlayCard(tt.table, PlayCardAction::出手中牌);
    expectPlayed(1, 3, 1);
    EXPECT_EQ(waited, way != HandOver::AutoPlayBefore);
    EXPECT_FALSE(s.WaitDiscard);
    EXPECT_FALSE(s.controls.自动出牌按钮.Visible);
}

INSTANTIATE_TEST_SUITE_P(Ways, HandOverTest,
                         ::testing::Values(HandOver::PlayPrompt, HandOver::AutoPlayDuringTheWait,
                                           HandOver::AutoPlayBefore));

// --- A drawn card left, and the other actions ------------------------------------------------

TEST_F(PlayCardFixture, ALeftDrawnCardGoesToTheDiscardSpotAtOnce) {
    seatToAct(3);
    s.CurCard = 70;
    s.StepText = TableStep::摸牌;
    // The drawn card is already entered in the seat's hand as Played, so PlayCard only has to put
    // its sprite away and pass the turn.
    s.Hand[3][18][1] = {0, 70, CardState::Played};
    const double clock = tt.pump.now();
    PlayCard(tt.table, PlayCardAction::出摸进牌);
    EXPECT_EQ(s.StepText, TableStep::出摸进牌);
    EXPECT_EQ(s.CurSeat, 1);
    const CardSprite& c = card(70);
    EXPECT_FALSE(c.Enabled);
    EXPECT_EQ(c.DisabledPicture, CardPicture::greyFace(18));
    EXPECT_EQ(c.Left, 1538);
    EXPECT_EQ(c.Top, 818);
    // 出摸进牌 is one of the modes that move a card without a pause, so the clock stands still.
    EXPECT_EQ(tt.pump.now(), clock);
    EXPECT_TRUE(tt.waves.calls.empty());
    // A drawn card that is left is reported as shown, not as played.
    EXPECT_EQ(recorder.shown, (std::vector<std::pair<int, int>>{{3, 70}}));
}

TEST_F(PlayCardFixture, AbortOnlyHidesTheCaption) {
    hands.set(2, "3 5");
    rows.layRow(2);
    s.AbortFlag = true;
    s.controls.Pic碰.Visible = true;
    PlayCard(tt.table, PlayCardAction::出手中牌);
    EXPECT_FALSE(s.controls.Pic碰.Visible);
    // The turn and the hand stay untouched, although the 3 could have been played.
    EXPECT_EQ(s.CurSeat, 2);
    EXPECT_EQ(s.Hand[2][3][1].State, CardState::InHand);
}

}  // namespace
}  // namespace korvel
