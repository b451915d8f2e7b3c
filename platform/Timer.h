#pragma once
// A window timer: an interval, an enabled switch and a tick handler. A tick never starts while
// the previous tick of the same timer is still running (a tick may serve events through a wait);
// such a tick is dropped, not queued.
#include <functional>

namespace korvel {

class Timer {
  public:
    virtual ~Timer() = default;

    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void onTick(std::function<void()> handler) { handler_ = std::move(handler); }
    bool ticking() const { return ticking_; }

  protected:
    // Called by the implementation when the interval has elapsed.
    void fire();
    // Tells the implementation that interval or enabled changed.
    virtual void scheduleChanged() = 0;

  private:
    int interval_ = 0;
    bool enabled_ = false;
    bool ticking_ = false;
    std::function<void()> handler_;
};

}  // namespace korvel
