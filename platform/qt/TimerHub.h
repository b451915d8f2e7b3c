#pragma once
// The Qt pump's timers, served by one Qt timer on the schedule that lets timers due close
// together share a wake-up.
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <unordered_map>

#include "platform/TimerSchedule.h"

namespace korvel {

class TimerHub {
  public:
    TimerHub();

    // A new timer, stopped; `tick` is called each time it is served.
    int add(std::function<void()> tick);
    void remove(int id);
    // (Re)starts a timer: first due `intervalMs` from now, then every `intervalMs`.
    void start(int id, int intervalMs);
    void stop(int id);

  private:
    void arm();
    void serve();

    TimerSchedule schedule_;
    std::unordered_map<int, std::function<void()>> ticks_;
    QElapsedTimer clock_;
    // Restarted before the served ticks run: a tick that waits serves the next wake-ups from
    // its nested loop (Qt does not deliver a timer again while its own timeout runs).
    QTimer wake_;
};

}  // namespace korvel
