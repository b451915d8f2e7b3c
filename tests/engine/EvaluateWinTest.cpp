// The win test of EvaluateHand: 息 rounding, 囤, the red patterns and the text of the win.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

using testing::HandFixture;

struct WinCase {
    const char* name;
    int seat;
    int ruleVariant;
    TableStep stepText;
    const char* hand;  // the card in play is the first card of the first token, already placed
    bool wins;
    int handXi;
    int handTun;
    const char* text;
};

class Win : public ::testing::TestWithParam<WinCase> {
  protected:
    HeadlessTable tt;
    GameState& s = tt.s;
    HandFixture hands{s};
};

TEST_P(Win, IsFoundAndScored) {
    const WinCase& c = GetParam();
    tt.module.RuleVariant = c.ruleVariant;
    s.StepText = c.stepText;
    s.StatusText = TableStatus::忙;
    s.DealerSeat = 0;
    s.HandTun = -1;
    s.胡牌类型 = "before";
    hands.set(c.seat, c.hand);
    const int kind = std::atoi(c.hand);
    s.CurCard = s.Hand[c.seat][kind][1].Card;
    s.CurSource = CardState::Laid;
    s.CurCode = 0;

    EvaluateHand(tt.table, c.seat);

    EXPECT_EQ(s.HandXi, c.handXi);
    if (!c.wins) {
        EXPECT_EQ(s.StatusText, TableStatus::忙);
        EXPECT_EQ(s.DealerSeat, 0);
        EXPECT_EQ(s.HandTun, -1);
        EXPECT_EQ(s.胡牌类型, "before");
        return;
    }
    EXPECT_EQ(s.StatusText, TableStatus::胡牌);
    EXPECT_EQ(s.DealerSeat, c.seat);
    EXPECT_EQ(s.HandTun, c.handTun);
    EXPECT_EQ(s.胡牌类型, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, Win,
    ::testing::Values(
        // 17 息 rounds down to 15 and wins; 16 gives 15 as well; 14 gives 12 and does not win.
        WinCase{"Xi17Gives15", 1, 1, TableStep::出摸进牌,
                "7x3:206@1 11x3:201 13x3:201 1x3:205 3x3:206@1", true, 15, 1, "南家  15胡息   1囤"},
        WinCase{"Xi16Gives15", 1, 1, TableStep::出摸进牌, "7x3:206@1 11x3:201 13x3:201 1x3:205",
                true, 15, 1, "南家  15胡息   1囤"},
        WinCase{"Xi14Gives12", 1, 1, TableStep::出摸进牌, "7x3:206@1 11x3:201 13x3:201 3x3:206@1",
                false, 12, 0, ""},
        WinCase{"SelfDrawnFifteenIsTwoTun", 2, 1, TableStep::摸牌,
                "7x3:206@1 11x3:201 13x3:201 1x3:205", true, 15, 2, "东家  15胡息  自摸!   2囤"},
        // The three example texts.
        WinCase{"SelfDrawnFourRed", 2, 1, TableStep::摸牌,
                "11x3:201 13x3:201 14x3:201 12x2:601@1 2:601@1 15:501@1 16:501@1 17:501@1", true,
                18, 3, "东家  18胡息  自摸!   3囤"},
        WinCase{"ElevenRedWithSentences", 1, 1, TableStep::出摸进牌,
                "12x2:302@1 17x2:302@1 20x2:302@1 2:301@1 7:301@1 10:301@1 5:501@1 6:501@1 "
                "7:501@1 8:501@1 9:501@1 10:501@1",
                true, 15, 2, "南家  15胡息  红胡Ｘ２ = 2囤"},
        WinCase{"NoRedUnderRuleTwoWithoutSentences", 3, 2, TableStep::摸牌,
                "11x4:101@1 13x3:201 1x3:205", true, 21, 32,
                "西家  21胡息  自摸!  乌对Ｘ８ = 32囤"},
        // One red card is x 3 in every rule; no red card is x 5 unless rule 2 has no sentence.
        WinCase{"OneRedUnderRuleTwo", 3, 2, TableStep::出摸进牌,
                "11x4:101@1 13x3:201 1x3:205 5:501@1 6:501@1 7:501@1", true, 21, 9,
                "西家  21胡息  一点红Ｘ３ = 9囤"},
        WinCase{"NoRedUnderRuleOne", 3, 1, TableStep::出摸进牌, "11x4:101@1 13x3:201 1x3:205", true,
                21, 15, "西家  21胡息  黑乌Ｘ５ = 15囤"},
        // Under rule 2 a single run loses the 对 patterns.
        WinCase{"TenRedWithARunUnderRuleTwo", 1, 2, TableStep::出摸进牌,
                "12x3:202@1 17x3:202@1 20x3:201 11x3:201 6:501@1 7:501@1 8:501@1", true, 18, 4,
                "南家  18胡息  红胡Ｘ２ = 4囤"},
        WinCase{"TenRedWithoutSentenceUnderRuleTwo", 1, 2, TableStep::出摸进牌,
                "12x3:202@1 17x3:202@1 20x3:201 11x3:201 7x2", true, 18, 8,
                "南家  18胡息  红对Ｘ４ = 8囤"},
        // More than two pair cards, or a loose card, is no complete hand: HandXi is not written.
        WinCase{"ThreePairCardsDoNotWin", 1, 1, TableStep::出摸进牌,
                "11x4:101@1 13x3:201 1x3:205 7x2 9x2", false, 0, 0, ""},
        WinCase{"ALooseCardDoesNotWin", 1, 1, TableStep::出摸进牌, "11x4:101@1 13x3:201 1x3:205 9",
                false, 0, 0, ""},
        // Discarded and played entries do not count.
        WinCase{"DiscardsDoNotCount", 1, 1, TableStep::出摸进牌,
                "7x3:206@1 11x3:201 13x3:201 3x3:206@1 1x3:205@5 14:103@6", false, 12, 0, ""}),
    [](const ::testing::TestParamInfo<WinCase>& row) { return row.param.name; });

// A card played from a hand never wins, and a complete arrangement does not take it.
TEST(WinOnAPlayedCard, IsNeverFoundAndTheCardIsNotTaken) {
    for (const TableStep step : {TableStep::出手中牌, TableStep::出摸进牌}) {
        HeadlessTable tt;
        HandFixture hands(tt.s);
        tt.s.StepText = step;
        tt.s.StatusText = TableStatus::忙;
        tt.s.HandXi = -1;
        hands.set(1, "11x3:201 13x3:201 1x3:205 7x3:206@1 5x2");
        hands.setCurrent(5, CardState::Offered);
        EvaluateHand(tt.table, 1);
        const bool played = step == TableStep::出手中牌;
        EXPECT_EQ(tt.s.StatusText, played ? TableStatus::忙 : TableStatus::胡牌) << StepName(step);
        EXPECT_EQ(tt.s.HandXi, played ? -1 : 15) << StepName(step);
        EXPECT_EQ(tt.s.CurCode, played ? 0 : 206) << StepName(step);
    }
}

}  // namespace
}  // namespace korvel
