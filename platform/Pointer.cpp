/*
 * Updates the pointer's state first, then hands it to the virtual hooks.
 */
#include "platform/Pointer.h"

namespace korvel {

int Pointer::show(bool visible) {
    const bool was = this->visible();
    count_ += visible ? 1 : -1;
    // Only a crossing between 0 and -1 calls the hook; a second hide, from -1 to -2, does not.
    if (was != this->visible()) {
        applyVisibility(this->visible());
    }
    return count_;
}

void Pointer::confine(const PixelRect& rect) {
    clip_ = rect;
    applyConfinement(clip_);
}

void Pointer::release() {
    clip_.reset();
    applyConfinement(clip_);
}

}  // namespace korvel
