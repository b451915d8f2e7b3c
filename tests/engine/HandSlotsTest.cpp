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

    std::set<int> cardsHeld() {
        std::set<int> cards;
        for (const auto& c : copies()) {
            if (c.Card != 0) {
                cards.insert(c.Card);
            }
        }
        return cards;
    }
    bool anyInState(int state) {
        for (const auto& c : copies()) {
            if (c.State == state) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(HandSlotsFixture, FollowsTheSlotRuleWhenNothingIsLost) {
    copies()[1] = {0, 10, 8};
    copies()[2] = {0, 20, 6};
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 20, 5}), 3);
    EXPECT_EQ(copies()[2], (CardSlot{0, 20, 6}));  // the played entry stays beside it
    EXPECT_EQ(copies()[3], (CardSlot{0, 20, 5}));
}

TEST_F(HandSlotsFixture, CopyFourTakesTheEntryOverTheSameCardsEarlierOne) {
    copies()[1] = {0, 10, 8};
    copies()[2] = {0, 20, 6};
    copies()[3] = {0, 20, 5};
    copies()[4] = {0, 30, 6};
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 30, 5}), 4);
    EXPECT_EQ(copies()[4], (CardSlot{0, 30, 5}));
}

TEST_F(HandSlotsFixture, NeverOverwritesACardStillInTheHand) {
    // The slot rule names copy 4, which holds a taken card left in the hand.
    copies()[1] = {0, 10, 6};
    copies()[2] = {0, 20, 6};
    copies()[3] = {0, 20, 5};
    copies()[4] = {0, 30, 7};
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 10, 5}), 1);
    EXPECT_EQ(copies()[4], (CardSlot{0, 30, 7}));
    EXPECT_EQ(copies()[1], (CardSlot{0, 10, 5}));
    EXPECT_EQ(cardsHeld(), (std::set<int>{10, 20, 30}));
}

TEST_F(HandSlotsFixture, MakesRoomByDroppingAPlayedEntryBesideItsDiscard) {
    copies()[1] = {0, 10, 6};
    copies()[2] = {0, 10, 5};
    copies()[3] = {0, 20, 1};
    copies()[4] = {0, 30, 8};
    // A drawn card left face up: no earlier entry of it, no empty copy.
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 40, 6}), 1);
    EXPECT_EQ(cardsHeld(), (std::set<int>{10, 20, 30, 40}));
    EXPECT_TRUE(anyInState(5));
    EXPECT_TRUE(anyInState(6));
    EXPECT_TRUE(anyInState(8));
}

TEST_F(HandSlotsFixture, UsesAGapBeforeDroppingAnything) {
    copies()[1] = {0, 10, 6};
    copies()[2] = {};
    copies()[3] = {0, 20, 8};
    copies()[4] = {0, 30, 8};
    EXPECT_EQ(SlotRuleCopy(copies()), 3);
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 10, 5}), 2);
    EXPECT_EQ(cardsHeld(), (std::set<int>{10, 20, 30}));
    EXPECT_EQ(copies()[1].State, 6);
}

TEST_F(HandSlotsFixture, TheCardInPlayFindsRoomTheSameWay) {
    // Dealt 一 and 二 of the kind, a drawn one left and discarded: the slot rule names copy 4.
    copies()[1] = {0, 10, 8};
    copies()[2] = {0, 20, 8};
    copies()[3] = {0, 30, 6};
    copies()[4] = {0, 30, 5};
    EXPECT_EQ(SlotRuleCopy(copies()), 4);
    // The taken card replaces the shown entry of 30, whose discard entry stays.
    EXPECT_EQ(FreeSlotFor(copies(), 40), 3);
    EXPECT_EQ(FreeSlotFor(copies(), 30), 4);
}

TEST_F(HandSlotsFixture, RefusesRatherThanLoseACardWhenNoRoomIsLeft) {
    copies()[1] = {0, 10, 8};
    copies()[2] = {0, 20, 8};
    copies()[3] = {0, 30, 1};
    copies()[4] = {0, 40, 5};
    const KindCopies before = copies();
    EXPECT_EQ(AddEntry(s, seat, kind, {0, 50, 5}), 0);
    EXPECT_EQ(copies(), before);
}

}  // namespace
}  // namespace korvel
