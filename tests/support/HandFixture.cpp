/*
 * Turns hand texts into filled slots of a GameState, turns slots back into text, and deals seeded
 * hands. A text is split at blanks and each token parsed; each copy then draws a card number from
 * one per-kind counter that all seats and the card in play share. The slot is found through the
 * state's deck, so the numbers fit their kinds only while the sorted deck from the constructor
 * stays in place. dealFromSeed works without the fixture and lays out a deck of its own.
 */
#include "tests/support/HandFixture.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

namespace korvel::testing {

namespace {

// The initial values stand for the parts a token leaves out, so "7" is one loose copy in hand.
struct Token {
    int kind = 0;
    int count = 1;
    int code = 0;
    CardState state = CardState::InHand;
};

[[noreturn]] void bad(std::string_view token, const char* why) {
    throw std::invalid_argument("hand text token '" + std::string(token) + "': " + why);
}

// Reads a number at `pos`, moving past it.
int readNumber(std::string_view token, std::size_t& pos) {
    // from_chars takes no leading blank or plus sign, and sets an error when the number does not
    // fit an int.
    int value = 0;
    const char* first = token.data() + pos;
    const char* last = token.data() + token.size();
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end == first) {
        bad(token, "number expected");
    }
    pos += static_cast<std::size_t>(end - first);
    return value;
}

Token parseToken(std::string_view token) {
    Token t;
    std::size_t pos = 0;
    t.kind = readNumber(token, pos);
    if (t.kind < 1 || t.kind > kKinds) {
        bad(token, "kind outside 1..20");
    }
    // Each round eats one mark and its number, so marks may come in any order and a repeated one
    // overrides the earlier. "12x2:701" gives kind 12, then count 2, then code 701. A mark with
    // nothing after it fails in readNumber.
    while (pos < token.size()) {
        const char mark = token[pos++];
        const int value = readNumber(token, pos);
        switch (mark) {
            case 'x':
                t.count = value;
                break;
            case ':':
                t.code = value;
                break;
            case '@':
                t.state = static_cast<CardState>(value);
                break;
            default:
                bad(token, "expected x, : or @");
        }
    }
    if (t.count < 1 || t.count > kCopies) {
        bad(token, "count outside 1..4");
    }
    return t;
}

// The views point into `text`, which must outlive them. Runs of blanks yield no empty tokens, and
// an empty or blank text yields none at all.
std::vector<std::string_view> splitBlanks(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = text.find(' ', start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        tokens.push_back(text.substr(start, stop - start));
        pos = stop;
    }
    return tokens;
}

// Leaves out whatever parseToken would fill in by itself, and writes the marks in the order x,
// colon, @.
std::string tokenText(int kind, const CardSlot& c, int count) {
    std::string text = std::to_string(kind);
    if (count > 1) {
        text += "x" + std::to_string(count);
    }
    if (c.Code != 0) {
        text += ":" + std::to_string(c.Code);
    }
    if (c.State != CardState::InHand) {
        text += "@" + std::to_string(StateNumber(c.State));
    }
    return text;
}

bool sameGroup(const CardSlot& a, const CardSlot& b) {
    return a.Code == b.Code && a.State == b.State;
}

}  // namespace

HandFixture::HandFixture(GameState& s) : s_(s) {
    for (int card = 1; card <= kCards; ++card) {
        s_.Deck[card] = (card - 1) / kCopies + 1;
    }
    for (int seat = 1; seat <= kSeats; ++seat) {
        s_.Hand[seat].fill(KindCopies{});
    }
}

// The counter moves only after the check, so a refused fifth card changes nothing. Kind 5 gives 4
// * 4 + 1 = 17 first, then 18, 19 and 20.
int HandFixture::nextCard(int kind) {
    CheckKind(kind);
    if (handedOut_[kind] >= kCopies) {
        throw std::invalid_argument("all four cards of kind " + std::to_string(kind) +
                                    " are handed out");
    }
    return (kind - 1) * kCopies + ++handedOut_[kind];
}

void HandFixture::addCard(int seat, int card, int code, CardState state) {
    CheckCard(card);
    KindCopies& copies = s_.Hand[seat][s_.Deck[card]];
    for (CardSlot& c : copies) {
        // A slot with Card 0 but another state counts as taken.
        if (c.Card == 0 && c.State == CardState::Empty) {
            c = CardSlot{code, card, state};
            return;
        }
    }
    throw std::invalid_argument("no empty slot left for card " + std::to_string(card));
}

void HandFixture::set(int seat, std::string_view text) {
    CheckSeat(seat);
    // Clearing the hand does not give its cards back to the counter: after set(1, "5x4") another
    // set naming kind 5 throws.
    s_.Hand[seat].fill(KindCopies{});
    add(seat, text);
}

void HandFixture::add(int seat, std::string_view text) {
    CheckSeat(seat);
    // Tokens are entered as they are read, so those before a bad one are already in the hand when
    // it throws.
    for (std::string_view token : splitBlanks(text)) {
        const Token t = parseToken(token);
        for (int i = 0; i < t.count; ++i) {
            addCard(seat, nextCard(t.kind), t.code, t.state);
        }
    }
}

int HandFixture::setCurrent(int kind, CardState source) {
    s_.CurCard = nextCard(kind);
    s_.CurSource = source;
    s_.CurCode = 0;
    return s_.CurCard;
}

DeckArray shuffledDeck(unsigned seed) {
    std::vector<int> kinds;
    for (int kind = 1; kind <= kKinds; ++kind) {
        kinds.insert(kinds.end(), kCopies, kind);
    }
    // The standard leaves the method of std::shuffle open, so one seed may give another order
    // under another standard library.
    std::shuffle(kinds.begin(), kinds.end(), std::mt19937(seed));
    DeckArray deck;
    for (int card = 1; card <= kCards; ++card) {
        deck[card] = kinds[static_cast<std::size_t>(card - 1)];
    }
    return deck;
}

void dealFromSeed(GameState& s, unsigned seed) {
    s.Deck = shuffledDeck(seed);
    for (int seat = 1; seat <= kSeats; ++seat) {
        s.Hand[seat].fill(KindCopies{});
    }
    // Seat 1 gets cards 1, 4, ... 61, which is 21 cards; the other two get 20 each.
    for (int card = 1; card <= 61; ++card) {
        KindCopies& copies = s.Hand[(card - 1) % 3 + 1][s.Deck[card]];
        int copy = 1;
        while (copy < kCopies && copies[copy].Card != 0) {
            ++copy;
        }
        copies[copy] = CardSlot{0, card, CardState::InHand};
        const bool big = IsBigKind(s.Deck[card]);
        // The third copy codes all three, and a fourth codes all four again: a small kind goes
        // from 205 to 103.
        if (copy >= 3) {
            for (int c = 1; c <= copy; ++c) {
                copies[c].Code = copy == 4 ? (big ? 101 : 103) : (big ? 201 : 205);
            }
        }
    }
    s.DrawPos = 61;
}

std::string describe(const SeatHand& hand) {
    std::string text;
    for (int kind = 1; kind <= kKinds; ++kind) {
        const KindCopies& copies = hand[kind];
        // The loop has no step of its own: an empty slot moves it by one, a run by its length.
        for (int copy = 1; copy <= kCopies;) {
            const CardSlot& c = copies[copy];
            if (c.Card == 0 && c.State == CardState::Empty) {
                ++copy;
                continue;
            }
            int count = 1;
            // The test for an empty slot matters when c has a card but state Empty; code and state
            // alone would then join it with unused slots.
            while (copy + count <= kCopies && sameGroup(copies[copy + count], c) &&
                   !(copies[copy + count].Card == 0 &&
                     copies[copy + count].State == CardState::Empty)) {
                ++count;
            }
            text += (text.empty() ? "" : " ") + tokenText(kind, c, count);
            copy += count;
        }
    }
    return text;
}

// Empty slots are included, so entry i belongs to copy i + 1.
std::vector<int> codesOf(const KindCopies& copies) {
    std::vector<int> codes;
    for (const CardSlot& c : copies) {
        codes.push_back(c.Code);
    }
    return codes;
}

std::vector<CardState> statesOf(const KindCopies& copies) {
    std::vector<CardState> states;
    for (const CardSlot& c : copies) {
        states.push_back(c.State);
    }
    return states;
}

}  // namespace korvel::testing
