#include <gtest/gtest.h>

#include "platform/ProgramPaths.h"
#include "tests/engine/DealTestTable.h"

namespace korvel {
namespace {

using testing::DealTable;
using testing::DeckBuilder;

struct RevealCase {
    int dealer;
    int seat;
    int tiCount;
    int paoCount;
};

class OpeningReveal : public ::testing::TestWithParam<RevealCase>, public DealTable {};

// The kinds 5, 6 and 16 are dealt whole to the seat.
constexpr int kTiKinds[] = {5, 6, 16};

TEST_P(OpeningReveal, DealtTiAreLaidAndCounted) {
    const RevealCase c = GetParam();
    tt.module.VoiceOn = 1;
    DeckBuilder builder(c.dealer);
    for (int i = 0; i < c.tiCount; ++i) {
        builder.give(c.seat, kTiKinds[i], 4);
    }
    deal(c.dealer, builder.build());

    ASSERT_TRUE(watcher.opened);
    const GameState& o = *watcher.opened;
    EXPECT_EQ(o.PaoCount[c.seat], c.paoCount);
    for (int seat = 1; seat <= 3; ++seat) {
        if (seat != c.seat) {
            EXPECT_EQ(o.PaoCount[seat], 0) << seat;
        }
    }
    for (int i = 0; i < c.tiCount; ++i) {
        const int kind = kTiKinds[i];
        for (int copy = 1; copy <= 4; ++copy) {
            const CardSlot& slot = o.Hand[c.seat][kind][copy];
            const CardSprite& card = o.controls.cmdCARD[slot.Card];
            EXPECT_EQ(slot.State, CardState::Laid) << kind << "/" << copy;
            EXPECT_EQ(slot.Code, kind > 10 ? 101 : 103);
            EXPECT_TRUE(card.Enabled);
            EXPECT_EQ(card.Tag, CardTag::亮出);
            EXPECT_EQ(card.Picture, copy < 4 ? CardPicture::back() : CardPicture::greyFace(kind))
                << kind << "/" << copy;
        }
    }
    // The first laid card lies where the seat's laid groups begin.
    const CardSprite& first = o.controls.cmdCARD[o.Hand[c.seat][kTiKinds[0]][1].Card];
    EXPECT_EQ(first.Left, c.seat == 3 ? -67 : (c.seat == 2 ? 10703 : 1107));
    // The row closed up to the right: the leftmost slots are empty, the rest still in place.
    const int left = 20 - 4 * c.tiCount;
    const SlotRow& row = o.SlotTable[c.seat];
    for (int slot = 1; slot <= 20; ++slot) {
        if (slot <= 20 - left) {
            EXPECT_EQ(row[slot].Card, 0) << slot;
        } else {
            ASSERT_NE(row[slot].Card, 0) << slot;
            EXPECT_EQ(o.controls.cmdCARD[row[slot].Card].Left, row[slot].Left) << slot;
            EXPECT_EQ(o.controls.cmdCARD[row[slot].Card].Tag, CardTag::Normal) << slot;
        }
    }
    // The reveal is silent: the deal wave is all that sounded before the opening play.
    ASSERT_FALSE(tt.waves.calls.empty());
    EXPECT_EQ(tt.waves.calls.front().path, programPath("\\sound\\fapai.WAV").string());
}

INSTANTIATE_TEST_SUITE_P(OneTwoThree, OpeningReveal,
                         ::testing::Values(RevealCase{3, 2, 1, 1}, RevealCase{3, 1, 2, 10},
                                           RevealCase{1, 2, 3, 10}, RevealCase{2, 3, 1, 1}));

struct DealRevealFixture : ::testing::Test, DealTable {};

TEST_F(DealRevealFixture, TheDealersTwentyFirstCardCompletesATi) {
    deal(2, DeckBuilder(2).give(2, 9, 3).twentyFirst(9).build());
    const GameState& o = *watcher.opened;
    EXPECT_EQ(o.PaoCount[2], 1);
    EXPECT_EQ(o.Hand[2][9][4], (CardSlot{103, 61, CardState::Laid}));
    EXPECT_EQ(o.controls.cmdCARD[61].Picture, CardPicture::greyFace(9));
    // The row ends one slot further right, its rightmost card on the current-card spot.
    const SlotRow& row = o.SlotTable[2];
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(row[slot].Card, 0) << slot;
    }
    for (int slot = 5; slot <= 21; ++slot) {
        ASSERT_NE(row[slot].Card, 0) << slot;
        EXPECT_NE(row[slot].Card, 61);
        EXPECT_EQ(o.controls.cmdCARD[row[slot].Card].Top, row[slot].Top) << slot;
    }
    // The opening play pulls the spot back into the row.
    EXPECT_EQ(s.SlotTable[2][21].Card, 0);
    EXPECT_EQ(s.StepText, TableStep::出手中牌);
}

TEST_F(DealRevealFixture, ADealerWithTwoTiStillMakesItsOpeningPlay) {
    deal(2, DeckBuilder(2).give(2, 3, 4).give(2, 13, 4).build());
    EXPECT_EQ(watcher.opened->PaoCount[2], 10);
    EXPECT_EQ(s.PaoCount[2], 11);
    EXPECT_EQ(s.StepText, TableStep::出手中牌);
    EXPECT_EQ(s.CurSeat, 3);
}

}  // namespace
}  // namespace korvel
