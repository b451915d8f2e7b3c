#pragma once
// The mouse pointer as the game uses it: a display count (shown while the count is 0 or more;
// each hide lowers it, each show raises it, and the calls need not pair up) and a confinement
// rectangle in pixels of the game screen.
#include <optional>

namespace korvel {

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

class Pointer {
  public:
    virtual ~Pointer() = default;
    // Raises (show) or lowers (hide) the display count and returns the new count.
    int show(bool visible);
    int displayCount() const { return count_; }
    bool visible() const { return count_ >= 0; }
    void confine(const PixelRect& rect);
    void release();
    const std::optional<PixelRect>& confinement() const { return clip_; }

  protected:
    // Implementations apply the state to the real pointer.
    virtual void applyVisibility(bool /*visible*/) {}
    virtual void applyConfinement(const std::optional<PixelRect>& /*clip*/) {}

  private:
    int count_ = 0;
    std::optional<PixelRect> clip_;
};

}  // namespace korvel
