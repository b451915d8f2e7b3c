// The load ops 95 and 90, the card in play, the ending ops and the programming errors of a run.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::codesOf;
using testing::describe;
using testing::HandFixture;
using testing::statesOf;
using V = std::vector<int>;
using States = std::vector<CardState>;

struct ArrangeLoad : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    int run(int seat, const OpList& ops) { return 整理牌列(tt.table, seat, ops); }
};

TEST_F(ArrangeLoad, LoadSeatKeepsOnlyKanAndLaidCodes) {
    hands.set(2, "3x3:205 4x2:702 6:501@1 7:801 9@5");
    hands.setCurrent(4, CardState::Offered);
    s.CurCode = 301;
    EXPECT_EQ(run(2, {95, 100}), 0);
    EXPECT_EQ(describe(s.WorkHand), "3x3:205 4x2 4@7 6:501@1 7 9@5");
    EXPECT_EQ(codesOf(s.WorkHand[4]), (V{0, 0, 0, 0}));
    EXPECT_EQ(statesOf(s.WorkHand[4]),
              (States{CardState::InHand, CardState::InHand, CardState::Offered, CardState::Empty}));
    EXPECT_EQ(s.WorkHand[4][3].Card, s.CurCard);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(describe(s.Hand[2]), "3x3:205 4x2:702 6:501@1 7:801 9@5");  // Hand untouched
}

TEST_F(ArrangeLoad, CardInPlayEntersAsStateSevenWhateverItsSource) {
    using enum CardState;
    for (CardState source : {Empty, SelfDrawn, Played, Offered}) {
        HandFixture fresh(s);
        fresh.set(1, "5");
        fresh.setCurrent(5, source);
        run(1, {95, 100});
        EXPECT_EQ(statesOf(s.WorkHand[5]), (States{InHand, Offered, Empty, Empty}))
            << "source " << StateNumber(source);
    }
}

// The slot counts the used copies 1..3: played, discarded and laid entries all take room.
TEST_F(ArrangeLoad, CardInPlayTakesTheSlotAfterTheUsedCopies) {
    hands.set(1, "8@6 8@5 8:601@1");
    const int card = hands.setCurrent(8, CardState::Offered);
    run(1, {95, 100});
    EXPECT_EQ(s.WorkHand[8][4], (CardSlot{0, card, CardState::Offered}));
}

TEST_F(ArrangeLoad, PlacedCardIsNotAddedAndCurCodeStays) {
    hands.set(1, "5 6");
    s.CurCard = hands.nextCard(5);
    s.CurSource = CardState::Laid;
    s.CurCode = 504;
    run(1, {95, 100});
    EXPECT_EQ(describe(s.WorkHand), "5 6");
    EXPECT_EQ(s.CurCode, 504);
}

// At the deal the dealer's 21st card is both in its hand and the card in play; it must not be
// counted twice.
TEST_F(ArrangeLoad, DealersTwentyFirstCardIsNotEnteredTwice) {
    hands.set(2, "5 9");
    s.CurCard = s.Hand[2][9][1].Card;
    s.CurSource = CardState::Empty;
    s.CurCode = 0;
    EXPECT_EQ(run(2, {95, 99}), 2);
    EXPECT_EQ(describe(s.WorkHand), "5 9");
}

TEST_F(ArrangeLoad, LoadSelectionTakesThePickedCardsAndResetsTheirTags) {
    hands.set(1, "2 7 7 12x3:201 15:301@1 18");
    hands.setCurrent(10, CardState::Offered);
    run(1, {95, 100});  // the evaluation leaves WorkHand loaded like this
    s.WorkHand[18][1].Code = 701;
    s.controls.cmdCARD[s.Hand[1][2][1].Card].Tag = PickTag(1);
    s.controls.cmdCARD[s.Hand[1][7][2].Card].Tag = PickTag(8);
    s.controls.cmdCARD[s.Hand[1][12][1].Card].Tag = PickTag(2);
    s.controls.cmdCARD[s.Hand[1][18][1].Card].Tag = CardTag::出牌;
    run(1, {90, 100});
    EXPECT_EQ(describe(s.WorkHand), "2 7@0 7 10@7 12x3:201 15:301@1 18@0");
    EXPECT_EQ(s.controls.cmdCARD[s.Hand[1][2][1].Card].Tag, CardTag::Normal);
    EXPECT_EQ(s.controls.cmdCARD[s.Hand[1][7][2].Card].Tag, CardTag::Normal);
    EXPECT_EQ(s.controls.cmdCARD[s.Hand[1][12][1].Card].Tag, CardTag::Normal);
    EXPECT_EQ(s.controls.cmdCARD[s.Hand[1][18][1].Card].Tag, CardTag::出牌);
}

// Row 30: the picks 七 and 十 with the offered 二 make 二七十, and the card in play's group
// is the take.
TEST_F(ArrangeLoad, RowThirtyAcceptsACompletePick) {
    hands.set(1, "2 7 10 13 14");
    hands.setCurrent(2, CardState::Offered);
    run(1, {95, 100});
    s.controls.cmdCARD[s.Hand[1][7][1].Card].Tag = PickTag(1);
    s.controls.cmdCARD[s.Hand[1][10][1].Card].Tag = PickTag(2);
    EXPECT_EQ(run(1, tt.module.Strategies[30]), 0);
    EXPECT_EQ(s.CurCode, 301);
}

// A picked card of a 坎 keeps its code: it is neither grouped nor counted.
TEST_F(ArrangeLoad, RowThirtyNeitherGroupsNorCountsAPickedKanCard) {
    hands.set(1, "3x3:205 4 9");
    hands.setCurrent(5, CardState::Offered);
    run(1, {95, 100});
    s.controls.cmdCARD[s.Hand[1][3][1].Card].Tag = PickTag(1);
    EXPECT_EQ(run(1, tt.module.Strategies[30]), 0);
    EXPECT_EQ(codesOf(s.WorkHand[3]), (V{205, 205, 205, 0}));
    EXPECT_EQ(codesOf(s.WorkHand[5]), (V{0, 0, 0, 0}));
    EXPECT_EQ(s.CurCode, 0);
}

TEST_F(ArrangeLoad, CountLeftCountsOnlyLooseCardsInHand) {
    hands.set(3, "1 2x3:205 4:501@1 6 8@5 9@6 11:801");
    hands.setCurrent(15, CardState::Offered);
    EXPECT_EQ(run(3, {95, 99}), 3);  // 一, 陆 and the marked 壹 (its mark is cleared by the load)
}

TEST_F(ArrangeLoad, KeepAndCommitCopyWholeArrangements) {
    hands.set(2, "2 7 10 16");
    hands.setCurrent(16, CardState::Offered);
    run(2, {95, 301, 96});
    EXPECT_EQ(describe(s.WorkHand2), "2:301 7:301 10:301 16 16@7");
    const SeatHand kept = s.WorkHand2;
    run(2, {95, 100});
    EXPECT_EQ(s.WorkHand2, kept);  // only 96 writes WorkHand2
    run(2, {97});
    EXPECT_EQ(s.Hand[2], kept);
}

TEST_F(ArrangeLoad, OpsAfterAnEndingOpAreNotRunAndUnknownOpsDoNothing) {
    hands.set(1, "2 7 10");
    hands.setCurrent(20, CardState::Offered);
    EXPECT_EQ(run(1, {95, 12, 0, 99, 301, 99}), 3);
    EXPECT_EQ(describe(s.WorkHand), "2 7 10 20@7");
    EXPECT_EQ(run(1, {95, 301, 100, 99}), 301);  // 100 keeps the result of the last group
}

TEST_F(ArrangeLoad, RowsFourAndSixArrangeAlike) {
    hands.set(1, "1 2 3 2 7 10 11 12 13 14 15 16 16 17 5 6 20 20 9 19");
    hands.setCurrent(12, CardState::Offered);
    const int left4 = run(1, tt.module.Strategies[4]);
    const SeatHand hand4 = s.WorkHand;
    const int code4 = s.CurCode;
    const int left6 = run(1, tt.module.Strategies[6]);
    EXPECT_EQ(left4, left6);
    EXPECT_EQ(s.WorkHand, hand4);
    EXPECT_EQ(s.CurCode, code4);
}

TEST_F(ArrangeLoad, ProgrammingErrorsFailLoudly) {
    hands.set(1, "2 7 10");
    hands.setCurrent(2, CardState::Offered);
    EXPECT_THROW(run(1, {95, 301}), ProgramError);  // no ending op
    EXPECT_THROW(run(1, {}), ProgramError);
    EXPECT_THROW(run(0, {95, 99}), ProgramError);
    EXPECT_THROW(run(4, {95, 99}), ProgramError);
    s.CurCard = 81;
    EXPECT_THROW(run(1, {95, 99}), ProgramError);
    s.CurCard = 0;
    EXPECT_THROW(run(1, {95, 99}), ProgramError);
    s.CurSource = CardState::Laid;  // a placed card is not looked up by the load, but by a group op
    EXPECT_EQ(run(1, {95, 99}), 3);
    EXPECT_THROW(run(1, {95, 301, 99}), ProgramError);
}

}  // namespace
}  // namespace korvel
