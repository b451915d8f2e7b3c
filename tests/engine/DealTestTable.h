#pragma once
// A table for the deal tests: decks built to order, the table caught as the deal hands over to
// the opening (the dealer's evaluation), and a human that answers the opening play.
#include <functional>
#include <optional>
#include <vector>

#include "engine/DealCards.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"

namespace korvel::testing {

// A full deck in which chosen seats are dealt chosen kinds; the other cards are filled in
// kind by kind over the free cards in deal order, which spreads each kind round the seats.
class DeckBuilder {
  public:
    explicit DeckBuilder(int dealer) : dealer_(dealer) {
        deck_.fill(0);
        left_.fill(4);
    }
    // The next `copies` row cards of the seat (cards 1..60) are of `kind`.
    DeckBuilder& give(int seat, int kind, int copies) {
        for (int n = 0; n < copies; ++n) {
            put(nextCardOf(seat), kind);
        }
        return *this;
    }
    // Card 61, the dealer's current card.
    DeckBuilder& twentyFirst(int kind) {
        put(61, kind);
        return *this;
    }
    DeckArray build() const {
        DeckArray deck = deck_;
        IndexedArray<int, 1, kKinds> left = left_;
        int kind = 1;
        for (int card = 1; card <= kCards; ++card) {
            if (deck[card] != 0) {
                continue;
            }
            while (left[kind] == 0) {
                ++kind;
            }
            deck[card] = kind;
            left[kind] -= 1;
        }
        return deck;
    }

  private:
    int nextCardOf(int seat) const {
        for (int card = 1; card <= 60; ++card) {
            if (deck_[card] == 0 && SeatDealtCard(dealer_, card) == seat) {
                return card;
            }
        }
        throw std::invalid_argument("the seat has no row card left");
    }
    void put(int card, int kind) {
        if (left_[kind] == 0) {
            throw std::invalid_argument("a fifth copy");
        }
        deck_[card] = kind;
        left_[kind] -= 1;
    }

    int dealer_;
    DeckArray deck_;
    IndexedArray<int, 1, kKinds> left_;
};

// Keeps the table as it is when the deal has ended and the dealer is first evaluated: the
// dealt rows, the codes and the opening reveal, before the opening play.
struct DealWatcher : Observer {
    void onDeal(const GameState& s) override {
        ++deals;
        dealtAt = now();
        deckAtDeal = s.Deck;
    }
    void beforeEvaluate(const GameState& s, int /*seat*/) override {
        if (!opened) {
            opened = s;
            openedAt = now();
        }
    }
    std::function<double()> now;
    int deals = 0;
    double dealtAt = 0;
    DeckArray deckAtDeal;
    std::optional<GameState> opened;
    double openedAt = 0;
};

struct DealTable {
    DealTable() {
        tt.load();
        tt.table.timers.tmrStartGame->setEnabled(false);  // each test deals a deck of its own
        tt.table.reseedFromClock = false;
        watcher.now = [this] { return tt.pump.now(); };
        tt.table.observer = &watcher;
        tt.pump.setIdleHandler([this] { answerHuman(); });
    }

    // The human hands the opening play to the computer unless a test picks the card; a win
    // offered on the panel is taken by letting the computer play for the human.
    void answerHuman() {
        if (s.WaitDiscard && !answering) {
            sawHumanWait = true;
            answering = true;
            tt.pump.post([this] {
                answering = false;
                if (pickCard) {
                    s.controls.cmdCARD[pickCard()].Tag = CardTag::出牌;
                    s.WaitDiscard = false;
                } else {
                    s.AutoDiscard = true;
                }
            });
        } else if (s.controls.Pic吃碰胡.Visible && !s.AutoPlay) {
            tt.pump.post([this] { s.AutoPlay = true; });
        }
    }

    void deal(int dealer, const DeckArray& deck) {
        s.DealerSeat = dealer;
        s.Deck = deck;
        DealHand(tt.table);
    }

    HeadlessTable tt;
    GameState& s = tt.s;
    DealWatcher watcher;
    std::function<int()> pickCard;
    bool sawHumanWait = false;
    bool answering = false;
};

}  // namespace korvel::testing
