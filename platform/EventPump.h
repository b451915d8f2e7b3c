#pragma once
// The event pump and clock that every wait of the game goes through. The game never blocks
// its one thread without serving events: Delay and every "wait until the human answers" loop
// call serveUntil/serveOnce here. The Qt pump blocks in the event loop (a wait costs no CPU);
// the virtual pump of the tests jumps its clock to the next due timer.
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace korvel {

class Timer;

// Thrown out of a wait that was abandoned (the table closed under a waiting engine step); the
// handler that started the step catches it, so nothing of the step runs on.
class WaitAbandoned : public std::runtime_error {
  public:
    WaitAbandoned() : std::runtime_error("the wait was abandoned") {}
};

class EventPump {
  public:
    static constexpr double noDeadline = std::numeric_limits<double>::infinity();

    virtual ~EventPump() = default;

    // Elapsed seconds since the pump was created (a monotonic clock).
    virtual double now() const = 0;
    // Serve every pending event once without waiting (the runtime's DoEvents).
    virtual void servePending() = 0;
    // Serve events, waiting for the next one, but return no later than `deadline` (a value of
    // now()). Returns after serving at least one batch of events or reaching the deadline.
    virtual void serveOnce(double deadline) = 0;
    // A timer driven by this pump.
    virtual std::unique_ptr<Timer> createTimer() = 0;

    // Ends every wait now in progress: each Delay and WaitUntil begun before this call throws
    // WaitAbandoned when it next looks at the clock. Later waits are not affected.
    void abandonWaits() { ++generation_; }
    long generation() const { return generation_; }

  private:
    long generation_ = 0;
};

// Pause for `seconds` while events keep being served. 0 or less returns at once.
void Delay(EventPump& pump, double seconds);

// Serve events until `done` returns true. Used by the engine's waits for the human.
void WaitUntil(EventPump& pump, const std::function<bool()>& done);

}  // namespace korvel
