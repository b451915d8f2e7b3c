#include "platform/qt/QtPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

#include "platform/Timer.h"

namespace korvel {

namespace {
class QtTimer : public Timer {
  public:
    QtTimer() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }

  private:
    void scheduleChanged() override {
        if (enabled() && interval() > 0) {
            timer_.start(interval());
        } else {
            timer_.stop();
        }
    }
    QTimer timer_;
};
}  // namespace

QtPump::QtPump() {
    clock_.start();
}

double QtPump::now() const {
    return static_cast<double>(clock_.nsecsElapsed()) / 1e9;
}

void QtPump::servePending() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPump::serveOnce(double deadline) {
    // A single-shot wake-up at the deadline makes the blocking wait return in time.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    if (std::isfinite(deadline)) {
        const double left = deadline - now();
        if (left <= 0) {
            servePending();
            return;
        }
        wake.start(static_cast<int>(std::ceil(left * 1000.0)));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<Timer> QtPump::createTimer() {
    return std::make_unique<QtTimer>();
}

}  // namespace korvel
