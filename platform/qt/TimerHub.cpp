/*
 * Runs many timers from one single-shot QTimer. start(), stop() and remove() change the schedule
 * and end in arm(), which sets the QTimer for the next wake-up; its timeout runs serve(), which
 * takes the due timers, calls their ticks and arms again.
 */
#include "platform/qt/TimerHub.h"

#include <algorithm>

namespace korvel {

namespace {
constexpr qint64 kNsPerMs = 1'000'000;
}

TimerHub::TimerHub() {
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { serve(); });
}

int TimerHub::add(std::function<void()> tick) {
    const int id = schedule_.add();
    ticks_.emplace(id, std::move(tick));
    return id;
}

void TimerHub::remove(int id) {
    schedule_.remove(id);
    ticks_.erase(id);
    arm();
}

void TimerHub::start(int id, int intervalMs) {
    schedule_.start(id, std::max(1, intervalMs) * kNsPerMs, clock_.nsecsElapsed());
    arm();
}

void TimerHub::stop(int id) {
    schedule_.stop(id);
    arm();
}

void TimerHub::arm() {
    const std::optional<qint64> wake = schedule_.nextWake();
    if (!wake) {
        wake_.stop();
        return;
    }
    const qint64 left = std::max<qint64>(0, *wake - clock_.nsecsElapsed());
    // Rounded up so the wake-up is not set before the due time: 2,300,000 ns left gives 3 ms, and
    // an overdue timer gives 0.
    wake_.start(static_cast<int>((left + kNsPerMs - 1) / kNsPerMs));
}

void TimerHub::serve() {
    const std::vector<TimerSchedule::Due> due = schedule_.takeDue(clock_.nsecsElapsed());
    arm();
    for (const TimerSchedule::Due& d : due) {
        // An earlier tick of this wake-up may have stopped, restarted or removed this timer.
        const auto tick = ticks_.find(d.id);
        if (tick == ticks_.end() || !schedule_.stillDue(d)) {
            continue;
        }
        const std::function<void()> run = tick->second;  // the map may change while it runs
        schedule_.beginTick(d.id);
        run();
        schedule_.endTick(d.id, clock_.nsecsElapsed());
        // The tick may have run long, and endTick() was given the time it ended, so the wake-up is
        // worked out afresh.
        arm();
    }
}

}  // namespace korvel
