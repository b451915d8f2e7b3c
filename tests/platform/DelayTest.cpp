// Delay and timers under both pumps: a wait serves events, a tick never starts inside itself.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

#include "platform/EventPump.h"
#include "platform/Timer.h"
#include "platform/VirtualPump.h"
#include "platform/qt/QtPump.h"

namespace korvel {
namespace {

// serves holds for a wait above zero. It selects both expectations of the test: the posted event
// has run, and the clock stands at seconds rather than still at 0.
struct DelayCase {
    double seconds;
    bool serves;
};

class VirtualDelay : public ::testing::TestWithParam<DelayCase> {};

TEST_P(VirtualDelay, ServesPendingEventsOnlyWhenItWaits) {
    VirtualPump pump;
    int served = 0;
    pump.post([&] { ++served; });
    Delay(pump, GetParam().seconds);
    EXPECT_EQ(served > 0, GetParam().serves);
    // A wait of 2.0 leaves the virtual clock at 2.0, while one of -1.0 must leave it at 0.0 and
    // not move it back.
    EXPECT_DOUBLE_EQ(pump.now(), GetParam().serves ? GetParam().seconds : 0.0);
}

INSTANTIATE_TEST_SUITE_P(Seconds, VirtualDelay,
                         ::testing::Values(DelayCase{0.01, true}, DelayCase{2.0, true},
                                           DelayCase{0.0, false}, DelayCase{-1.0, false}));

// Starts where start + seconds - start rounds below seconds: the wait still ends.
TEST(VirtualDelay, EndsAtItsDeadlineFromAnyStart) {
    const struct {
        double start, seconds;
    } cases[] = {{1.3, 0.35}, {0.1, 0.35}, {0.7, 0.1}, {1e6 + 0.1, 0.03}};
    for (const auto& c : cases) {
        VirtualPump pump;
        // Gives the clock an uneven start before the wait. In doubles 1.3 + 0.35 - 1.3 comes out
        // just under 0.35, so a wait that compared elapsed time with seconds would still see time
        // left at its deadline.
        pump.advanceWithoutServing(c.start);
        Delay(pump, c.seconds);
        EXPECT_DOUBLE_EQ(pump.now(), c.start + c.seconds) << c.start << " + " << c.seconds;
    }
}

TEST(VirtualDelay, KeepsTimersTickingThroughTheWait) {
    VirtualPump pump;
    auto timer = pump.createTimer();
    int ticks = 0;
    timer->onTick([&] { ++ticks; });
    timer->setInterval(20);
    timer->setEnabled(true);
    Delay(pump, 1.0);
    // 1.0 s holds 50 intervals of 20 ms. The count can be exact because the time is virtual; the
    // Qt tests run in real time and check lower bounds.
    EXPECT_EQ(ticks, 50);
}

TEST(QtDelay, ServesPendingEventsAndLastsItsTime) {
    QtPump pump;
    int served = 0;
    QTimer::singleShot(0, [&] { ++served; });
    const double start = pump.now();
    Delay(pump, 0.01);
    EXPECT_GE(served, 1);
    EXPECT_GE(pump.now() - start, 0.01);
}

TEST(QtDelay, ZeroOrLessReturnsWithoutServing) {
    QtPump pump;
    int served = 0;
    QTimer::singleShot(0, [&] { ++served; });
    Delay(pump, 0);
    Delay(pump, -0.5);
    EXPECT_EQ(served, 0);
    // The shot is still queued after both calls and runs here, so the 0 above means that Delay
    // left it alone, not that it was lost.
    QCoreApplication::processEvents();
    EXPECT_EQ(served, 1);
}

// A tick that waits longer than the interval: the ticks due meanwhile are dropped, not run
// inside it, and the timer goes on after it.
struct NestedTicks {
    int ticks = 0;
    int depth = 0;
    int deepest = 0;

    // The handler keeps this and a reference to pump, so the probe and the pump must stay alive
    // for as long as the timer can tick.
    void attach(EventPump& pump, Timer& timer, int intervalMs, double waitSeconds) {
        timer.onTick([this, &pump, waitSeconds] {
            ++ticks;
            // depth stays raised during the wait, so a tick started inside it would raise depth to
            // 2 and leave that in deepest.
            deepest = std::max(deepest, ++depth);
            Delay(pump, waitSeconds);
            --depth;
        });
        timer.setInterval(intervalMs);
        timer.setEnabled(true);
    }
};

TEST(TimerReentry, VirtualTickNeverStartsInsideItself) {
    VirtualPump pump;
    auto timer = pump.createTimer();
    NestedTicks probe;
    probe.attach(pump, *timer, 100, 0.35);
    Delay(pump, 2.0);
    EXPECT_EQ(probe.deepest, 1);
    // Each tick waits 350 ms. Even with a full 100 ms interval before every tick, a round takes
    // 450 ms, so 2.0 s has room for at least three.
    EXPECT_GE(probe.ticks, 3);
    EXPECT_FALSE(timer->ticking());
}

TEST(TimerReentry, QtTickNeverStartsInsideItself) {
    QtPump pump;
    auto timer = pump.createTimer();
    NestedTicks probe;
    probe.attach(pump, *timer, 5, 0.03);
    Delay(pump, 0.2);
    EXPECT_EQ(probe.deepest, 1);
    EXPECT_GE(probe.ticks, 2);
}

TEST(TimerReentry, DisabledTimerDoesNotTick) {
    VirtualPump pump;
    auto timer = pump.createTimer();
    int ticks = 0;
    timer->onTick([&] {
        ++ticks;
        // The timer is switched off from inside its own handler, and the rest of the 1.0 s, room
        // for some 99 more intervals, must bring no further tick.
        timer->setEnabled(false);
    });
    timer->setInterval(10);
    timer->setEnabled(true);
    Delay(pump, 1.0);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace korvel
