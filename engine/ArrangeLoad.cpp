// The load ops: 95 takes the seat's whole hand, 90 only the cards the human picked for a 吃;
// both then put the card in play into the trial arrangement.
#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/ArrangeRun.h"

namespace korvel::arrange {

namespace {

// Dealt 坎 and laid cards keep their group; every other copy starts over.
bool keepsItsCode(const CardSlot& c) {
    return c.Code == 201 || c.Code == 205 || c.State == 1;
}

// The card in play always enters a trial as state 7, whatever its source; a card the seat
// already holds (the dealer's 21st card at the deal) is not entered a second time.
void placeCurrentCard(Run& r, SeatHand& trial) {
    GameState& s = r.s;
    if (s.CurSource == 1) {
        return;  // already placed in a group
    }
    KindCopies& copies = trial[r.currentKind()];
    if (!holdsCurrentCard(copies, s.CurCard)) {
        copies[slotForCurrentCard(copies, s.CurCard)] = CardSlot{0, s.CurCard, 7};
    }
    s.CurCode = 0;
}

// One kind of the seat's Hand with every code cleared but those that stay.
void copyWithoutCodes(const KindCopies& hand, KindCopies& trial) {
    auto source = hand.begin();
    for (CardSlot& c : trial) {
        c = *source++;
        c.Code = keepsItsCode(c) ? c.Code : 0;
    }
}

void copyWithoutCodes(const SeatHand& hand, SeatHand& trial) {
    auto from = hand.begin();
    for (KindCopies& copies : trial) {
        copyWithoutCodes(*from++, copies);
    }
}

// The copies of a kind that are laid, in play or in hand and not free, and those drawn loose.
void keepCodes(const KindCopies& copies, int kind, unsigned free, Loaded& l) {
    Loaded::KeptCodes& kept = l.kept[static_cast<std::size_t>(kind)];
    kept = {};
    unsigned bit = 1;
    int drawn = 0;
    for (const CardSlot& c : copies) {
        if ((free & bit) == 0 && (c.State == 1 || c.State == 7 || c.State == 8)) {
            kept.codes[kept.count++] = c.Code;
            kept.laid = static_cast<std::uint8_t>(kept.laid + (c.State == 1 ? 1 : 0));
        }
        drawn += c.State == 2 && c.Code == 0 ? 1 : 0;
        bit <<= 1;
    }
    l.looseDrawn[static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(drawn);
    l.looseDrawnCount += drawn;
}

// Counts one kind of a load and notes its kept codes.
void countAndKeep(Loaded& l, int kind, const KindCopies& copies) {
    const KindBits bits = kindBits(copies);
    countKind(l.counts, kind, bits);
    keepCodes(copies, kind, bits.free, l);
}

// The kind counted again: its old counts and kept codes replaced by those of its copies now.
void recountKind(Loaded& l, int kind) {
    const auto k = static_cast<std::size_t>(kind);
    l.counts.looseInHand -= kCopiesIn[l.counts.freeCopies[k] & l.counts.inHand[k]];
    l.looseDrawnCount -= l.looseDrawn[k];
    countAndKeep(l, kind, l.work[kind]);
}

// A seat's Hand loaded without the card in play, kept from one evaluation of the seat to the
// next: between the two its Hand mostly stays as it was (the other seats play) or changes in a
// kind or two, and only the kinds that changed are loaded again. An empty Hand loads to an
// empty load, so the first evaluation of a seat needs nothing else. The card in play is
// placed into the load until the next load of the seat, which first takes it out again.
struct HandLoad {
    SeatHand hand;
    Loaded load;
    int placedKind = 0;  // the kind the card in play was placed into
};

static_assert(std::has_unique_object_representations_v<CardSlot>);

bool sameKind(const KindCopies& a, const KindCopies& b) {
    static_assert(sizeof(KindCopies) == sizeof(CardSlot) * kCopies);
    return std::memcmp(&a, &b, sizeof(KindCopies)) == 0;
}

void loadKind(HandLoad& h, int kind) {
    copyWithoutCodes(h.hand[kind], h.load.work[kind]);
    recountKind(h.load, kind);
}

HandLoad& handLoad(const SeatHand& hand, int seat) {
    thread_local std::array<HandLoad, kSeats + 1> kept;
    HandLoad& h = kept[static_cast<std::size_t>(seat)];
    if (h.placedKind != 0) {
        loadKind(h, std::exchange(h.placedKind, 0));
    }
    auto from = hand.begin();
    auto seen = h.hand.begin();
    for (int kind = 1; kind <= kKinds; ++kind, ++from, ++seen) {
        if (!sameKind(*from, *seen)) {
            *seen = *from;
            loadKind(h, kind);
        }
    }
    return h;
}

// WorkHand back to the Loaded arrangement: clear the marks of the last run (every marked copy
// was free, Code 0), or copy the whole load.
void restoreLoad(Run& r) {
    MarkLog* log = r.log;
    if (log != nullptr && log->onLoad) {
        auto hand = r.s.WorkHand.begin();
        for (int i = r.writesWork ? 0 : log->count; i < log->count; ++i) {
            const MarkLog::Mark& m = log->marks[static_cast<std::size_t>(i)];
            // A logged mark holds a checked kind and a copy 1..4.
            (&*hand[m.kind - 1].begin())[m.copy - 1].Code = 0;
        }
    } else {
        r.s.WorkHand = r.loaded->work;
    }
    if (log != nullptr) {
        log->count = 0;
        log->onLoad = true;
    }
    r.takeCounts(*r.loaded);
    if (r.loaded->placedCard) {
        r.s.CurCode = 0;
    }
}

}  // namespace

void loadSeat(Run& r) {
    if (r.loaded != nullptr) {
        restoreLoad(r);
        return;
    }
    if (r.log != nullptr) {
        r.log->count = 0;
        r.log->onLoad = false;
    }
    copyWithoutCodes(r.s.Hand[r.seat], r.s.WorkHand);
    placeCurrentCard(r, r.s.WorkHand);
    r.recount();
}

void loadSelection(Run& r) {
    if (r.log != nullptr) {
        r.log->count = 0;
        r.log->onLoad = false;
    }
    const SeatHand& hand = r.s.Hand[r.seat];
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            CardSlot& c = r.s.WorkHand[kind][copy];
            if (!keepsItsCode(c)) {
                c.State = 0;
                c.Code = 0;
            }
            CardSprite& sprite = r.s.controls.cmdCARD[hand[kind][copy].Card];
            if (IsPickTag(sprite.Tag)) {
                c.State = 8;
                sprite.Tag = CardTag::Normal;
            }
        }
    }
    placeCurrentCard(r, r.s.WorkHand);
    r.recount();
}

// The load of op 95: the seat's Hand as loaded before, completed with the card in play.
const Loaded& loadOnce(Game& t, int seat) {
    checkSeat(seat);
    GameState& s = t.s;
    Run r(t, seat);
    HandLoad& h = handLoad(s.Hand[seat], seat);
    Loaded& l = h.load;
    if (s.CurSource != 1) {
        const int kind = r.currentKind();
        h.placedKind = kind;
        placeCurrentCard(r, l.work);
        recountKind(l, kind);
    }
    l.placedCard = s.CurSource != 1;
    return l;
}

}  // namespace korvel::arrange
