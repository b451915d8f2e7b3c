#include "engine/ShowGroupRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/ShowGroupTestTable.h"

namespace korvel {
namespace {

// The kinds of the 吃 group of `code` that holds kind k, by the rules of the game; empty when
// no such group holds k. The fixed groups are the numbers 二七十, 一五十 and 一二三 in the
// script of k, whichever code of the pair names them; 502, 504 and 505 are the runs with k at
// their bottom, middle and top; 601 is two big cards and a small one of k's number, 602 two
// small cards and a big one.
std::vector<int> membersOf(int code, int k) {
    const int number = k > 10 ? k - 10 : k;
    const int script = k > 10 ? 10 : 0;
    auto fixed = [&](std::vector<int> numbers) {
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
            return std::vector<int>{};
        }
        for (int& n : numbers) {
            n += script;
        }
        return numbers;
    };
    auto run = [&](int bottom) {
        if (bottom < 1 || bottom + 2 > kKinds) {
            return std::vector<int>{};
        }
        return std::vector<int>{bottom, bottom + 1, bottom + 2};
    };
    switch (code) {
        case 301:
        case 302:
            return fixed({2, 7, 10});
        case 303:
        case 304:
            return fixed({1, 5, 10});
        case 401:
        case 402:
            return fixed({1, 2, 3});
        case 502:
            return run(k);
        case 504:
            return run(k - 1);
        case 505:
            return run(k - 2);
        case 601:
            return {number + 10, number + 10, number};
        case 602:
            return {number, number, number + 10};
        default:
            return {};
    }
}

std::vector<int> sorted(std::vector<int> kinds) {
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

const int kChiCodes[] = {301, 302, 303, 304, 401, 402, 502, 504, 505, 601, 602};

// Which of its cards goes first is pinned by the behaviour fingerprint: every lay of the
// simulated hands is traced card by card.
TEST(ChiLayOrderTest, LaysTheGroupThatHoldsTheCurrentCardWithItLast) {
    for (int code : kChiCodes) {
        for (int k = 1; k <= kKinds; ++k) {
            SCOPED_TRACE(::testing::Message() << "code " << code << " k " << k);
            const std::vector<int> order = ChiLayOrder(code, k);
            const std::vector<int> members = membersOf(code, k);
            EXPECT_EQ(sorted(order), sorted(members));
            if (!order.empty()) {
                EXPECT_EQ(order.back(), k);
            }
        }
    }
    for (int code : {0, 201, 205, 501, 503, 603, 701, 702, 703, 801}) {
        for (int k = 1; k <= kKinds; ++k) {
            EXPECT_TRUE(ChiLayOrder(code, k).empty()) << code << " " << k;
        }
    }
    EXPECT_TRUE(ChiLayOrder(301, 0).empty());
    EXPECT_TRUE(ChiLayOrder(601, 21).empty());
}

TEST(FamilyOfTest, SortsCodesIntoTheFamiliesTheyAreLaidAs) {
    // 提 and 跑 lie as four, 碰 and 偎 as three of a kind, the 吃 family as the groups laid in
    // their own order; a 坎 is never laid as one, and runs up, mixed groups, pairs and marks of
    // the arrangement are no laid group.
    for (int code : {0,   101, 102, 103, 104, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304,
                     401, 402, 501, 502, 503, 504, 505, 601, 602, 603, 701, 702, 703, 801}) {
        bool laidInOrder = false;
        for (int k = 1; k <= kKinds; ++k) {
            laidInOrder = laidInOrder || !ChiLayOrder(code, k).empty();
        }
        const bool pengOrWei = code == 202 || code == 206 || IsWeiCode(code);
        const GroupFamily expected = IsTiCode(code) || IsPaoCode(code) ? GroupFamily::PaoTi
                                     : pengOrWei                       ? GroupFamily::PengWei
                                     : laidInOrder                     ? GroupFamily::Chi
                                                                       : GroupFamily::None;
        EXPECT_EQ(FamilyOf(code), expected) << code;
    }
}

struct SeenCase {
    int seat;         // whose copy
    CardState state;  // its state
    bool seen;
};

class WeiSeenTest : public ::testing::TestWithParam<SeenCase> {};

TEST_P(WeiSeenTest, LooksAtTheDiscardsOfBothOthersAndThePlaysOfNextSeat) {
    GameState s;
    s.CurSeat = 1;
    s.NextSeat = 2;
    s.PrevSeat = 3;
    const SeenCase& c = GetParam();
    s.Hand[c.seat][9][2] = {0, 33, c.state};
    EXPECT_EQ(WeiKindSeen(s, 9), c.seen);
}

INSTANTIATE_TEST_SUITE_P(EachSeatAndState, WeiSeenTest,
                         ::testing::Values(SeenCase{3, CardState::Discarded, true},
                                           SeenCase{3, CardState::Played, false},
                                           SeenCase{2, CardState::Discarded, true},
                                           SeenCase{2, CardState::Played, true},
                                           SeenCase{2, CardState::InHand, false},
                                           SeenCase{1, CardState::Discarded, false},
                                           SeenCase{1, CardState::Played, false}));

struct GapCase {
    int seat;
    GroupFamily family;
    CardSpot after;  // Card unused
};

class GroupGapTest : public ::testing::TestWithParam<GapCase> {};

TEST_P(GroupGapTest, MovesTheCursorByTheFamilysGap) {
    GameState s;
    testing::SetTableGeometry(s);
    const GapCase& c = GetParam();
    s.MeldCursor[c.seat] = {0, 1000, 2000};
    ApplyGroupGap(s, c.seat, c.family);
    EXPECT_EQ(s.MeldCursor[c.seat].Top, c.after.Top);
    EXPECT_EQ(s.MeldCursor[c.seat].Left, c.after.Left);
}

// CardStepX 469: 0.9 steps 422.1, 1.5 steps 703.5 (to the even 2704); the side columns start a
// line 2 x 318 away, 0.8 x 469 = 375.2 left of their first slot (11078 and 308).
INSTANTIATE_TEST_SUITE_P(EachSeatAndFamily, GroupGapTest,
                         ::testing::Values(GapCase{1, GroupFamily::PaoTi, {0, 1000, 2422}},
                                           GapCase{1, GroupFamily::PengWei, {0, 1000, 2704}},
                                           GapCase{1, GroupFamily::Chi, {0, 1000, 2469}},
                                           GapCase{2, GroupFamily::PaoTi, {0, 364, 10703}},
                                           GapCase{2, GroupFamily::PengWei, {0, 364, 10703}},
                                           GapCase{2, GroupFamily::Chi, {0, 364, 10703}},
                                           GapCase{3, GroupFamily::PaoTi, {0, 1636, -67}},
                                           GapCase{3, GroupFamily::Chi, {0, 1636, -67}}));

TEST(MeldCursorTest, EachLaidCardAdvancesSixTenthsOfAStep) {
    GameState s;
    testing::SetTableGeometry(s);
    s.MeldCursor[3].Left = -67;
    AdvanceMeldCursor(s, 3);  // -67 + 281.4
    EXPECT_EQ(s.MeldCursor[3].Left, 214);
    s.MeldCursor[1].Left = 0;
    AdvanceMeldCursor(s, 1);
    AdvanceMeldCursor(s, 1);
    EXPECT_EQ(s.MeldCursor[1].Left, 562);  // each step rounded: 281, then 562.4
}

// A row of `n` cards right-aligned in slots 21 - n .. 20, card numbers 100 + slot.
SlotRow rowOf(int n) {
    SlotRow row;
    for (int slot = 21 - n; slot <= 20; ++slot) {
        row[slot].Card = 100 + slot;
    }
    return row;
}

struct Shift {
    int card, slot;
    bool operator==(const Shift&) const = default;
};

TEST(TakeOutOfRowTest, TheLeftmostCardOnlyEmptiesItsSlot) {
    SlotRow row = rowOf(5);
    std::vector<Shift> shifts;
    EXPECT_EQ(TakeOutOfRow(row, 116, false, [&](int c, int s) { shifts.push_back({c, s}); }), 16);
    EXPECT_TRUE(shifts.empty());
    EXPECT_EQ(row[16].Card, 0);
    EXPECT_EQ(row[17].Card, 117);
}

TEST(TakeOutOfRowTest, TheRightmostCardShiftsEveryOtherCardRight) {
    SlotRow row = rowOf(4);
    std::vector<Shift> shifts;
    TakeOutOfRow(row, 120, false, [&](int c, int s) { shifts.push_back({c, s}); });
    EXPECT_EQ(shifts, (std::vector<Shift>{{119, 20}, {118, 19}, {117, 18}}));
    EXPECT_EQ(row[17].Card, 0);
    EXPECT_EQ(row[18].Card, 117);
    EXPECT_EQ(row[20].Card, 119);
}

TEST(TakeOutOfRowTest, TheDealersTwentyFirstCardMovesTheRowOntoTheSpot) {
    SlotRow row = rowOf(3);
    row[21].Card = 61;
    std::vector<Shift> shifts;
    EXPECT_EQ(TakeOutOfRow(row, 61, true, [&](int c, int s) { shifts.push_back({c, s}); }), 21);
    EXPECT_EQ(shifts, (std::vector<Shift>{{120, 21}, {119, 20}, {118, 19}}));
    EXPECT_EQ(row[18].Card, 0);
    EXPECT_EQ(row[21].Card, 120);
}

TEST(TakeOutOfRowTest, ACardOffTheRowLeavesTheRowInPlace) {
    SlotRow row = rowOf(3);
    row[21].Card = 45;
    const SlotRow before = row;
    int calls = 0;
    EXPECT_EQ(TakeOutOfRow(row, 7, false, [&](int, int) { ++calls; }), 0);
    EXPECT_EQ(row, before);
    // On the current-card spot outside the opening: the spot empties, the row stays.
    EXPECT_EQ(TakeOutOfRow(row, 45, false, [&](int, int) { ++calls; }), 21);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(row[21].Card, 0);
    EXPECT_EQ(row[18].Card, 118);
}

}  // namespace
}  // namespace korvel
