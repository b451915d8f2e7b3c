// The load ops: 95 takes the seat's whole hand, 90 only the cards the human picked for a 吃;
// both then put the card in play into the trial arrangement.
#include <string>

#include "engine/ArrangeRun.h"

namespace korvel::arrange {

namespace {

// Dealt 坎 and laid cards keep their group; every other copy starts over.
bool keepsItsCode(const CardSlot& c) {
    return c.Code == 201 || c.Code == 205 || c.State == 1;
}

bool isPickTag(const std::string& tag) {
    return tag.size() == 1 && tag[0] >= '1' && tag[0] <= '8';
}

// The card in play always enters a trial as state 7, whatever its source; a card the seat
// already holds (the dealer's 21st card at the deal) is not entered a second time.
void placeCurrentCard(Run& r, SeatHand& trial) {
    TableState& s = r.s;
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

// The copies of a kind that are laid, in play or in hand and not free.
void keepCodes(const KindCopies& copies, unsigned free, Loaded& l) {
    unsigned bit = 1;
    for (const CardSlot& c : copies) {
        if ((free & bit) == 0 && (c.State == 1 || c.State == 7 || c.State == 8)) {
            l.kept[static_cast<std::size_t>(l.keptCount++)] = {c.Code, c.State == 1};
        }
        bit <<= 1;
    }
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
            if (isPickTag(sprite.Tag)) {
                c.State = 8;
                sprite.Tag = "Normal";
            }
        }
    }
    placeCurrentCard(r, r.s.WorkHand);
    r.recount();
}

// The load of op 95 kind by kind, each kind copied, completed with the card in play and counted
// while its copies are at hand.
Loaded loadOnce(Table& t, int seat) {
    checkSeat(seat);
    TableState& s = t.s;
    Run r(t, seat);
    const int current = s.CurSource == 1 ? 0 : r.currentKind();
    Loaded l;
    auto from = s.Hand[seat].begin();
    int kind = 1;
    for (KindCopies& copies : l.work) {
        copyWithoutCodes(*from++, copies);
        if (kind == current) {
            placeCurrentCard(r, l.work);
        }
        const KindBits bits = kindBits(copies);
        countKind(l.counts, kind++, bits);
        keepCodes(copies, bits.free, l);
    }
    l.placedCard = s.CurSource != 1;
    s.WorkHand = l.work;
    return l;
}

}  // namespace korvel::arrange
