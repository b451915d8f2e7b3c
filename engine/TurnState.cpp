#include "engine/TurnState.h"

namespace korvel {

void SetCurSeat(GameState& s, int seat) {
    checkSeat(seat);
    s.CurSeat = seat;
    s.NextSeat = nextSeatOf(seat);
    s.PrevSeat = nextSeatOf(s.NextSeat);
}

int KindInPlay(const GameState& s) {
    checkCard(s.CurCard);
    return s.Deck[s.CurCard];
}

}  // namespace korvel
