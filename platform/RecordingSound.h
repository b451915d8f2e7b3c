#pragma once
// Doubles of the wave player and sequencer that record every call, for tests and the simulator.
#include <functional>
#include <string>
#include <vector>

#include "platform/Sound.h"

namespace korvel {

struct SoundCall {
    std::string what;  // "wait", "async", "stop", "open", "play", "close"
    std::string path;
    bool operator==(const SoundCall&) const = default;
};

class RecordingWavePlayer : public WavePlayer {
  public:
    void playWait(const std::string& path) override;
    void playAsync(const std::string& path) override;
    void stop() override;

    // Called with the path of each wait-mode wave: a test can move a virtual clock on by the
    // wave's length, as a real wait would hold the thread.
    void onWait(std::function<void(const std::string&)> hook) { waitHook_ = std::move(hook); }

    std::vector<SoundCall> calls;
    std::string playing;  // the wave now sounding ("" when none)

  private:
    std::function<void(const std::string&)> waitHook_;
};

class RecordingMidiSequencer : public MidiSequencer {
  public:
    bool open(const std::string& path) override;
    void play() override;
    void close() override;
    bool isOpen() const override { return !openPath.empty(); }

    std::vector<SoundCall> calls;
    std::string openPath;
};

}  // namespace korvel
