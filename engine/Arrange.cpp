#include "engine/Engine.h"

namespace korvel {

// Not built yet.
int 整理牌列(Table& /*t*/, int /*seat*/, const OpList& /*ops*/) {
    failProgram("Arrange is not built yet");
}

}  // namespace korvel
