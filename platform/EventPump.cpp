#include "platform/EventPump.h"

namespace korvel {

void Delay(EventPump& pump, double seconds) {
    if (seconds <= 0) {
        return;
    }
    const long generation = pump.generation();
    // Compared with the deadline itself: (start + seconds) - start can fall an ulp short of
    // seconds, and a virtual clock that stands at the deadline would then never get past it.
    const double deadline = pump.now() + seconds;
    while (pump.now() < deadline) {
        pump.serveOnce(deadline);
        if (pump.generation() != generation) {
            throw WaitAbandoned();
        }
    }
}

void WaitUntil(EventPump& pump, const std::function<bool()>& done) {
    const long generation = pump.generation();
    while (!done()) {
        pump.serveOnce(EventPump::noDeadline);
        if (pump.generation() != generation) {
            throw WaitAbandoned();
        }
    }
}

}  // namespace korvel
