#include "engine/CardRoads.h"
#include "engine/Engine.h"
#include "engine/TurnState.h"

namespace korvel {

using playstep::Then;

// One step of the turn engine: the offers of the card in play, then as many draws as the
// 跑/提 skips and discards ask for.
void PlayStep(Game& t) {
    GameState& s = t.s;
    if (s.StatusText == TableStatus::胡牌) {
        return;
    }
    // "摸起粑块": the previous seat skipped its play, and this seat draws at once.
    Then then = Then::CurSeatDraws;
    if (s.StepText == TableStep::开牌) {
        // The dealer found nothing it may give up at its opening play. Its 21st card is still
        // in its hand, so it is not offered round: the next seat draws.
        SetCurSeat(s, NextSeatOf(s.CurSeat));
    } else if (s.StepText == TableStep::出手中牌) {
        then = playstep::OfferPlayedCard(t);
    } else if (s.StepText != TableStep::摸起粑块) {
        // As a rule "出摸进牌": the drawn card left face up is offered to this seat.
        then = playstep::OfferToCurSeat(t);
    }
    while (then == Then::CurSeatDraws) {
        then = playstep::DrawTurn(t);
    }
    t.observer->onSettled(s);
}

}  // namespace korvel
