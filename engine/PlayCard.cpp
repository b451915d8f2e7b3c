#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void PlayCard(Table& /*t*/, const std::string& /*action*/) {
    failProgram("PlayCard is not built yet");
}

}  // namespace korvel
