#include "platform/qt/QtPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <cmath>

#include "platform/Timer.h"
#include "platform/qt/TimerHub.h"

namespace korvel {

namespace {
class QtTimer : public Timer {
  public:
    QtTimer(std::shared_ptr<TimerHub> hub, double speed)
        : hub_(std::move(hub)), id_(hub_->add([this] { fire(); })), speed_(speed) {}
    ~QtTimer() override { hub_->remove(id_); }
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

  private:
    void scheduleChanged() override {
        if (enabled() && interval() > 0) {
            hub_->start(id_, scaledInterval());
        } else {
            hub_->stop(id_);
        }
    }
    // Sped up, an interval stays at least 1 ms: a 0 ms timer would fire on every pass.
    int scaledInterval() const {
        if (speed_ == 1.0) {
            return interval();
        }
        return std::max(1, static_cast<int>(std::lround(interval() / speed_)));
    }
    std::shared_ptr<TimerHub> hub_;
    int id_;
    double speed_;
};
}  // namespace

QtPump::QtPump(double speed)
    : speed_(speed > 0 ? speed : 1.0), timers_(std::make_shared<TimerHub>()) {
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

QtPump::~QtPump() = default;

double QtPump::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9 * speed_;
}

void QtPump::servePending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPump::serveOnce(double deadline) {
    // A single-shot wake-up at the deadline makes the blocking wait return in time. One timer
    // serves every wait: a wait nested in a tick re-arms it, and the outer wait returns anyway
    // once that tick has been served.
    wake_.stop();
    if (std::isfinite(deadline)) {
        const double left = deadline - now();
        if (left <= 0) {
            servePending();
            return;
        }
        wake_.start(static_cast<int>(std::ceil(left / speed_ * 1000.0)));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<Timer> QtPump::createTimer() {
    return std::make_unique<QtTimer>(timers_, speed_);
}

}  // namespace korvel
