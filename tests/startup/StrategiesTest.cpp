#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ModuleState.h"

namespace korvel {
namespace {

int countOp(const OpList& row, int op) {
    return static_cast<int>(std::count(row.begin(), row.end(), op));
}

TEST(Strategies, HoldTheThirtyRowsWithTheirShape) {
    const StrategyTable t = BuildStrategies();
    for (int i = 1; i <= 30; ++i) {
        const OpList& row = t[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(row.size() == 15 || row.size() == 17 || row.size() == 19);
        EXPECT_EQ(row.front(), i == 30 ? 90 : 95);
        EXPECT_EQ(row.back(), 99);
        EXPECT_EQ(countOp(row, 503) > 0, i == 29);
        EXPECT_EQ(countOp(row, 90) > 0, i == 30);
    }
    EXPECT_EQ(countOp(t[30], 603), 2);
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

TEST(Strategies, RowsOneAndThirtyAsListed) {
    const StrategyTable t = BuildStrategies();
    EXPECT_EQ(t[1], (OpList{95, 207, 302, 303, 301, 304, 302, 303, 301, 304, 401, 402, 603, 501,
                            501, 703, 99}));
    EXPECT_EQ(t[29], (OpList{95, 503, 503, 302, 303, 301, 304, 302, 303, 301, 304, 401, 402, 207,
                             603, 703, 99}));
    EXPECT_EQ(t[30], (OpList{90, 302, 303, 302, 303, 301, 304, 301, 304, 401, 401, 402, 402, 501,
                             501, 603, 603, 207, 99}));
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
