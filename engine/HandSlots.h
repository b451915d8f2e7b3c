#pragma once
// New entries in a seat's Hand: a card that nobody took going to the discard row {0, card, 5},
// a drawn card its drawer leaves {0, card, 6}, the drawn card of a 偎 {code, card, 2}.
//
// The slot rule puts a new entry at copy n = 1 + the number of copies 1..3 of the kind in use,
// overwriting what copy n holds. With four copies per kind and a played or left card entered
// twice (6, then 5), copy n can still hold another card of the seat (a card in hand, laid, or
// an entry of another card). AddEntry keeps the slot rule wherever it loses nothing, and
// otherwise finds room without dropping any card:
//   1. copy n when it is empty or holds an earlier entry of the same card;
//   2. else an empty copy;
//   3. else the played/shown entry (6) of the same card, which the discard entry (5) replaces;
//   4. else the played/shown entry (6) of another card that has its discard entry (5) too.
// Every card of the kind then keeps one entry at least. Readers look at the states of a kind as
// a whole ("a copy with State 5", "a copy with State 5 or 6", "copies with State 8"), and steps
// 3 and 4 only drop a 6 next to a 5 in the same seat's kind, so every such answer is unchanged.
// A seat can own at most the four cards of a kind, so after these steps there is always room.
#include "engine/GameState.h"

namespace korvel {

// The copy the slot rule names for a new entry of this kind: 1..4.
int SlotRuleCopy(const KindCopies& copies);

// The copy a new entry of `card` takes as described above, 0 when there is no room. The
// arrangement can use it too when it adds the card in play to a seat's copies.
int FreeSlotFor(const KindCopies& copies, int card);

// Writes `entry` into Hand(seat, kind) as described above and returns the copy it took
// (1..4). Returns 0 and changes nothing only when all four copies hold other cards that must
// stay, which a deck of four copies per kind cannot produce (a loaded file might).
int AddEntry(GameState& s, int seat, int kind, const CardSlot& entry);

}  // namespace korvel
