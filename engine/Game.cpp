#include "engine/Game.h"

namespace korvel {

namespace {
std::unique_ptr<Timer> makeTimer(EventPump& pump, int interval) {
    auto timer = pump.createTimer();
    timer->setInterval(interval);
    return timer;
}
}  // namespace

GameTimers::GameTimers(EventPump& pump)
    : tmrStartGame(makeTimer(pump, 100)),
      tmrPlay(makeTimer(pump, 200)),
      tmrCumopai(makeTimer(pump, 60)),
      tmrFlashMusic(makeTimer(pump, 800)),
      tmrFlyword(makeTimer(pump, 600)) {}

}  // namespace korvel
