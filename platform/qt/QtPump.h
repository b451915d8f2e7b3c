#pragma once
// The game's event pump on Qt's event loop: a wait blocks in the loop until the next event or
// its deadline, so waiting costs no CPU.
#include <QElapsedTimer>

#include "platform/EventPump.h"

namespace korvel {

class QtPump : public EventPump {
  public:
    QtPump();
    double now() const override;
    void servePending() override;
    void serveOnce(double deadline) override;
    std::unique_ptr<Timer> createTimer() override;

  private:
    QElapsedTimer clock_;
};

}  // namespace korvel
