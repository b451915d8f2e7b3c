// The dead-card rule: a kind another seat has discarded can no longer be taken by 碰, a kind
// the seat itself has given up can no longer be taken by 吃.
#include "engine/Engine.h"
#include "engine/TurnState.h"

namespace korvel {

namespace {

bool HasCopyInState(const GameState& s, int seat, int kind, CardState state) {
    for (const CardSlot& c : s.Hand[seat][kind]) {
        if (c.State == state) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool 臭牌(Game& t, int seat, ChouTake take) {
    CheckSeat(seat);
    const GameState& s = t.s;
    const int kind = KindInPlay(s);
    CheckKind(kind);
    const int after = NextSeatOf(seat);
    const int before = NextSeatOf(after);
    switch (take) {
        case ChouTake::碰:
            return s.ChouFlags[seat][kind] ||
                   HasCopyInState(s, after, kind, CardState::Discarded) ||
                   HasCopyInState(s, before, kind, CardState::Discarded);
        case ChouTake::吃:
            return HasCopyInState(s, seat, kind, CardState::Discarded) ||
                   HasCopyInState(s, seat, kind, CardState::Played) ||
                   HasCopyInState(s, before, kind, CardState::Discarded);
    }
    return false;
}

}  // namespace korvel
