#include "engine/Game.h"
#include "engine/Pauses.h"

namespace korvel {

namespace {
std::unique_ptr<Timer> makeTimer(EventPump& pump, int interval) {
    auto timer = pump.createTimer();
    timer->setInterval(interval);
    return timer;
}
}  // namespace

GameTimers::GameTimers(EventPump& pump)
    : tmrStartGame(makeTimer(pump, pause::kStartGameMs)),
      tmrPlay(makeTimer(pump, pause::kPlayMs)),
      tmrCumopai(makeTimer(pump, pause::kPromptAnimationMs)),
      tmrFlashMusic(makeTimer(pump, pause::kMusicLightMs)),
      tmrFlyword(makeTimer(pump, pause::kTickerMs)) {}

}  // namespace korvel
