#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void tmrPlay_Timer(Table& /*t*/) {
    failProgram("PlayTimer is not built yet");
}

}  // namespace korvel
