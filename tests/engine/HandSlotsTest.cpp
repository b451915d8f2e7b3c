/*
 * Checks where a new entry for a card goes among the four copies of its kind in one seat's hand.
 * AddEntry writes the entry and returns its copy number, or 0 when there is no room; SlotRuleCopy
 * and FreeSlotFor name a copy without being given a seat. One card may have two entries, a played
 * and a discarded one, so an entry can be overwritten as long as its card is still held elsewhere
 * or is the card being added. The tests fill the copies by hand and then compare positions and the
 * set of cards held.
 */
#include "engine/HandSlots.h"

#include <set>

#include <gtest/gtest.h>

namespace korvel {
namespace {

struct HandSlotsFixture : ::testing::Test {
    GameState s;
    const int seat = 3;
    const int kind = 7;
    KindCopies& copies() { return s.Hand[seat][kind]; }

    // A set counts a card with two entries once, so it shrinks when a card is lost but not when a
    // duplicate entry is dropped. Card 0 marks an empty copy.
    std::set<int> cardsHeld() {
        std::set<int> cards;
        for (const auto& c : copies()) {
            if (c.Card != 0) {
                cards.insert(c.Card);
            }
        }
        return cards;
    }
    bool anyInState(CardState state) {
        for (const auto& c : copies()) {
            if (c.State == state) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(HandSlotsFixture, FollowsTheSlotRuleWhenNothingIsLost) {
    copies()[1] = {0, 10, CardState::InHand};
    copies()[2] = {0, 20, CardState::Played};
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 20, CardState::Discarded}), 3);
    EXPECT_EQ(copies()[2],
              (CardSlot{0, 20, CardState::Played}));  // the played entry stays beside it
    EXPECT_EQ(copies()[3], (CardSlot{0, 20, CardState::Discarded}));
}

// With no copy free, the discard of 30 replaces the played entry of 30; writing it over 10 would
// lose that card.
TEST_F(HandSlotsFixture, CopyFourTakesTheEntryOverTheSameCardsEarlierOne) {
    copies()[1] = {0, 10, CardState::InHand};
    copies()[2] = {0, 20, CardState::Played};
    copies()[3] = {0, 20, CardState::Discarded};
    copies()[4] = {0, 30, CardState::Played};
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 30, CardState::Discarded}), 4);
    EXPECT_EQ(copies()[4], (CardSlot{0, 30, CardState::Discarded}));
}

TEST_F(HandSlotsFixture, NeverOverwritesACardStillInTheHand) {
    // The slot rule names copy 4, which holds a taken card left in the hand.
    copies()[1] = {0, 10, CardState::Played};
    // Dropping this played 20 would lose no card either, as its discard is in copy 3, but the
    // entry of the card being added is replaced first.
    copies()[2] = {0, 20, CardState::Played};
    copies()[3] = {0, 20, CardState::Discarded};
    copies()[4] = {0, 30, CardState::Offered};
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 10, CardState::Discarded}), 1);
    EXPECT_EQ(copies()[4], (CardSlot{0, 30, CardState::Offered}));
    EXPECT_EQ(copies()[1], (CardSlot{0, 10, CardState::Discarded}));
    EXPECT_EQ(cardsHeld(), (std::set<int>{10, 20, 30}));
}

// Four entries hold three cards, and 10 is the one held twice. Its played entry makes way for 40
// and its discard stays, so four different cards remain.
TEST_F(HandSlotsFixture, MakesRoomByDroppingAPlayedEntryBesideItsDiscard) {
    copies()[1] = {0, 10, CardState::Played};
    copies()[2] = {0, 10, CardState::Discarded};
    copies()[3] = {0, 20, CardState::Laid};
    copies()[4] = {0, 30, CardState::InHand};
    // A drawn card left face up: no earlier entry of it, no empty copy.
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 40, CardState::Played}), 1);
    EXPECT_EQ(cardsHeld(), (std::set<int>{10, 20, 30, 40}));
    EXPECT_TRUE(anyInState(CardState::Discarded));
    EXPECT_TRUE(anyInState(CardState::Played));
    EXPECT_TRUE(anyInState(CardState::InHand));
}

TEST_F(HandSlotsFixture, UsesAGapBeforeDroppingAnything) {
    copies()[1] = {0, 10, CardState::Played};
    copies()[2] = {};
    copies()[3] = {0, 20, CardState::InHand};
    copies()[4] = {0, 30, CardState::InHand};
    // The slot rule alone names copy 3, where 20 is still in hand. AddEntry turns to the empty
    // copy 2 instead, and the played entry of 10 survives beside its discard.
    EXPECT_EQ(SlotRuleCopy(copies()), 3);
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 10, CardState::Discarded}), 2);
    EXPECT_EQ(cardsHeld(), (std::set<int>{10, 20, 30}));
    EXPECT_EQ(copies()[1].State, CardState::Played);
}

TEST_F(HandSlotsFixture, TheCardInPlayFindsRoomTheSameWay) {
    // Dealt 一 and 二 of the kind, a drawn one left and discarded: the slot rule names copy 4.
    copies()[1] = {0, 10, CardState::InHand};
    copies()[2] = {0, 20, CardState::InHand};
    copies()[3] = {0, 30, CardState::Played};
    copies()[4] = {0, 30, CardState::Discarded};
    EXPECT_EQ(SlotRuleCopy(copies()), 4);
    // The taken card replaces the shown entry of 30, whose discard entry stays.
    EXPECT_EQ(FreeSlotFor(copies(), 40), 3);
    // For 30 itself copy 4 will do: it already holds 30, so overwriting it loses no card.
    EXPECT_EQ(FreeSlotFor(copies(), 30), 4);
}

// Four different cards with one entry each leave nothing to drop, not even the discard. The result
// is 0 and the copies must be unchanged, so a caller has to check for 0.
TEST_F(HandSlotsFixture, RefusesRatherThanLoseACardWhenNoRoomIsLeft) {
    copies()[1] = {0, 10, CardState::InHand};
    copies()[2] = {0, 20, CardState::InHand};
    copies()[3] = {0, 30, CardState::Laid};
    copies()[4] = {0, 40, CardState::Discarded};
    const KindCopies before = copies();
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 50, CardState::Discarded}), 0);
    EXPECT_EQ(copies(), before);
}

}  // namespace
}  // namespace korvel
