#include "engine/DealCards.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GroupCodes.h"

namespace korvel {

namespace {

// Three copies dealt to one seat are a 坎, four a 提; big kinds take the first code.
void MarkDealtGroup(KindCopies& copies, int kind, int copy) {
    if (copy == 3) {
        for (int c = 1; c <= 3; ++c) {
            copies[c].Code = kKan.of(IsBigKind(kind));
        }
    } else if (copy == 4) {
        for (int c = 1; c <= 4; ++c) {
            copies[c].Code = kTi.of(IsBigKind(kind));
        }
    }
}

int FirstFreeCopy(const KindCopies& copies) {
    int used = 0;
    for (int c = 1; c <= 3; ++c) {
        used += copies[c].Card != 0 ? 1 : 0;
    }
    return used + 1;
}

long LowestZOrder(const TableControls& controls) {
    long lowest = 0;
    for (const CardSprite& c : controls.cmdCARD) {
        lowest = std::min(lowest, c.ZOrder);
    }
    return lowest;
}

void ShowDealtCard(GameState& s, int card, int kind) {
    CardSprite& c = s.controls.cmdCARD[card];
    c.Enabled = true;
    if (s.CurSeat == 1) {
        c.Picture = CardPicture::face(kind);
    } else {
        c.Enabled = false;
        c.DisabledPicture = CardPicture::back();
    }
}

// Each card of a laid-out row goes behind every other card, so that it lies under the card of
// the next slot. Moving a card does not change the stacking, so the lowest place is found once.
// The cards go to their slots at once, as MoveCard's "快速" puts them; the whole row is laid out
// after every card dealt, so the move is written out here.
void layOutRow(Game& t, int v) {
    const SlotRow& row = t.s.SlotTable[t.s.CurSeat];
    long lowest = LowestZOrder(t.s.controls);
    for (int slot = v; slot >= 1; --slot) {
        const CardSpot& spot = row[slot];
        CardSprite& card = t.s.controls.cmdCARD[spot.Card];
        card.Left = spot.Left;
        card.Top = spot.Top;
        card.ZOrder = --lowest;
    }
}

// The dealer's 21st card is shown face up whoever deals, and becomes the card in play.
void DealTwentyFirst(Game& t, int kind) {
    GameState& s = t.s;
    CardSprite& c = s.controls.cmdCARD[kDealtCards];
    c.Enabled = true;
    s.controls.bringToFront(kDealtCards);
    c.Picture = CardPicture::face(kind);
    const CardSpot& spot = s.SlotTable[s.CurSeat][21];
    MoveCard(t, CardMotion::动画, kDealtCards, spot.Left, spot.Top);
    s.CurSource = CardState::Empty;
    s.CurCode = 0;
    s.CurCard = kDealtCards;
}

}  // namespace

int SeatDealtCard(int dealer, int card) {
    CheckSeat(dealer);
    return (dealer - 1 + card - 1) % kSeats + 1;
}

void SortIntoRow(SlotRow& row, const DeckArray& deck, int v) {
    const int card = row[v].Card;
    for (int slot = 1; slot <= v; ++slot) {
        if (deck[row[slot].Card] > deck[card]) {
            for (int up = v; up > slot; --up) {
                row[up].Card = row[up - 1].Card;
            }
            row[slot].Card = card;
            return;
        }
    }
}

void DealOneCard(Game& t) {
    GameState& s = t.s;
    const int card = s.DrawPos;
    const int kind = s.Deck[card];
    CheckKind(kind);
    KindCopies& copies = s.Hand[s.CurSeat][kind];
    const int copy = FirstFreeCopy(copies);
    copies[copy] = CardSlot{0, card, CardState::InHand};
    const int v = (card + 2) / 3;
    SlotRow& row = s.SlotTable[s.CurSeat];
    row[v].Card = card;
    MarkDealtGroup(copies, kind, copy);
    if (card == kDealtCards) {
        DealTwentyFirst(t, kind);
        return;
    }
    SortIntoRow(row, s.Deck, v);
    ShowDealtCard(s, card, kind);
    layOutRow(t, v);
}

}  // namespace korvel
