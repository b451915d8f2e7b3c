/*
 * Splits each decision between AskHuman for seat 1 and the evaluation's result for the rest;
 * TakesWin tests the seat alone, so AutoPlay does not skip its question.
 */
#include "engine/SeatDecision.h"

namespace korvel {

bool HumanDecides(const GameState& s, int seat) {
    return seat == 1 && !s.AutoPlay;
}

int ChooseTake(Game& t, int seat, HumanQuestion question) {
    GameState& s = t.s;
    const bool asked = question != HumanQuestion::吃碰 || s.CanChi;
    if (HumanDecides(s, seat) && asked) {
        return AskHuman(t, question);
    }
    return s.CurCode;
}

bool TakesWin(Game& t, int seat) {
    return seat != 1 || AskHuman(t, HumanQuestion::是否胡牌) == kHuAnswer;
}

}  // namespace korvel
