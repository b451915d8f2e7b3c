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
void placeCurrentCard(Run& r) {
    if (r.s.CurSource == 1) {
        return;  // already placed in a group
    }
    const int kind = r.currentKind();
    KindCopies& copies = r.s.WorkHand[kind];
    if (!holdsCurrentCard(copies, r.s.CurCard)) {
        copies[slotForCurrentCard(copies, r.s.CurCard)] = CardSlot{0, r.s.CurCard, 7};
    }
    r.s.CurCode = 0;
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
    auto from = r.s.Hand[r.seat].begin();
    for (KindCopies& copies : r.s.WorkHand) {
        auto source = (from++)->begin();
        for (CardSlot& c : copies) {
            c = *source++;
            if (!keepsItsCode(c)) {
                c.Code = 0;
            }
        }
    }
    placeCurrentCard(r);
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
    placeCurrentCard(r);
    r.recount();
}

Loaded loadOnce(Table& t, int seat) {
    checkSeat(seat);
    Run r(t, seat);
    loadSeat(r);
    Loaded l;
    l.work = t.s.WorkHand;
    l.counts = r.workCounts();
    l.placedCard = t.s.CurSource != 1;
    return l;
}

}  // namespace korvel::arrange
