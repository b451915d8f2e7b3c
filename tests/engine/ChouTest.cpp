// The dead-card rule for 碰 and 吃.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;

// Seat 2 asks about a 七 (kind 7); seat 3 is the seat after it, seat 1 the seat before it.
struct ChouCase {
    const char* name;
    const char* seat1;  // the seat before
    const char* seat2;  // the asking seat
    const char* seat3;  // the seat after
    bool chouFlag;
    bool peng;  // barred from 碰
    bool chi;   // barred from 吃
};

class Chou : public ::testing::TestWithParam<ChouCase> {
  protected:
    HeadlessTable tt;
    HandFixture hands{tt.s};
};

TEST_P(Chou, BarsTheTakesOfADeadKind) {
    const ChouCase& c = GetParam();
    hands.set(1, c.seat1);
    hands.set(2, c.seat2);
    hands.set(3, c.seat3);
    hands.setCurrent(7, CardState::Offered);
    tt.s.ChouFlags[2][7] = c.chouFlag;
    EXPECT_EQ(臭牌(tt.table, 2, ChouTake::碰), c.peng);
    EXPECT_EQ(臭牌(tt.table, 2, ChouTake::吃), c.chi);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Chou,
    ::testing::Values(
        ChouCase{"NothingDead", "", "7x2", "7@1", false, false, false},
        ChouCase{"ChouFlagBarsPengOnly", "", "7x2", "", true, true, false},
        ChouCase{"DiscardedBySeatAfterBarsPengNotChi", "", "", "7@5", false, true, false},
        ChouCase{"DiscardedBySeatBeforeBarsBoth", "7@5", "", "", false, true, true},
        ChouCase{"PlayedByAnotherSeatBarsNothing", "7@6", "", "7@6", false, false, false},
        ChouCase{"DiscardedByTheSeatItselfBarsChiNotPeng", "", "7@5", "", false, false, true},
        ChouCase{"PlayedByTheSeatItselfBarsChi", "", "7@6", "", false, false, true},
        ChouCase{"OtherKindsDoNotCount", "8@5 17@5", "17@6 8@5", "6@5", false, false, false}),
    [](const ::testing::TestParamInfo<ChouCase>& row) { return row.param.name; });

TEST(ChouErrors, SeatOrCardOutOfRangeIsAProgrammingError) {
    HeadlessTable tt;
    HandFixture hands(tt.s);
    hands.setCurrent(7, CardState::Offered);
    EXPECT_THROW(臭牌(tt.table, 0, ChouTake::碰), ProgramError);
    EXPECT_THROW(臭牌(tt.table, 4, ChouTake::吃), ProgramError);
    tt.s.CurCard = 81;
    EXPECT_THROW(臭牌(tt.table, 1, ChouTake::碰), ProgramError);
}

}  // namespace
}  // namespace korvel
