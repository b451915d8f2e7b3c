/*
 * Plays the game with stand-alone services in place of a window: message boxes are logged and
 * answered at once, and the two timers call the game's own handlers. A wait given up in the middle
 * of a step leaves it as an exception, which the tick catches so that it does not escape through
 * the timer.
 */
#include "engine/headless/HeadlessTable.h"

#include "engine/Engine.h"
#include "engine/OpenTable.h"

namespace korvel {

Host::Answer AnsweringHost::messageBox(const std::string& text, const std::string& title,
                                       Buttons buttons) {
    // The box is stored first so that the callback can look at it. The answer is read after the
    // callback, which may therefore still change yesNoAnswer.
    boxes.push_back({text, title, buttons});
    if (onBox) {
        onBox(boxes.back());
    }
    return buttons == Buttons::YesNo ? yesNoAnswer : Answer::Ok;
}

void AnsweringHost::showResultDialog(const GameState& s) {
    ++resultDialogs;
    if (onResultDialog) {
        onResultDialog(s);
    }
}

// The services are declared before the table and so exist when it is built from them; s comes last
// because it refers into the table.
HeadlessTable::HeadlessTable(unsigned seed)
    : random(seed), table(module, Services{pump, waves, midi, pointer, random, host}), s(table.s) {
    InitModuleState(module, 800, 600);
    module.PlayerName = "Tester";
    module.PlayerSex = "男";
    pump.setTimeLimit(100000);
}

void HeadlessTable::load() {
    OpenTable(table);
}

void HeadlessTable::bindTimers(bool instant) {
    GameTimers& timers = table.timers;
    // The callback captures this object, so it must stay at its address while the timers can fire.
    timers.tmrStartGame->onTick([this, instant] {
        beforeTick(instant);
        try {
            tmrStartGame_Timer(table);
        } catch (const WaitAbandoned&) {
            // The run ended inside the first deal.
        }
    });
    timers.tmrPlay->onTick([this, instant] {
        beforeTick(instant);
        try {
            tmrPlay_Timer(table);
        } catch (const WaitAbandoned&) {
            // The run is over; the step that was waiting ends here.
        }
    });
}

void HeadlessTable::beforeTick(bool instant) {
    if (instant) {
        s.AnimDelay = 0;
        waves.calls.clear();
        midi.calls.clear();
    }
}

}  // namespace korvel
