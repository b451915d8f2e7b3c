#include "platform/qt/QtPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/Timer.h"

namespace korvel {

namespace {
class QtTimer : public Timer {
  public:
    explicit QtTimer(double speed) : speed_(speed) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

  private:
    void scheduleChanged() override {
        if (enabled() && interval() > 0) {
            // Sped up, an interval stays at least 1 ms: a 0 ms timer would fire on every pass.
            timer_.start(scaledInterval());
        } else {
            timer_.stop();
        }
    }
    int scaledInterval() const {
        if (speed_ == 1.0) {
            return interval();
        }
        return std::max(1, static_cast<int>(std::lround(interval() / speed_)));
    }
    double speed_;
    QTimer timer_;
};
}  // namespace

QtPump::QtPump(double speed) : speed_(speed > 0 ? speed : 1.0) {
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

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
    return std::make_unique<QtTimer>(speed_);
}

}  // namespace korvel
