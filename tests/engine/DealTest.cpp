/*
 * Deals decks of known make-up and checks where each card lands, which codes the hands get and
 * what the table shows. The deal helper sets dealer and deck, then runs DealHand through the
 * opening play. Two states follow from that: the watcher's copy, called o in the tests, is taken
 * at the first evaluation, before the opening play, while s is the live table after it. Checks
 * that the opening play could disturb therefore read o. The idle handler answers for the human, so
 * a human dealer does not stall the pump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/ProgramPaths.h"
#include "tests/engine/DealTestTable.h"

namespace korvel {
namespace {

using testing::DealTable;
using testing::DeckBuilder;

struct DealFixture : ::testing::Test, DealTable {};

// The cards of the seat's Hand, whatever their state.
std::set<int> cardsHeld(const GameState& s, int seat) {
    // A set, so a card with two entries, played and discarded, counts once.
    std::set<int> cards;
    for (const KindCopies& copies : s.Hand[seat]) {
        for (const CardSlot& c : copies) {
            if (c.Card != 0) {
                cards.insert(c.Card);
            }
        }
    }
    return cards;
}

// Empty copies are kept as code 0, so the result has one code per copy in copy order, and a triple
// reads as three codes and a 0.
std::vector<int> codesOfKind(const GameState& s, int seat, int kind) {
    std::vector<int> codes;
    for (const CardSlot& c : s.Hand[seat][kind]) {
        codes.push_back(c.Code);
    }
    return codes;
}

// Searches only the kind the deck gives the card and returns the first entry in copy order, or
// nullptr. The pointer points into the given state and goes stale when that state is overwritten.
const CardSlot* entryOf(const GameState& s, int seat, int card) {
    for (const CardSlot& c : s.Hand[seat][s.Deck[card]]) {
        if (c.Card == card) {
            return &c;
        }
    }
    return nullptr;
}

// A deck with no 提 for anyone and a few 坎.
DeckArray plainDeck(int dealer) {
    // All four copies of kinds 4 and 12 are placed here, so build() has none left to fill in and
    // nobody can get a fourth. The dealer must be the one later passed to deal, because the
    // builder works out from it which cards a seat receives.
    return DeckBuilder(dealer).give(1, 4, 3).give(2, 4, 1).give(2, 12, 2).give(3, 12, 2).build();
}

class WhoGetsWhichCard : public DealFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WhoGetsWhichCard, CardsGoRoundTheTableFromTheDealer) {
    const int dealer = GetParam();
    // Seats wrap from 3 to 1: with dealer 3, after is 1 and before is 2.
    const int after = dealer % 3 + 1;
    const int before = after % 3 + 1;
    tt.random.reseed(100 + dealer);
    ShuffleDeck(tt.table);
    deal(dealer, s.Deck);

    ASSERT_TRUE(watcher.opened);
    const GameState& o = *watcher.opened;
    std::set<int> dealerCards, afterCards, beforeCards;
    // Twenty rounds of three: the last starts at card 58 and ends at 60. Card 61 then gives the
    // dealer a 21st.
    for (int card = 1; card <= 58; card += 3) {
        dealerCards.insert(card);
        afterCards.insert(card + 1);
        beforeCards.insert(card + 2);
    }
    dealerCards.insert(61);
    EXPECT_EQ(cardsHeld(o, dealer), dealerCards);
    EXPECT_EQ(cardsHeld(o, after), afterCards);
    EXPECT_EQ(cardsHeld(o, before), beforeCards);
    EXPECT_EQ(o.DrawPos, 61);
    EXPECT_EQ(o.CurCard, 61);
    EXPECT_EQ(o.DealStart, dealer);
    EXPECT_EQ(o.CurSeat, dealer);
    EXPECT_EQ(o.NextSeat, after);
    EXPECT_EQ(o.PrevSeat, before);
    // The opening play moves nothing between hands: every card is still where it was dealt.
    EXPECT_EQ(cardsHeld(s, dealer), dealerCards);
    EXPECT_EQ(cardsHeld(s, after), afterCards);
}

INSTANTIATE_TEST_SUITE_P(EachDealer, WhoGetsWhichCard, ::testing::Values(1, 2, 3));

TEST_F(DealFixture, RowsAreSortedWithEqualKindsInDealOrder) {
    deal(2, plainDeck(2));
    ASSERT_TRUE(watcher.opened);
    const GameState& o = *watcher.opened;
    for (int seat = 1; seat <= 3; ++seat) {
        const SlotRow& row = o.SlotTable[seat];
        EXPECT_EQ(row[0].Card, 0);
        std::set<int> inRow;
        for (int slot = 1; slot <= 20; ++slot) {
            const int card = row[slot].Card;
            ASSERT_NE(card, 0) << "seat " << seat << " slot " << slot;
            inRow.insert(card);
            const CardSprite& c = o.controls.cmdCARD[card];
            EXPECT_EQ(c.Left, row[slot].Left) << card;
            EXPECT_EQ(c.Top, row[slot].Top) << card;
            // Equal kinds must keep deal order. With dealer 2, seat 2 holds kind 12 as cards 4 and
            // 7, so card 4 has to lie left of card 7.
            if (slot > 1) {
                const int left = row[slot - 1].Card;
                EXPECT_TRUE(o.Deck[left] < o.Deck[card] ||
                            (o.Deck[left] == o.Deck[card] && left < card))
                    << "seat " << seat << " slot " << slot;
                EXPECT_LT(o.controls.cmdCARD[left].ZOrder, c.ZOrder)
                    << "each card lies under the card of the next slot";
            }
        }
        // Twenty distinct cards in twenty slots: no card sits in two slots.
        EXPECT_EQ(inRow.size(), 20u);
        // The 21st card stays outside the sorted row until the opening play, so slot 21 is filled
        // for the dealer alone.
        EXPECT_EQ(row[21].Card, seat == 2 ? 61 : 0);
    }
}

TEST_F(DealFixture, WhatEachSeatSeesOfTheDealtCards) {
    deal(3, plainDeck(3));
    const GameState& o = *watcher.opened;
    for (int card = 1; card <= 60; ++card) {
        const CardSprite& c = o.controls.cmdCARD[card];
        const int seat = SeatDealtCard(3, card);
        EXPECT_TRUE(c.Visible) << card;
        // Nobody holds four of a kind in this deck, so the opening reveal has laid nothing and
        // every row card keeps the Normal tag.
        EXPECT_EQ(c.Tag, CardTag::Normal) << card;
        if (seat == 1) {
            EXPECT_TRUE(c.Enabled) << card;
            EXPECT_EQ(c.shown(), CardPicture::face(o.Deck[card])) << card;
        } else {
            EXPECT_FALSE(c.Enabled) << card;
            EXPECT_EQ(c.shown(), CardPicture::back()) << card;
        }
    }
    // The 21st card is face up at the computer dealer's current-card spot.
    const CardSprite& c61 = o.controls.cmdCARD[61];
    EXPECT_TRUE(c61.Enabled);
    EXPECT_EQ(c61.shown(), CardPicture::face(o.Deck[61]));
    EXPECT_EQ(c61.Left, o.SlotTable[3][21].Left);
    EXPECT_EQ(c61.Top, o.SlotTable[3][21].Top);
    for (int card = 62; card <= 80; ++card) {
        const CardSprite& c = o.controls.cmdCARD[card];
        EXPECT_TRUE(c.Visible) << card;
        EXPECT_EQ(c.Picture, CardPicture::none()) << "face down: " << card;
        // The stack slants by 3 across and 13 down per card: card 62 lies at 5878, 1296 and card
        // 80 at 5932, 1530.
        EXPECT_EQ(c.Left, 5692 + 3 * card) << card;
        EXPECT_EQ(c.Top, 490 + 13 * card) << card;
    }
}

TEST_F(DealFixture, KanAndTiCodesIncludingTheDealersTwentyFirstCard) {
    const DeckArray deck = DeckBuilder(2)
                               .give(2, 3, 3)  // a 坎 of 三
                               .give(1, 3, 1)
                               .give(2, 6, 3)  // with card 61 a 提 of 六
                               .twentyFirst(6)
                               .give(3, 15, 3)  // a 坎 of 伍
                               .give(1, 15, 1)
                               .give(1, 14, 4)  // a 提 of 肆
                               .give(1, 18, 2)  // two pairs of 捌 make nothing
                               .give(3, 18, 2)
                               .build();
    deal(2, deck);
    const GameState& o = *watcher.opened;
    // Kind 3 gets 205 for three copies, while kind 15 below gets 201; four copies give 103 for
    // kind 6 and 101 for kind 14.
    EXPECT_EQ(codesOfKind(o, 2, 3), (std::vector<int>{205, 205, 205, 0}));
    // The row alone holds three of kind 6. Card 61 must be counted before the codes are set, or
    // these would read as a triple.
    EXPECT_EQ(codesOfKind(o, 2, 6), (std::vector<int>{103, 103, 103, 103}));
    EXPECT_EQ(o.Hand[2][6][4].Card, 61);
    EXPECT_EQ(codesOfKind(o, 3, 15), (std::vector<int>{201, 201, 201, 0}));
    EXPECT_EQ(codesOfKind(o, 1, 14), (std::vector<int>{101, 101, 101, 101}));
    EXPECT_EQ(codesOfKind(o, 1, 18), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(codesOfKind(o, 3, 18), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(DealFixture, TheTwentyFirstCardAsTheThirdCopyMakesTheKan) {
    // The fourth 17 goes to seat 2, so the filler cannot turn the expected triple into four.
    const DeckArray deck = DeckBuilder(1).give(1, 17, 2).twentyFirst(17).give(2, 17, 1).build();
    deal(1, deck);
    const GameState& o = *watcher.opened;
    EXPECT_EQ(codesOfKind(o, 1, 17), (std::vector<int>{201, 201, 201, 0}));
    EXPECT_EQ(o.Hand[1][17][3], (CardSlot{201, 61, CardState::InHand}));
}

TEST_F(DealFixture, AfterTheDealTheCounterShowsNineteenAndTheTimerRuns) {
    s.controls.剩余牌数.Caption = "";
    deal(2, plainDeck(2));
    // 80 cards less the 61 dealt leaves 19.
    EXPECT_EQ(s.controls.剩余牌数.Caption, "剩余牌数: 19");
    EXPECT_TRUE(s.controls.剩余牌数.Visible);
    EXPECT_TRUE(tt.table.timers.tmrPlay->enabled());
    EXPECT_EQ(s.DrawPos, 61);
    EXPECT_NE(s.StatusText, TableStatus::开局);
    // The opening may already end in a win, so that status is accepted too.
    if (s.StatusText != TableStatus::胡牌) {
        EXPECT_EQ(s.StatusText, TableStatus::闲);
    }
    EXPECT_EQ(s.牌局数, 1);
}

TEST_F(DealFixture, TheDealIsPacedAndOnlyTheDealWaveSounds) {
    // The sound list is compared whole after the opening play, so voice is switched off to keep
    // that play out of it.
    tt.module.VoiceOn = 0;
    const double start = tt.pump.now();
    deal(2, plainDeck(2));
    // One second after the stack, 0.01 s after each of 60 cards, the 21st card's slide.
    EXPECT_NEAR(watcher.dealtAt - start, 1.0, 1e-9);
    EXPECT_NEAR(watcher.openedAt - start, 1.0 + 0.6 + 0.27, 1e-6);
    const std::vector<SoundCall> sounds{{"wait", programPath("\\sound\\fapai.WAV").string()}};
    EXPECT_EQ(tt.waves.calls, sounds);
    EXPECT_EQ(watcher.deals, 1);
}

TEST_F(DealFixture, CaptionsFlagsAndPromptsAreResetByEveryDeal) {
    // Everything set up to the deal is leftover state that the new deal has to clear or redraw.
    s.南家总分数 = 41;
    s.东家总分数 = -5;
    s.西家总分数 = 0;
    s.AutoPlay = true;
    s.AbortFlag = true;
    s.ChouFlags[3][9] = true;
    s.controls.Pic吃碰胡.Visible = true;
    s.controls.摸牌按钮.Visible = true;
    s.controls.Pic碰.Visible = true;
    s.PaoCount[2] = 12;
    s.Hand[1][5][4] = CardSlot{0, 77, CardState::Discarded};
    s.SlotTable[2][21].Card = 70;

    deal(2, plainDeck(2));

    EXPECT_EQ(s.controls.lbl玩家分数[1].Caption, "￥41");
    EXPECT_EQ(s.controls.lbl玩家分数[2].Caption, "￥-5");
    EXPECT_EQ(s.controls.lbl玩家分数[3].Caption, "￥0");
    EXPECT_FALSE(s.AutoPlay);
    EXPECT_FALSE(s.AbortFlag);
    for (int seat = 1; seat <= 3; ++seat) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            EXPECT_FALSE(s.ChouFlags[seat][kind]);
        }
    }
    // Prompts and counts are read from the copy because the opening play may change them again.
    const GameState& o = *watcher.opened;
    EXPECT_FALSE(o.controls.Pic吃碰胡.Visible);
    EXPECT_FALSE(o.controls.摸牌按钮.Visible);
    EXPECT_FALSE(o.controls.Pic碰.Visible);
    EXPECT_EQ(o.PaoCount[2], 0);
    EXPECT_EQ(entryOf(o, 1, 77), nullptr);
    EXPECT_EQ(o.SlotTable[2][21].Card, 61);
    // 60 row cards and the 21st make 61. A leftover entry such as card 77 would raise the total.
    int entries = 0;
    for (int seat = 1; seat <= 3; ++seat) {
        entries += static_cast<int>(cardsHeld(s, seat).size());
    }
    EXPECT_EQ(entries, 61);
}

TEST_F(DealFixture, ASecondDealDuringTheDealCountsAndReturns) {
    int nestedRan = 0;
    // The callback falls in the one-second pause before the first card, so the inner DealHand
    // meets a deal already under way. It adds to the hand count and returns without dealing: two
    // hands counted, one onDeal.
    tt.pump.postAt(0.5, [&] {
        s.南家总分数 = 17;
        DealHand(tt.table);
        ++nestedRan;
        EXPECT_EQ(s.StepText, TableStep::发牌);
        EXPECT_EQ(s.DrawPos, 0) << "the first deal has not dealt yet";
        EXPECT_FALSE(tt.table.timers.tmrPlay->enabled());
        EXPECT_FALSE(s.controls.剩余牌数.Visible);
    });
    tt.table.timers.tmrPlay->setEnabled(true);
    s.controls.剩余牌数.Visible = true;
    deal(2, plainDeck(2));
    // Without this check, a callback that never ran would skip its expectations unnoticed.
    EXPECT_EQ(nestedRan, 1);
    EXPECT_EQ(s.牌局数, 2);
    EXPECT_EQ(s.controls.lbl玩家分数[1].Caption, "￥17");
    EXPECT_EQ(watcher.deals, 1);
    EXPECT_EQ(cardsHeld(s, 2).size(), 21u);
    EXPECT_EQ(s.controls.剩余牌数.Caption, "剩余牌数: 19");
}

TEST_F(DealFixture, TheHumanDealerPlaysTheOpeningCardThroughThePump) {
    const DeckArray deck = plainDeck(1);
    int chosen = 0;
    // Runs only when the human is asked to play, when the row is already sorted. If that never
    // happens, chosen stays 0 and the assertion below stops the test before entryOf is
    // dereferenced.
    pickCard = [&] {
        chosen = s.SlotTable[1][20].Card;
        return chosen;
    };
    deal(1, deck);
    EXPECT_TRUE(sawHumanWait);
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(s.CurCard, chosen);
    EXPECT_EQ(entryOf(s, 1, chosen)->State, CardState::Played);
    EXPECT_EQ(s.controls.cmdCARD[chosen].Left, s.DiscardCursor[1].Left);
    EXPECT_EQ(s.controls.cmdCARD[chosen].Top, s.DiscardCursor[1].Top);
    EXPECT_EQ(s.StepText, TableStep::出手中牌);
    // The 21st card joins the row and the current-card spot is free again.
    EXPECT_EQ(s.SlotTable[1][20].Card, 61);
    EXPECT_EQ(s.SlotTable[1][21].Card, 0);
}

TEST_F(DealFixture, StartNewGameShufflesAndDeals) {
    // The fixture turns clock seeding off; with it on, the order differs from run to run, so
    // nothing below depends on particular cards.
    tt.table.reseedFromClock = true;
    StartNewGame(tt.table);
    EXPECT_EQ(watcher.deals, 1);
    EXPECT_EQ(watcher.deckAtDeal, s.Deck);
    EXPECT_EQ(s.牌局数, 1);
    EXPECT_EQ(s.DrawPos, 61);
}

}  // namespace
}  // namespace korvel
