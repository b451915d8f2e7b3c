// The load ops: 95 takes the seat's whole hand, 90 only the cards the human picked for a 吃;
// both then put the card in play into the trial arrangement.
#include <string>

#include "engine/ArrangeOps.h"
#include "engine/GroupCodes.h"
#include "engine/HandSlots.h"

namespace korvel::arrange {

namespace {

// The card in play always enters a trial as Offered, whatever its source; a card the seat
// already holds (the dealer's 21st card at the deal) is not entered a second time.
void PlaceCurrentCard(Run& r) {
    GameState& s = r.s;
    if (s.CurSource == CardState::Laid) {
        return;  // already placed in a group
    }
    KindCopies& copies = s.WorkHand[r.currentKind()];
    if (!HoldsCurrentCard(copies, s.CurCard)) {
        copies[SlotForCurrentCard(copies, s.CurCard)] = CardSlot{0, s.CurCard, CardState::Offered};
    }
    s.CurCode = 0;
}

}  // namespace

bool KeepsItsCode(const CardSlot& c) {
    if (c.State == CardState::Laid || c.Code == 0) {
        return c.State == CardState::Laid;
    }
    const GroupCode& g = GroupCodeOf(c.Code);
    return g.shape == GroupShape::SameKind && g.count == 3 && g.family == GroupFamily::None;
}

void LoadSeat(Run& r) {
    const SeatHand& hand = r.s.Hand[r.seat];
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            CardSlot& c = r.s.WorkHand[kind][copy];
            c = hand[kind][copy];
            c.Code = KeepsItsCode(c) ? c.Code : 0;
        }
    }
    PlaceCurrentCard(r);
    r.recount();
}

void LoadSelection(Run& r) {
    const SeatHand& hand = r.s.Hand[r.seat];
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            CardSlot& c = r.s.WorkHand[kind][copy];
            if (!KeepsItsCode(c)) {
                c.State = CardState::Empty;
                c.Code = 0;
            }
            CardSprite& sprite = r.s.controls.cmdCARD[hand[kind][copy].Card];
            if (IsPickTag(sprite.Tag)) {
                c.State = CardState::InHand;
                sprite.Tag = CardTag::Normal;
            }
        }
    }
    PlaceCurrentCard(r);
    r.recount();
}

int SlotForCurrentCard(const KindCopies& copies) {
    int used = 0;
    for (int copy = 1; copy <= 3; ++copy) {
        used += copies[copy].State != CardState::Empty ? 1 : 0;
    }
    return used + 1;
}

int SlotForCurrentCard(const KindCopies& copies, int card) {
    const int copy = FreeSlotFor(copies, card);
    return copy != 0 ? copy : SlotForCurrentCard(copies);
}

bool HoldsCurrentCard(const KindCopies& copies, int card) {
    for (const CardSlot& c : copies) {
        if (c.Card == card && c.State != CardState::Empty) {
            return true;
        }
    }
    return false;
}

}  // namespace korvel::arrange
