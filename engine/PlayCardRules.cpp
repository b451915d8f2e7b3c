/*
 * Turn bookkeeping on the game state alone, with no animation or waiting. PlayFromHand asks for a
 * skip before a card is chosen and passes the turn last, because the steps between read CurSeat to
 * find the hand and row.
 */
#include "engine/PlayCardRules.h"
#include "engine/TurnState.h"

namespace korvel {

void PassTurn(GameState& s) {
    SetCurSeat(s, NextSeatOf(s.CurSeat));
}

bool AdvanceSkipState(GameState& s) {
    CheckSeat(s.CurSeat);
    int& count = s.PaoCount[s.CurSeat];
    const bool dealer = s.CurSeat == s.DealerSeat;
    if (count == 10) {
        // Both kinds of seat move on to 11, but only the dealer can pass the second test, so a
        // non-dealer skips once and then rests at 11.
        count = 11;
        if (!dealer) {
            s.StepText = TableStep::摸起粑块;
            return true;
        }
        return false;
    }
    if (count == 11 && dealer) {
        count = 12;
        s.StepText = TableStep::摸起粑块;
        return true;
    }
    return false;
}

std::optional<ChosenCopy> FindCardTaggedToPlay(const GameState& s, int seat) {
    CheckSeat(seat);
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            const int card = s.Hand[seat][kind][copy].Card;
            if (card != 0 && s.controls.cmdCARD[card].Tag == CardTag::出牌) {
                return ChosenCopy{kind, copy, 0};
            }
        }
    }
    return std::nullopt;
}

int PullRowFromSpot(SlotRow& row, int card, const std::function<void(int card, int slot)>& moved) {
    int p = 0;
    for (int i = 1; i <= 21 && p == 0; ++i) {
        p = card != 0 && row[i].Card == card ? i : 0;
    }
    if (p == 0) {
        return 0;
    }
    // Each step reads slot i + 1, so the loop ends at 20. With the card in slot 19, slot 20 moves
    // to 19, 21 to 20, and 21 is emptied.
    for (int i = p; i <= 20; ++i) {
        row[i].Card = row[i + 1].Card;
        if (row[i].Card != 0 && moved) {
            moved(row[i].Card, i);
        }
    }
    row[21].Card = 0;
    return p;
}

}  // namespace korvel
