#include "platform/Numeric.h"

#include <cmath>

#include "platform/ProgramError.h"

namespace korvel {

int nearest(double x) {
    // std::nearbyint follows the current rounding mode, which is round-half-even by default;
    // spell it out so the result never depends on the environment.
    double r = std::floor(x);
    double diff = x - r;
    // r is whole, so its half is exact: r is odd when that half is not whole (cheaper than fmod).
    const double half = r / 2.0;
    if (diff > 0.5 || (diff == 0.5 && std::floor(half) != half)) {
        r += 1.0;
    }
    return static_cast<int>(r);
}

int floorInt(double x) {
    return static_cast<int>(std::floor(x));
}

std::string signedText(int value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::int16_t toInt16(int value) {
    if (value < INT16_MIN || value > INT16_MAX) {
        failProgram("value " + std::to_string(value) + " does not fit in 16 bits");
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace korvel
