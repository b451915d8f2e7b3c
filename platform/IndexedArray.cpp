/*
 * Builds the message for a bad index and throws through failProgram.
 */
#include "platform/IndexedArray.h"

namespace korvel {

void failIndex(int i, int lo, int hi) {
    failProgram("index " + std::to_string(i) + " outside " + std::to_string(lo) + ".." +
                std::to_string(hi));
}

}  // namespace korvel
