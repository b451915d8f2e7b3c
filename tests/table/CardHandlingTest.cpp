/*
 * Drives CardHandling with mouse events on a hand-built row and checks the sprites, the slot table
 * and the state flags afterwards. Each test starts from the same five-card row of seat 1 and sets
 * only the waiting flag, step or hand it needs. Presses, moves and releases go straight to the
 * handlers, so their order in a test is the whole gesture. Refusals show up as message boxes kept
 * by the table's host.
 */
#include "table/CardHandling.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessTable.h"

namespace korvel {
namespace {

// Seat 1's row holds cards 1..5 in slots 1..5, laid out as a row would be.
struct RowFixture : ::testing::Test {
    HeadlessTable tt;
    CardHandling hands{tt.table};
    GameState& s = tt.s;

    void SetUp() override {
        s.CardStepX = 469;
        s.StepText = TableStep::出手中牌;
        s.CurSeat = 1;
        for (int card = 1; card <= 80; ++card) {
            // This deck runs through the kinds in turn, unlike a sorted one: cards 1..20 are kinds
            // 1..20 and card 21 is kind 1 again. Card 4 is therefore kind 4 and card 70 is kind
            // 10.
            s.Deck[card] = (card - 1) % 20 + 1;
            s.controls.cmdCARD[card].Tag = CardTag::Normal;
        }
        for (int slot = 1; slot <= 5; ++slot) {
            s.SlotTable[1][slot].Card = slot;
            // Slots lie one CardStepX apart: 1107, 1576, 2045 and so on.
            s.controls.cmdCARD[slot].Left = 1107 + (slot - 1) * 469;
            s.controls.cmdCARD[slot].Top = 6548;
            // Going up through the slots puts each card in front of its left neighbour, the
            // overlap a release has to restore.
            s.controls.bringToFront(slot);
        }
    }
    // Card numbers simply count on from firstCard without asking the deck for their kind:
    // holdInHand(4, 3, 4) enters cards 4, 5 and 6 under kind 4.
    void holdInHand(int kind, int copies, int firstCard) {
        for (int copy = 1; copy <= copies; ++copy) {
            s.Hand[1][kind][copy] = {0, firstCard + copy - 1, CardState::InHand};
        }
    }
};

// The values are button, shift state, x and y; x and y count from the card's own corner, so a
// negative x lies left of it.
constexpr CardMouse kRight{2, 0, 10, 10};
constexpr CardMouse kLeft{1, 0, 10, 10};

TEST_F(RowFixture, RightPressRaisesOwnCardAndReleaseRestoresOverlap) {
    hands.cmdCARD_MouseDown(3, kRight);
    EXPECT_EQ(s.controls.cmdCARD[3].Top, 6348);
    EXPECT_TRUE(s.CardRaised);
    EXPECT_EQ(s.RaisedSlot, 3);
    hands.cmdCARD_MouseUp(3, kRight);
    EXPECT_EQ(s.controls.cmdCARD[3].Top, 6548);
    EXPECT_FALSE(s.CardRaised);
    for (int slot = 1; slot < 5; ++slot) {
        EXPECT_LT(s.controls.cmdCARD[slot].ZOrder, s.controls.cmdCARD[slot + 1].ZOrder);
    }
}

TEST_F(RowFixture, ReleaseWithShiftLeavesTheCardRaised) {
    hands.cmdCARD_MouseDown(2, kRight);
    // Only the shift value differs from kRight.
    hands.cmdCARD_MouseUp(2, {2, 1, 10, 10});
    EXPECT_EQ(s.controls.cmdCARD[2].Top, 6348);
    EXPECT_TRUE(s.CardRaised);
}

TEST_F(RowFixture, RightPressOutsideTheRowPreviewsTheFace) {
    // Card 40 is in no slot of the row, so the press shows its face on sprite 0 at the same place
    // instead of raising it.
    s.controls.cmdCARD[40].Left = 5000;
    s.controls.cmdCARD[40].Top = 700;
    hands.cmdCARD_MouseDown(40, kRight);
    const CardSprite& preview = s.controls.cmdCARD[0];
    EXPECT_TRUE(preview.Visible);
    EXPECT_FALSE(preview.Enabled);
    EXPECT_EQ(preview.shown(), CardPicture::face(s.Deck[40]));
    EXPECT_EQ(preview.Left, 5000);
    EXPECT_EQ(preview.Top, 700);
    EXPECT_FALSE(s.CardRaised);
    hands.cmdCARD_MouseUp(40, kRight);
    EXPECT_FALSE(preview.Visible);
}

TEST_F(RowFixture, DuringTheDealRightClicksDoNothing) {
    s.StepText = TableStep::发牌;
    // The preview is made visible beforehand, so that a release which still hid it would be
    // noticed.
    s.controls.cmdCARD[0].Visible = true;
    hands.cmdCARD_MouseDown(3, kRight);
    hands.cmdCARD_MouseUp(3, kRight);
    EXPECT_EQ(s.controls.cmdCARD[3].Top, 6548);
    EXPECT_TRUE(s.controls.cmdCARD[0].Visible);
}

TEST_F(RowFixture, DragMovesOneSlotPerEventAndStopsAtEdges) {
    hands.cmdCARD_MouseDown(2, kRight);
    // Card 2 changes places with card 1, in the slot table as well as on the table, and stays
    // raised.
    hands.cmdCARD_MouseMove(2, {2, 0, -5, 10});
    EXPECT_EQ(s.RaisedSlot, 1);
    EXPECT_EQ(s.SlotTable[1][1].Card, 2);
    EXPECT_EQ(s.SlotTable[1][2].Card, 1);
    EXPECT_EQ(s.controls.cmdCARD[2].Left, 1107);
    EXPECT_EQ(s.controls.cmdCARD[1].Left, 1107 + 469);
    hands.cmdCARD_MouseMove(2, {2, 0, -5, 10});  // slot 0 is always empty
    EXPECT_EQ(s.RaisedSlot, 1);
    // Right into an empty slot is allowed.
    for (int i = 0; i < 6; ++i) {
        // An x of 700 is beyond the 469 step, yet each event moves one slot only: six events take
        // the card from slot 1 to slot 7, past the last filled slot 5.
        hands.cmdCARD_MouseMove(2, {2, 0, 700, 10});
    }
    EXPECT_EQ(s.RaisedSlot, 7);
    EXPECT_EQ(s.SlotTable[1][7].Card, 2);
    EXPECT_EQ(s.controls.cmdCARD[2].Top, 6348);
}

TEST_F(RowFixture, ChoosingACardToPlay) {
    s.WaitDiscard = true;
    // Three copies of card 4's kind in hand make the seat refuse it and go on waiting.
    holdInHand(s.Deck[4], 3, 4);
    hands.cmdCARD_MouseDown(4, kLeft);
    ASSERT_EQ(tt.host.boxes.size(), 1u);
    EXPECT_EQ(tt.host.boxes[0].text, "有三张不能出!");
    EXPECT_EQ(tt.host.boxes[0].title, "出牌");
    EXPECT_TRUE(s.WaitDiscard);
    hands.cmdCARD_MouseDown(60, kLeft);  // not in the seat's row
    EXPECT_TRUE(s.WaitDiscard);
    hands.cmdCARD_MouseDown(3, kLeft);
    EXPECT_FALSE(s.WaitDiscard);
    EXPECT_EQ(s.controls.cmdCARD[3].Tag, CardTag::出牌);
}

TEST_F(RowFixture, HiddenCombinationsFollowTheKeyMode) {
    s.HiddenKeyMode = 0;
    hands.cmdCARD_MouseDown(50, {2, 6, 0, 0});
    EXPECT_EQ(s.controls.cmdCARD[50].Picture, CardPicture::face(s.Deck[50]));
    hands.cmdCARD_MouseDown(51, {2, 5, 0, 0});  // greeting needs the H mode
    EXPECT_EQ(s.controls.cmdCARD[51].Caption, "");
    // Card and press are the same as before, so only the mode can account for the greeting.
    s.HiddenKeyMode = -1;
    hands.cmdCARD_MouseDown(51, {2, 5, 0, 0});
    EXPECT_TRUE(s.controls.cmdCARD[51].Caption.ends_with("祝您玩得开心"));
    EXPECT_EQ(s.controls.cmdCARD[51].Picture, CardPicture::none());
}

TEST_F(RowFixture, EveryPressReleasesThePointer) {
    tt.pointer.confine({1, 2, 3, 4});
    // Button 4 is neither kLeft's nor kRight's, so the release cannot depend on what those two do.
    hands.cmdCARD_MouseDown(1, {4, 0, 0, 0});
    EXPECT_FALSE(tt.pointer.confinement().has_value());
}

TEST_F(RowFixture, PickRefusesAKindHeldThreeTimes) {
    s.ChiStep = 1;
    s.CurCard = 70;
    holdInHand(s.Deck[2], 3, 2);
    hands.cmdCARD_MouseDown(2, kLeft);
    EXPECT_EQ(tt.host.boxes.at(0).text, "有三张不能吃!");
    EXPECT_EQ(s.ChiStep, 1);
    EXPECT_EQ(s.controls.cmdCARD[2].Top, 6548);
}

TEST_F(RowFixture, PickRaisesByAFifthAndAsksForForcedCards) {
    s.ChiStep = 1;
    s.CurCard = 70;                                 // kind 10 on offer
    s.Hand[1][10][1] = {0, 10, CardState::InHand};  // one copy of it in hand
    hands.cmdCARD_MouseDown(1, kLeft);
    // A picked card rises by 327, not by the 200 of a right press.
    EXPECT_EQ(s.controls.cmdCARD[1].Top, 6548 - 327);
    EXPECT_EQ(s.controls.cmdCARD[1].Tag, PickTag(1));
    EXPECT_EQ(s.ChiStep, 2);
    EXPECT_EQ(s.controls.txt吃牌信息.Caption, "请再选1张牌");
    hands.cmdCARD_MouseDown(2, kLeft);
    EXPECT_EQ(s.ChiStep, 3);
    EXPECT_EQ(s.controls.txt吃牌信息.Caption, "逼牌！请再选3张牌");
    // The one forced card matches the single copy of kind 10 entered in the hand above.
    EXPECT_EQ(hands.pick().ForcedLeft, 1);
    hands.cmdCARD_MouseDown(1, kLeft);  // a picked card takes no part
    EXPECT_EQ(s.ChiStep, 3);
}

}  // namespace
}  // namespace korvel
