/*
 * Keeps the three seat fields consistent and looks up the kind in play, checking each index before
 * use.
 */
#include "engine/TurnState.h"

namespace korvel {

void SetCurSeat(GameState& s, int seat) {
    CheckSeat(seat);
    s.CurSeat = seat;
    s.NextSeat = NextSeatOf(seat);
    // With three seats, two steps forward are one step back.
    s.PrevSeat = NextSeatOf(s.NextSeat);
}

int KindInPlay(const GameState& s) {
    CheckCard(s.CurCard);
    return s.Deck[s.CurCard];
}

}  // namespace korvel
