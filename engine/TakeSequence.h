#pragma once
// How a seat takes the card in play, for the road of a played card and of a drawn card alike:
// the 碰 offer, the 吃 offer, the take itself, and the endings after a 跑 or 提.
#include "engine/Game.h"
#include "engine/Pauses.h"

namespace korvel::playstep {

// How a piece of the step ends: the step is over, or the seat now in CurSeat draws next
// (after a discard, or a 跑/提 that makes the seat skip its play).
enum class Then { StepEnds, CurSeatDraws };

// What differs between the two roads when a seat is offered the card in play.
struct OfferRoad {
    enum class Busy { Never, BeforeQuestion, AfterQuestion };
    CardState source;   // CurSource while the seat is evaluated: Offered, or SelfDrawn
    Busy busy;          // when StatusText becomes 忙 around the human's question
    bool passBarsPeng;  // passing a 碰 while holding two bars the kind for the seat
    double pauseBeforeTake;
};

// A card played from a hand, and the drawn card, offered to a seat for 碰.
inline constexpr OfferRoad kPlayedPeng{CardState::Offered, OfferRoad::Busy::Never, true, 0.0};
inline constexpr OfferRoad kDrawnPeng{CardState::Offered, OfferRoad::Busy::AfterQuestion, false,
                                      pause::kBeforeTake};
// The played or shown card offered to the seat after it, and the drawn card to the drawer, for
// 吃 (or a 碰 the evaluation prefers).
inline constexpr OfferRoad kOfferedChi{CardState::Offered, OfferRoad::Busy::BeforeQuestion, false,
                                       0.0};
inline constexpr OfferRoad kDrawnChi{CardState::SelfDrawn, OfferRoad::Busy::AfterQuestion, false,
                                     pause::kBeforeTake};

// The 碰 offer to `seat`, the 吃 offer to CurSeat: true when the seat took the card (it has
// laid its groups and played, and the step ends).
bool OfferPeng(Game& t, int seat, const OfferRoad& road);
bool OfferChi(Game& t, const OfferRoad& road);

// True when exactly two copies of the kind in play are in the seat's hand (InHand).
bool HoldsExactlyTwo(const GameState& s, int seat);
bool IsPengCode(int code);

// The win check of a seat: true when the win is taken (the step ends); a declined win of the
// human leaves StatusText 忙 and the step goes on.
bool WinTaken(Game& t, int seat);
// After every 跑 or 提: the group is laid; a seat whose count is now above 1 does not play.
Then PaoTiEnding(Game& t);
// The taker (or the seat that laid a 偎, 跑 or 提) plays a card from its hand. A seat left with
// no card it may give up passes its play: the next seat draws, as after a skipped play, so the
// card just laid is not offered round again.
void PlayAfterTake(Game& t);
// A new entry for the card in play in a seat's Hand, without losing a card of the seat.
void AddCardEntry(Game& t, int seat, int code, CardState state);

}  // namespace korvel::playstep
