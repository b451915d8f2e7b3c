#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void PlayEventSound(Table& /*t*/, int /*code*/) {
    failProgram("Calls is not built yet");
}

}  // namespace korvel
