#include "engine/Engine.h"

namespace korvel {

// Not built yet.
int AskHuman(Table& /*t*/, const std::string& /*question*/) {
    failProgram("Prompts is not built yet");
}

}  // namespace korvel
