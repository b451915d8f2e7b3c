#pragma once
// A table for engine tests: virtual pump, recording sound, a plain pointer, a seeded random
// source and a host whose message boxes and result dialog are answered by the test.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualPump.h"

namespace korvel::testing {

struct ScriptedHost : Host {
    struct Box {
        std::string text, title;
        Buttons buttons;
    };
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;
    void showResultDialog(const GameState& s) override;

    std::vector<Box> boxes;
    int resultDialogs = 0;
    Answer yesNoAnswer = Answer::Yes;
    std::function<void(const GameState&)> onResultDialog;
};

struct TestTable {
    explicit TestTable(unsigned seed = 1);

    ModuleState module;
    VirtualPump pump;
    RecordingWavePlayer waves;
    RecordingMidiSequencer midi;
    Pointer pointer;
    SeededRandom random;
    ScriptedHost host;
    Game table;
    GameState& s;
};

}  // namespace korvel::testing
