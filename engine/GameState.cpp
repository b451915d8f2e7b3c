/*
 * CheckSeat must come first, because the last branch would take any other number as seat 3.
 */
#include "engine/GameState.h"

namespace korvel {

int& GameState::seatTotal(int seat) {
    CheckSeat(seat);
    return seat == 1 ? 南家总分数 : seat == 2 ? 东家总分数 : 西家总分数;
}

int& GameState::seatScore(int seat) {
    CheckSeat(seat);
    return seat == 1 ? 南家得分数 : seat == 2 ? 东家得分数 : 西家得分数;
}

}  // namespace korvel
