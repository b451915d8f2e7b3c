#include "engine/CardRoads.h"
#include "engine/Engine.h"
#include "engine/TurnOpLists.h"
#include "engine/TurnState.h"
#include "platform/Numeric.h"

namespace korvel::playstep {

namespace {

// 跑 of the played card by `seat`: a 坎 or 偎 in hand takes the fourth card.
bool PaoOfPlayedCard(Game& t, int seat, Then& then) {
    GameState& s = t.s;
    s.CurSource = CardState::Offered;
    s.CurCode = 0;
    if (整理牌列(t, seat, AddFourthOps()) == 0) {
        return false;
    }
    SetCurSeat(s, seat);
    then = PaoTiEnding(t);
    return true;
}

// The card nobody took joins the discard row of the seat that played or showed it; that
// seat's discard spot moves on for its next card.
void Discard(Game& t) {
    GameState& s = t.s;
    const int seat = s.PrevSeat;
    AddCardEntry(t, seat, 0, CardState::Discarded);
    s.CurCode = 0;
    CardSpot& spot = s.DiscardCursor[seat];
    if (seat == 1) {
        spot.Left = spot.Left + s.CardStepX;
    } else if (seat == 2) {
        spot.Top = nearest(spot.Top - 1.4 * s.CardStepY);
    } else {
        spot.Top = nearest(spot.Top + 1.4 * s.CardStepY);
    }
    t.observer->onDiscard(s, seat, s.CurCard);
}

}  // namespace

Then OfferPlayedCard(Game& t) {
    GameState& s = t.s;
    Then then = Then::StepEnds;
    if (PaoOfPlayedCard(t, s.NextSeat, then) || PaoOfPlayedCard(t, s.CurSeat, then)) {
        return then;
    }
    if (OfferPeng(t, s.NextSeat, kPlayedPeng)) {
        return Then::StepEnds;
    }
    return OfferToCurSeat(t);
}

Then OfferToCurSeat(Game& t) {
    if (OfferChi(t, kOfferedChi)) {
        return Then::StepEnds;
    }
    Discard(t);
    return Then::CurSeatDraws;
}

}  // namespace korvel::playstep
