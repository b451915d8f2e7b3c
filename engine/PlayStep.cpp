#include "engine/Engine.h"
#include "engine/PlayStepParts.h"

namespace korvel {

using playstep::Then;

// One step of the turn engine: the offers of the card in play, then as many draws as the
// 跑/提 skips and discards ask for.
void PlayStep(Table& t) {
    TableState& s = t.s;
    if (s.StatusText == "胡牌") {
        return;
    }
    Then then = Then::CurSeatDraws;
    if (s.StepText == "摸起粑块") {
        then = Then::CurSeatDraws;
    } else if (s.StepText != "出手中牌") {
        then = playstep::OfferToCurSeat(t);
    } else {
        then = playstep::OfferPlayedCard(t);
    }
    while (then == Then::CurSeatDraws) {
        then = playstep::DrawTurn(t);
    }
    t.observer->onSettled(s);
}

}  // namespace korvel
