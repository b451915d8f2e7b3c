#pragma once
// The seed a shuffle takes from the clock.
#include "platform/EventPump.h"

namespace korvel {

// The microseconds of the pump's elapsed-time clock, folded into the seed's width.
unsigned ClockSeed(const EventPump& pump);

}  // namespace korvel
