// The scoring tables and the scoring of one trial arrangement.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Evaluation.h"
#include "engine/Scoring.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;

// Every code a card can carry, the stored ones and some that no group has.
const int kCodes[] = {0,   101, 102, 103, 104, 201, 202, 203, 204, 205, 206, 301, 302, 303, 304,
                      401, 402, 501, 502, 503, 504, 505, 601, 602, 603, 701, 702, 703, 801, 999};

// The 息 each group of the game is worth with big cards and with small ones: the shares of its
// cards must add up to it.
TEST(GroupXi, TheCardsOfEachGroupAddUpToItsXi) {
    struct Group {
        const char* name;
        int cards, bigCode, bigXi, smallCode, smallXi;
    } groups[] = {{"提", 4, 101, 12, 103, 9},    {"跑", 4, 102, 9, 104, 6},
                  {"坎", 3, 201, 6, 205, 3},     {"偎", 3, 203, 6, 204, 3},
                  {"碰", 3, 202, 3, 206, 1},     {"二七十", 3, 302, 6, 301, 3},
                  {"一五十", 3, 303, 6, 304, 3}, {"一二三", 3, 401, 6, 402, 3}};
    int withXi = 0;
    for (const Group& g : groups) {
        EXPECT_EQ(g.cards * GroupXi(g.bigCode), 12 * g.bigXi) << g.name;
        EXPECT_EQ(g.cards * GroupXi(g.smallCode), 12 * g.smallXi) << g.name;
        withXi += 2;
    }
    // Runs, mixed groups, pairs, marks and loose cards count no 息.
    int counted = 0;
    for (int code : kCodes) {
        counted += GroupXi(code) > 0 ? 1 : 0;
    }
    EXPECT_EQ(counted, withXi);
}

// The evaluation ranks a trial by its 息 first: a card of a group with 息 weighs ten times its
// share of the 息 (1/120 against 1/12 of a 息), more than any card of a group without.
TEST(GroupWeight, AGroupWithXiWeighsItsXi) {
    int lightestWithXi = 1 << 20;
    int heaviestWithout = -(1 << 20);
    for (int code : kCodes) {
        const int weight = GroupWeight(code, 0);
        if (GroupXi(code) > 0) {
            EXPECT_EQ(weight, 10 * GroupXi(code)) << code;
            lightestWithXi = std::min(lightestWithXi, weight);
        } else {
            heaviestWithout = std::max(heaviestWithout, weight);
        }
    }
    EXPECT_GT(lightestWithXi, heaviestWithout);
}

TEST(GroupWeight, GroupsWithoutXiRankAboveLooseCards) {
    // A mixed group of two big cards, a pair in hand, the other mixed groups, a pair the op
    // forms, the runs, and below nothing a card of no group: the keep mark, a run down's mark.
    const std::vector<std::vector<int>> rank = {
        {601}, {701}, {602, 603}, {702, 703}, {501, 502, 504, 505}, {0, 503, 801, 999}};
    for (std::size_t i = 0; i < rank.size(); ++i) {
        for (int code : rank[i]) {
            EXPECT_EQ(GroupWeight(code, 0), GroupWeight(rank[i][0], 0)) << code;
            if (i + 1 < rank.size()) {
                EXPECT_GT(GroupWeight(code, 0), GroupWeight(rank[i + 1][0], 0)) << code;
            }
        }
    }
    EXPECT_LT(GroupWeight(0, 0), 0) << "a loose card costs";
    EXPECT_EQ(weightClass(0), WeightClass::Loose);
    EXPECT_EQ(weightClass(801), WeightClass::Loose);
    EXPECT_EQ(weightClass(702), WeightClass::Pair);
    EXPECT_EQ(weightClass(501), WeightClass::Group);
}

TEST(GroupWeight, AMixedTakeWeighsTheMixedGroupsAsRuns) {
    for (int code : kCodes) {
        const bool mixed = code == 601 || code == 602 || code == 603;
        for (int curCode : {501, 601, 602, 603, 701}) {
            const bool mixedTake = curCode == 601 || curCode == 602;
            EXPECT_EQ(GroupWeight(code, curCode),
                      mixed && mixedTake ? GroupWeight(501, 0) : GroupWeight(code, 0))
                << code << " / " << curCode;
        }
    }
}

TEST(RedPattern, EveryRowUnderBothValuesOfD) {
    struct Row {
        int red;
        bool d;
        int multiplier;
        const char* text;
    } rows[] = {
        {20, true, 8, "加红对\uFF38\uFF18 ="},
        {13, true, 8, "加红对\uFF38\uFF18 ="},
        {13, false, 4, "红乌\uFF38\uFF14 ="},
        {12, true, 4, "红对\uFF38\uFF14 ="},
        {10, true, 4, "红对\uFF38\uFF14 ="},
        {12, false, 2, "红胡\uFF38\uFF12 ="},
        {10, false, 2, "红胡\uFF38\uFF12 ="},
        {9, true, 4, "碰碰胡\uFF38\uFF14 ="},
        {2, true, 4, "碰碰胡\uFF38\uFF14 ="},
        {9, false, 1, ""},
        {2, false, 1, ""},
        {1, true, 3, "一点红\uFF38\uFF13 ="},
        {1, false, 3, "一点红\uFF38\uFF13 ="},
        {0, true, 8, "乌对\uFF38\uFF18 ="},
        {0, false, 5, "黑乌\uFF38\uFF15 ="},
    };
    for (const Row& r : rows) {
        const RedPatternRow got = RedPattern(r.red, r.d);
        EXPECT_EQ(got.multiplier, r.multiplier) << r.red << " " << r.d;
        EXPECT_EQ(got.text, r.text) << r.red << " " << r.d;
    }
}

TEST(ScoreTrial, BonusForACompleteOrNearlyCompleteHand) {
    struct Row {
        const char* trial;
        int curCode, total, loose, pairs, laid;
    } rows[] = {
        {"1x3:205 3x3:205 5x3:205 9:205", 0, 1200 + 360, 0, 0, 0},
        {"1x3:205 3x3:205 5x3:205 9:702 19:702", 0, 1092, 0, 2, 0},
        {"11x3:201 13x3:201 9x3:702", 0, 1458, 0, 3, 0},
        {"11x3:201 13x3:201 1x3:205 9", 0, 1797 + 120, 1, 0, 0},
        {"11x3:201 1x3:205 3:205 9", 0, 1197, 1, 0, 0},
        {"11x3:201 13x3:201 9 19", 0, 1434, 2, 0, 0},
        {"11x3:201@1 9@5 19@6 4@2 6@0", 0, 720, 0, 0, 3},
        {"12x2:601 2:601 5@7", 0, 33, 1, 0, 0},
        {"12x2:601 2:601 5@7", 602, 12, 1, 0, 0},
        // One group of each family without 息 and a loose card: 3 x 5 - 3, 2 x 10 - 3,
        // 3 x 8 - 3, and the mixed group under a mixed take 3 x 5 - 3.
        {"4:501 5:501 6:501 9", 0, 12, 1, 0, 0},
        {"3x2:701 9", 0, 17, 1, 2, 0},
        {"2x2:602 12:602 9", 0, 21, 1, 0, 0},
        {"2x2:603 12:603 9", 601, 12, 1, 0, 0},
        {"3:801 4:503 5:0@1", 0, -9, 3, 0, 1},
    };
    for (const Row& r : rows) {
        GameState s;
        HandFixture hands(s);
        hands.set(1, r.trial);
        const evaluate::TrialScore got = evaluate::ScoreTrial(s.Hand[1], r.curCode);
        EXPECT_EQ(got.total, r.total) << r.trial;
        EXPECT_EQ(got.loose, r.loose) << r.trial;
        EXPECT_EQ(got.pairs, r.pairs) << r.trial;
        EXPECT_EQ(got.laid, r.laid) << r.trial;
    }
}

TEST(Eligibility, AnArrangementThatTakesMustScoreEnough) {
    struct Row {
        TableStep stepText;
        int curCode, total, laid;
        bool eligible;
    } rows[] = {
        {TableStep::出摸进牌, 602, -5, 20, true},   {TableStep::出摸进牌, 701, 2160, 20, true},
        {TableStep::出摸进牌, 701, 2159, 8, false}, {TableStep::出摸进牌, 701, 1440, 7, true},
        {TableStep::出摸进牌, 701, 1439, 0, false}, {TableStep::开牌, 701, -5, 20, true}};
    for (const Row& r : rows) {
        GameState s;
        s.StepText = r.stepText;
        s.CurCode = r.curCode;
        evaluate::TrialScore score;
        score.total = r.total;
        score.laid = r.laid;
        EXPECT_EQ(evaluate::IsEligible(s, score), r.eligible) << r.curCode << " " << r.total;
    }
}

TEST(CheckTake, ALooseCopyOfTheKindCancelsTheTakeOnAllFourCopies) {
    GameState s;
    HandFixture hands(s);
    hands.set(1, "2 2:301@7 7:301 10:301");
    s.WorkHand2 = s.Hand[1];
    s.CurCode = 301;
    s.StatusText = TableStatus::忙;
    evaluate::CheckTake(s, 2, {1, 0}, 0);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(testing::codesOf(s.WorkHand2[2]), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(s.WorkHand2[7][1].Code, 301);  // other kinds keep their groups
}

TEST(WinText, BlanksAndFullWidthCharactersAsShown) {
    EXPECT_EQ(evaluate::WinText(2, 18, true, "", 3), "东家  18胡息  自摸!   3囤");
    EXPECT_EQ(evaluate::WinText(1, 15, false, "红胡\uFF38\uFF12 =", 2),
              "南家  15胡息  红胡Ｘ２ = 2囤");
    EXPECT_EQ(evaluate::WinText(3, 21, true, "乌对\uFF38\uFF18 =", 32),
              "西家  21胡息  自摸!  乌对Ｘ８ = 32囤");
}

}  // namespace
}  // namespace korvel
