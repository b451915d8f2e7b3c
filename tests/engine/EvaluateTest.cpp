// EvaluateHand: the choice among the strategies, the take it leaves in CurCode and CanChi.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::codesOf;
using testing::describe;
using testing::HandFixture;
using V = std::vector<int>;

// Each test arranges cards in tt's GameState and runs EvaluateHand on the same table. The members
// depend on each other in order: s refers into tt and hands is built on s, so tt has to be
// declared first.
struct Evaluate : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};

    void SetUp() override {
        s.StepText = TableStep::出摸进牌;
        s.StatusText = TableStatus::忙;
        s.DealerSeat = 1;
    }
    void evaluate(int seat) { EvaluateHand(tt.table, seat); }
    // Writes the rows from index 1 on and sets StrategyCount to their number, so a test can fix
    // both which strategies compete and in what order. Later rows of the table are not cleared.
    void useStrategies(std::initializer_list<OpList> rows) {
        int i = 0;
        for (const OpList& row : rows) {
            tt.module.Strategies.set(++i, row);
        }
        tt.module.StrategyCount = i;
    }
};

// These cards form no group with the 6. The expected hand is the seat's own hand plus the 6 in
// copy 1 of its kind, with code 0 and the source as its state, for an offered card and a drawn one
// alike.
TEST_F(Evaluate, NothingScoringAboveZeroKeepsTheHandWithTheCardAsItsSource) {
    hands.set(2, "1 4 8 13 16 19 9");
    for (CardState source : {CardState::Offered, CardState::SelfDrawn}) {
        const int card = hands.setCurrent(6, source);
        s.CurCode = 0;
        evaluate(2);
        EXPECT_EQ(s.CurCode, 0);
        SeatHand expected = s.Hand[2];
        expected[6][1] = CardSlot{0, card, source};
        EXPECT_EQ(s.WorkHand2, expected);
    }
}

// Both rows give one run and three loose cards: 3 x 5 - 3 x 3 = 6. Row 501 takes 2 3 4 and row 503
// takes 3 4 5, so the result shows which row was kept: the first, in either order.
TEST_F(Evaluate, AnEqualTotalDoesNotReplaceAnEarlierStrategy) {
    hands.set(1, "2 3 4 5 13");
    hands.setCurrent(19, CardState::Offered);
    useStrategies({{95, 501, 99}, {95, 503, 99}});
    evaluate(1);
    EXPECT_EQ(describe(s.WorkHand2), "2:501 3:501 4:501 5 13 19@7");
    useStrategies({{95, 503, 99}, {95, 501, 99}});
    evaluate(1);
    EXPECT_EQ(describe(s.WorkHand2), "2 3:501 4:501 5:501 13 19@7");
}

// The run scores 3 x 5 - 3 x 3 = 6 and the pair 2 x 10 - 4 x 3 = 8. The counts of cards left leave
// out the offered 19. A later strategy must beat the total without leaving more cards, so here too
// the first row stays in both orders.
TEST_F(Evaluate, AHigherTotalWithMoreCardsLeftIsNotKept) {
    hands.set(1, "2 3 4 12x2");
    hands.setCurrent(19, CardState::Offered);
    useStrategies({{95, 501, 99}, {95, 703, 99}});  // 6 with 2 left; 8 with 3 left
    evaluate(1);
    EXPECT_EQ(describe(s.WorkHand2), "2:501 3:501 4:501 12x2 19@7");
    useStrategies({{95, 703, 99}, {95, 501, 99}});  // 8 with 3 left, then 6 with 2 left
    evaluate(1);
    EXPECT_EQ(describe(s.WorkHand2), "2 3 4 12x2:701 19@7");
}

// The offered 10 completes 2 7 10, code 301, while 13 14 15 still forms a run. The taken card
// keeps its state Offered, shown as @7, in the working hand.
TEST_F(Evaluate, TheTakeOfTheKeptArrangementIsLeftInCurCode) {
    hands.set(3, "2 7 13 14 15");
    hands.setCurrent(10, CardState::Offered);
    evaluate(3);
    EXPECT_EQ(s.CurCode, 301);
    EXPECT_EQ(describe(s.WorkHand2), "2:301 7:301 10:301@7 13:501 14:501 15:501");
    EXPECT_FALSE(s.CanChi);  // only for seat 1
}

// The second call starts with CanChi still true from the first, and no group can be made with the
// 19, so the false must come from the reset.
TEST_F(Evaluate, CanChiIsSetForSeatOneAndResetAtEveryCall) {
    hands.set(1, "2 7 13 14 15");
    hands.setCurrent(10, CardState::Offered);
    evaluate(1);
    EXPECT_TRUE(s.CanChi);
    hands.set(1, "1 4 8");
    hands.setCurrent(19, CardState::Offered);
    evaluate(1);
    EXPECT_FALSE(s.CanChi);
}

// With 15 laid cards a take that does not win is dropped; CanChi stays as the strategies set it.
TEST_F(Evaluate, FifteenLaidCardsCancelATakeThatDoesNotWin) {
    // Five laid groups of three make the 15. The offered 5 would join the pair as code 206, but 1
    // 4 8 stay loose, so the hand cannot win. The pair loses its codes together with the take.
    const char* laid15 = "11x3:202@1 13x3:202@1 14x3:202@1 15x3:202@1 16x3:202@1";
    hands.set(1, std::string(laid15) + " 1 4 8 5x2");
    hands.setCurrent(5, CardState::Offered);
    evaluate(1);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(codesOf(s.WorkHand2[5]), (V{0, 0, 0, 0}));
    EXPECT_TRUE(s.CanChi);
    EXPECT_EQ(s.StatusText, TableStatus::忙);

    // The same hand with one laid group less, 12 cards, keeps the take and its three codes.
    HandFixture fewer(s);
    fewer.set(1, "11x3:202@1 13x3:202@1 14x3:202@1 15x3:202@1 1 4 8 5x2");
    fewer.setCurrent(5, CardState::Offered);
    evaluate(1);
    EXPECT_EQ(s.CurCode, 206);
    EXPECT_EQ(codesOf(s.WorkHand2[5]), (V{206, 206, 206, 0}));
}

// A card already placed (CurSource 1) is not added and the take it made is not reset; a loose
// copy of its kind still in hand cancels the take, but the laid group keeps its code.
TEST_F(Evaluate, PlacedCardKeepsCurCodeUnlessALooseCopyIsLeft) {
    // The card in play is the 2 inside the laid run, so the working hand must come out with the
    // run unchanged and no extra 2.
    hands.set(1, "2:501@1 3:501@1 4:501@1 9x3:205");
    s.CurCard = s.Hand[1][2][1].Card;
    s.CurSource = CardState::Laid;
    s.CurCode = 501;
    evaluate(1);
    EXPECT_EQ(s.CurCode, 501);
    EXPECT_EQ(describe(s.WorkHand2), "2:501@1 3:501@1 4:501@1 9x3:205");

    // The added 2 lands in copy 2 of its kind beside the laid one. CurCode drops to 0, yet copy 1
    // and the 3 of the run still carry 501.
    hands.add(1, "2 13");
    s.CurCode = 501;
    evaluate(1);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(codesOf(s.WorkHand2[2]), (V{501, 0, 0, 0}));
    EXPECT_EQ(s.WorkHand2[3][1].Code, 501);
}

// CurCard names the 9 that is already in the hand. If it were added again, the description would
// show a second 9.
TEST_F(Evaluate, DealersTwentyFirstCardIsEvaluatedOnce) {
    hands.set(2, "5 9 11x3:201 13x3:201");
    s.CurCard = s.Hand[2][9][1].Card;
    s.CurSource = CardState::Empty;
    s.StepText = TableStep::发牌;
    evaluate(2);
    EXPECT_EQ(describe(s.WorkHand2), "5 9 11x3:201 13x3:201");
}

// Records CurCode at the moment of each call, since by the end of the evaluation the earlier value
// is gone.
struct Recorder : Observer {
    std::vector<std::string> calls;
    void beforeEvaluate(const GameState& st, int seat) override {
        calls.push_back("before " + std::to_string(seat) + " " + std::to_string(st.CurCode));
    }
    void afterEvaluate(const GameState& st, int seat) override {
        calls.push_back("after " + std::to_string(seat) + " " + std::to_string(st.CurCode));
    }
};

// The 99 is a marker: seeing it in the first call proves that the observer is told before CurCode
// is reset. The table holds a plain pointer, so the recorder has to outlive the evaluation.
TEST_F(Evaluate, TellsTheObserverBeforeAndAfter) {
    Recorder recorder;
    tt.table.observer = &recorder;
    hands.set(3, "2 7");
    hands.setCurrent(10, CardState::Offered);
    s.CurCode = 99;
    evaluate(3);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"before 3 99", "after 3 301"}));
}

// Seats run from 1 to 3, and 0 and 4 are the nearest values outside. The last check returns to a
// valid seat, so that card 0 is the one thing wrong.
TEST_F(Evaluate, SeatOrCardOutOfRangeIsAProgrammingError) {
    hands.set(1, "2 7");
    hands.setCurrent(10, CardState::Offered);
    EXPECT_THROW(evaluate(0), ProgramError);
    EXPECT_THROW(evaluate(4), ProgramError);
    s.CurCard = 0;
    EXPECT_THROW(evaluate(1), ProgramError);
}

}  // namespace
}  // namespace korvel
