#include "platform/EventPump.h"

namespace korvel {

void Delay(EventPump& pump, double seconds) {
    if (seconds <= 0) {
        return;
    }
    const double start = pump.now();
    const double deadline = start + seconds;
    while (pump.now() - start < seconds) {
        pump.serveOnce(deadline);
    }
}

void WaitUntil(EventPump& pump, const std::function<bool()>& done) {
    while (!done()) {
        pump.serveOnce(EventPump::noDeadline);
    }
}

}  // namespace korvel
