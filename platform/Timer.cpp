/*
 * Passes setting changes to the implementation and runs the tick handler under a guard against
 * re-entry.
 */
#include "platform/Timer.h"

namespace korvel {

void Timer::setInterval(int milliseconds) {
    interval_ = milliseconds;
    scheduleChanged();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    scheduleChanged();
}

void Timer::fire() {
    if (ticking_ || !enabled_ || interval_ <= 0 || !handler_) {
        return;
    }
    ticking_ = true;
    // The destructor clears the flag even when the handler throws; otherwise the timer would never
    // tick again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{ticking_};
    // Copy: the handler may replace itself.
    auto handler = handler_;
    handler();
}

}  // namespace korvel
