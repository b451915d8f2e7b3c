#pragma once
// The desktop a benchmark's child runs on: Qt's offscreen platform or a virtual X server
// (Xvfb), 800 x 600 pixels times the scale, so the game screen fills it at that scale.
#include <sys/types.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace korvel::bench {

class Desktop {
  public:
    enum class Kind { Offscreen, X11 };
    // Null when it cannot be had (no Xvfb on the machine, or it did not start).
    static std::unique_ptr<Desktop> start(Kind kind, double scale);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // What a child needs in its environment to put its windows here.
    const std::vector<std::pair<std::string, std::string>>& env() const { return env_; }
    std::string name() const;

  private:
    Desktop(Kind kind, double scale) : kind_(kind), scale_(scale) {}
    Kind kind_;
    double scale_;
    pid_t server_ = -1;
    std::string configFile_;
    std::vector<std::pair<std::string, std::string>> env_;
};

}  // namespace korvel::bench
