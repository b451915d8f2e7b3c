#pragma once
// Small fixtures for the laying and playing tests: the table geometry at 800 x 600 and hand
// rows laid out right-aligned as the deal leaves them.
#include <vector>

#include "engine/GameState.h"

namespace korvel::testing {

// The geometry the deal computes for a 12000 x 9000 table and a 615 x 1635 card.
inline void SetTableGeometry(GameState& s) {
    s.CardStepX = 469;
    s.CardStepY = 318;
    for (int seat = 1; seat <= 3; ++seat) {
        s.SlotTable[seat][0] = {};
    }
    for (int slot = 1; slot <= 20; ++slot) {
        s.SlotTable[1][slot].Top = 6548;
        s.SlotTable[1][slot].Left = 1107 + (slot - 1) * 469;
        s.SlotTable[2][slot].Top = 6057 - (slot - 1) * 318;
        s.SlotTable[2][slot].Left = 11078;
        s.SlotTable[3][slot].Top = (slot - 1) * 318;
        s.SlotTable[3][slot].Left = 308;
    }
    s.SlotTable[1][21].Top = 4750;
    s.SlotTable[1][21].Left = 5693;
    s.SlotTable[2][21].Top = 2241;
    s.SlotTable[2][21].Left = 10156;
    s.SlotTable[3][21].Top = 2241;
    s.SlotTable[3][21].Left = 1230;
    s.DiscardCursor[1] = {0, 4586, 3921};
    s.DiscardCursor[2] = {0, 3932, 9848};
    s.DiscardCursor[3] = {0, 818, 1538};
    s.MeldCursor[1] = {0, 6875, 1107};
    s.MeldCursor[2] = {0, 6057, 10703};
    s.MeldCursor[3] = {0, 0, -67};
    s.WinRow = {0, 2048, 4893};
}

// Hand rows as the deal leaves them, for hands entered with HandFixture.
struct RowLayout {
    GameState& s;

    explicit RowLayout(GameState& state) : s(state) {
        for (int i = 1; i <= 80; ++i) {
            s.controls.cmdCARD[i].Tag = CardTag::Normal;
            s.controls.cmdCARD[i].Visible = true;
        }
    }

    // Lays the seat's cards in hand (state 8) but `spotCard` into slots ..20 sorted by kind,
    // with the sprites on their slots; `spotCard` goes onto the current-card spot, slot 21.
    void layRow(int seat, int spotCard = 0) {
        std::vector<int> cards;
        for (int kind = 1; kind <= 20; ++kind) {
            for (const auto& c : s.Hand[seat][kind]) {
                if (c.Card != 0 && c.State == CardState::InHand && c.Card != spotCard) {
                    cards.push_back(c.Card);
                }
            }
        }
        for (int slot = 0; slot <= 21; ++slot) {
            s.SlotTable[seat][slot].Card = 0;
        }
        const int first = 21 - static_cast<int>(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            place(seat, first + static_cast<int>(i), cards[i]);
        }
        if (spotCard != 0) {
            place(seat, 21, spotCard);
        }
    }
    void place(int seat, int slot, int card) {
        s.SlotTable[seat][slot].Card = card;
        at(card, s.SlotTable[seat][slot].Left, s.SlotTable[seat][slot].Top);
    }
    void at(int card, int left, int top) {
        s.controls.cmdCARD[card].Left = left;
        s.controls.cmdCARD[card].Top = top;
    }
    // The cards of the seat's row, slots 1..21, 0 for an empty slot.
    std::vector<int> row(int seat) const {
        std::vector<int> cards;
        for (int slot = 1; slot <= 21; ++slot) {
            cards.push_back(s.SlotTable[seat][slot].Card);
        }
        return cards;
    }
    // True when every card of the seat's row lies on its slot.
    bool rowInPlace(int seat) const {
        for (int slot = 1; slot <= 21; ++slot) {
            const CardSpot& spot = s.SlotTable[seat][slot];
            if (spot.Card != 0 && (s.controls.cmdCARD[spot.Card].Left != spot.Left ||
                                   s.controls.cmdCARD[spot.Card].Top != spot.Top)) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace korvel::testing
