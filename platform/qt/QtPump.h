#pragma once
// The game's event pump on Qt's event loop: a wait blocks in the loop until the next event or
// its deadline, so waiting costs no CPU.
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "platform/EventPump.h"

namespace korvel {

class TimerHub;

class QtPump : public EventPump {
  public:
    // `speed` runs the clock that many times faster than real time and shortens every timer's
    // interval and every wait to match (tests and benchmarks play whole games in seconds);
    // 1 is the game's own pace.
    explicit QtPump(double speed = 1.0);
    ~QtPump() override;
    double speed() const { return speed_; }
    double now() const override;
    void servePending() override;
    void serveOnce(double deadline) override;
    std::unique_ptr<Timer> createTimer() override;

  private:
    QElapsedTimer clock_;
    QTimer wake_;
    double speed_ = 1.0;
    std::shared_ptr<TimerHub> timers_;  // shared with the timers, which may outlive the pump
};

}  // namespace korvel
