#pragma once
// The vocabulary of the cards: kinds, card records and their checked arrays.
#include "platform/IndexedArray.h"

namespace korvel {

constexpr int kSeats = 3;
constexpr int kKinds = 20;
constexpr int kCopies = 4;
constexpr int kCards = 80;

inline bool IsBigKind(int kind) {
    return kind > 10;
}
inline bool IsRedKind(int kind) {
    return kind == 2 || kind == 7 || kind == 10 || kind == 12 || kind == 17 || kind == 20;
}
inline int NextSeatOf(int seat) {
    return seat % 3 + 1;
}

// Where a card entry is. The numbers are the ones saved games and traces carry.
enum class CardState : int {
    Empty = 0,
    Laid = 1,       // in a group shown on the table
    SelfDrawn = 2,  // the card in play, drawn by the seat itself
    Discarded = 5,  // in the seat's discard row
    Played = 6,     // played from the hand, or drawn and left untaken
    Offered = 7,    // the card in play, offered by (or taken from) another seat
    InHand = 8,
};

inline int StateNumber(CardState state) {
    return static_cast<int>(state);
}

// Where one copy of a kind is and what group it belongs to.
struct CardSlot {
    int Code = 0;  // group code, 0 loose
    int Card = 0;  // card number 1..80, 0 when the slot is empty
    CardState State = CardState::Empty;
    bool operator==(const CardSlot&) const = default;
};

using KindCopies = IndexedArray<CardSlot, 1, kCopies>;
// (kind, copy): one seat's cards, or a trial arrangement.
using SeatHand = IndexedArray<KindCopies, 1, kKinds>;
// (seat, kind, copy).
using AllHands = IndexedArray<SeatHand, 1, kSeats>;

using DeckArray = IndexedArray<int, 1, kCards>;

void CheckSeat(int seat);
void CheckKind(int kind);
void CheckCard(int card);

}  // namespace korvel
