#include "engine/ShowGroupRules.h"

#include <gtest/gtest.h>

#include "tests/engine/ShowGroupTestTable.h"

namespace korvel {
namespace {

struct LayOrderCase {
    int code;
    int k;
    std::vector<int> kinds;
};

class ChiLayOrderTest : public ::testing::TestWithParam<LayOrderCase> {};

TEST_P(ChiLayOrderTest, LaysTheCurrentCardLast) {
    const LayOrderCase& c = GetParam();
    EXPECT_EQ(ChiLayOrder(c.code, c.k), c.kinds) << "code " << c.code << " k " << c.k;
}

INSTANTIATE_TEST_SUITE_P(
    EveryOrder, ChiLayOrderTest,
    ::testing::Values(
        LayOrderCase{301, 2, {10, 7, 2}}, LayOrderCase{302, 7, {2, 10, 7}},
        LayOrderCase{301, 10, {2, 7, 10}}, LayOrderCase{302, 12, {20, 17, 12}},
        LayOrderCase{302, 17, {20, 12, 17}}, LayOrderCase{302, 20, {12, 17, 20}},
        LayOrderCase{304, 1, {10, 5, 1}}, LayOrderCase{304, 5, {1, 10, 5}},
        LayOrderCase{304, 10, {1, 5, 10}}, LayOrderCase{303, 11, {20, 15, 11}},
        LayOrderCase{303, 15, {20, 11, 15}}, LayOrderCase{303, 20, {11, 15, 20}},
        LayOrderCase{402, 1, {2, 3, 1}}, LayOrderCase{402, 2, {3, 1, 2}},
        LayOrderCase{402, 3, {1, 2, 3}}, LayOrderCase{401, 11, {13, 12, 11}},
        LayOrderCase{401, 12, {11, 13, 12}}, LayOrderCase{401, 13, {11, 12, 13}},
        LayOrderCase{502, 4, {6, 5, 4}}, LayOrderCase{502, 11, {13, 12, 11}},
        LayOrderCase{504, 5, {6, 4, 5}}, LayOrderCase{504, 19, {20, 18, 19}},
        LayOrderCase{505, 10, {8, 9, 10}}, LayOrderCase{505, 13, {11, 12, 13}},
        LayOrderCase{601, 4, {14, 14, 4}}, LayOrderCase{601, 14, {4, 14, 14}},
        LayOrderCase{602, 4, {14, 4, 4}}, LayOrderCase{602, 14, {4, 4, 14}},
        // Not a member of the group named, or no group of the 吃 family: nothing to lay.
        LayOrderCase{301, 5, {}}, LayOrderCase{304, 2, {}}, LayOrderCase{701, 3, {}},
        LayOrderCase{502, 20, {}}));

TEST(FamilyOfTest, SortsCodesIntoTheirFamilies) {
    for (int code : {101, 102, 103, 104}) {
        EXPECT_EQ(FamilyOf(code), GroupFamily::PaoTi) << code;
    }
    for (int code : {202, 203, 204, 206}) {
        EXPECT_EQ(FamilyOf(code), GroupFamily::PengWei) << code;
    }
    for (int code : {301, 302, 303, 304, 401, 402, 502, 504, 505, 601, 602}) {
        EXPECT_EQ(FamilyOf(code), GroupFamily::Chi) << code;
    }
    for (int code : {0, 201, 205, 501, 503, 603, 701, 702, 703, 801}) {
        EXPECT_EQ(FamilyOf(code), GroupFamily::None) << code;
    }
}

struct SeenCase {
    int seat;   // whose copy
    int state;  // its state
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
                         ::testing::Values(SeenCase{3, 5, true}, SeenCase{3, 6, false},
                                           SeenCase{2, 5, true}, SeenCase{2, 6, true},
                                           SeenCase{2, 8, false}, SeenCase{1, 5, false},
                                           SeenCase{1, 6, false}));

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
