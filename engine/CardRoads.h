#pragma once
// The two roads of one step of the turn engine: the card played or shown, offered round, and
// the draw of the seat to move with the road of its drawn card.
#include "engine/TakeSequence.h"

namespace korvel::playstep {

Then OfferPlayedCard(Game& t);  // 跑, 碰 and 吃 of a card played from a hand
Then OfferToCurSeat(Game& t);   // the 吃 offer, then the discard row
Then DrawTurn(Game& t);         // the draw of CurSeat and the road of the drawn card

}  // namespace korvel::playstep
