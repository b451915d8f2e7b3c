#pragma once
// A table with nothing to show: the virtual pump, silent recording sound, a plain pointer, a
// seeded random source and a host that answers every message box itself. The simulator plays
// on it exactly as the table window plays, through the same engine procedures and timers.
#include <string>

#include "engine/Game.h"
#include "platform/RecordingSound.h"
#include "platform/VirtualPump.h"

namespace korvel::sim {

// The shuffle reseeds from the clock at every hand; here one seed fixes the whole run, so a
// reseed keeps the sequence going.
class RunRandom : public RandomSource {
  public:
    explicit RunRandom(unsigned seed) : random_(seed) {}
    double next() override { return random_.next(); }
    void reseed(unsigned /*clockSeed*/) override {}

  private:
    SeededRandom random_;
};

// Round-end messages are acknowledged; the deal question is answered with Yes (deal at once);
// the result dialog closes as soon as it is shown.
class AnsweringHost : public Host {
  public:
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;
    void showResultDialog(const GameState& s) override;

    long messageBoxes = 0;
    long resultDialogs = 0;
    std::string lastText;  // the text of the last message box
};

struct HeadlessTable {
    HeadlessTable(unsigned seed, int ruleVariant);

    // What a load of the table sets, with animation time 0: the slides take no time.
    void load();
    // The play timer runs the hand loop; a step abandoned by the end of the run stops quietly.
    void bindPlayTimer();
    // The table keeps no animation time, and the sound doubles forget what they recorded.
    void keepHeadless();

    ModuleState module;
    VirtualPump pump;
    RecordingWavePlayer waves;
    RecordingMidiSequencer midi;
    Pointer pointer;
    RunRandom random;
    AnsweringHost host;
    Game table;
};

}  // namespace korvel::sim
