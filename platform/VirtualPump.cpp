#include "platform/VirtualPump.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ProgramError.h"

namespace korvel {

namespace {
// Tick times sit on a microsecond grid, so that n ticks of an interval land exactly on n times
// the interval instead of drifting with the rounding of each addition.
double onTickGrid(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}
}  // namespace

VirtualPump::VirtualPump() = default;

VirtualPump::~VirtualPump() = default;

std::unique_ptr<Timer> VirtualPump::createTimer() {
    return std::make_unique<VirtualTimer>(*this);
}

void VirtualPump::postAt(double at, std::function<void()> action) {
    posted_.push_back({std::max(at, now_), postOrder_++, std::move(action)});
    std::stable_sort(posted_.begin(), posted_.end(),
                     [](const Posted& a, const Posted& b) { return a.at < b.at; });
}

void VirtualPump::advanceWithoutServing(double seconds) {
    if (seconds > 0) {
        now_ += seconds;
    }
}

double VirtualPump::timersDue() const {
    if (!timersDueKnown_) {
        timersDue_ = EventPump::noDeadline;
        for (const VirtualTimer* t : timers_) {
            if (t->enabled() && t->interval() > 0) {
                timersDue_ = std::min(timersDue_, t->due_);
            }
        }
        timersDueKnown_ = true;
    }
    return timersDue_;
}

double VirtualPump::nextDue() const {
    double next = timersDue();
    if (!posted_.empty()) {
        next = std::min(next, posted_.front().at);
    }
    return next;
}

void VirtualPump::checkLimit() const {
    if (now_ > limit_) {
        failProgram("virtual clock passed its limit of " + std::to_string(limit_) +
                    " s: a wait never ended");
    }
}

// Runs everything due at the current virtual time: posted input first, then timers in the
// order they were created. Returns whether anything ran.
bool VirtualPump::serveDue() {
    bool ran = false;
    while (!posted_.empty() && posted_.front().at <= now_) {
        auto action = std::move(posted_.front().action);
        posted_.pop_front();
        action();
        ran = true;
    }
    if (timersDue() <= now_) {
        ran = serveDueTimers() || ran;
    }
    if (ran) {
        ++batches_;
    }
    return ran;
}

bool VirtualPump::serveDueTimers() {
    // Copy: a tick may create or destroy timers.
    std::vector<VirtualTimer*> due;
    for (VirtualTimer* t : timers_) {
        if (t->enabled() && t->interval() > 0 && t->due_ <= now_) {
            due.push_back(t);
        }
    }
    bool ran = false;
    for (VirtualTimer* t : due) {
        if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) {
            continue;
        }
        t->due_ = onTickGrid(now_ + t->interval() / 1000.0);
        timersChanged();
        t->fire();
        ran = true;
    }
    return ran;
}

void VirtualPump::servePending() {
    serveDue();
}

void VirtualPump::serveOnce(double deadline) {
    checkLimit();
    if (serveDue()) {
        return;
    }
    // Scripted input gets its chance whenever nothing else is queued, before time moves on.
    if (posted_.empty() && idle_) {
        idle_();
        if (serveDue()) {
            return;
        }
    }
    const double next = nextDue();
    if (next == EventPump::noDeadline && std::isinf(deadline)) {
        failProgram("a wait with no deadline has nothing left to serve");
    }
    if (next <= deadline) {
        now_ = std::max(now_, next);
        serveDue();
    } else {
        now_ = std::max(now_, deadline);
    }
    checkLimit();
}

VirtualTimer::VirtualTimer(VirtualPump& pump) : pump_(pump) {
    pump_.timers_.push_back(this);
    pump_.timersChanged();
}

VirtualTimer::~VirtualTimer() {
    std::erase(pump_.timers_, this);
    pump_.timersChanged();
}

void VirtualTimer::scheduleChanged() {
    due_ = onTickGrid(pump_.now_ + interval() / 1000.0);
    pump_.timersChanged();
}

}  // namespace korvel
