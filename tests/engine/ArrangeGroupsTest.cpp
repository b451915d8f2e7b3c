// The grouping ops of the arrangement interpreter, and op 105 on the seat's Hand.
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

// A test fills a seat's cards through `hands`, runs an op list for that seat and reads the outcome
// from the same GameState, to which `s` refers. `tt` stands first because `s` and `hands` are
// bound to it.
struct ArrangeGroups : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    int run(int seat, const OpList& ops) { return 整理牌列(tt.table, seat, ops); }
};

// One row for op 105. In the hand text, "15x3:203@1" is three copies of kind 15 with group code
// 203 and source 1; cards without a colon are loose. Kinds 1 to 10 are the small script and 11 to
// 20 the big one.
struct FourthCase {
    const char* name;
    const char* hand;  // the seat's copies of kind 5 or 15
    int kind;
    TableStep stepText;
    CardState source;
    int code;  // 0: nothing made
};

class AddFourth : public ArrangeGroups, public ::testing::WithParamInterface<FourthCase> {};

TEST_P(AddFourth, CompletesTheGroupOnCopyOne) {
    const FourthCase& c = GetParam();
    hands.set(2, c.hand);
    // Gives back the card itself, kept to check below that this very card lands in slot 4.
    const int card = hands.setCurrent(c.kind, c.source);
    s.StepText = c.stepText;
    s.CurCode = 0;
    // Starts at 1 so that the test sees a count being added to, 2 afterwards, and not one set to a
    // fixed value.
    s.PaoCount[2] = 1;
    const SeatHand before = s.Hand[2];
    // No op 95 comes first: 105 changes Hand itself, while the lists in the tests below start with
    // 95 and leave their groups in WorkHand. Op 100 makes the code the return value.
    EXPECT_EQ(run(2, {105, 100}), c.code);
    EXPECT_EQ(s.CurCode, c.code);
    if (c.code == 0) {
        EXPECT_EQ(s.Hand[2], before);
        EXPECT_EQ(s.PaoCount[2], 1);
        return;
    }
    EXPECT_EQ(codesOf(s.Hand[2][c.kind]), (V{c.code, c.code, c.code, c.code}));
    EXPECT_EQ(s.Hand[2][c.kind][4], (CardSlot{c.code, card, c.source}));
    EXPECT_EQ(s.PaoCount[2], 2);
}

// Small kinds give 103 or 104 and big ones 101 or 102. A group coded 205, 204, 203 or 201 becomes
// 103 or 101 with a card the seat drew itself, and 104 or 102 with an offered one. A group coded
// 206 or 202 gives 104 or 102 even with an own draw, and an offered card does not complete it in
// the step 出手中牌. The last row has a loose copy in slot 1, so the group behind it is not found.
INSTANTIATE_TEST_SUITE_P(
    Groups, AddFourth,
    ::testing::Values(
        FourthCase{"KanOwnDrawIsTi", "5x3:205", 5, TableStep::摸牌, CardState::SelfDrawn, 103},
        FourthCase{"BigKanOwnDrawIsTi", "15x3:201", 15, TableStep::摸牌, CardState::SelfDrawn, 101},
        FourthCase{"KanOfferedIsPao", "5x3:205", 5, TableStep::出摸进牌, CardState::Offered, 104},
        FourthCase{"KanPlayedCardIsPao", "15x3:201", 15, TableStep::出手中牌, CardState::Offered,
                   102},
        FourthCase{"WeiOwnDrawIsTi", "15x3:203@1", 15, TableStep::摸牌, CardState::SelfDrawn, 101},
        FourthCase{"WeiOfferedIsPao", "5x3:204@1", 5, TableStep::出摸进牌, CardState::Offered, 104},
        FourthCase{"PengShownCardIsPao", "15x3:202@1", 15, TableStep::出摸进牌, CardState::Offered,
                   102},
        FourthCase{"PengOwnDrawIsPaoNeverTi", "5x3:206@1", 5, TableStep::摸牌, CardState::SelfDrawn,
                   104},
        FourthCase{"PengOwnDrawWhilePlayedStepIsPao", "5x3:206@1", 5, TableStep::出手中牌,
                   CardState::SelfDrawn, 104},
        FourthCase{"PengPlayedCardIsNotCompleted", "15x3:202@1", 15, TableStep::出手中牌,
                   CardState::Offered, 0},
        FourthCase{"NoGroup", "5x2", 5, TableStep::摸牌, CardState::SelfDrawn, 0},
        FourthCase{"PairIsNoGroup", "5x2:702", 5, TableStep::摸牌, CardState::SelfDrawn, 0},
        FourthCase{"OnlyCopyOneIsLookedAt", "5@6 5x2:206@1", 5, TableStep::摸牌,
                   CardState::SelfDrawn, 0}),
    [](const ::testing::TestParamInfo<FourthCase>& row) { return row.param.name; });

TEST_F(ArrangeGroups, FindTripleMakesPengOrWeiByTheSource) {
    struct Case {
        int kind;
        CardState source;
        int code;
    } cases[] = {{5, CardState::Offered, 206},
                 {15, CardState::Offered, 202},
                 {5, CardState::SelfDrawn, 204},
                 {15, CardState::SelfDrawn, 203}};
    for (const Case& c : cases) {
        HandFixture fresh(s);
        // Two copies wait for the card in play, and the loose 9 is what op 99 must still count,
        // hence the 1 it returns.
        fresh.set(1, std::to_string(c.kind) + "x2 9");
        fresh.setCurrent(c.kind, c.source);
        EXPECT_EQ(run(1, {95, 207, 99}), 1);
        // Three slots are marked alike and the fourth stays 0. The code follows the source:
        // offered gives 206 or 202, self-drawn 204 or 203.
        EXPECT_EQ(codesOf(s.WorkHand[c.kind]), (V{c.code, c.code, c.code, 0}));
        EXPECT_EQ(s.CurCode, c.code);
    }
}

TEST_F(ArrangeGroups, FindTripleWithAnotherSourceMarksWithTheCurrentCurCode) {
    hands.set(1, "5x3");
    // The current card is one of the three in the hand, not a fourth, and its source is neither
    // offered nor drawn. Op 207 then has no code of its own to give and writes the CurCode it
    // finds.
    s.CurCard = s.Hand[1][5][1].Card;
    s.CurSource = CardState::Laid;
    s.CurCode = 0;
    EXPECT_EQ(run(1, {95, 207, 99}), 3);  // CurCode 0: the triple stays loose
    s.CurCode = 501;
    // With 501 all three cards are marked, so none is left to count. Op 95 in front must not clear
    // CurCode, or this would return 3 again.
    EXPECT_EQ(run(1, {95, 207, 99}), 0);
    EXPECT_EQ(codesOf(s.WorkHand[5]), (V{501, 501, 501, 0}));
    EXPECT_EQ(s.CurCode, 501);
}

TEST_F(ArrangeGroups, RunIsCodedByWhereTheCurrentKindSits) {
    struct Case {
        int current, code;
    } cases[] = {{14, 502}, {15, 504}, {16, 505}};
    // As the lowest card of the run the current kind gives 502, as the middle one 504 and as the
    // top one 505. Rows further down show 501 for a run without the current kind, so the op number
    // and the code written are separate things.
    for (const Case& c : cases) {
        HandFixture fresh(s);
        fresh.set(2, "14 15 16");
        fresh.setCurrent(c.current, CardState::Offered);
        EXPECT_EQ(run(2, {95, 501, 100}), c.code);
        // A hand copy is taken, so the card in play stays free and CurCode is not set.
        EXPECT_EQ(codesOf(s.WorkHand[c.current]), (V{c.code, 0, 0, 0}));
        EXPECT_EQ(s.CurCode, 0);
    }
}

// One op list run over a seat's hand while a card of kind `current` is offered to it: what the
// run returns (the count of op 99, or the result of op 100), how it leaves WorkHand and the take
// it leaves in CurCode, under the rule variant given. A field given as kAny (or nullptr) is not
// looked at.
constexpr int kAny = -1;

// Each list starts with 95, goes on with one or more group ops in order and ends with 99 or 100.
struct OpCase {
    const char* name;
    int seat;
    const char* hand;
    int current;
    OpList ops;
    // Op 99 counts loose cards of the hand and leaves out a free card in play: "2 7 10" with 19
    // offered gives 0 after op 301, though the 19 is still free.
    int returns;
    // Set when a group needs the card in play, as in "14 16" with 15 offered, whose run gives 504.
    // A 0 does not prove the card unused: op 703 pairs 13 with the offered 13 and still leaves 0.
    int curCode;
    // Cards by kind and copy, with the code after the colon; @7 marks the offered card. In "4:501
    // 4" the first copy was used and the second is loose.
    const char* arranged;  // nullptr: any
    int rule;
};

class ArrangeOps : public ArrangeGroups, public ::testing::WithParamInterface<OpCase> {};

TEST_P(ArrangeOps, ArrangeTheHandAsTheirGroupsAllow) {
    const OpCase& c = GetParam();
    // Set before the run because ops 303 and 304 depend on it: "1 5 10 11 15 20" leaves 6 loose
    // cards under rules 1 and 2 and none under rule 3.
    tt.module.RuleVariant = c.rule;
    hands.set(c.seat, c.hand);
    hands.setCurrent(c.current, CardState::Offered);
    const int returned = run(c.seat, c.ops);
    if (c.returns != kAny) {
        EXPECT_EQ(returned, c.returns);
    }
    if (c.arranged != nullptr) {
        EXPECT_EQ(describe(s.WorkHand), c.arranged);
    }
    if (c.curCode != kAny) {
        // In mixed groups the hand's own copies come first: "12x2 2" with a third 12 offered marks
        // all four cards 601 yet leaves 0 here, while "12 2" needs the offered 12 and leaves 601.
        EXPECT_EQ(s.CurCode, c.curCode);
    }
}

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Groups, ArrangeOps,
    ::testing::Values(
        // Triples want exactly three free copies with the card in play.
        OpCase{"OneCopyAndTheCardInPlayAreNoTriple",
               1, "5", 5, {95, 207, 99}, kAny, kAny, "5 5@7", 1},
        OpCase{"FourCopiesAreNoTriple", 1, "15x3", 15, {95, 207, 99}, kAny, 0, "15x3 15@7", 1},
        // The fixed groups.
        OpCase{"FixedGroupTakesTheFirstCopyAndLeavesAnExtraCardInPlayFree",
               1, "2 7x2 10", 7, {95, 301, 99}, 1, 0, "2:301 7:301 7 7@7 10:301", 1},
        // The marked 贰 is loose again; one 叁 only.
        OpCase{"FixedGroupWithTheOnlyCopyInPlayIsTheTake",
               1, "11 12 12:801", 13, {95, 401, 401, 99}, 1, 401, "11:401 12:401 12 13:401@7", 1},
        OpCase{"ErQiShiLeavesNothing", 3, "2 7 10", 19, {95, 301, 99}, 0, kAny, nullptr, 1},
        OpCase{"ErQiShiIsMade", 3, "2 7 10", 19, {95, 301, 100}, 301, kAny, nullptr, 1},
        OpCase{"BigErQiShiLeavesNothing", 3, "12 17 20", 19, {95, 302, 99}, 0, kAny, nullptr, 1},
        OpCase{"BigErQiShiIsMade", 3, "12 17 20", 19, {95, 302, 100}, 302, kAny, nullptr, 1},
        OpCase{"BigYiErSanLeavesNothing", 3, "11 12 13", 19, {95, 401, 99}, 0, kAny, nullptr, 1},
        OpCase{"BigYiErSanIsMade", 3, "11 12 13", 19, {95, 401, 100}, 401, kAny, nullptr, 1},
        OpCase{"YiErSanLeavesNothing", 3, "1 2 3", 19, {95, 402, 99}, 0, kAny, nullptr, 1},
        OpCase{"YiErSanIsMade", 3, "1 2 3", 19, {95, 402, 100}, 402, kAny, nullptr, 1},
        // 一五十 and 壹伍拾 form only under rule 3.
        OpCase{"OnesAndFivesUnderRuleOne",
               1, "1 5 10 11 15 20", 19, {95, 303, 304, 99}, 6, kAny, nullptr, 1},
        OpCase{"OnesAndFivesUnderRuleTwo",
               1, "1 5 10 11 15 20", 19, {95, 303, 304, 99}, 6, kAny, nullptr, 2},
        OpCase{"OnesAndFivesUnderRuleThree",
               1, "1 5 10 11 15 20", 19, {95, 303, 304, 99}, 0, kAny,
               "1:304 5:304 10:304 11:303 15:303 19@7 20:303", 3},
        // Runs: within one script, and not of 一二三 or 壹贰叁 (the fixed groups) unless downwards.
        OpCase{"RunUpNotOfYiErSan", 1, "1 2 3", 20, {95, 501, 99}, kAny, kAny, "1 2 3 20@7", 1},
        OpCase{"RunUpNotOfBigYiErSan",
               1, "11 12 13", 20, {95, 501, 99}, kAny, kAny, "11 12 13 20@7", 1},
        OpCase{"RunUpNotAcrossTheScripts",
               1, "9 10 11", 20, {95, 501, 99}, kAny, kAny, "9 10 11 20@7", 1},
        OpCase{"RunUpNotAcrossTheScriptsFromTen",
               1, "10 11 12", 20, {95, 501, 99}, kAny, kAny, "10 11 12 20@7", 1},
        OpCase{"RunUp", 1, "2 3 4", 20, {95, 501, 99}, kAny, kAny, "2:501 3:501 4:501 20@7", 1},
        OpCase{"RunUpByOp505",
               1, "16 17 18", 20, {95, 505, 99}, kAny, kAny, "16:501 17:501 18:501 20@7", 1},
        OpCase{"RunUpTwiceByOp502",
               1, "2 3 4 5 6 7", 20, {95, 502, 99}, kAny, kAny,
               "2:501 3:501 4:501 5:501 6:501 7:501 20@7", 1},
        OpCase{"RunDownOfBigYiErSan",
               1, "11 12 13", 20, {95, 503, 99}, kAny, kAny, "11:501 12:501 13:501 20@7", 1},
        OpCase{"RunDownNotOfYiErSan", 1, "1 2 3", 20, {95, 503, 99}, kAny, kAny, "1 2 3 20@7", 1},
        OpCase{"RunDownNotAcrossTheScripts",
               1, "9 10 11", 20, {95, 503, 99}, kAny, kAny, "9 10 11 20@7", 1},
        OpCase{"RunDownTakesTheTopThree",
               1, "3 4 5 6", 20, {95, 503, 99}, kAny, kAny, "3 4:501 5:501 6:501 20@7", 1},
        OpCase{"RunUpTakesTheBottomThree",
               1, "3 4 5 6", 20, {95, 501, 99}, kAny, kAny, "3:501 4:501 5:501 6 20@7", 1},
        OpCase{"RunUpTakesOneCopyOfEach",
               1, "4x2 5x2 6x2", 20, {95, 501, 99}, kAny, kAny, "4:501 4 5:501 5 6:501 6 20@7", 1},
        OpCase{"RunTakingTheOnlyCopyOfTheCurrentKindIsTheTake",
               2, "14 16", 15, {95, 503, 99}, 0, 504, nullptr, 1},
        // Mixed groups: two of one number in one script and one in the other.
        OpCase{"MixedWithThreeBigAndOneSmallTakesAllFour",
               1, "12x2 2", 12, {95, 603, 100}, 601, 0, "2:601 12x2:601 12:601@7", 1},
        OpCase{"MixedWithTwoAndTwoLeavesTheSecondSmallCard",
               1, "12x2 2x2", 19, {95, 603, 99}, kAny, kAny, "2:601 2 12x2:601 19@7", 1},
        OpCase{"MixedTakeOnTheDoubledBigSide", 3, "12 2", 12, {95, 603, 99}, 0, 601, nullptr, 1},
        OpCase{"MixedTakeOfTheSingleSmallCard", 3, "12x2", 2, {95, 603, 99}, 0, 601, nullptr, 1},
        OpCase{"MixedTakeOnTheDoubledSmallSide", 3, "2 12", 2, {95, 603, 99}, 0, 602, nullptr, 1},
        OpCase{"MixedTakeOfTheSingleBigCard", 3, "2x2", 12, {95, 603, 99}, 0, 602, nullptr, 1},
        OpCase{"PairsOnlyOfExactlyTwoFreeCopies",
               1, "3x2 4x3 13 14x4", 13, {95, 703, 100}, 0, 0,
               "3x2:702 4x3 13:701 13:701@7 14x4", 1}),
    [](const ::testing::TestParamInfo<OpCase>& row) { return row.param.name; });
// clang-format on

}  // namespace
}  // namespace korvel
