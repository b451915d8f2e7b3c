#pragma once
// The dealing of the 61 cards: each card into its seat's Hand and sorted row, the groups the
// deal itself makes, and the row laid out again after every card.
#include "engine/Game.h"

namespace korvel {

// Cards 1..61 are dealt: 20 to each row and the dealer's 21st, its current card.
constexpr int kDealtCards = 61;

// The seat that receives card `card` (1..61) when `dealer` deals.
int SeatDealtCard(int dealer, int card);

// Puts the card that has just come to slot v of the row in order: before the first slot 1..v
// whose card is of a greater kind, the later cards moving one slot up; equal kinds keep the
// order they came in.
void SortIntoRow(SlotRow& row, const DeckArray& deck, int v);

// Deals card DrawPos to CurSeat; card 61, the dealer's 21st, flies face up to the dealer's
// current-card spot and makes it the card in play.
void DealOneCard(Game& t);

}  // namespace korvel
