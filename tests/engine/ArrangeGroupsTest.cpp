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

struct ArrangeGroups : ::testing::Test {
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
    int run(int seat, const OpList& ops) { return 整理牌列(tt.table, seat, ops); }
};

struct FourthCase {
    const char* name;
    const char* hand;  // the seat's copies of kind 5 or 15
    int kind;
    TableStep stepText;
    int source;
    int code;  // 0: nothing made
};

class AddFourth : public ArrangeGroups, public ::testing::WithParamInterface<FourthCase> {};

TEST_P(AddFourth, CompletesTheGroupOnCopyOne) {
    const FourthCase& c = GetParam();
    hands.set(2, c.hand);
    const int card = hands.setCurrent(c.kind, c.source);
    s.StepText = c.stepText;
    s.CurCode = 0;
    s.PaoCount[2] = 1;
    const SeatHand before = s.Hand[2];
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

INSTANTIATE_TEST_SUITE_P(
    Groups, AddFourth,
    ::testing::Values(
        FourthCase{"KanOwnDrawIsTi", "5x3:205", 5, TableStep::摸牌, 2, 103},
        FourthCase{"BigKanOwnDrawIsTi", "15x3:201", 15, TableStep::摸牌, 2, 101},
        FourthCase{"KanOfferedIsPao", "5x3:205", 5, TableStep::出摸进牌, 7, 104},
        FourthCase{"KanPlayedCardIsPao", "15x3:201", 15, TableStep::出手中牌, 7, 102},
        FourthCase{"WeiOwnDrawIsTi", "15x3:203@1", 15, TableStep::摸牌, 2, 101},
        FourthCase{"WeiOfferedIsPao", "5x3:204@1", 5, TableStep::出摸进牌, 7, 104},
        FourthCase{"PengShownCardIsPao", "15x3:202@1", 15, TableStep::出摸进牌, 7, 102},
        FourthCase{"PengOwnDrawIsPaoNeverTi", "5x3:206@1", 5, TableStep::摸牌, 2, 104},
        FourthCase{"PengOwnDrawWhilePlayedStepIsPao", "5x3:206@1", 5, TableStep::出手中牌, 2, 104},
        FourthCase{"PengPlayedCardIsNotCompleted", "15x3:202@1", 15, TableStep::出手中牌, 7, 0},
        FourthCase{"NoGroup", "5x2", 5, TableStep::摸牌, 2, 0},
        FourthCase{"PairIsNoGroup", "5x2:702", 5, TableStep::摸牌, 2, 0},
        FourthCase{"OnlyCopyOneIsLookedAt", "5@6 5x2:206@1", 5, TableStep::摸牌, 2, 0}),
    [](const ::testing::TestParamInfo<FourthCase>& row) { return row.param.name; });

TEST_F(ArrangeGroups, FindTripleMakesPengOrWeiByTheSource) {
    struct Case {
        int kind, source, code;
    } cases[] = {{5, 7, 206}, {15, 7, 202}, {5, 2, 204}, {15, 2, 203}};
    for (const Case& c : cases) {
        HandFixture fresh(s);
        fresh.set(1, std::to_string(c.kind) + "x2 9");
        fresh.setCurrent(c.kind, c.source);
        EXPECT_EQ(run(1, {95, 207, 99}), 1);
        EXPECT_EQ(codesOf(s.WorkHand[c.kind]), (V{c.code, c.code, c.code, 0}));
        EXPECT_EQ(s.CurCode, c.code);
    }
}

TEST_F(ArrangeGroups, FindTripleWithAnotherSourceMarksWithTheCurrentCurCode) {
    hands.set(1, "5x3");
    s.CurCard = s.Hand[1][5][1].Card;
    s.CurSource = 1;
    s.CurCode = 0;
    EXPECT_EQ(run(1, {95, 207, 99}), 3);  // CurCode 0: the triple stays loose
    s.CurCode = 501;
    EXPECT_EQ(run(1, {95, 207, 99}), 0);
    EXPECT_EQ(codesOf(s.WorkHand[5]), (V{501, 501, 501, 0}));
    EXPECT_EQ(s.CurCode, 501);
}

TEST_F(ArrangeGroups, FindTripleNeedsExactlyThreeFreeCopies) {
    hands.set(1, "5");
    hands.setCurrent(5, 7);
    run(1, {95, 207, 99});
    EXPECT_EQ(describe(s.WorkHand), "5 5@7");
    hands.set(1, "15x3");
    hands.setCurrent(15, 7);
    run(1, {95, 207, 99});
    EXPECT_EQ(describe(s.WorkHand), "15x3 15@7");
    EXPECT_EQ(s.CurCode, 0);
}

TEST_F(ArrangeGroups, FixedGroupTakesTheFirstCopyAndLeavesAnExtraCardInPlayFree) {
    hands.set(1, "2 7x2 10");
    hands.setCurrent(7, 7);
    EXPECT_EQ(run(1, {95, 301, 99}), 1);
    EXPECT_EQ(describe(s.WorkHand), "2:301 7:301 7 7@7 10:301");
    EXPECT_EQ(s.CurCode, 0);
}

TEST_F(ArrangeGroups, FixedGroupWithTheOnlyCopyInPlayIsTheTake) {
    hands.set(1, "11 12 12:801");
    hands.setCurrent(13, 7);
    EXPECT_EQ(run(1, {95, 401, 401, 99}), 1);  // the marked 贰 is loose again; one 叁 only
    EXPECT_EQ(describe(s.WorkHand), "11:401 12:401 12 13:401@7");
    EXPECT_EQ(s.CurCode, 401);
}

TEST_F(ArrangeGroups, EachFixedOpFormsItsKinds) {
    struct Case {
        int op;
        const char* hand;
    } cases[] = {{301, "2 7 10"}, {302, "12 17 20"}, {401, "11 12 13"}, {402, "1 2 3"}};
    for (const Case& c : cases) {
        HandFixture fresh(s);
        fresh.set(3, c.hand);
        fresh.setCurrent(19, 7);
        EXPECT_EQ(run(3, {95, c.op, 99}), 0) << c.op;
        EXPECT_EQ(run(3, {95, c.op, 100}), c.op);
    }
}

TEST_F(ArrangeGroups, OnesAndFivesFormOnlyUnderRuleThree) {
    hands.set(1, "1 5 10 11 15 20");
    hands.setCurrent(19, 7);
    for (int variant : {1, 2}) {
        tt.module.RuleVariant = variant;
        EXPECT_EQ(run(1, {95, 303, 304, 99}), 6) << variant;
    }
    tt.module.RuleVariant = 3;
    EXPECT_EQ(run(1, {95, 303, 304, 99}), 0);
    EXPECT_EQ(describe(s.WorkHand), "1:304 5:304 10:304 11:303 15:303 19@7 20:303");
}

struct RunCase {
    const char* hand;
    int op;
    const char* arranged;
};

class Runs : public ArrangeGroups, public ::testing::WithParamInterface<RunCase> {};

TEST_P(Runs, FormOnlyTheirRuns) {
    hands.set(1, GetParam().hand);
    hands.setCurrent(20, 7);
    run(1, {95, GetParam().op, 99});
    EXPECT_EQ(describe(s.WorkHand), GetParam().arranged);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Runs,
    ::testing::Values(RunCase{"1 2 3", 501, "1 2 3 20@7"},
                      RunCase{"11 12 13", 501, "11 12 13 20@7"},
                      RunCase{"9 10 11", 501, "9 10 11 20@7"},
                      RunCase{"10 11 12", 501, "10 11 12 20@7"},
                      RunCase{"2 3 4", 501, "2:501 3:501 4:501 20@7"},
                      RunCase{"16 17 18", 505, "16:501 17:501 18:501 20@7"},
                      RunCase{"2 3 4 5 6 7", 502, "2:501 3:501 4:501 5:501 6:501 7:501 20@7"},
                      RunCase{"11 12 13", 503, "11:501 12:501 13:501 20@7"},
                      RunCase{"1 2 3", 503, "1 2 3 20@7"}, RunCase{"9 10 11", 503, "9 10 11 20@7"},
                      RunCase{"3 4 5 6", 503, "3 4:501 5:501 6:501 20@7"},
                      RunCase{"3 4 5 6", 501, "3:501 4:501 5:501 6 20@7"},
                      RunCase{"4x2 5x2 6x2", 501, "4:501 4 5:501 5 6:501 6 20@7"}));

TEST_F(ArrangeGroups, RunIsCodedByWhereTheCurrentKindSits) {
    struct Case {
        int current, code;
    } cases[] = {{14, 502}, {15, 504}, {16, 505}};
    for (const Case& c : cases) {
        HandFixture fresh(s);
        fresh.set(2, "14 15 16");
        fresh.setCurrent(c.current, 7);
        EXPECT_EQ(run(2, {95, 501, 100}), c.code);
        // A hand copy is taken, so the card in play stays free and CurCode is not set.
        EXPECT_EQ(codesOf(s.WorkHand[c.current]), (V{c.code, 0, 0, 0}));
        EXPECT_EQ(s.CurCode, 0);
    }
}

TEST_F(ArrangeGroups, RunTakingTheOnlyCopyOfTheCurrentKindIsTheTake) {
    hands.set(2, "14 16");
    hands.setCurrent(15, 7);
    EXPECT_EQ(run(2, {95, 503, 99}), 0);
    EXPECT_EQ(s.CurCode, 504);
}

TEST_F(ArrangeGroups, MixedWithThreeBigAndOneSmallTakesAllFour) {
    hands.set(1, "12x2 2");
    hands.setCurrent(12, 7);
    EXPECT_EQ(run(1, {95, 603, 100}), 601);
    EXPECT_EQ(describe(s.WorkHand), "2:601 12x2:601 12:601@7");
    EXPECT_EQ(s.CurCode, 0);  // three free 贰, not two
}

TEST_F(ArrangeGroups, MixedWithTwoAndTwoLeavesTheSecondSmallCard) {
    hands.set(1, "12x2 2x2");
    hands.setCurrent(19, 7);
    run(1, {95, 603, 99});
    EXPECT_EQ(describe(s.WorkHand), "2:601 2 12x2:601 19@7");
}

TEST_F(ArrangeGroups, MixedSetsCurCodeFromEitherSide) {
    struct Case {
        const char* hand;
        int current, code;
    } cases[] = {{"12 2", 12, 601},  // the doubled big side holds the card in play
                 {"12x2", 2, 601},   // the single small card is the card in play
                 {"2 12", 2, 602},   // doubled small side
                 {"2x2", 12, 602}};  // single big card
    for (const Case& c : cases) {
        HandFixture fresh(s);
        fresh.set(3, c.hand);
        fresh.setCurrent(c.current, 7);
        EXPECT_EQ(run(3, {95, 603, 99}), 0) << c.hand;
        EXPECT_EQ(s.CurCode, c.code) << c.hand;
    }
}

TEST_F(ArrangeGroups, PairsOnlyOfExactlyTwoFreeCopies) {
    hands.set(1, "3x2 4x3 13 14x4");
    hands.setCurrent(13, 7);
    EXPECT_EQ(run(1, {95, 703, 100}), 0);
    EXPECT_EQ(describe(s.WorkHand), "3x2:702 4x3 13:701 13:701@7 14x4");
    EXPECT_EQ(s.CurCode, 0);
}

}  // namespace
}  // namespace korvel
