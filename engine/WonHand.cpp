#include "engine/WonHand.h"

namespace korvel {

// Not built yet.
void WonHandRecord(Table& /*t*/) {
    failProgram("WonHandRecord is not built yet");
}
void WonHandPlaceCard(Table& /*t*/, int /*card*/) {
    failProgram("WonHandPlaceCard is not built yet");
}
void WonHandFinish(Table& /*t*/) {
    failProgram("WonHandFinish is not built yet");
}

}  // namespace korvel
