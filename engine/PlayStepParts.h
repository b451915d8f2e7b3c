#pragma once
// The pieces of one step of the turn engine, shared by its files: the offers of a played or
// shown card, the draw and the road of the drawn card, and the sequences both use.
#include "engine/Game.h"

namespace korvel::playstep {

// How a piece of the step ends: the step is over, or the seat now in CurSeat draws next
// (after a discard, or a 跑/提 that makes the seat skip its play).
enum class Then { StepEnds, CurSeatDraws };

// The kind of the card in play.
int KindInPlay(const GameState& s);
// True when exactly two copies of the kind in play are in the seat's hand (State 8).
bool HoldsExactlyTwo(const GameState& s, int seat);
// CurSeat becomes `seat`; NextSeat and PrevSeat follow.
void SetCurSeat(GameState& s, int seat);
bool IsPengCode(int code);

// The win check of a seat: true when the win is taken (the step ends); a declined win of the
// human leaves StatusText 忙 and the step goes on.
bool WinTaken(Game& t, int seat);
// After every 跑 or 提: the group is laid; a seat whose count is now above 1 does not play.
Then PaoTiEnding(Game& t);
// After a 吃 (or a 碰 through the 吃 offer): every further group of the taker's hand that holds
// a card of the kind goes down too.
void LayFurtherGroups(Game& t);
// The taker (or the seat that laid a 偎, 跑 or 提) plays a card from its hand. A seat left with
// no card it may give up passes its play: the next seat draws, as after a skipped play, so the
// card just laid is not offered round again.
void PlayAfterTake(Game& t);
// A new entry for the card in play in a seat's Hand, without losing a card of the seat.
void AddCardEntry(Game& t, int seat, int code, int state);

// Steps of the turn engine.
Then OfferPlayedCard(Game& t);  // 跑, 碰 and 吃 of a card played from a hand
Then OfferToCurSeat(Game& t);   // the 吃 offer, then the discard row
Then DrawTurn(Game& t);         // the draw of CurSeat and the road of the drawn card

}  // namespace korvel::playstep
