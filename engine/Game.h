#pragma once
// The engine's view of the table: its state, the shared module state, and the narrow services
// through which the engine reaches the outside (the pump and clock, sound, the pointer, random
// numbers, and a host for modal dialogs and message boxes). Engine procedures take a Game&.
#include <memory>
#include <random>
#include <string>

#include "engine/GameState.h"
#include "engine/ModuleState.h"
#include "engine/Observer.h"
#include "engine/RowTree.h"
#include "platform/EventPump.h"
#include "platform/Pointer.h"
#include "platform/Sound.h"
#include "platform/Timer.h"

namespace korvel {

// Random numbers as the shuffle draws them: uniform in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Starts a new sequence; the game reseeds from the clock at every shuffle.
    virtual void reseed(unsigned seed) = 0;
};

class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(unsigned seed = 1) : engine_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed(unsigned seed) override { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};

// Message boxes and modal windows, shown by the table window in the game and answered by a
// script in tests and the simulator.
class Host {
  public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };
    virtual ~Host() = default;
    virtual Answer messageBox(const std::string& text, const std::string& title,
                              Buttons buttons) = 0;
    // The hand-result dialog, shown modally: returns once it has closed.
    virtual void showResultDialog(const GameState& s) = 0;
};

struct Services {
    EventPump& pump;
    WavePlayer& waves;
    MidiSequencer& midi;
    Pointer& pointer;
    RandomSource& random;
    Host& host;
};

// The table's timers, driven by the pump at the beats of engine/Pauses.h. Their handlers are bound
// by the code that owns the behaviour (the engine binds tmrPlay and tmrCumopai; the window or the
// simulator the others).
struct GameTimers {
    explicit GameTimers(EventPump& pump);
    std::unique_ptr<Timer> tmrStartGame;   // one shot: the first deal
    std::unique_ptr<Timer> tmrPlay;        // one step of the turn engine
    std::unique_ptr<Timer> tmrCumopai;     // the prompt animation
    std::unique_ptr<Timer> tmrFlashMusic;  // music light and tips
    std::unique_ptr<Timer> tmrFlyword;     // the ticker
};

struct Game {
    Game(ModuleState& moduleState, Services services)
        : module(moduleState), svc(services), timers(services.pump) {}

    GameState s;
    ModuleState& module;
    Services svc;
    GameTimers timers;
    Observer* observer = &silent;  // never null; not owned
    RowTrees rowTrees;             // the strategy rows as the evaluation walks them
    // ShuffleDeck reseeds svc.random from the clock at every shuffle, as the game does. A test
    // or tool that seeded the source itself clears this, so that its sequence runs on.
    bool reseedFromClock = true;

  private:
    Observer silent;
};

}  // namespace korvel
