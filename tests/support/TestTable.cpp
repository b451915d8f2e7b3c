/*
 * Answers the engine's dialogs from values the test sets, records each call, and wires a table to
 * the virtual services.
 */
#include "tests/support/TestTable.h"

namespace korvel::testing {

Host::Answer ScriptedHost::messageBox(const std::string& text, const std::string& title,
                                      Buttons buttons) {
    boxes.push_back({text, title, buttons});
    return buttons == Buttons::YesNo ? yesNoAnswer : Answer::Ok;
}

void ScriptedHost::showResultDialog(const GameState& s) {
    ++resultDialogs;
    // The hook is optional, and calling an empty std::function would throw.
    if (onResultDialog) {
        onResultDialog(s);
    }
}

TestTable::TestTable(unsigned seed)
    : random(seed), table(module, Services{pump, waves, midi, pointer, random, host}), s(table.s) {
    InitModuleState(module, 800, 600);
    module.PlayerName = "Tester";
    module.PlayerSex = "男";
    pump.setTimeLimit(100000);
}

}  // namespace korvel::testing
