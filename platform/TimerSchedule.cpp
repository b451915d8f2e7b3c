/*
 * Keeps the due times of a set of timers and leaves reading the clock to the caller. The caller
 * sleeps until nextWake and passes the time to takeDue; each entry that stillDue confirms then has
 * its tick run between beginTick and endTick. The epoch and next due time copied into a Due show
 * whether its timer has changed since.
 */
#include "platform/TimerSchedule.h"

#include <algorithm>

namespace korvel {

int TimerSchedule::add() {
    Entry entry;
    entry.id = nextId_++;
    entries_.push_back(entry);
    return entry.id;
}

void TimerSchedule::remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

TimerSchedule::Entry* TimerSchedule::find(int id) {
    const auto at =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    return at == entries_.end() ? nullptr : &*at;
}

const TimerSchedule::Entry* TimerSchedule::find(int id) const {
    return const_cast<TimerSchedule*>(this)->find(id);
}

void TimerSchedule::start(int id, Ns interval, Ns now) {
    if (Entry* e = find(id)) {
        e->running = true;
        ++e->epoch;
        // At least 1, because endTick divides by the interval.
        e->interval = std::max<Ns>(1, interval);
        e->slack = e->interval / 10;
        e->due = now + e->interval;
    }
}

void TimerSchedule::stop(int id) {
    if (Entry* e = find(id)) {
        e->running = false;
        ++e->epoch;
    }
}

std::optional<TimerSchedule::Ns> TimerSchedule::nextWake() const {
    std::optional<Ns> wake;
    for (const Entry& e : entries_) {
        if (e.running && !e.ticking) {
            wake = std::min(wake.value_or(e.due + e.slack), e.due + e.slack);
        }
    }
    return wake;
}

std::vector<TimerSchedule::Due> TimerSchedule::takeDue(Ns now) {
    std::vector<Due> due;
    for (Entry& e : entries_) {
        if (e.running && !e.ticking && e.due <= now) {
            const Ns was = e.due;
            e.due += e.interval;
            // With an interval of 100, a timer due at 200 and taken at 205 is next due at 300 and
            // keeps its beat; taken at 350, it starts afresh at 450.
            if (e.due <= now) {
                e.due = now + e.interval;
            }
            due.push_back({e.id, e.epoch, was, e.due});
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.at < b.at; });
    return due;
}

bool TimerSchedule::stillDue(const Due& due) const {
    const Entry* e = find(due.id);
    // A restart changes the epoch, while a later takeDue moves the due time on, so either one
    // makes the old entry stale.
    return e && e->running && !e->ticking && e->epoch == due.epoch && e->due == due.next;
}

void TimerSchedule::beginTick(int id) {
    if (Entry* e = find(id)) {
        e->ticking = true;
    }
}

void TimerSchedule::endTick(int id, Ns now) {
    Entry* e = find(id);
    if (!e) {
        return;
    }
    e->ticking = false;
    if (e->running && e->due <= now) {
        // Moves to the first beat after now: due 300, interval 100 and now 520 give 300 + 200 +
        // 100 = 600.
        e->due += (now - e->due) / e->interval * e->interval + e->interval;
    }
}

}  // namespace korvel
