// The scoring tables and the scoring of one trial arrangement.
#include <gtest/gtest.h>

#include "engine/EvaluateSteps.h"
#include "engine/Scoring.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;

TEST(GroupWeight, EveryCodeWeighsItsShareOfTheGroup) {
    struct Row {
        int code, curCode, weight;
    } rows[] = {{101, 0, 360}, {102, 0, 270},  {103, 0, 270}, {104, 0, 180},  {201, 0, 240},
                {203, 0, 240}, {202, 0, 120},  {204, 0, 120}, {205, 0, 120},  {206, 0, 40},
                {301, 0, 120}, {304, 0, 120},  {402, 0, 120}, {302, 0, 240},  {303, 0, 240},
                {401, 0, 240}, {501, 0, 5},    {502, 0, 5},   {504, 0, 5},    {505, 0, 5},
                {601, 0, 12},  {601, 501, 12}, {601, 601, 5}, {601, 602, 5},  {602, 0, 8},
                {603, 0, 8},   {602, 601, 5},  {603, 602, 5}, {701, 601, 10}, {702, 0, 6},
                {703, 0, 6},   {0, 0, -3},     {503, 0, -3},  {801, 0, -3},   {999, 0, -3}};
    for (const Row& r : rows) {
        EXPECT_EQ(GroupWeight(r.code, r.curCode), r.weight) << r.code << " / " << r.curCode;
    }
}

TEST(GroupXi, GroupsWithoutXiCountNothing) {
    struct Row {
        int code, xi;
    } rows[] = {{101, 36}, {102, 27}, {103, 27}, {104, 18}, {201, 24}, {203, 24}, {202, 12},
                {204, 12}, {205, 12}, {206, 4},  {301, 12}, {304, 12}, {402, 12}, {302, 24},
                {303, 24}, {401, 24}, {501, 0},  {601, 0},  {701, 0},  {801, 0},  {0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(GroupXi(r.code), r.xi) << r.code;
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
        {"3:801 4:503 5:0@1", 0, -9, 3, 0, 1},
    };
    for (const Row& r : rows) {
        GameState s;
        HandFixture hands(s);
        hands.set(1, r.trial);
        const evaluate::TrialScore got = evaluate::scoreTrial(s.Hand[1], r.curCode);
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
        EXPECT_EQ(evaluate::isEligible(s, score), r.eligible) << r.curCode << " " << r.total;
    }
}

TEST(CheckTake, ALooseCopyOfTheKindCancelsTheTakeOnAllFourCopies) {
    GameState s;
    HandFixture hands(s);
    hands.set(1, "2 2:301@7 7:301 10:301");
    s.WorkHand2 = s.Hand[1];
    s.CurCode = 301;
    s.StatusText = TableStatus::忙;
    evaluate::checkTake(s, 2, {1, 0}, 0);
    EXPECT_EQ(s.CurCode, 0);
    EXPECT_EQ(testing::codesOf(s.WorkHand2[2]), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(s.WorkHand2[7][1].Code, 301);  // other kinds keep their groups
}

TEST(WinText, BlanksAndFullWidthCharactersAsShown) {
    EXPECT_EQ(evaluate::winText(2, 18, true, "", 3), "东家  18胡息  自摸!   3囤");
    EXPECT_EQ(evaluate::winText(1, 15, false, "红胡\uFF38\uFF12 =", 2),
              "南家  15胡息  红胡Ｘ２ = 2囤");
    EXPECT_EQ(evaluate::winText(3, 21, true, "乌对\uFF38\uFF18 =", 32),
              "西家  21胡息  自摸!  乌对Ｘ８ = 32囤");
}

}  // namespace
}  // namespace korvel
