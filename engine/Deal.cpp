#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void ShuffleDeck(Table& /*t*/) {
    failProgram("ShuffleDeck is not built yet");
}
void DealHand(Table& /*t*/) {
    failProgram("DealHand is not built yet");
}
void StartNewGame(Table& /*t*/) {
    failProgram("StartNewGame is not built yet");
}

}  // namespace korvel
