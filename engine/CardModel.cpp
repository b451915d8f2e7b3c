/*
 * Range checks for seat, kind and card numbers that hand the offending value to failProgram;
 * numbering starts at 1, so an empty slot's card 0 fails too.
 */
#include "engine/CardModel.h"

#include <string>

namespace korvel {

void CheckSeat(int seat) {
    if (seat < 1 || seat > kSeats) {
        failProgram("seat " + std::to_string(seat) + " outside 1..3");
    }
}

void CheckKind(int kind) {
    if (kind < 1 || kind > kKinds) {
        failProgram("kind " + std::to_string(kind) + " outside 1..20");
    }
}

void CheckCard(int card) {
    if (card < 1 || card > kCards) {
        failProgram("card " + std::to_string(card) + " outside 1..80");
    }
}

}  // namespace korvel
