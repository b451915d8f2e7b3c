/*
 * Checks the rules behind a play on bare state, with no pump and no table. They cover the count
 * that makes a seat skip a play, the passing of the turn, the search for the card the human
 * tagged, and the closing of the gap a played card leaves in a row of 21 slots.
 */
#include "engine/PlayCardRules.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct SkipCase {
    int count;
    bool dealer;
    bool skips;
    int countAfter;
};

class SkipStateTest : public ::testing::TestWithParam<SkipCase> {};

// The acting seat is 3, and the dealer is either that seat or seat 1. StepText starts at 出手中牌, so
// a change to 摸起粑块 can only come from a skip.
TEST_P(SkipStateTest, ASeatDealtTwoTiSkipsOnePlay) {
    const SkipCase& c = GetParam();
    GameState s;
    s.CurSeat = 3;
    s.DealerSeat = c.dealer ? 3 : 1;
    s.PaoCount[3] = c.count;
    s.StepText = TableStep::出手中牌;
    EXPECT_EQ(AdvanceSkipState(s), c.skips);
    EXPECT_EQ(s.PaoCount[3], c.countAfter);
    EXPECT_EQ(s.StepText, c.skips ? TableStep::摸起粑块 : TableStep::出手中牌);
}

// The count alone does not decide: 11 means a skip already served for a non-dealer, but one still
// owed for the dealer. The dealer therefore goes 10, 11, 12 and skips on the second turn, while
// another seat goes from 10 to 11 and stays there.
INSTANTIATE_TEST_SUITE_P(
    EveryState, SkipStateTest,
    ::testing::Values(SkipCase{10, false, true, 11},   // a non-dealer's first turn
                      SkipCase{10, true, false, 11},   // the dealer's opening play
                      SkipCase{11, true, true, 12},    // the dealer's second turn
                      SkipCase{11, false, false, 11},  // a non-dealer plays from then on
                      SkipCase{12, true, false, 12}, SkipCase{12, false, false, 12},
                      SkipCase{0, false, false, 0}, SkipCase{1, true, false, 1},
                      SkipCase{2, false, false, 2}));

// From seat 1 the pointers become current 2, next 3 and previous 1; from seat 3 the current seat
// wraps to 1.
TEST(PassTurnTest, MovesAllThreePointers) {
    GameState s;
    for (int seat : {1, 2, 3}) {
        s.CurSeat = seat;
        PassTurn(s);
        EXPECT_EQ(s.CurSeat, seat % 3 + 1);
        EXPECT_EQ(s.NextSeat, s.CurSeat % 3 + 1);
        EXPECT_EQ(s.PrevSeat, s.NextSeat % 3 + 1);
    }
}

TEST(FindCardTaggedToPlayTest, FindsTheTaggedCopyInKindAndCopyOrder) {
    GameState s;
    s.Hand[1][4][1] = {0, 4, CardState::InHand};
    s.Hand[1][9][1] = {701, 9, CardState::InHand};
    s.Hand[1][9][2] = {701, 29, CardState::InHand};
    s.Hand[2][3][1] = {0, 3, CardState::InHand};
    s.controls.cmdCARD[3].Tag = CardTag::出牌;  // another seat's card
    // The tag on card 3 stays set through both searches and must not be found, because only the
    // asked seat's hand is searched.
    EXPECT_EQ(FindCardTaggedToPlay(s, 1), std::nullopt);
    s.controls.cmdCARD[29].Tag = CardTag::出牌;
    EXPECT_EQ(FindCardTaggedToPlay(s, 1), (ChosenCopy{9, 2, 0}));
}

// Slots 1..20 hold 101..120; slot 21, the current-card spot, holds 61.
SlotRow dealerRow() {
    SlotRow row;
    for (int slot = 1; slot <= 20; ++slot) {
        row[slot].Card = 100 + slot;
    }
    row[21].Card = 61;
    return row;
}

// The row closes to the left: the gap is at slot 18, so 119, 120 and 61 each move down one slot,
// reported in that order, and slot 21 ends empty.
TEST(PullRowFromSpotTest, TheTwentyFirstCardJoinsTheRow) {
    SlotRow row = dealerRow();
    std::vector<std::pair<int, int>> moves;
    EXPECT_EQ(PullRowFromSpot(row, 118, [&](int c, int s) { moves.emplace_back(c, s); }), 18);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{119, 18}, {120, 19}, {61, 20}}));
    EXPECT_EQ(row[17].Card, 117);
    EXPECT_EQ(row[20].Card, 61);
    EXPECT_EQ(row[21].Card, 0);
}

TEST(PullRowFromSpotTest, PlayingTheTwentyFirstCardOnlyEmptiesItsSpot) {
    SlotRow row = dealerRow();
    int moves = 0;
    EXPECT_EQ(PullRowFromSpot(row, 61, [&](int, int) { ++moves; }), 21);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(row[21].Card, 0);
    EXPECT_EQ(row[20].Card, 120);
}

TEST(PullRowFromSpotTest, ACardOffTheRowLeavesTheRowAlone) {
    SlotRow row = dealerRow();
    const SlotRow before = row;
    // The result 0 cannot be mistaken for a slot, since slots count from 1.
    EXPECT_EQ(PullRowFromSpot(row, 5, {}), 0);
    EXPECT_EQ(row, before);
}

}  // namespace
}  // namespace korvel
