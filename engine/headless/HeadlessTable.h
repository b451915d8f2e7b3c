#pragma once
// The game without a window, for the tests, the simulator and the benchmarks: the virtual pump,
// recording sound, a plain pointer, a seeded random source and a host that answers every
// message box and the result dialog itself. It opens the table and binds the start and play
// timers as the table window does, so whatever plays here plays through the game's own road.
#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualPump.h"

namespace korvel {

// Keeps every message box and answers it: Ok, or `yesNoAnswer` for a question (Yes: deal at
// once). The result dialog closes as soon as it is shown, after `onResultDialog` has looked.
class AnsweringHost : public Host {
  public:
    struct Box {
        std::string text, title;
        Buttons buttons;
    };
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;
    void showResultDialog(const GameState& s) override;

    std::vector<Box> boxes;
    long resultDialogs = 0;
    Answer yesNoAnswer = Answer::Yes;
    std::function<void(const GameState&)> onResultDialog;
    std::function<void(const Box&)> onBox;  // while the box is up, before it is answered
};

struct HeadlessTable {
    // The module state as start-up sets it for an 800 x 600 desktop, with a male player.
    explicit HeadlessTable(unsigned seed = 1);

    // The table window's load without the window: OpenTable, with no music or ticker.
    void load();
    // The start and play timers bound as the window binds them; a step still waiting when the
    // run ends (EventPump::abandonWaits) stops quietly. With `instant` every tick first puts
    // the animation time back to 0 (a load or a round end sets it) and forgets what the sound
    // doubles recorded, so that long runs take no slide time and keep no record.
    void bindTimers(bool instant = false);

    ModuleState module;
    VirtualPump pump;
    RecordingWavePlayer waves;
    RecordingMidiSequencer midi;
    Pointer pointer;
    SeededRandom random;
    AnsweringHost host;
    Game table;
    GameState& s;

  private:
    void beforeTick(bool instant);
};

}  // namespace korvel
