#pragma once
// Background music: a MIDI file played once through SDL2_mixer's FluidSynth back end. A missing
// or broken file, or no audio device, leaves the music silent without an error; nothing here
// waits for the music.
#include <memory>
#include <string>

#include "platform/Sound.h"

namespace korvel {

class SdlMidiSequencer : public MidiSequencer {
  public:
    SdlMidiSequencer();
    ~SdlMidiSequencer() override;
    SdlMidiSequencer(const SdlMidiSequencer&) = delete;
    SdlMidiSequencer& operator=(const SdlMidiSequencer&) = delete;

    bool open(const std::string& path) override;
    void play() override;
    void close() override;
    bool isOpen() const override;

    // Whether the music is sounding now.
    bool playing() const;

  private:
    struct Music;
    std::unique_ptr<Music> music_;
};

}  // namespace korvel
