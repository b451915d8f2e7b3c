/*
 * Follows a game through its events and counts each broken rule about cards and scores. Most
 * events go through check(), which compares the totals with the last accepted ones and then
 * examines the cards; a settlement and a round end check the scores alone and accept the new
 * totals. The first deal must come before the others, since it sets the totals that later checks
 * compare with, and check() does nothing until then. The card check first gathers where each card
 * lies and then judges card by card. Failures go through fail(), which takes the event's name from
 * when_, so that is set beforehand.
 */
#include "tools/sim/CardCheck.h"

#include <algorithm>

#include "engine/GameState.h"

namespace korvel::sim {

namespace {

// A used entry of a hand with its position; the slot is a copy.
struct Entry {
    int seat, kind, copy;
    CardSlot slot;
};

struct RowPlace {
    int seat, slot;
};

// A short list with its room inline: the check runs after every event and allocates nothing.
template <class T, int N>
struct Few {
    // Only the first count items are set. A full list refuses the item and add() returns false,
    // which the callers report, so a card duplicated many times cannot write past the end.
    T items[N];
    int count = 0;
    bool add(const T& item) {
        if (count == N) {
            return false;
        }
        items[count++] = item;
        return true;
    }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    bool empty() const { return count == 0; }
    std::size_t size() const { return static_cast<std::size_t>(count); }
    const T& operator[](int i) const { return items[i]; }
};

// The rules below accept at most two entries and one row slot for a card; the extra room lets
// duplicates be gathered and named in a report.
struct CardPlaces {
    Few<Entry, 8> entries;
    Few<RowPlace, 4> rows;
};

// The states that tie a card to one seat: a card may have a single entry among these four. Played
// and Discarded are counted apart, since a played entry may stand beside a held one.
bool isHeldOrLaid(CardState state) {
    return state == CardState::InHand || state == CardState::Offered ||
           state == CardState::SelfDrawn || state == CardState::Laid;
}

// Empty is not among them; checkCards() has dealt with empty entries before it asks.
bool isValidState(CardState state) {
    return isHeldOrLaid(state) || state == CardState::Discarded || state == CardState::Played;
}

std::string cardText(int card) {
    return "card " + std::to_string(card);
}

// Where the entries of a card are: seat:kind/copy=code,state for each.
template <class Entries>
std::string placesOf(const Entries& es) {
    // Each entry starts with a blank, so the list follows a colon directly: seat 2, kind 13, copy
    // 1, code 0 and state 8 give " 2:13/1=0,8".
    std::string out;
    for (const auto& e : es) {
        out += " " + std::to_string(e.seat) + ":" + std::to_string(e.kind) + "/" +
               std::to_string(e.copy) + "=" + std::to_string(e.slot.Code) + "," +
               std::to_string(StateNumber(e.slot.State));
    }
    return out;
}

}  // namespace

// Every failure is counted but only the first 20 are kept as text, so violations() can exceed the
// number of reports and a long run does not fill memory.
void CardCheck::fail(const std::string& what) {
    ++violations_;
    if (reports_.size() < 20) {
        reports_.push_back("hand " + std::to_string(hand_) + ", after " + when_ + ": " + what);
    }
}

void CardCheck::onDeal(const GameState& s) {
    // The deck is new and the hands are still the last hand's: nothing to compare yet.
    ++hand_;
    wonDisplay_ = false;
    // The first deal accepts the totals as they are, even when they are not the stake, so a wrong
    // start is reported once and not again by later checks.
    if (!started_) {
        started_ = true;
        totals_[0] = s.南家总分数;
        totals_[1] = s.东家总分数;
        totals_[2] = s.西家总分数;
        if (totals_[0] != stake_ || totals_[1] != stake_ || totals_[2] != stake_) {
            when_ = "deal";
            fail("the first totals are not the stake");
        }
    }
    // Passes by itself on the first deal; on later ones it finds a total changed between hands.
    checkTotals(s);
}

void CardCheck::onWin(const GameState& s, int /*seat*/) {
    // Set before the check, so that this very check already leaves the sprites out.
    wonDisplay_ = true;
    check(s, "win");
}

void CardCheck::onSettle(const GameState& s) {
    when_ = "settle";
    ++checks_;
    // South, east, west are seats 1, 2, 3; the totals use the same order, and the report relies on
    // it.
    const int scores[3] = {s.南家得分数, s.东家得分数, s.西家得分数};
    if (scores[0] + scores[1] + scores[2] != 0) {
        fail("the settlement does not sum to zero");
    }
    const int totals[3] = {s.南家总分数, s.东家总分数, s.西家总分数};
    for (int i = 0; i < 3; ++i) {
        // With previous totals of 100 each and scores 30, -10, -20, the totals must now be 130, 90
        // and 80.
        if (totals[i] != totals_[i] + scores[i]) {
            fail("seat " + std::to_string(i + 1) + "'s total does not follow its score");
        }
        totals_[i] = totals[i];
    }
}

void CardCheck::onRound(const GameState& s) {
    when_ = "round";
    ++checks_;
    const int totals[3] = {s.南家总分数, s.东家总分数, s.西家总分数};
    // Judged on the totals kept from the last settlement, because the state already holds the new
    // round's. onSettle() must therefore have run before this.
    const bool broke = totals_[0] <= 0 || totals_[1] <= 0 || totals_[2] <= 0;
    if (!broke) {
        fail("a round ended with no seat at 0 or below");
    }
    for (int i = 0; i < 3; ++i) {
        if (totals[i] != stake_) {
            fail("a new round does not start at the stake");
        }
        totals_[i] = totals[i];
    }
}

void CardCheck::checkTotals(const GameState& s) {
    const int totals[3] = {s.南家总分数, s.东家总分数, s.西家总分数};
    if (!std::equal(totals, totals + 3, totals_)) {
        fail("a total changed outside a settlement or a round end");
        // Accepting the changed totals keeps one stray change from being reported again after
        // every later event.
        std::copy(totals, totals + 3, totals_);
    }
}

void CardCheck::check(const GameState& s, const char* when) {
    if (!started_) {
        return;
    }
    when_ = when;
    ++checks_;
    checkTotals(s);
    checkCards(s);
}

void CardCheck::checkCards(const GameState& s) {
    // Indexed by card number, with element 0 unused. Both loops below fill it before any card is
    // judged.
    CardPlaces places[kCards + 1];
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int kind = 1; kind <= kKinds; ++kind) {
            for (int copy = 1; copy <= kCopies; ++copy) {
                const CardSlot& c = s.Hand[seat][kind][copy];
                // Card number and state must be empty together; an entry with just one of them
                // empty cannot be placed and is left out of the gathering.
                if ((c.Card == 0) != (c.State == CardState::Empty)) {
                    fail("an entry with card " + std::to_string(c.Card) + " and state " +
                         std::to_string(StateNumber(c.State)));
                    continue;
                }
                if (c.Card == 0) {
                    continue;
                }
                // Must come before the card number is used as an index; negative numbers end here
                // too.
                if (c.Card < 1 || c.Card > kCards || !isValidState(c.State)) {
                    fail("an entry out of range: " + cardText(c.Card));
                    continue;
                }
                if (!places[c.Card].entries.add({seat, kind, copy, c})) {
                    fail(cardText(c.Card) + " has too many entries");
                }
            }
        }
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        for (int slot = 1; slot <= 21; ++slot) {
            const int card = s.SlotTable[seat][slot].Card;
            if (card < 0 || card > kCards) {
                fail("a row holds card number " + std::to_string(card));
            } else if (card != 0) {
                if (!places[card].rows.add({seat, slot})) {
                    fail(cardText(card) + " lies in too many row slots");
                }
            }
        }
    }
    // Card numbers are positions in the deck, so with DrawPos at 62 cards 63 to 80 are still in
    // the stock and must appear nowhere.
    const int dealt = std::min(s.DrawPos, kCards);
    for (int card = 1; card <= kCards; ++card) {
        const auto& es = places[card].entries;
        const auto& rs = places[card].rows;
        for (const Entry& e : es) {
            if (e.kind != s.Deck[card]) {
                fail(cardText(card) + " is entered under another kind");
            }
        }
        if (card > dealt) {
            if (!es.empty() || !rs.empty() || card == s.CurCard) {
                fail(cardText(card) + " is still in the stock but is in play");
            }
            continue;
        }
        // With several held entries this ends on the last one, and the checks further down judge
        // that one.
        const Entry* held = nullptr;
        int heldCount = 0, played = 0, discarded = 0, discardSeat = 0;
        bool discardSeatsDiffer = false;
        for (const Entry& e : es) {
            if (isHeldOrLaid(e.slot.State)) {
                held = &e;
                ++heldCount;
                continue;
            }
            played += e.slot.State == CardState::Played ? 1 : 0;
            discarded += e.slot.State == CardState::Discarded ? 1 : 0;
            // Seats start at 1, so 0 means none seen yet. Played and discarded entries share this
            // seat, so one of each is accepted only when both belong to the same seat.
            if (discardSeat != 0 && discardSeat != e.seat) {
                discardSeatsDiffer = true;
            }
            discardSeat = e.seat;
        }
        if (heldCount > 1) {
            fail(cardText(card) + " is held or laid twice:" + placesOf(es));
        }
        if (played > 1 || discarded > 1 || discardSeatsDiffer) {
            fail(cardText(card) + " is played or discarded twice:" + placesOf(es));
        }
        if (discarded > 0 && heldCount > 0) {
            fail(cardText(card) + " is in a discard row and held or laid as well:" + placesOf(es));
        }
        if (rs.size() > 1) {
            fail(cardText(card) + " lies in two row slots");
        }
        const bool inPlay = card == s.CurCard;
        // The card in play is excused, as it may have no entry yet.
        if (heldCount == 0 && played == 0 && discarded == 0 && !inPlay) {
            fail(cardText(card) + " is lost: no seat has it");
        }
        if (held != nullptr) {
            const CardState state = held->slot.State;
            const bool inOwnRow =
                !rs.empty() && std::any_of(rs.begin(), rs.end(),
                                           [&](const RowPlace& r) { return r.seat == held->seat; });
            if (state == CardState::InHand && !inOwnRow) {
                fail(cardText(card) + " is held in hand but in no row of its seat");
            }
            if (state == CardState::Laid && !rs.empty() && rs[0].slot != 21) {
                fail(cardText(card) + " is laid but still in a row");
            }
            if ((state == CardState::Offered || state == CardState::SelfDrawn) && !inPlay) {
                fail(cardText(card) + " is held as the card in play but is not");
            }
        }
        // The reverse of the test for cards in hand: that one goes from the holder to the row,
        // this one from the row to the holder. Together they find a card missing on either side.
        if (!rs.empty()) {
            // Slots 1..20 hold cards in hand; the current-card spot (21) may also hold the
            // dealer's 21st card once it is laid.
            const bool onSpot = rs[0].slot == 21;
            const bool ownHeld = held != nullptr && held->seat == rs[0].seat &&
                                 (held->slot.State == CardState::InHand ||
                                  (onSpot && held->slot.State == CardState::Laid));
            if (!ownHeld) {
                fail(cardText(card) + " lies in a row but is not held in that seat's hand");
            }
        }
        // Skips only the sprite checks, so a check that must also hold during the win display
        // belongs above this line.
        if (wonDisplay_) {
            continue;
        }
        const CardSprite& sprite = s.controls.cmdCARD[card];
        if (held != nullptr && held->slot.State == CardState::Laid && !inPlay &&
            (!sprite.Enabled || sprite.Tag != CardTag::亮出)) {
            fail(cardText(card) + " is laid but its control does not show it laid");
        }
        if (discarded > 0 && sprite.Enabled) {
            fail(cardText(card) + " is in a discard row but its control takes clicks");
        }
    }
}

}  // namespace korvel::sim
