/*
 * Creates the table's five timers on the event pump, each with its interval already set; no timer
 * is started or given a handler here, so its owner must.
 */
#include "engine/Game.h"
#include "engine/Pauses.h"

namespace korvel {

namespace {
std::unique_ptr<Timer> MakeTimer(EventPump& pump, int interval) {
    auto timer = pump.createTimer();
    timer->setInterval(interval);
    return timer;
}
}  // namespace

GameTimers::GameTimers(EventPump& pump)
    : tmrStartGame(MakeTimer(pump, pause::kStartGameMs)),
      tmrPlay(MakeTimer(pump, pause::kPlayMs)),
      tmrCumopai(MakeTimer(pump, pause::kPromptAnimationMs)),
      tmrFlashMusic(MakeTimer(pump, pause::kMusicLightMs)),
      tmrFlyword(MakeTimer(pump, pause::kTickerMs)) {}

}  // namespace korvel
