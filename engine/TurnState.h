#pragma once
// The two facts of the turn that most steps read: the seat to move with its neighbours, and the
// kind of the card in play.
#include "engine/GameState.h"

namespace korvel {

// CurSeat becomes `seat`; NextSeat and PrevSeat follow.
void SetCurSeat(GameState& s, int seat);
// The kind of the card in play.
int KindInPlay(const GameState& s);

}  // namespace korvel
