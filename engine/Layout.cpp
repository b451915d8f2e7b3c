#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void DealAnimation(Table& /*t*/, const std::string& /*mode*/) {
    failProgram("Layout is not built yet");
}

}  // namespace korvel
