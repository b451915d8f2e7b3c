#pragma once
// The tests' event pump: virtual time that jumps straight to the next due timer or scripted
// event, so a whole hand runs in milliseconds and never waits on the wall clock.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/EventPump.h"
#include "platform/Timer.h"

namespace korvel {

class VirtualTimer;

class VirtualPump : public EventPump {
  public:
    VirtualPump();
    ~VirtualPump() override;

    double now() const override { return now_; }
    void servePending() override;
    void serveOnce(double deadline) override;
    std::unique_ptr<Timer> createTimer() override;

    // Scripted input: `action` runs as an event at virtual time `at` (or now).
    void post(std::function<void()> action) { postAt(now_, std::move(action)); }
    void postAt(double at, std::function<void()> action);
    // Called by a wait whenever no scripted input is queued, before the clock moves on: a
    // scripted player looks at the table here and posts its answer. A wait with no deadline
    // that then has nothing at all to serve is a deadlock and fails as a ProgramError.
    void setIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }
    // The clock moves on without serving anything (a wave played in wait mode).
    void advanceWithoutServing(double seconds);
    // A wait that runs past this virtual time fails: it catches a loop that never ends.
    void setTimeLimit(double seconds) { limit_ = seconds; }
    // Number of batches served so far; lets tests see that a wait served events.
    long servedBatches() const { return batches_; }

  private:
    friend class VirtualTimer;
    struct Posted {
        double at;
        long order;
        std::function<void()> action;
    };

    bool serveDue();
    bool serveDueTimers();
    double nextDue() const;
    void checkLimit() const;
    // The earliest due time of the running timers (noDeadline when none). Every step of every
    // wait asks for it, so it is worked out again only after a timer has changed.
    double timersDue() const;
    void timersChanged() { timersDueKnown_ = false; }

    double now_ = 0;
    double limit_ = 1e9;
    long batches_ = 0;
    long postOrder_ = 0;
    std::deque<Posted> posted_;
    std::vector<VirtualTimer*> timers_;  // not owned; each timer unregisters itself
    mutable double timersDue_ = EventPump::noDeadline;
    mutable bool timersDueKnown_ = false;
    std::function<void()> idle_;
};

class VirtualTimer : public Timer {
  public:
    explicit VirtualTimer(VirtualPump& pump);
    ~VirtualTimer() override;
    VirtualTimer(const VirtualTimer&) = delete;
    VirtualTimer& operator=(const VirtualTimer&) = delete;

  private:
    friend class VirtualPump;
    void scheduleChanged() override;

    VirtualPump& pump_;
    double due_ = 0;
};

}  // namespace korvel
