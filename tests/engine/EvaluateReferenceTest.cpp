// EvaluateHand against its plain form, every row run in turn through the public interpreter and
// every trial scored in full, on dealt positions played some turns into the hand: the shortcuts
// the evaluation takes (one walk of the rows' shared beginnings, rows without the ops that
// cannot act, scores from the marked copies) must change nothing.
#include <gtest/gtest.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/Evaluation.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

// A few turns: each drawn card is offered to the next seat, which takes it (laying the group
// and giving up a loose card) or lets it go to the drawer's discard row.
void playTurns(Game& t, int turns) {
    GameState& s = t.s;
    int drawer = 1;
    for (int turn = 0; turn < turns && s.DrawPos < 78; ++turn) {
        s.CurCard = ++s.DrawPos;
        s.CurSource = CardState::Offered;
        s.StepText = TableStep::出摸进牌;
        s.StatusText = TableStatus::忙;
        const int taker = NextSeatOf(drawer);
        EvaluateHand(t, taker);
        SeatHand& hand = s.Hand[taker];
        if (s.CurCode != 0 && s.StatusText != TableStatus::胡牌) {
            整理牌列(t, taker, OpList{97});
            bool played = false;
            for (KindCopies& copies : hand) {
                for (CardSlot& c : copies) {
                    if (c.Code == s.CurCode &&
                        (c.State == CardState::InHand || c.State == CardState::Offered)) {
                        c.State = CardState::Laid;
                    } else if (!played && c.State == CardState::InHand && c.Code == 0) {
                        c.State = CardState::Discarded;
                        played = true;
                    }
                }
            }
        } else {
            KindCopies& copies = s.Hand[drawer][s.Deck[s.CurCard]];
            copies[arrange::SlotForCurrentCard(copies)] =
                CardSlot{0, s.CurCard, CardState::Discarded};
        }
        drawer = taker;
    }
}

struct Outcome {
    SeatHand work, work2;
    int curCode, handXi, handTun, dealer;
    bool canChi;
    TableStatus status;
    std::string text;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const GameState& s) {
    return {s.WorkHand,   s.WorkHand2, s.CurCode,    s.HandXi,  s.HandTun,
            s.DealerSeat, s.CanChi,    s.StatusText, s.胡牌类型};
}

// The next card of the deck in play at `start`; a card already placed keeps a code of its own.
void SetPosition(GameState& s, const GameState& start, CardState source, TableStep step) {
    s = start;
    s.CurCard = start.DrawPos + 1;
    s.CurSource = source;
    s.CurCode = source == CardState::Laid ? 501 : 0;
    s.StepText = step;
    s.StatusText = TableStatus::忙;
}

// The plain form's outcome, then EvaluateHand's, from the same position.
std::pair<Outcome, Outcome> BothForms(Game& t, int seat, const GameState& start, CardState source,
                                      TableStep step) {
    SetPosition(t.s, start, source, step);
    evaluate::EvaluateHandInTurn(t, seat);
    const Outcome inTurn = outcomeOf(t.s);
    SetPosition(t.s, start, source, step);
    EvaluateHand(t, seat);
    return {inTurn, outcomeOf(t.s)};
}

TEST(EvaluateReference, SameResultsAsTheStepByStepEvaluation) {
    int positions = 0, takes = 0, wins = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        HeadlessTable tt;
        tt.module.RuleVariant = static_cast<int>(seed % 3) + 1;
        testing::dealFromSeed(tt.s, seed);
        playTurns(tt.table, static_cast<int>(seed % 12));
        const GameState start = tt.s;
        for (int seat = 1; seat <= 3; ++seat) {
            for (CardState source : {CardState::Offered, CardState::SelfDrawn, CardState::Laid}) {
                for (const TableStep step :
                     {TableStep::出摸进牌, TableStep::摸牌, TableStep::出手中牌, TableStep::开牌}) {
                    const auto [expected, got] = BothForms(tt.table, seat, start, source, step);
                    ASSERT_TRUE(got == expected)
                        << "seed " << seed << " seat " << seat << " source " << source << " "
                        << StepName(step) << ": CurCode " << got.curCode << " vs "
                        << expected.curCode << "\n  " << testing::describe(got.work2) << "\n  "
                        << testing::describe(expected.work2);
                    ++positions;
                    takes += expected.curCode != 0 ? 1 : 0;
                    wins += expected.status == TableStatus::胡牌 ? 1 : 0;
                }
            }
        }
    }
    // The positions must exercise takes (and the comparison must not be vacuous).
    EXPECT_EQ(positions, 60 * 3 * 3 * 4);
    EXPECT_GT(takes, 100);
    RecordProperty("wins", wins);
}

// The Game keeps the rows prepared from one evaluation to the next: rows or a StrategyCount
// changed between two evaluations must count as they do when the rows run in turn.
TEST(EvaluateReference, KeptRowsFollowAChangeOfTheTable) {
    HeadlessTable tt;
    testing::dealFromSeed(tt.s, 7);
    playTurns(tt.table, 5);
    const GameState start = tt.s;
    ModuleState& m = tt.module;
    const auto compare = [&](const char* what) {
        for (int seat = 1; seat <= 3; ++seat) {
            const auto [expected, got] =
                BothForms(tt.table, seat, start, CardState::Offered, TableStep::出摸进牌);
            EXPECT_TRUE(got == expected) << what << ", seat " << seat;
        }
    };
    compare("all rows");
    m.StrategyCount = 1;
    compare("row 1 alone");
    m.Strategies.set(1, {95, 703, 99});
    compare("row 1 pairs only");
    m.StrategyCount = 2;
    compare("rows 1 and 2");
}

// The card in play already grouped (CurSource 1) keeps CurCode from row to row, and a triple of
// its kind is then marked with whatever code the row before left. Hands with three loose copies
// of the kind, with and without groups that set a code, must come out as the rows run in turn.
TEST(EvaluateReference, CardAlreadyGroupedCarriesTheCodeFromRowToRow) {
    const struct {
        const char* hand;
        int incoming;
    } cases[] = {
        {"4x3 2 7 10 5 6", 0},         // 二七十 sets a code in some rows; 四 triple follows
        {"4x3 2 7 10 5 6", 501},       // the same with a code left by the take
        {"4x3 14x2 3 5 9 19", 602},    // mixed groups and a triple of the kind
        {"4x3 12 17 20 13 15 18", 0},  // nothing but fixed groups of the other kinds
        {"4x3 3 5 14 1 2", 601},       // runs through the kind in play
    };
    for (const auto& c : cases) {
        for (const TableStep step : {TableStep::出摸进牌, TableStep::出手中牌}) {
            HeadlessTable tt;
            testing::HandFixture f(tt.s);
            f.set(2, c.hand);
            f.setCurrent(4, CardState::Laid);
            tt.s.CurCode = c.incoming;
            tt.s.StepText = step;
            tt.s.StatusText = TableStatus::忙;
            const GameState start = tt.s;
            evaluate::EvaluateHandInTurn(tt.table, 2);
            const Outcome expected = outcomeOf(tt.s);
            tt.s = start;
            EvaluateHand(tt.table, 2);
            EXPECT_TRUE(outcomeOf(tt.s) == expected)
                << c.hand << " from " << c.incoming << " " << StepName(step) << ": CurCode "
                << tt.s.CurCode << " vs " << expected.curCode << "\n  "
                << testing::describe(tt.s.WorkHand2) << "\n  " << testing::describe(expected.work2);
        }
    }
}

// A table with a row that changes the seat's Hand (op 105) and one that loads twice: the rows
// after them must see the changed Hand, as they do when each row is run on its own.
TEST(EvaluateReference, RowsThatChangeTheHandAreRunInTurn) {
    int changed = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        HeadlessTable tt;
        ModuleState& m = tt.module;
        m.Strategies.set(5, m.Strategies[4]);
        m.Strategies.set(4, {95, 301, 105, 99});
        m.Strategies.set(6, {95, 703, 95, 207, 99});
        m.StrategyCount = 6;
        testing::dealFromSeed(tt.s, seed);
        playTurns(tt.table, static_cast<int>(seed % 9));
        const GameState start = tt.s;
        for (int seat = 1; seat <= 3; ++seat) {
            for (CardState source : {CardState::Offered, CardState::SelfDrawn}) {
                GameState& s = tt.s;
                s = start;
                s.CurCard = start.DrawPos + 1;
                s.CurSource = source;
                s.StepText = TableStep::出摸进牌;
                s.StatusText = TableStatus::忙;
                evaluate::EvaluateHandInTurn(tt.table, seat);
                const Outcome expected = outcomeOf(s);
                const SeatHand expectedHand = s.Hand[seat];
                changed += expectedHand == start.Hand[seat] ? 0 : 1;
                s = start;
                s.CurCard = start.DrawPos + 1;
                s.CurSource = source;
                s.StepText = TableStep::出摸进牌;
                s.StatusText = TableStatus::忙;
                EvaluateHand(tt.table, seat);
                ASSERT_TRUE(outcomeOf(s) == expected) << "seed " << seed << " seat " << seat;
                ASSERT_EQ(s.Hand[seat], expectedHand) << "seed " << seed << " seat " << seat;
            }
        }
    }
    EXPECT_GT(changed, 0);  // some positions did make a 提 or 跑 in the middle
}

}  // namespace
}  // namespace korvel
