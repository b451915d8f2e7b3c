#include "engine/Shuffle.h"

#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "platform/Numeric.h"

namespace korvel {

namespace {

// Far beyond any run of misses a uniform source gives (even with one kind left the chance of
// this many misses in a row is below 1e-200); only a broken source gets here.
constexpr long kDrawsBeforeGivingUp = 10000;

int DrawKind(RandomSource& random) {
    double x = random.next();
    // A source that strays out of [0, 1) must not produce a kind outside 1..20.
    if (!(x >= 0.0)) {
        x = 0.0;
    } else if (x >= 1.0) {
        x = std::nextafter(1.0, 0.0);
    }
    const int kind = floorInt(x * kKinds + 1);
    return kind > kKinds ? kKinds : kind;
}

int FirstKindWithRoom(const IndexedArray<int, 1, kKinds>& placed) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (placed[kind] < kCopies) {
            return kind;
        }
    }
    failProgram("the deck is already full");
}

// Draws again while the drawn kind has all four copies placed.
int DrawKindWithRoom(RandomSource& random, const IndexedArray<int, 1, kKinds>& placed) {
    for (long draws = 0; draws < kDrawsBeforeGivingUp; ++draws) {
        const int kind = DrawKind(random);
        if (placed[kind] < kCopies) {
            return kind;
        }
    }
    return FirstKindWithRoom(placed);
}

}  // namespace

unsigned ClockSeed(const EventPump& pump) {
    const auto micros = static_cast<std::uint64_t>(std::llround(pump.now() * 1e6));
    return static_cast<unsigned>(micros ^ (micros >> 32));
}

void ShuffleDeck(Game& t) {
    if (t.reseedFromClock) {
        t.svc.random.reseed(ClockSeed(t.svc.pump));
    }
    IndexedArray<int, 1, kKinds> placed;
    placed.fill(0);
    for (int card = 1; card <= kCards; ++card) {
        const int kind = DrawKindWithRoom(t.svc.random, placed);
        placed[kind] += 1;
        t.s.Deck[card] = kind;
    }
}

}  // namespace korvel
