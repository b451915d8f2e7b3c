#include "engine/Engine.h"

namespace korvel {

// Not built yet.
bool 臭牌(Table& /*t*/, int /*seat*/, const std::string& /*mode*/) {
    failProgram("Chou is not built yet");
}

}  // namespace korvel
