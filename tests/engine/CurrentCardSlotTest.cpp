// Where the card in play enters a seat's copies of its kind, for a trial (op 95) and for the
// evaluation: the slot rule wherever it loses nothing, else room that keeps every other card's
// entry, so that committing the arrangement (op 97) loses no card of the seat.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ArrangeOps.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;

KindCopies copiesOf(std::initializer_list<CardSlot> slots) {
    KindCopies copies;
    int copy = 1;
    for (const CardSlot& c : slots) {
        copies[copy++] = c;
    }
    return copies;
}

bool holds(const KindCopies& copies, int card) {
    return std::any_of(copies.begin(), copies.end(), [&](const CardSlot& c) {
        return c.Card == card && c.State != CardState::Empty;
    });
}

struct SlotCase {
    const char* what;
    KindCopies copies;
    int expected;
};

// Cards 1..4 of one kind; the card in play is card 4 unless a case says otherwise.
TEST(CurrentCardSlot, TakesTheSlotRuleCopyUnlessThatLosesACard) {
    const SlotCase cases[] = {
        {"empty kind", copiesOf({}), 1},
        {"after a card in hand", copiesOf({{0, 1, CardState::InHand}}), 2},
        {"after hand, played and discarded",
         copiesOf(
             {{0, 1, CardState::InHand}, {0, 2, CardState::Played}, {0, 2, CardState::Discarded}}),
         4},
        {"rule copy holds another card's discard: an empty copy",
         copiesOf({{},
                   {0, 1, CardState::Discarded},
                   {0, 2, CardState::Discarded},
                   {0, 3, CardState::InHand}}),
         1},
        {"no empty copy: a played entry beside its discard",
         copiesOf({{0, 1, CardState::InHand},
                   {0, 2, CardState::Played},
                   {0, 2, CardState::Discarded},
                   {0, 3, CardState::Discarded}}),
         2},
    };
    for (const SlotCase& c : cases) {
        EXPECT_EQ(arrange::SlotForCurrentCard(c.copies, 4), c.expected) << c.what;
    }
}

// All four copies hold cards that must stay (only a loaded file can do that): the plain rule.
TEST(CurrentCardSlot, NoRoomFallsBackToTheSlotRule) {
    const KindCopies full = copiesOf({{0, 1, CardState::InHand},
                                      {0, 2, CardState::InHand},
                                      {0, 3, CardState::Discarded},
                                      {0, 5, CardState::Discarded}});
    EXPECT_EQ(arrange::SlotForCurrentCard(full, 4), arrange::SlotForCurrentCard(full));
}

// One 拾 in hand, two discarded (each played, then left), the fourth in play: the slot rule
// names copy 4, which holds the second discard.
struct CurrentCardRoom : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    int held = 0, first = 0, second = 0, current = 0;

    void SetUp() override {
        constexpr int kind = 20;
        hands.set(2, "1x3:205 2 3 4 11 12 13");
        held = hands.nextCard(kind);
        first = hands.nextCard(kind);
        second = hands.nextCard(kind);
        s.Hand[2][kind] = copiesOf({{0, held, CardState::InHand},
                                    {0, first, CardState::Played},
                                    {0, first, CardState::Discarded},
                                    {0, second, CardState::Discarded}});
        current = hands.setCurrent(kind, CardState::Offered);
        s.StepText = TableStep::出摸进牌;
        s.StatusText = TableStatus::忙;
        s.DealerSeat = 1;
    }
    void expectEveryCardOfTheKind(const KindCopies& copies) {
        for (int card : {held, first, second, current}) {
            EXPECT_TRUE(holds(copies, card)) << "card " << card;
        }
    }
};

TEST_F(CurrentCardRoom, TrialKeepsEveryCardAndCommitLosesNone) {
    整理牌列(tt.table, 2, {95, 96});
    expectEveryCardOfTheKind(s.WorkHand[20]);
    整理牌列(tt.table, 2, {97});
    expectEveryCardOfTheKind(s.Hand[2][20]);
}

TEST_F(CurrentCardRoom, EvaluationKeepsEveryCardAndCommitLosesNone) {
    EvaluateHand(tt.table, 2);
    expectEveryCardOfTheKind(s.WorkHand2[20]);
    整理牌列(tt.table, 2, {97});
    expectEveryCardOfTheKind(s.Hand[2][20]);
}

}  // namespace
}  // namespace korvel
