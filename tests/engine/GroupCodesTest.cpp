// The group codes' table against the rules of the groups it describes.
#include "engine/GroupCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/CardModel.h"

namespace korvel {
namespace {

int numberOf(int kind) {
    return IsBigKind(kind) ? kind - 10 : kind;
}

// The fixed three-card groups are the numbers 二七十, 一五十 and 一二三, all three in one size.
TEST(GroupCodes, EachFixedGroupIsOneOfTheThreeNumberSetsInItsSize) {
    const std::set<std::set<int>> numberSets{{2, 7, 10}, {1, 5, 10}, {1, 2, 3}};
    std::set<std::pair<std::set<int>, bool>> seen;
    for (const GroupCode& g : AllGroupCodes()) {
        if (g.shape != GroupShape::Fixed) {
            continue;
        }
        SCOPED_TRACE(g.code);
        std::set<int> numbers;
        for (int kind : g.kinds) {
            EXPECT_EQ(IsBigKind(kind), g.big) << kind;
            numbers.insert(numberOf(kind));
        }
        EXPECT_TRUE(numberSets.contains(numbers));
        EXPECT_TRUE(seen.insert({numbers, g.big}).second) << "named twice";
        // The twin holds the same numbers in the other size.
        const GroupCode& twin = GroupCodeOf(g.twin);
        ASSERT_EQ(twin.shape, GroupShape::Fixed);
        EXPECT_NE(twin.big, g.big);
        std::set<int> twinNumbers;
        for (int kind : twin.kinds) {
            twinNumbers.insert(numberOf(kind));
        }
        EXPECT_EQ(twinNumbers, numbers);
        // Each member is laid after the two others.
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& [a, b] = g.layFirst[i];
            EXPECT_EQ(
                std::set<std::size_t>({i, static_cast<std::size_t>(a), static_cast<std::size_t>(b)})
                    .size(),
                3u);
        }
    }
    EXPECT_EQ(seen.size(), 6u);
}

// A pair of codes names one group in the two sizes, the big one first: the same shape, family,
// call and number of cards; the big one is worth at least as much.
TEST(GroupCodes, TwinsDifferOnlyInSize) {
    for (const GroupCode& g : AllGroupCodes()) {
        if (g.twin == 0) {
            continue;
        }
        SCOPED_TRACE(g.code);
        const GroupCode& twin = GroupCodeOf(g.twin);
        EXPECT_EQ(twin.twin, g.code);
        EXPECT_NE(twin.big, g.big);
        EXPECT_EQ(twin.shape, g.shape);
        EXPECT_EQ(twin.family, g.family);
        EXPECT_EQ(twin.call, g.call);
        EXPECT_EQ(twin.count, g.count);
        EXPECT_EQ(twin.sentence, g.sentence);
        const GroupCode& big = g.big ? g : twin;
        const GroupCode& small = g.big ? twin : g;
        EXPECT_GE(big.xi, small.xi);
        EXPECT_GE(big.weight, small.weight);
    }
}

// Only groups that are laid call, and a 吃-family group is a sentence.
TEST(GroupCodes, CallsAndSentencesFollowTheFamilies) {
    for (const GroupCode& g : AllGroupCodes()) {
        SCOPED_TRACE(g.code);
        if (g.call != GroupCall::None) {
            EXPECT_TRUE(g.family == GroupFamily::PaoTi || g.family == GroupFamily::PengWei);
        }
        if (g.family == GroupFamily::Chi) {
            EXPECT_TRUE(g.sentence);
        }
        if (g.family == GroupFamily::PaoTi) {
            EXPECT_EQ(g.count, 4);
        }
        EXPECT_EQ(&GroupCodeOf(g.code), &g);
    }
    EXPECT_EQ(GroupCodeOf(999).code, 0);
    EXPECT_EQ(GroupCodeOf(-1).code, 0);
    EXPECT_EQ(GroupCodeOf(KeepMark).shape, GroupShape::None);
}

}  // namespace
}  // namespace korvel
