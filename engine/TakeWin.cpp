/*
 * Settles what happens to a win found by the evaluation: it is either turned down, which clears
 * the win status, or committed to the seat's hand.
 */
#include "engine/TakeWin.h"

#include "engine/Engine.h"
#include "engine/Pauses.h"
#include "engine/SeatDecision.h"
#include "engine/TurnOpLists.h"

namespace korvel {

bool TakeFoundWin(Game& t, int seat) {
    GameState& s = t.s;
    if (s.StatusText != TableStatus::胡牌) {
        return false;
    }
    if (!TakesWin(t, seat)) {
        s.StatusText = TableStatus::忙;
        return false;
    }
    Delay(t.svc.pump, pause::kBeforeTake);
    整理牌列(t, seat, CommitBestOps());
    // The settlement reads the winner from DealerSeat.
    s.DealerSeat = seat;
    return true;
}

}  // namespace korvel
