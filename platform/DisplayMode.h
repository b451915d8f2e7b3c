#pragma once
// The game's screen. The game is laid out for 800 x 600 pixels; rather than switching the real
// desktop's resolution, SetDisplayMode sets the size of a game screen centred on the desktop,
// which the full-screen windows fill. Restoring the desktop size ends the game screen.
#include "platform/Pointer.h"

namespace korvel {

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class DisplayMode {
  public:
    explicit DisplayMode(int desktopWidth = 800, int desktopHeight = 600);

    int desktopWidth() const { return desktopW_; }
    int desktopHeight() const { return desktopH_; }
    // Sets the game screen to width x height pixels (rounded to whole pixels); a size of the
    // desktop itself (or larger) means the whole desktop.
    void set(double width, double height);
    // Where the full-screen windows go, in desktop pixels.
    ScreenRect screen() const;
    bool switched() const { return switched_; }

  private:
    int desktopW_, desktopH_;
    int width_, height_;
    bool switched_ = false;
};

}  // namespace korvel
