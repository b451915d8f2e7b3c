/*
 * Runs the two stages of DealAnimation on a headless table and checks where the cards end up, in
 * twips. The first stage works out the table's geometry, stores it in GameState and stacks cards 1
 * to 61; the second lays the stock, cards 62 to 80, and must leave the stored geometry alone.
 * Tests of the second stage therefore deal first.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/headless/HeadlessTable.h"
#include "platform/ProgramPaths.h"
#include "tests/engine/ShowGroupTestTable.h"

namespace korvel {
namespace {

struct LayoutFixture : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;

    void deal() { DealAnimation(tt.table, DealStage::发牌); }
};

TEST_F(LayoutFixture, TheGeometryAt800x600) {
    deal();
    GameState expected;
    testing::SetTableGeometry(expected);
    EXPECT_EQ(s.CardStepX, 469);
    EXPECT_EQ(s.CardStepY, 318);
    // Slot 0 is compared as well, so the table has 22 entries for each seat.
    for (int seat = 1; seat <= 3; ++seat) {
        for (int slot = 0; slot <= 21; ++slot) {
            EXPECT_EQ(s.SlotTable[seat][slot], expected.SlotTable[seat][slot])
                << "seat " << seat << " slot " << slot;
        }
        EXPECT_EQ(s.DiscardCursor[seat], expected.DiscardCursor[seat]) << "seat " << seat;
        EXPECT_EQ(s.MeldCursor[seat], expected.MeldCursor[seat]) << "seat " << seat;
    }
    EXPECT_EQ(s.SlotTable[3][1].Left, 308);  // half of 615, the half to the even 308
    EXPECT_EQ(s.MeldCursor[3].Left, -67);
    EXPECT_EQ(s.WinRow.Top, 2048);
    EXPECT_EQ(s.WinRow.Left, 4893);
    EXPECT_EQ(s.ChoiceClipRect, (PixelRect{472, 360, 671, 431}));
}

// 615 / 2 = 307.5 goes up to 308, but 613 / 2 = 306.5 goes down to 306; rounding halves up would
// give 307. Changing the width of card 0 is enough, because each deal measures again.
TEST_F(LayoutFixture, HalvesOfTheCardGoToTheEvenTwip) {
    struct Case {
        int cardW;
        int halfCardW;
    };
    for (const Case c : {Case{615, 308}, Case{613, 306}, Case{600, 300}}) {
        s.controls.cmdCARD[0].Width = c.cardW;
        deal();
        EXPECT_EQ(s.SlotTable[3][1].Left, c.halfCardW) << c.cardW;
    }
}

TEST_F(LayoutFixture, TheStackOfTheSixtyOneCardsToDeal) {
    // Every sprite starts visible with a tag, and those from 1 on with a face, so the checks below
    // fail if the deal skips resetting one.
    for (int i = 0; i <= 80; ++i) {
        s.controls.cmdCARD[i].Visible = true;
        s.controls.cmdCARD[i].Picture = CardPicture::face(3);
        s.controls.cmdCARD[i].Tag = CardTag::亮出;
    }
    s.controls.cmdCARD[0].Picture = CardPicture::none();
    const double before = tt.pump.now();
    const long served = tt.pump.servedBatches();

    deal();

    EXPECT_EQ(MeasureTable(s).DealStep, 13);
    const int stackLeft = (12000 - 615) / 2;
    const int stackTop = 1634;  // 817 + 817.5, the half to the even twip
    // Card 1 lies at 5694, 1647 and card 61 at 5814, 2427. ZOrder falls as the index rises, which
    // puts card 1 on top.
    for (int i = 1; i <= 61; ++i) {
        const CardSprite& c = s.controls.cmdCARD[i];
        EXPECT_EQ(c.Left, stackLeft + 2 * i) << i;
        EXPECT_EQ(c.Top, stackTop + 13 * i) << i;
        EXPECT_TRUE(c.Visible) << i;
        EXPECT_EQ(c.Tag, CardTag::Normal) << i;
        EXPECT_EQ(c.Picture, CardPicture::none()) << i;
        if (i > 1) {
            EXPECT_GT(s.controls.cmdCARD[i - 1].ZOrder, c.ZOrder) << i;
        }
    }
    // Card 0 and the stock are not part of this stack and must be hidden, although they were made
    // visible above.
    for (int i : {0, 62, 80}) {
        EXPECT_FALSE(s.controls.cmdCARD[i].Visible) << i;
    }
    const std::vector<SoundCall> sounds{{"wait", programPath("\\sound\\fapai.WAV").string()}};
    EXPECT_EQ(tt.waves.calls, sounds);
    // The deal wave holds the thread and the stack is laid at once: nothing was served.
    EXPECT_EQ(tt.pump.now(), before);
    EXPECT_EQ(tt.pump.servedBatches(), served);
}

TEST_F(LayoutFixture, TheStockLeavesTheGeometryAsItWas) {
    deal();
    // Moves two cursors off their dealt positions, as play would; a stage that computed the
    // geometry again would put them back and fail the comparison.
    s.MeldCursor[2].Top = 1234;
    s.DiscardCursor[1].Left = 4390;
    const GameState before = s;

    DealAnimation(tt.table, DealStage::底牌);

    EXPECT_EQ(s.SlotTable, before.SlotTable);
    EXPECT_EQ(s.MeldCursor, before.MeldCursor);
    EXPECT_EQ(s.DiscardCursor, before.DiscardCursor);
    EXPECT_EQ(s.ChoiceClipRect, before.ChoiceClipRect);
    const int stockTop = 817 - 327;
    // The stock shifts 3 twips to the right per card, not 2: card 62 lies at 5878, 1296 and card
    // 80 at 5932, 1530.
    for (int i = 62; i <= 80; ++i) {
        const CardSprite& c = s.controls.cmdCARD[i];
        EXPECT_EQ(c.Left, 5692 + 3 * i) << i;
        EXPECT_EQ(c.Top, stockTop + 13 * i) << i;
        EXPECT_TRUE(c.Visible) << i;
        EXPECT_EQ(c.Tag, CardTag::Normal) << i;
        if (i > 62) {
            EXPECT_GT(s.controls.cmdCARD[i - 1].ZOrder, c.ZOrder) << "62 lies on top";
        }
    }
    // The one call recorded comes from deal() at the start of the test.
    EXPECT_EQ(tt.waves.calls.size(), 1u) << "the stock is laid without the deal wave";
}

// At 15 twips to the pixel, 1500 and 3000 become 100 and 200. The rectangle keeps its size of 199
// by 71 pixels, the same as in the geometry test.
TEST_F(LayoutFixture, TheClipRectFollowsThePanelAtTheLastDeal) {
    s.controls.Pic吃碰胡.Left = 1500;
    s.controls.Pic吃碰胡.Top = 3000;
    deal();
    EXPECT_EQ(s.ChoiceClipRect, (PixelRect{100, 200, 299, 271}));
}

}  // namespace
}  // namespace korvel
