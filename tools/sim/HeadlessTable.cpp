/*
 * Sets up a table that plays with no window: message boxes are answered at once, and recorded
 * sound calls are dropped again. load puts the table in the state of a new game. bindPlayTimer
 * makes the play timer run the hand loop, with keepHeadless called before each step.
 */
#include "tools/sim/HeadlessTable.h"

#include "engine/Engine.h"
#include "platform/Numeric.h"

namespace korvel::sim {

Host::Answer AnsweringHost::messageBox(const std::string& text, const std::string& /*title*/,
                                       Buttons buttons) {
    ++messageBoxes;
    lastText = text;
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

void AnsweringHost::showResultDialog(const GameState& /*s*/) {
    ++resultDialogs;
}

HeadlessTable::HeadlessTable(unsigned seed, int ruleVariant)
    : random(seed), table(module, Services{pump, waves, midi, pointer, random, host}) {
    // The module is initialised first, so that the values set after it stand.
    InitModuleState(module, 800, 600);
    module.RuleVariant = ruleVariant;
    module.PlayerName = "Sim";
    module.PlayerSex = "男";
}

void HeadlessTable::load() {
    GameState& s = table.s;
    pointer.release();
    pointer.show(true);
    s.南家得分数 = s.东家得分数 = s.西家得分数 = 0;
    // The totals start at the stake, while the hand scores above start at 0.
    s.南家总分数 = s.东家总分数 = s.西家总分数 = module.Stake;
    s.总轮数 = 1;
    const std::string heading = "========== 第" + signedText(s.总轮数) + " 轮 ==========";
    s.controls.Cbo胡牌记录.Items.assign(1, heading);
    s.controls.Cbo胡牌记录.Caption = heading;
    s.DealerSeat = 1;
    s.StepText = "新游戏";
    s.StatusText = "新游戏";
    s.AnimDelay = 0;
}

void HeadlessTable::bindPlayTimer() {
    table.timers.tmrPlay->onTick([this] {
        keepHeadless();
        try {
            tmrPlay_Timer(table);
        } catch (const WaitAbandoned&) {
            // The run is over; the step that was waiting ends here.
        }
    });
}

void HeadlessTable::keepHeadless() {
    // A round end puts the table's animation time back; the simulator keeps it at 0.
    table.s.AnimDelay = 0;
    // Without this the recorded calls would pile up for the whole run.
    waves.calls.clear();
    midi.calls.clear();
}

}  // namespace korvel::sim
