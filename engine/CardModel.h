#pragma once
// The vocabulary of the cards: kinds, card records and their checked arrays.
#include "platform/IndexedArray.h"

namespace korvel {

constexpr int kSeats = 3;
constexpr int kKinds = 20;
constexpr int kCopies = 4;
constexpr int kCards = 80;

inline bool isBigKind(int kind) {
    return kind > 10;
}
inline bool isRedKind(int kind) {
    return kind == 2 || kind == 7 || kind == 10 || kind == 12 || kind == 17 || kind == 20;
}
inline int nextSeatOf(int seat) {
    return seat % 3 + 1;
}

// Where one copy of a kind is and what group it belongs to.
struct CardSlot {
    int Code = 0;   // group code, 0 loose
    int Card = 0;   // card number 1..80, 0 when the slot is empty
    int State = 0;  // 0 empty, 8 hand, 7/2 current card, 6 played, 5 discard row, 1 laid
    bool operator==(const CardSlot&) const = default;
};

using KindCopies = IndexedArray<CardSlot, 1, kCopies>;
// (kind, copy): one seat's cards, or a trial arrangement.
using SeatHand = IndexedArray<KindCopies, 1, kKinds>;
// (seat, kind, copy).
using AllHands = IndexedArray<SeatHand, 1, kSeats>;

using DeckArray = IndexedArray<int, 1, kCards>;

void checkSeat(int seat);
void checkKind(int kind);
void checkCard(int card);

}  // namespace korvel
