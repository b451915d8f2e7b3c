/*
 * Checks that ShuffleDeck leaves a deck with each of the 20 kinds four times, even from a broken
 * random source, and that either the clock or a test's own seed decides the sequence.
 * ScriptedRandom supplies exact draws or records seeds, and tableWith builds a further Game around
 * it on the fixture's other services. reseedFromClock must be off before a shuffle that should
 * follow a given seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/Shuffle.h"
#include "engine/headless/HeadlessTable.h"

namespace korvel {
namespace {

// Gives the values it was handed, then walks round the kinds; records every reseed.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        ++draws;
        if (next_ < values_.size()) {
            return values_[next_++];
        }
        // After the script come the midpoints 0.025, 0.075 and so on up to 0.975, one for each
        // kind in turn, so a shuffle that redraws refused kinds still finishes.
        return ((cycle_++ % 20) + 0.5) / 20.0;
    }
    void reseed(unsigned seed) override { seeds.push_back(seed); }

    long draws = 0;
    std::vector<unsigned> seeds;

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
    long cycle_ = 0;
};

struct ShuffleFixture : ::testing::Test {
    HeadlessTable tt;

    std::unique_ptr<Game> tableWith(RandomSource& random) {
        return std::make_unique<Game>(
            tt.module, Services{tt.pump, tt.waves, tt.midi, tt.pointer, random, tt.host});
    }
};

void expectFullDeck(const DeckArray& deck) {
    IndexedArray<int, 1, kKinds> count;
    count.fill(0);
    for (int kind : deck) {
        // A bad kind leaves the helper here, before it is used as an index into count.
        ASSERT_TRUE(kind >= 1 && kind <= kKinds) << kind;
        count[kind] += 1;
    }
    for (int kind = 1; kind <= kKinds; ++kind) {
        EXPECT_EQ(count[kind], 4) << "kind " << kind;
    }
}

TEST_F(ShuffleFixture, EveryKindFourTimes) {
    for (unsigned seed : {1u, 2u, 77u, 123456u}) {
        tt.random.reseed(seed);
        tt.table.reseedFromClock = false;
        ShuffleDeck(tt.table);
        expectFullDeck(tt.s.Deck);
    }
}

TEST_F(ShuffleFixture, AKindWithFourCopiesPlacedIsDrawnAgain) {
    // Kind 1 five times: the fifth is refused and the next draw, kind 20, takes position 5.
    ScriptedRandom random({0.0, 0.01, 0.04, 0.0499, 0.0, 0.99});
    auto table = tableWith(random);
    table->reseedFromClock = false;
    ShuffleDeck(*table);
    for (int card = 1; card <= 4; ++card) {
        EXPECT_EQ(table->s.Deck[card], 1) << card;
    }
    EXPECT_EQ(table->s.Deck[5], 20);
    expectFullDeck(table->s.Deck);
    // The refused fifth draw alone makes 81 draws for 80 cards.
    EXPECT_GT(random.draws, 80) << "late positions need more draws";
    EXPECT_TRUE(random.seeds.empty());
}

TEST_F(ShuffleFixture, TheGameReseedsFromTheClockAtEveryShuffle) {
    ScriptedRandom random({});
    auto table = tableWith(random);
    ShuffleDeck(*table);
    Delay(tt.pump, 2.5);
    ShuffleDeck(*table);
    ASSERT_EQ(random.seeds.size(), 2u);
    // The 2.5 second delay moves the clock seed on by 2500000, so the first seed can be worked
    // back from the present one.
    EXPECT_EQ(random.seeds[0], ClockSeed(tt.pump) - 2500000u);
    EXPECT_EQ(random.seeds[1], ClockSeed(tt.pump));
}

TEST_F(ShuffleFixture, ASeedThatATestPassesRunsOn) {
    tt.table.reseedFromClock = false;
    tt.random.reseed(42);
    ShuffleDeck(tt.table);
    const DeckArray first = tt.s.Deck;
    ShuffleDeck(tt.table);
    EXPECT_NE(tt.s.Deck, first) << "the sequence goes on from shuffle to shuffle";
    tt.random.reseed(42);
    ShuffleDeck(tt.table);
    EXPECT_EQ(tt.s.Deck, first);
}

TEST_F(ShuffleFixture, ClockSeedsDifferAsTheClockMovesOn) {
    ShuffleDeck(tt.table);
    const DeckArray first = tt.s.Deck;
    Delay(tt.pump, 0.5);
    ShuffleDeck(tt.table);
    EXPECT_NE(tt.s.Deck, first);
}

TEST_F(ShuffleFixture, ABrokenSourceStillGivesAFullDeck) {
    for (double value : {1.0, -0.5, 7.0, std::numeric_limits<double>::quiet_NaN()}) {
        // The script holds 100000 unusable values before the walk round the kinds begins, so the
        // deck must come out full even when the source stays broken for that long.
        ScriptedRandom random(std::vector<double>(100000, value));
        auto table = tableWith(random);
        table->reseedFromClock = false;
        ShuffleDeck(*table);
        expectFullDeck(table->s.Deck);
    }
}

}  // namespace
}  // namespace korvel
