#pragma once
// Waves and music. One wave sounds at a time: starting a wave ends the one playing. A file
// that is missing or unreadable plays a short default sound instead (wait and asynchronous
// modes alike). With no audio device everything is silent but keeps its pace.
#include <string>

namespace korvel {

class WavePlayer {
  public:
    virtual ~WavePlayer() = default;
    // Plays the wave and holds the thread for its length; no event is served meanwhile.
    virtual void playWait(const std::string& path) = 0;
    // Starts the wave and returns at once.
    virtual void playAsync(const std::string& path) = 0;
    // Cuts off the playing wave, if any.
    virtual void stop() = 0;
};

class MidiSequencer {
  public:
    virtual ~MidiSequencer() = default;
    // Opens a MIDI file; a missing or broken file gives silence and no error. Returns whether
    // the file could be opened.
    virtual bool open(const std::string& path) = 0;
    // Plays the opened file once to its end and returns at once; nothing repeats it.
    virtual void play() = 0;
    // Stops and closes the file.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

}  // namespace korvel
