#include "engine/ComputerChoice.h"

#include <gtest/gtest.h>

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
    void hold(int kind, int copy, int code = 0, int state = 8) {
        s.Hand[seat][kind][copy] = CardSlot{code, cardOf(kind, copy), state};
    }
    int code(int kind, int copy) const { return s.Hand[seat][kind][copy].Code; }
};

TEST(PartialGroupTableTest, RowsAsTheGameKeepsThem) {
    const auto& rows = PartialGroupTable();
    struct Row {
        int index, first, second, completedBy;
    };
    for (const Row& r :
         {Row{0, 11, 12, 13}, Row{2, 12, 13, 11}, Row{5, 17, 20, 12}, Row{8, 2, 3, 1},
          Row{11, 7, 10, 2}, Row{18, 19, 20, 18}, Row{19, 12, 14, 13}, Row{25, 18, 20, 19},
          Row{26, 2, 3, 4}, Row{33, 9, 10, 8}, Row{40, 8, 10, 9}, Row{41, 1, 11, 0},
          Row{50, 10, 20, 0}}) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(rows[r.index].first, r.first);
        EXPECT_EQ(rows[r.index].second, r.second);
        EXPECT_EQ(rows[r.index].completedBy, r.completedBy);
    }
    // The big fixed group has no row for 壹贰 beside 壹叁, 贰叁; small runs start at 二三.
    for (int i = 12; i <= 25; ++i) {
        EXPECT_GT(rows[i].first, 10) << i;
    }
    for (int i = 26; i <= 40; ++i) {
        EXPECT_LE(rows[i].second, 10) << i;
    }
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
    hold(7, 1, 0, 7);   // the card in play is not in hand yet
    hold(10, 1, 0, 6);  // played
    hold(17, 1, 702);   // in a pair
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
    hold(1, 1, 0, 7);
    hold(3, 1, 701);
    hold(5, 1, KeepMark);
    hold(9, 1, 0, 1);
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
    hold(15, 1, KeepMark, 6);
    hold(5, 1, KeepMark);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{5, 1, 3}));
}

TEST_F(ComputerChoiceFixture, RunsBeforePairsBeforeTheMixedSingleWithoutPao) {
    hold(15, 1, 602);
    hold(5, 1, 602);
    hold(5, 2, 602);
    hold(9, 1, 701, 2);
    hold(3, 1, 502, 7);
    hold(4, 1, 502);
    hold(5, 3, 502);
    EXPECT_EQ(ChooseCardToPlay(s, seat), (ChosenCopy{3, 1, 4}));

    for (int kind : {3, 4}) {
        s.Hand[seat][kind][1].State = 1;  // the run is laid: its cards are no longer held
    }
    s.Hand[seat][5][3].State = 1;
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
    hold(8, 1, 601, 1);  // the single card is laid already
    EXPECT_EQ(ChooseCardToPlay(s, seat), std::nullopt);
}

}  // namespace
}  // namespace korvel
