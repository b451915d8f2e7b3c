#pragma once
// The parts of playing a card that move no card: passing the turn, the skip states of a seat
// dealt two 提, finding the card the human tagged, and how the player's row closes up.
#include <functional>
#include <optional>

#include "engine/ComputerChoice.h"
#include "engine/GameState.h"

namespace korvel {

// CurSeat moves to the next seat; NextSeat and PrevSeat follow.
void PassTurn(GameState& s);

// A seat dealt two 提 (PaoCount 10) skips its first turn to play unless it deals; the dealer
// plays that turn (11) and skips its second (12). Advances PaoCount and, for a skip, sets
// StepText 摸起粑块; returns true when CurSeat does not play now.
bool AdvanceSkipState(GameState& s);

// The copy of `seat`'s hand whose card carries the tag "出牌" (kind order, then copy order),
// rule 0. Empty when no card of the hand carries it.
std::optional<ChosenCopy> FindCardTaggedToPlay(const GameState& s, int seat);

// The dealer's opening play: the cards right of the played one shift one slot left and the
// 21st card (slot 21) joins the row in slot 20; playing the 21st card itself only empties slot
// 21. `moved(card, slot)` is told of each shifted card. A card in no slot 1..21 leaves the row
// as it is. Returns the slot the card was found in, 0 when nowhere.
int PullRowFromSpot(SlotRow& row, int card, const std::function<void(int card, int slot)>& moved);

}  // namespace korvel
