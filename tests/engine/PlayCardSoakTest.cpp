// Whole hands played by the computer for every seat, checking after every step that no card
// that has left the stock is missing from the table state and that every hand row stays
// right-aligned without gaps.
#include <set>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"

namespace korvel {
namespace {

struct CardKeeper : Observer {
    std::vector<std::string> faults;
    int hands = 0;
    int steps = 0;

    void onHandEnd(const GameState&, bool) override { ++hands; }
    void onSettled(const GameState& s) override {
        ++steps;
        checkNoCardLost(s);
        checkRows(s);
    }

    void checkNoCardLost(const GameState& s) {
        std::set<int> entered;
        for (int seat = 1; seat <= 3; ++seat) {
            for (int kind = 1; kind <= 20; ++kind) {
                for (const CardSlot& c : s.Hand[seat][kind]) {
                    if (c.Card != 0 && c.State != CardState::Empty) {
                        entered.insert(c.Card);
                    }
                }
            }
        }
        const int last = std::min(s.DrawPos, 80);
        for (int card = 1; card <= last; ++card) {
            // The 80th card ends the hand unoffered, and a win ends a step before its card is
            // entered anywhere but in the winner's arrangement.
            const bool unplaced =
                card == s.CurCard && (last == 80 || s.StatusText == TableStatus::胡牌);
            if (!entered.contains(card) && !unplaced) {
                faults.push_back("card " + std::to_string(card) + " lost at step " +
                                 std::to_string(steps) + " of hand " + std::to_string(hands));
            }
        }
    }
    void checkRows(const GameState& s) {
        for (int seat = 1; seat <= 3; ++seat) {
            bool started = false;
            for (int slot = 1; slot <= 20; ++slot) {
                const bool filled = s.SlotTable[seat][slot].Card != 0;
                if (started && !filled) {
                    faults.push_back("gap in row of seat " + std::to_string(seat) + " at step " +
                                     std::to_string(steps));
                }
                started = started || filled;
            }
        }
    }
};

class PlayCardSoakTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(PlayCardSoakTest, NoCardIsLostOverManyHands) {
    HeadlessTable tt(GetParam());
    GameState& s = tt.s;
    CardKeeper keeper;
    tt.table.observer = &keeper;
    s.DealerSeat = 1;
    tt.module.Stake = 10000;  // no round ends in the middle of the run
    s.南家总分数 = s.东家总分数 = s.西家总分数 = 10000;
    // The human hands every decision to the computer as soon as the engine waits for one.
    tt.pump.setIdleHandler([&] {
        if (!s.AutoPlay) {
            tt.pump.post([&] { s.AutoPlay = true; });
        }
    });
    tt.table.reseedFromClock = false;  // one seeded sequence for the whole run
    StartNewGame(tt.table);
    for (int tick = 0; tick < 20000 && keeper.hands < 30; ++tick) {
        tmrPlay_Timer(tt.table);
        ASSERT_TRUE(keeper.faults.empty()) << keeper.faults.front();
    }
    EXPECT_GE(keeper.hands, 30);
    EXPECT_GT(keeper.steps, 300);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlayCardSoakTest, ::testing::Values(1U, 7U, 20261219U));

}  // namespace
}  // namespace korvel
