/*
 * Puts a common prefix before the message and throws it as a ProgramError.
 */
#include "platform/ProgramError.h"

namespace korvel {

void failProgram(const std::string& what) {
    throw ProgramError("Korvel internal error: " + what);
}

}  // namespace korvel
