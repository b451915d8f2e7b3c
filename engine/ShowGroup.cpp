#include "engine/Engine.h"

namespace korvel {

// Not built yet.
void ShowGroup(Table& /*t*/, const std::string& /*mode*/) {
    failProgram("ShowGroup is not built yet");
}

}  // namespace korvel
