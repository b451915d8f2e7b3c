#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void EvaluateHand(Table& /*t*/, int /*seat*/) {
    failProgram("Evaluate is not built yet");
}

}  // namespace korvel
