// The tests' virtual clock: it jumps to what is due next and never waits on the wall clock.
#include <gtest/gtest.h>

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
    WaitUntil(pump, [&] { return ticks == 3; });
    EXPECT_DOUBLE_EQ(pump.now(), 0.75);
}

TEST(VirtualPump, RunsPostedInputAtItsTimeInPostOrder) {
    VirtualPump pump;
    std::vector<std::string> order;
    std::vector<double> at;
    auto record = [&](const std::string& name) {
        return [&, name] {
            order.push_back(name);
            at.push_back(pump.now());
        };
    };
    pump.postAt(2.0, record("late"));
    pump.postAt(1.0, record("first at 1"));
    pump.postAt(1.0, record("second at 1"));
    pump.post(record("now"));
    Delay(pump, 3.0);
    EXPECT_EQ(order, (std::vector<std::string>{"now", "first at 1", "second at 1", "late"}));
    EXPECT_EQ(at, (std::vector<double>{0.0, 1.0, 1.0, 2.0}));
}

TEST(VirtualPump, IdleHandlerAnswersAWaitBeforeTimeMovesOn) {
    VirtualPump pump;
    bool answered = false;
    int idleCalls = 0;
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
    EXPECT_THROW(WaitUntil(pump, [] { return false; }), ProgramError);
}

TEST(VirtualPump, WaitPastTheTimeLimitFails) {
    VirtualPump pump;
    auto timer = pump.createTimer();
    timer->onTick([] {});
    timer->setInterval(1000);
    timer->setEnabled(true);
    pump.setTimeLimit(30);
    EXPECT_THROW(WaitUntil(pump, [] { return false; }), ProgramError);
    EXPECT_LE(pump.now(), 31.0);
}

TEST(VirtualPump, AdvanceWithoutServingLeavesEventsQueued) {
    VirtualPump pump;
    int served = 0;
    pump.post([&] { ++served; });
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
    first->onTick([&] { second.reset(); });
    second->onTick([&] { ++secondTicks; });
    for (Timer* t : {first.get(), second.get()}) {
        t->setInterval(100);
        t->setEnabled(true);
    }
    Delay(pump, 0.5);
    EXPECT_EQ(secondTicks, 0);
}

}  // namespace
}  // namespace korvel
