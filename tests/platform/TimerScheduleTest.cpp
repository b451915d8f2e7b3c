// When the real-time pump's timers are served: on time or at most a tenth of their interval
// late, several in one wake-up when they fall due close together, never while their own tick
// runs, and on their beat after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/TimerSchedule.h"

namespace korvel {
namespace {

constexpr TimerSchedule::Ns kMs = 1'000'000;

// Runs the schedule as the pump does, waking only when it asks, for `until` ms; records which
// timers each wake-up served.
std::vector<std::vector<int>> wakeUps(TimerSchedule& schedule, TimerSchedule::Ns until) {
    std::vector<std::vector<int>> served;
    while (auto wake = schedule.nextWake()) {
        if (*wake > until * kMs) {
            break;
        }
        std::vector<int> ids;
        for (const TimerSchedule::Due& due : schedule.takeDue(*wake)) {
            if (schedule.stillDue(due)) {
                ids.push_back(due.id);
            }
        }
        served.push_back(ids);
    }
    return served;
}

TEST(TimerSchedule, ALoneTimerIsServedOnItsBeatWithinATenthOfItsInterval) {
    TimerSchedule schedule;
    const int timer = schedule.add();
    schedule.start(timer, 200 * kMs, 0);
    ASSERT_EQ(schedule.nextWake(), 220 * kMs);
    EXPECT_TRUE(schedule.takeDue(199 * kMs).empty()) << "never before it is due";
    ASSERT_EQ(schedule.takeDue(220 * kMs).size(), 1u);
    EXPECT_EQ(schedule.nextWake(), 420 * kMs) << "late once, the beat does not drift";
}

// The ticker's 600 ms step always finds a frame of the 60 ms animation within its lateness,
// and the 800 ms music lights do too: they add no wake-up of their own.
TEST(TimerSchedule, SlowTimersRideOnTheWakeUpsOfAFastOne) {
    TimerSchedule schedule;
    const int frames = schedule.add();
    const int ticker = schedule.add();
    const int lights = schedule.add();
    schedule.start(frames, 60 * kMs, 0);
    schedule.start(ticker, 600 * kMs, 17 * kMs);
    schedule.start(lights, 800 * kMs, 33 * kMs);
    const auto served = wakeUps(schedule, 6000);
    int tickerTicks = 0, lightTicks = 0;
    for (const std::vector<int>& ids : served) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), frames), ids.end())
            << "every wake-up is a frame's";
        for (int id : ids) {
            tickerTicks += id == ticker;
            lightTicks += id == lights;
        }
    }
    EXPECT_EQ(served.size(), 99u) << "one wake-up for each frame and none more";
    EXPECT_EQ(tickerTicks, 9);
    EXPECT_EQ(lightTicks, 7);
}

TEST(TimerSchedule, MissedPeriodsAreSkippedNotServedInARow) {
    TimerSchedule schedule;
    const int timer = schedule.add();
    schedule.start(timer, 100 * kMs, 0);
    ASSERT_EQ(schedule.takeDue(1050 * kMs).size(), 1u) << "ten periods late: one tick";
    EXPECT_TRUE(schedule.takeDue(1100 * kMs).empty());
    EXPECT_EQ(schedule.takeDue(1150 * kMs).size(), 1u);
}

TEST(TimerSchedule, ATickThatWaitsIsNotDueAgainAndKeepsItsBeatAfterwards) {
    TimerSchedule schedule;
    const int play = schedule.add();
    schedule.start(play, 200 * kMs, 0);
    const auto due = schedule.takeDue(200 * kMs);
    ASSERT_EQ(due.size(), 1u);
    schedule.beginTick(play);
    EXPECT_FALSE(schedule.nextWake()) << "a waiting tick wakes nobody";
    EXPECT_TRUE(schedule.takeDue(5000 * kMs).empty());
    schedule.endTick(play, 5030 * kMs);
    EXPECT_EQ(schedule.nextWake(), 5200 * kMs + 20 * kMs);
}

// A wake-up takes several timers due, then serves them one by one: what an earlier tick did
// to a later one holds.
TEST(TimerSchedule, ATakenTickIsVoidOnceItsTimerChanged) {
    struct Case {
        const char* what;
        void (*change)(TimerSchedule&, int id);
    };
    const Case cases[] = {
        {"stopped", [](TimerSchedule& s, int id) { s.stop(id); }},
        {"restarted", [](TimerSchedule& s, int id) { s.start(id, 100 * kMs, 100 * kMs); }},
        {"removed", [](TimerSchedule& s, int id) { s.remove(id); }},
        {"served by a nested wait", [](TimerSchedule& s, int) { (void)s.takeDue(250 * kMs); }},
    };
    for (const Case& c : cases) {
        TimerSchedule schedule;
        const int first = schedule.add();
        const int second = schedule.add();
        schedule.start(first, 100 * kMs, 0);
        schedule.start(second, 100 * kMs, 0);
        const auto due = schedule.takeDue(100 * kMs);
        ASSERT_EQ(due.size(), 2u);
        EXPECT_TRUE(schedule.stillDue(due[1])) << c.what;
        c.change(schedule, second);
        EXPECT_FALSE(schedule.stillDue(due[1])) << c.what;
    }
}

}  // namespace
}  // namespace korvel
