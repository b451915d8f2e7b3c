#pragma once
// Taking a win the evaluation of a seat's hand has found.
#include "engine/Game.h"

namespace korvel {

// After EvaluateHand on the seat: when it found a win (StatusText 胡牌) the seat takes it,
// the human only when it says so, and becomes the dealer; returns true. A win the human
// declines leaves StatusText 忙 and returns false, as does a hand without a win.
bool TakeFoundWin(Game& t, int seat);

}  // namespace korvel
