#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ModuleState.h"

namespace korvel {
namespace {

int countOp(const OpList& row, int op) {
    return static_cast<int>(std::count(row.begin(), row.end(), op));
}

// A row of the evaluation reads as whole steps between its load (95) and its count (99): the
// triples (207), the fixed groups 二七十, 贰柒拾, 一五十, 壹伍拾 (302 303 301 304) and 一二三,
// 壹贰叁 (401 402), the mixed groups (603), two passes of runs up (501) or down (503), and the
// pairs (703). Each step appears once but the fixed groups: three of their two kinds in all.
// What the rows differ in is the order of the steps; that order is the evaluation's, and the
// behaviour fingerprint moves when any row's order does.
struct RowSteps {
    std::map<std::string, int> count;
    std::string stray;  // the first op that starts no step, or a step cut short
};

RowSteps stepsOf(const OpList& row) {
    static const std::vector<std::pair<std::string, OpList>> steps = {
        {"triples", {207}},
        {"fixed", {302, 303, 301, 304}},
        {"one-two-three", {401, 402}},
        {"mixed", {603}},
        {"runs", {501, 501}},
        {"runs", {503, 503}},
        {"pairs", {703}},
    };
    RowSteps out;
    std::size_t at = 1;
    while (at + 1 < row.size() && out.stray.empty()) {
        bool matched = false;
        for (const auto& [name, ops] : steps) {
            if (row.size() - 1 - at >= ops.size() &&
                std::equal(ops.begin(), ops.end(), row.begin() + static_cast<long>(at))) {
                ++out.count[name];
                at += ops.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            out.stray = std::to_string(row[at]) + " at " + std::to_string(at);
        }
    }
    return out;
}

TEST(Strategies, EveryTriedRowIsBuiltOfWholeSteps) {
    const StrategyTable t = BuildStrategies();
    for (int i = 1; i <= 29; ++i) {
        const OpList& row = t[i];
        SCOPED_TRACE(i);
        ASSERT_GE(row.size(), 2u);
        EXPECT_EQ(row.front(), 95);
        EXPECT_EQ(row.back(), 99);
        const RowSteps steps = stepsOf(row);
        EXPECT_EQ(steps.stray, "");
        for (const char* once : {"triples", "mixed", "runs", "pairs"}) {
            EXPECT_EQ(steps.count.count(once) ? steps.count.at(once) : 0, 1) << once;
        }
        const int fixed = steps.count.count("fixed") ? steps.count.at("fixed") : 0;
        const int oneTwoThree =
            steps.count.count("one-two-three") ? steps.count.at("one-two-three") : 0;
        EXPECT_TRUE((fixed == 2 && oneTwoThree == 1) || (fixed == 1 && oneTwoThree == 2))
            << fixed << " and " << oneTwoThree;
        // Only the last tried row runs its runs downwards.
        EXPECT_EQ(countOp(row, 503) > 0, i == 29);
    }
}

TEST(Strategies, ThePickRowLoadsTheSelectionAndLooksForTwoOfEveryGroup) {
    // Row 30 checks the human's 吃 pick: it loads the cards picked (90) instead of the seat, and
    // finds up to two of each 吃 group among them, and a triple.
    const StrategyTable t = BuildStrategies();
    const OpList& row = t[30];
    EXPECT_EQ(row.front(), 90);
    EXPECT_EQ(row.back(), 99);
    for (int op : {302, 303, 301, 304, 401, 402, 501, 603}) {
        EXPECT_EQ(countOp(row, op), 2) << op;
    }
    EXPECT_EQ(countOp(row, 207), 1);
    EXPECT_EQ(row.size(), 2u + 8 * 2 + 1);
    for (int i = 1; i <= 29; ++i) {
        EXPECT_EQ(countOp(t[i], 90), 0) << i;
    }
}

TEST(Strategies, EqualRowsAreKeptInOrder) {
    const StrategyTable t = BuildStrategies();
    const std::pair<int, int> equal[] = {{4, 6},   {9, 23},  {10, 25}, {11, 13},
                                         {18, 20}, {21, 22}, {26, 28}};
    for (auto [a, b] : equal) {
        EXPECT_EQ(t[a], t[b]) << a << " and " << b;
    }
    EXPECT_NE(t[1], t[2]);
}

TEST(ModuleState, DefaultsAfterStartUp) {
    ModuleState m;
    InitModuleState(m, 1024, 768);
    EXPECT_EQ(m.ScreenWidthPx, 1024);
    EXPECT_EQ(m.ScreenHeightPx, 768);
    EXPECT_EQ(m.StatusBarOn, 1);
    EXPECT_EQ(m.MusicOn, 1);
    EXPECT_EQ(m.VoiceOn, 1);
    EXPECT_EQ(m.FastSpeed, 1);
    EXPECT_EQ(m.Stake, 30);
    EXPECT_EQ(m.RuleVariant, 1);
    EXPECT_EQ(m.StrategyCount, 29);
    EXPECT_EQ(m.PlayerName, "");
    EXPECT_EQ(m.PlayerPhoto, 0);
}

}  // namespace
}  // namespace korvel
