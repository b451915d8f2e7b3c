#pragma once
// New entries in a seat's Hand: a card that nobody took going to the discard row (Discarded),
// a drawn card its drawer leaves (Played), the drawn card of a 偎 (SelfDrawn, with its code).
//
// The slot rule puts a new entry at copy n = 1 + the number of copies 1..3 of the kind in use,
// overwriting what copy n holds. With four copies per kind and a played or left card entered
// twice (Played, then Discarded), copy n can still hold another card of the seat (a card in hand,
// laid, or an entry of another card). AddEntry keeps the slot rule wherever it loses nothing, and
// otherwise finds room without dropping any card:
//   1. copy n when it is empty or holds an earlier entry of the same card;
//   2. else an empty copy;
//   3. else the Played entry of the same card, which its Discarded entry replaces;
//   4. else the Played entry of another card that has its Discarded entry too.
// Every card of the kind then keeps one entry at least. Readers look at the states of a kind as
// a whole ("a Discarded copy", "a Discarded or Played copy", "copies InHand"), and steps
// 3 and 4 only drop a Played entry next to a Discarded one in the same seat's kind, so every such
// answer is unchanged. A seat can own at most the four cards of a kind, so after these steps there
// is always room.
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
