#include "engine/ComputerChoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace korvel {
namespace {

// A card number for (kind, copy) that is unique within a test.
int cardOf(int kind, int copy) {
    return (kind - 1) * 4 + copy;
}

struct ComputerChoiceFixture : ::testing::Test {
    GameState s;
    const int seat = 2;

    void SetUp() override {
        s.DrawPos = 61;
        // The stock holds nothing that completes a group unless a test puts it there.
        for (int j = 1; j <= 80; ++j) {
            s.Deck[j] = 0;
        }
    }
    void hold(int kind, int copy, int code = 0, CardState state = CardState::InHand) {
        s.Hand[seat][kind][copy] = CardSlot{code, cardOf(kind, copy), state};
    }
    int code(int kind, int copy) const { return s.Hand[seat][kind][copy].Code; }
};

// What a partial group is, by the rules of the game: two kinds of one script that a third kind
// completes to 一二三 or 二七十 (壹贰叁, 贰柒拾), or to a run of three neighbours; or the small and
// the big kind of one number, which any card of that number completes.
enum class PartialFamily { Fixed, Run, Twins, None };

PartialFamily familyOf(const PartialGroup& row) {
    if (row.completedBy == 0) {
        return row.second == row.first + 10 && row.first >= 1 && row.first <= 10
                   ? PartialFamily::Twins
                   : PartialFamily::None;
    }
    std::vector<int> kinds{row.first, row.second, row.completedBy};
    std::sort(kinds.begin(), kinds.end());
    const int script = kinds[0] > 10 ? 10 : 0;
    if (kinds[0] == kinds[1] || kinds[1] == kinds[2] || kinds[0] <= script ||
        kinds[2] > script + 10) {
        return PartialFamily::None;
    }
    std::vector<int> numbers{kinds[0] - script, kinds[1] - script, kinds[2] - script};
    if (numbers == std::vector<int>{1, 2, 3} || numbers == std::vector<int>{2, 7, 10}) {
        return PartialFamily::Fixed;
    }
    return numbers[1] == numbers[0] + 1 && numbers[2] == numbers[1] + 1 ? PartialFamily::Run
                                                                        : PartialFamily::None;
}

TEST(PartialGroupTableTest, EveryRowIsTwoKindsOfAGroupAndTheKindThatCompletesIt) {
    for (const PartialGroup& row : PartialGroupTable()) {
        SCOPED_TRACE(::testing::Message()
                     << row.first << " " << row.second << " " << row.completedBy);
        EXPECT_LT(row.first, row.second);
        EXPECT_NE(familyOf(row), PartialFamily::None);
        if (familyOf(row) == PartialFamily::Run && row.second == row.first + 1) {
            // Neighbours wait for the kind above them, but below a ten.
            const bool ten = row.second == 10 || row.second == 20;
            EXPECT_EQ(row.completedBy, ten ? row.first - 1 : row.second + 1);
        }
    }
}

TEST(PartialGroupTableTest, EachPairOfAGroupHasOneRowInTheOrderOfPreference) {
    // Rows are tried in order and a card marked by one is gone for the rows after it: the big
    // fixed groups, the small ones, the big runs (neighbours, then one apart), the small runs,
    // the twins; within each, by the kinds.
    auto key = [](const PartialGroup& row) {
        const bool big = row.first > 10;
        int rank = 5;
        switch (familyOf(row)) {
            case PartialFamily::Fixed:
                rank = big ? 0 : 1;
                break;
            case PartialFamily::Run:
                rank = big ? 2 : 3;
                break;
            case PartialFamily::Twins:
                rank = 4;
                break;
            case PartialFamily::None:
                break;
        }
        const int apart = familyOf(row) == PartialFamily::Run ? row.second - row.first : 0;
        return std::tuple{rank, apart, row.first, row.second};
    };
    std::map<std::pair<int, int>, int> rows;
    const PartialGroupRows& table = PartialGroupTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(key(table[i - 1]), key(table[i])) << "row " << i;
        }
        ++rows[{table[i].first, table[i].second}];
    }
    // Every two kinds of one script at most two apart, every two of 二七十 and 贰柒拾, and
    // every twin; 二三 twice, for 一二三 and for 二三四, while 壹贰叁 keeps 壹贰 and 贰叁 to
    // itself.
    std::map<std::pair<int, int>, int> expected;
    for (int script : {0, 10}) {
        for (int a = 1; a <= 10; ++a) {
            for (int b = a + 1; b <= std::min(a + 2, 10); ++b) {
                expected[{script + a, script + b}] = 1;
            }
        }
        for (auto [a, b] : {std::pair{2, 7}, std::pair{2, 10}, std::pair{7, 10}}) {
            expected[{script + a, script + b}] = 1;
        }
    }
    for (int n = 1; n <= 10; ++n) {
        expected[{n, n + 10}] = 1;
    }
    expected[{2, 3}] = 2;
    EXPECT_EQ(rows, expected);
}

TEST_F(ComputerChoiceFixture, MarksWhenTheCompletingKindIsStillToCome) {
    hold(11, 1);
    hold(13, 1);
    s.Deck[70] = 12;
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(11, 1), KeepMark);
    EXPECT_EQ(code(13, 1), KeepMark);
}

TEST_F(ComputerChoiceFixture, CountsTheCardAtDrawPosButNotBefore) {
    hold(11, 1);
    hold(13, 1);
    s.Deck[60] = 12;
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(11, 1), 0);
    EXPECT_EQ(code(13, 1), 0);

    s.Deck[61] = 12;
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(11, 1), KeepMark);
    EXPECT_EQ(code(13, 1), KeepMark);
}

TEST_F(ComputerChoiceFixture, MarksATenAndNineWhileAnEightRemains) {
    hold(20, 1);
    hold(19, 1);
    s.Deck[80] = 18;
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(20, 1), KeepMark);
    EXPECT_EQ(code(19, 1), KeepMark);
}

TEST_F(ComputerChoiceFixture, MarksTwinsWhateverTheStockHolds) {
    hold(4, 1);
    hold(14, 1);
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(4, 1), KeepMark);
    EXPECT_EQ(code(14, 1), KeepMark);
}

TEST_F(ComputerChoiceFixture, MarksOnlyLooseCardsInHandOncePerCard) {
    // Two 二: the first is taken by 二三 (row 26), the second by its twin 贰 (row 42).
    hold(2, 1);
    hold(2, 2);
    hold(3, 1);
    hold(12, 1);
    hold(7, 1, 0, CardState::Offered);  // the card in play is not in hand yet
    hold(10, 1, 0, CardState::Played);  // played
    hold(17, 1, 702);                   // in a pair
    s.Deck[75] = 4;
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(2, 1), KeepMark);
    EXPECT_EQ(code(3, 1), KeepMark);
    EXPECT_EQ(code(2, 2), KeepMark);
    EXPECT_EQ(code(12, 1), KeepMark);
    EXPECT_EQ(code(7, 1), 0);
    EXPECT_EQ(code(10, 1), 0);
    EXPECT_EQ(code(17, 1), 702);
}

TEST_F(ComputerChoiceFixture, ACardMarkedByOneRowIsGoneForTheRowsAfterIt) {
    // One 二: 二三四 (row 27) takes it, so its twin row with 贰 (row 42) finds none left.
    hold(2, 1);
    hold(3, 1);
    hold(12, 1);
    s.Deck[75] = 4;
    MarkPartialGroups(s, seat);
    EXPECT_EQ(code(2, 1), KeepMark);
    EXPECT_EQ(code(3, 1), KeepMark);
    EXPECT_EQ(code(12, 1), 0);
}

TEST_F(ComputerChoiceFixture, RuleOnePlaysTheLowestLooseUnmarkedCard) {
    hold(1, 1, 0, CardState::Offered);
    hold(3, 1, 701);
    hold(5, 1, KeepMark);
    hold(9, 1, 0, CardState::Laid);
    hold(12, 2);
    hold(12, 3);
    hold(6, 2);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{6, 2, 1}));
}

TEST_F(ComputerChoiceFixture, MixedGroupSingleGoesFirstOnlyAfterAPaoOrTi) {
    hold(14, 1, 601);
    hold(14, 2, 601);
    hold(4, 1, 601);
    hold(6, 1, KeepMark);
    hold(16, 1, KeepMark);
    hold(8, 1, 501);
    hold(9, 1, 702);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{16, 1, 3}));
    for (int count : {1, 10, 11, 12}) {
        s.PaoCount[seat] = count;
        EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{4, 1, 2})) << count;
    }
}

TEST_F(ComputerChoiceFixture, MarkedCardsGoHighestFirstButNeverTheTen) {
    hold(20, 1, KeepMark);
    hold(19, 1, KeepMark);
    hold(3, 1, KeepMark);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{19, 1, 3}));

    s.Hand[seat][19][1] = {};
    s.Hand[seat][3][1] = {};
    EXPECT_EQ(ChooseCardToPlay(s, seat), std::nullopt);
}

TEST_F(ComputerChoiceFixture, APlayedCardThatKeptItsMarkIsNotPlayedAgain) {
    hold(15, 1, KeepMark, CardState::Played);
    hold(5, 1, KeepMark);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{5, 1, 3}));
}

TEST_F(ComputerChoiceFixture, RunsBeforePairsBeforeTheMixedSingleWithoutPao) {
    hold(15, 1, 602);
    hold(5, 1, 602);
    hold(5, 2, 602);
    hold(9, 1, 701, CardState::SelfDrawn);
    hold(3, 1, 502, CardState::Offered);
    hold(4, 1, 502);
    hold(5, 3, 502);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{3, 1, 4}));

    for (int kind : {3, 4}) {
        s.Hand[seat][kind][1].State =
            CardState::Laid;  // the run is laid: its cards are no longer held
    }
    s.Hand[seat][5][3].State = CardState::Laid;
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{9, 1, 5}));

    s.Hand[seat][9][1] = {};
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{15, 1, 6}));
}

TEST_F(ComputerChoiceFixture, GroupsNoRuleGivesUpLeaveNothingToPlay) {
    for (int copy = 1; copy <= 3; ++copy) {
        hold(6, copy, 205);
    }
    hold(2, 1, 301);
    hold(7, 1, 301);
    hold(10, 1, 301);
    hold(18, 1, 601);
    hold(18, 2, 601);
    hold(8, 1, 601, CardState::Laid);  // the single card is laid already
    EXPECT_EQ(ChooseCardToPlay(s, seat), std::nullopt);
}

}  // namespace
}  // namespace korvel
