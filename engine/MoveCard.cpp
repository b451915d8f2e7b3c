#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void MoveCard(Table& /*t*/, const std::string& /*mode*/, int /*card*/, int /*left*/, int /*top*/) {
    failProgram("MoveCard is not built yet");
}

}  // namespace korvel
