#pragma once
// Waves on one SDL mixer channel: starting a wave ends the one playing. A wait-mode wave holds
// the thread for its length without serving events, with a device or without one (then for
// the length its header gives). A missing or unreadable file plays the default sound.
#include <memory>
#include <string>

#include "platform/Sound.h"

namespace korvel {

class SdlWavePlayer : public WavePlayer {
  public:
    SdlWavePlayer();
    ~SdlWavePlayer() override;
    SdlWavePlayer(const SdlWavePlayer&) = delete;
    SdlWavePlayer& operator=(const SdlWavePlayer&) = delete;

    void playWait(const std::string& path) override;
    void playAsync(const std::string& path) override;
    void stop() override;

    // What the last request sounded: its length in seconds and whether it was the default
    // sound standing in for the file.
    double lastSeconds() const { return lastSeconds_; }
    bool lastWasDefault() const { return lastWasDefault_; }
    bool playing() const;

  private:
    struct Sounds;
    void start(const std::string& path);

    std::unique_ptr<Sounds> sounds_;
    double lastSeconds_ = 0;
    bool lastWasDefault_ = false;
};

}  // namespace korvel
