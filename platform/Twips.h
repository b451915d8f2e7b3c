#pragma once
// Twips, the unit the controls' geometry is kept in, and the pixels of the 800 x 600 game
// screen: 15 twips to a pixel.
#include "platform/Numeric.h"

namespace korvel {

constexpr int kTwipsPerPixel = 15;

// The nearest pixel.
inline int twipsToPixels(double twips) {
    return nearest(twips / kTwipsPerPixel);
}
// The whole pixels the twips cover, cut down: the table's controls lie on whole pixels.
inline int twipsToWholePixels(int twips) {
    return twips / kTwipsPerPixel;
}
inline int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace korvel
