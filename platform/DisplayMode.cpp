/*
 * Models a display mode as a size within a fixed desktop, without touching the real screen.
 */
#include "platform/DisplayMode.h"

#include <algorithm>

#include "platform/Numeric.h"

namespace korvel {

DisplayMode::DisplayMode(int desktopWidth, int desktopHeight)
    : desktopW_(desktopWidth),
      desktopH_(desktopHeight),
      width_(desktopWidth),
      height_(desktopHeight) {}

void DisplayMode::set(double width, double height) {
    // The upper bound is at least 1, so the clamp range stays valid even for a desktop of width 0.
    width_ = std::clamp(nearest(width), 1, std::max(1, desktopW_));
    height_ = std::clamp(nearest(height), 1, std::max(1, desktopH_));
    switched_ = width_ != desktopW_ || height_ != desktopH_;
}

ScreenRect DisplayMode::screen() const {
    // The mode is centred: 800 x 600 on a 1024 x 768 desktop gets offsets 112 and 84.
    return {(desktopW_ - width_) / 2, (desktopH_ - height_) / 2, width_, height_};
}

}  // namespace korvel
