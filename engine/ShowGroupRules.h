#pragma once
// The rules of laying groups that need no card movement: which family a code belongs to, the
// left-to-right order of a 吃 group, whether a 偎's kind has been seen, the meld-cursor steps,
// and how a hand row closes up when a card leaves it.
#include <functional>
#include <vector>

#include "engine/GameState.h"
#include "engine/GroupCodes.h"

namespace korvel {

inline GroupFamily FamilyOf(int code) {
    return GroupCodeOf(code).family;
}

inline bool IsTiCode(int code) {
    return GroupCodeOf(code).call == GroupCall::提;
}
inline bool IsPaoCode(int code) {
    return GroupCodeOf(code).call == GroupCall::跑;
}
inline bool IsWeiCode(int code) {
    return GroupCodeOf(code).call == GroupCall::偎;
}

// The kinds of a 吃-family group of `code` in the order they are laid, the current card's kind
// `k` last. Empty when `k` cannot be a member of such a group.
std::vector<int> ChiLayOrder(int code, int k);

// A 偎 of kind k is shown with one card face up when PrevSeat has a card of it in its discard
// row or NextSeat has one in its discard row or played/shown. CurSeat's own copies do not count.
bool WeiKindSeen(const GameState& s, int k);

// One laid card moves the seat's cursor on by 0.6 steps.
void AdvanceMeldCursor(GameState& s, int seat);
// The gap after a whole group: seat 1 moves right by the family's gap; seats 2 and 3 start a
// new line two steps above (2) or below (3), 0.8 steps left of their first hand slot.
void ApplyGroupGap(GameState& s, int seat, GroupFamily family);

// Takes `card` out of a hand row (slots 1..20 right-aligned, slot 21 the current-card spot):
// the cards left of it shift one slot right and the leftmost slot empties. `moved(card, slot)`
// is told of each shifted card and its new slot, in shift order. A card found in no slot of
// 1..20 shifts the row only when `fromSpot` is set and slot 21 holds it (the dealer's 21st card
// at the opening reveal: the row moves up onto the spot); otherwise the row stays as it is and
// slot 21 is emptied if it held the card. Returns the slot the card was found in (21 for the
// spot, 0 when nowhere).
int TakeOutOfRow(SlotRow& row, int card, bool fromSpot,
                 const std::function<void(int card, int slot)>& moved);

}  // namespace korvel
