// The tests' virtual clock: it jumps to what is due next and never waits on the wall clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ProgramError.h"
#include "platform/VirtualPump.h"

namespace korvel {
namespace {

TEST(VirtualPump, JumpsStraightToTheNextDueTimer) {
    VirtualPump pump;
    auto timer = pump.createTimer();
    int ticks = 0;
    timer->onTick([&] { ++ticks; });
    timer->setInterval(250);
    timer->setEnabled(true);
    // Each pass jumps to the next tick, at 0.25, 0.5 and 0.75, so the wait ends at exactly the
    // third.
    WaitUntil(pump, [&] { return ticks == 3; });
    EXPECT_DOUBLE_EQ(pump.now(), 0.75);
}

TEST(VirtualPump, RunsPostedInputAtItsTimeInPostOrder) {
    VirtualPump pump;
    std::vector<std::string> order;
    std::vector<double> at;
    auto record = [&](const std::string& name) {
        // The name is copied into the handler, because the parameter is gone once record returns.
        // The lists and the pump outlive the handlers and are held by reference.
        return [&, name] {
            order.push_back(name);
            at.push_back(pump.now());
        };
    };
    pump.postAt(2.0, record("late"));
    pump.postAt(1.0, record("first at 1"));
    pump.postAt(1.0, record("second at 1"));
    // Posted last but due at the current time 0, so it runs before those with a later time. Post
    // order decides only between equal times, as for the two at 1.0.
    pump.post(record("now"));
    Delay(pump, 3.0);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "first at 1", "second at 1", "late"}));
    EXPECT_EQ(at, (std::vector<double>{0.0, 1.0, 1.0, 2.0}));
}

TEST(VirtualPump, IdleHandlerAnswersAWaitBeforeTimeMovesOn) {
    VirtualPump pump;
    bool answered = false;
    int idleCalls = 0;
    // Called when the wait finds nothing to serve. Its post is due at once, so the wait is
    // answered at time 0, and one call is enough.
    pump.setIdleHandler([&] {
        ++idleCalls;
        pump.post([&] { answered = true; });
    });
    WaitUntil(pump, [&] { return answered; });
    EXPECT_EQ(idleCalls, 1);
    EXPECT_DOUBLE_EQ(pump.now(), 0.0);
}

TEST(VirtualPump, WaitWithNothingToServeIsADeadlock) {
    VirtualPump pump;
    // There is no timer, no input and no idle handler, so nothing could ever make the condition
    // true. The pump throws instead of looping for ever.
    EXPECT_THROW(WaitUntil(pump, [] { return false; }), ProgramError);
}

TEST(VirtualPump, WaitPastTheTimeLimitFails) {
    VirtualPump pump;
    auto timer = pump.createTimer();
    // The tick does nothing; the timer only gives the clock something to jump to. Without it the
    // wait would fail as a deadlock, with the same exception, and the limit would go untested.
    timer->onTick([] {});
    timer->setInterval(1000);
    timer->setEnabled(true);
    pump.setTimeLimit(30);
    EXPECT_THROW(WaitUntil(pump, [] { return false; }), ProgramError);
    // The clock moves in steps of 1 s, so the limit of 30 may be passed by one step at most.
    EXPECT_LE(pump.now(), 31.0);
}

TEST(VirtualPump, AdvanceWithoutServingLeavesEventsQueued) {
    VirtualPump pump;
    int served = 0;
    pump.post([&] { ++served; });
    // The clock moves although an event is due, as when a caller is held without serving events.
    // The event waits for the next call that serves.
    pump.advanceWithoutServing(1.5);
    EXPECT_EQ(served, 0);
    EXPECT_DOUBLE_EQ(pump.now(), 1.5);
    pump.servePending();
    EXPECT_EQ(served, 1);
}

TEST(VirtualPump, TimerDestroyedInsideATickOfAnotherIsNotRun) {
    VirtualPump pump;
    auto first = pump.createTimer();
    auto second = pump.createTimer();
    int secondTicks = 0;
    // Both timers fall due at 0.1, and the first to be served destroys the second. The pump must
    // notice this before it runs the second one's handler. Later ticks reset an empty pointer,
    // which does nothing.
    first->onTick([&] { second.reset(); });
    second->onTick([&] { ++secondTicks; });
    for (Timer* t : {first.get(), second.get()}) {
        t->setInterval(100);
        t->setEnabled(true);
    }
    Delay(pump, 0.5);
    EXPECT_EQ(secondTicks, 0);
}

TEST(VirtualPump, TimersChangedByATickOrByInputRunOnTheirNewSchedule) {
    VirtualPump pump;
    auto first = pump.createTimer();
    std::unique_ptr<Timer> second;
    std::vector<std::string> names;
    std::vector<double> at;
    first->onTick([&] {
        names.push_back("first");
        at.push_back(pump.now());
        // A timer may switch itself off and create another from inside its own tick. The new one
        // is owned outside the handler, so it outlives the tick.
        first->setEnabled(false);
        second = pump.createTimer();
        second->onTick([&] {
            names.push_back("second");
            at.push_back(pump.now());
        });
        second->setInterval(300);
        second->setEnabled(true);
    });
    first->setInterval(100);
    first->setEnabled(true);
    // A new interval counts from the moment it is set. The second timer starts at 0.1 and ticks at
    // 0.4, with 0.7 to follow; the change at 0.5 moves that to 0.55, then 0.6. It is destroyed at
    // 0.62, before the tick at 0.65.
    pump.postAt(0.5, [&] { second->setInterval(50); });
    pump.postAt(0.62, [&] { second.reset(); });
    Delay(pump, 1.0);
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "second", "second"}));
    const std::vector<double> expected{0.1, 0.4, 0.55, 0.6};
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i], expected[i], 1e-9) << i;
    }
    // The last event was at 0.62, yet the delay runs to its full end.
    EXPECT_DOUBLE_EQ(pump.now(), 1.0);
}

TEST(VirtualPump, ADestroyedTimerNoLongerHoldsTheClock) {
    VirtualPump pump;
    auto soon = pump.createTimer();
    auto later = pump.createTimer();
    bool laterTicked = false;
    soon->onTick([] {});
    later->onTick([&] { laterTicked = true; });
    soon->setInterval(100);
    later->setInterval(700);
    soon->setEnabled(true);
    later->setEnabled(true);
    // Destroyed before its first tick at 0.1. Its old due time must not be served or stop the
    // clock, which goes on to 0.7.
    pump.postAt(0.05, [&] { soon.reset(); });
    WaitUntil(pump, [&] { return laterTicked; });
    EXPECT_NEAR(pump.now(), 0.7, 1e-9);
}

}  // namespace
}  // namespace korvel
