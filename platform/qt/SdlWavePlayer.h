#pragma once
// Waves on one SDL mixer channel: starting a wave ends the one playing. A wait-mode wave holds
// the thread for its length without serving events, with a device or without one (then for
// the length of the audio its file holds), and never longer than kLongestWaveWait. A missing or
// unreadable file plays the default sound; a wave whose format makes no sense plays nothing.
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

    // What the last request sounded: its length in seconds, whether it was the default sound
    // standing in for the file, and whether it was silence for a senseless one.
    double lastSeconds() const { return lastSeconds_; }
    bool lastWasDefault() const { return lastWasDefault_; }
    bool lastWasSilent() const { return lastWasSilent_; }
    bool playing() const;

  private:
    struct Sounds;
    void start(const std::string& path);

    std::unique_ptr<Sounds> sounds_;
    double lastSeconds_ = 0;
    bool lastWasDefault_ = false;
    bool lastWasSilent_ = false;
};

}  // namespace korvel
