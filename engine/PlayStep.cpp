#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void PlayStep(Table& /*t*/) {
    failProgram("PlayStep is not built yet");
}

}  // namespace korvel
