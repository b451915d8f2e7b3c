#pragma once
// Builds seats' hands for engine tests from a short text, and writes hands back as text.
//
// A hand text is a list of tokens separated by blanks; each token enters copies of one kind:
//
//     KIND[xN][:CODE][@STATE]
//
//   KIND    1..20 (1..10 the small cards 一..十, 11..20 the big cards 壹..拾)
//   xN      N copies of the kind (default 1)
//   :CODE   the group code of each copy (default 0, loose)
//   @STATE  the card state of each copy (default 8, in hand; 1 laid, 5 discard row,
//           6 played, 7 or 2 the card in play)
//
// "2 7 10 12x2:701 5x3:205 17@5" is a loose 二, 七 and 十, a pair of 贰, a dealt 坎 of 五 and a
// 柒 in the discard row. Copies go into the first empty slots of their kind (Card 0 and State 0)
// in the order written, as the seat would have got them.
//
// Card numbers: the fixture lays out a sorted deck, Deck(card) = (card - 1) / 4 + 1, so kind k
// is cards 4k - 3 .. 4k. Every entry takes the next card of its kind that the fixture has not
// handed out yet, across all seats and the card in play; addCard enters a given card again (a
// played card and its discard entry). Bad text or a fifth card of a kind throws
// std::invalid_argument.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"

namespace korvel {
// Test messages show a card state as the number the text form and the traces use.
inline std::ostream& operator<<(std::ostream& out, CardState state) {
    return out << StateNumber(state);
}
}  // namespace korvel

namespace korvel::testing {

class HandFixture {
  public:
    // Lays out the sorted deck and clears every seat's Hand.
    explicit HandFixture(GameState& s);

    // Clears the seat's Hand, then enters the text.
    void set(int seat, std::string_view text);
    // Enters the text after what the seat already holds.
    void add(int seat, std::string_view text);
    // Enters one entry for a given card (a card already handed out may be entered again).
    void addCard(int seat, int card, int code, CardState state);

    // The card in play: the next card of the kind; CurCard, CurSource set, CurCode = 0.
    int setCurrent(int kind, CardState source);
    // The next card of the kind not handed out yet.
    int nextCard(int kind);

  private:
    GameState& s_;
    IndexedArray<int, 1, kKinds> handedOut_;
};

// The 80 cards, four copies of each kind, in an order fixed by the seed.
DeckArray shuffledDeck(unsigned seed);

// A seeded deck (shuffledDeck) dealt as the game deals it, with seat 1 the dealer: card j goes to
// seat (j - 1) mod 3 + 1 for j = 1..61, into the next copy slot of its kind, three copies coded 坎
// (201/205) and four 提 (101/103); DrawPos ends at 61. Cards 62..80 are the stock.
void dealFromSeed(GameState& s, unsigned seed);

// A hand in the fixture's text form: each used slot (Card or State not 0) as a token, kinds in
// order, equal neighbouring copies joined as xN; ":CODE" only when not 0, "@STATE" only when
// not 8. An empty hand gives "".
std::string describe(const SeatHand& hand);
// The four codes of one kind, copy 1 first.
std::vector<int> codesOf(const KindCopies& copies);
// The four states of one kind, copy 1 first.
std::vector<CardState> statesOf(const KindCopies& copies);

}  // namespace korvel::testing
