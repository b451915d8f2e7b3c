// EvaluateHand on realistic mid-hand positions: a seeded deck dealt as the game deals it, then
// a few turns in which offered cards are taken (their groups laid, a loose card given up) or
// go to the drawer's discard row. Each call tries all 29 strategies and keeps nothing of one
// position for the next: its median must stay at or below 5 microseconds. The Game keeps only
// the strategy rows prepared as trees; the second run builds those again on every call, the
// third runs the plain form, every row in turn.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Evaluation.h"
#include "engine/headless/HeadlessTable.h"
#include "tests/support/HandFixture.h"

namespace korvel {
namespace {

// The entry a new card of a kind takes: after the copies 1..3 in use.
CardSlot& nextSlot(SeatHand& hand, int kind) {
    int used = 0;
    for (int copy = 1; copy <= 3; ++copy) {
        used += hand[kind][copy].State != CardState::Empty ? 1 : 0;
    }
    return hand[kind][used + 1];
}

// The taker lays the group of the take and gives up its first loose card.
void takeAndPlay(GameState& s, int seat) {
    SeatHand& hand = s.Hand[seat];
    for (KindCopies& copies : hand) {
        for (CardSlot& c : copies) {
            if (c.Code == s.CurCode &&
                (c.State == CardState::InHand || c.State == CardState::Offered)) {
                c.State = CardState::Laid;
            }
        }
    }
    for (KindCopies& copies : hand) {
        for (CardSlot& c : copies) {
            if (c.State == CardState::InHand && c.Code == 0) {
                c.State = CardState::Discarded;
                return;
            }
        }
    }
}

void playTurns(Game& t, int turns) {
    GameState& s = t.s;
    int drawer = 1;
    for (int turn = 0; turn < turns && s.DrawPos < 78; ++turn) {
        s.CurCard = ++s.DrawPos;
        s.CurSource = CardState::Offered;
        s.StepText = TableStep::出摸进牌;
        const int taker = NextSeatOf(drawer);
        EvaluateHand(t, taker);
        if (s.CurCode != 0 && s.StatusText != TableStatus::胡牌) {
            整理牌列(t, taker, OpList{97});
            takeAndPlay(s, taker);
        } else {
            nextSlot(s.Hand[drawer], s.Deck[s.CurCard]) =
                CardSlot{0, s.CurCard, CardState::Discarded};
        }
        s.StatusText = TableStatus::忙;
        drawer = taker;
    }
    // The position: the next card, offered to a seat or drawn by it.
    s.CurCard = ++s.DrawPos;
    s.CurSource = turns % 2 == 0 ? CardState::Offered : CardState::SelfDrawn;
    s.StepText = s.CurSource == CardState::Offered ? TableStep::出摸进牌 : TableStep::摸牌;
    s.CurCode = 0;
}

struct Position {
    std::unique_ptr<HeadlessTable> table;
    int seat;
};

std::vector<Position> positions() {
    std::vector<Position> list;
    for (unsigned seed = 1; seed <= 32; ++seed) {
        auto table = std::make_unique<HeadlessTable>();
        testing::dealFromSeed(table->s, seed);
        table->s.StatusText = TableStatus::忙;
        playTurns(table->table, 4 + static_cast<int>(seed % 11));
        list.push_back(Position{std::move(table), static_cast<int>(seed % 3) + 1});
    }
    return list;
}

enum class Form { Shared, SharedTreesBuiltEachCall, InTurn };

// One timed call, on its own so that callgrind can count it alone
// (--toggle-collect='*evaluateOnce*').
[[gnu::noinline]] void evaluateOnce(Position& p, Form form) {
    p.table->s.CurCode = 0;
    p.table->s.StatusText = TableStatus::忙;
    if (form == Form::SharedTreesBuiltEachCall) {
        p.table->table.rowTrees = RowTrees{};
    }
    if (form == Form::InTurn) {
        evaluate::EvaluateHandInTurn(p.table->table, p.seat);
    } else {
        EvaluateHand(p.table->table, p.seat);
    }
}

void Evaluations(benchmark::State& state, Form form) {
    std::vector<Position> list = positions();
    std::size_t i = 0;
    for (auto _ : state) {
        Position& p = list[i];
        i = (i + 1) % list.size();
        evaluateOnce(p, form);
        benchmark::DoNotOptimize(p.table->s.CurCode);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_EvaluateHand(benchmark::State& state) {
    Evaluations(state, Form::Shared);
}
void BM_EvaluateHandTreesBuiltEachCall(benchmark::State& state) {
    Evaluations(state, Form::SharedTreesBuiltEachCall);
}
void BM_EvaluateHandInTurn(benchmark::State& state) {
    Evaluations(state, Form::InTurn);
}

}  // namespace
}  // namespace korvel

BENCHMARK(korvel::BM_EvaluateHand)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(korvel::BM_EvaluateHandTreesBuiltEachCall)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(korvel::BM_EvaluateHandInTurn)->Unit(benchmark::kMicrosecond)->Repetitions(5);
