/*
 * Finds room among the four copies of a kind for a new entry and writes it there. AddEntry checks
 * seat and kind, then writes only if FreeSlotFor returned a copy; 0 means no room.
 */
#include "engine/HandSlots.h"

namespace korvel {

namespace {

bool isEmpty(const CardSlot& c) {
    return c.Card == 0;
}

bool HasEntry(const KindCopies& copies, int card, CardState state) {
    for (const auto& c : copies) {
        if (c.Card == card && c.State == state) {
            return true;
        }
    }
    return false;
}

// Copies count from 1, so 0 can mean "not found" and callers can test the result directly.
int FindCopy(const KindCopies& copies, auto&& fits) {
    for (int copy = 1; copy <= kCopies; ++copy) {
        if (fits(copies[copy])) {
            return copy;
        }
    }
    return 0;
}

}  // namespace

int FreeSlotFor(const KindCopies& copies, int card) {
    // The rule counts used copies rather than looking for the gap: with 1 and 3 in use it names 3,
    // and a different card there sends the search on to copy 2.
    const int n = SlotRuleCopy(copies);
    if (isEmpty(copies[n]) || copies[n].Card == card) {
        return n;
    }
    if (int copy = FindCopy(copies, isEmpty)) {
        return copy;
    }
    if (int copy = FindCopy(copies, [&](const CardSlot& c) {
            return c.Card == card && c.State == CardState::Played;
        })) {
        return copy;
    }
    return FindCopy(copies, [&](const CardSlot& c) {
        return c.State == CardState::Played && HasEntry(copies, c.Card, CardState::Discarded);
    });
}

int SlotRuleCopy(const KindCopies& copies) {
    int used = 0;
    for (int copy = 1; copy <= 3; ++copy) {
        used += copies[copy].State != CardState::Empty ? 1 : 0;
    }
    return used + 1;
}

int AddEntry(GameState& s, int seat, int kind, const CardSlot& entry) {
    CheckSeat(seat);
    CheckKind(kind);
    KindCopies& copies = s.Hand[seat][kind];
    const int copy = FreeSlotFor(copies, entry.Card);
    if (copy != 0) {
        copies[copy] = entry;
    }
    return copy;
}

}  // namespace korvel
