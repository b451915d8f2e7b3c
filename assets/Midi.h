#pragma once
// A small Standard MIDI File writer (format 1, one track per part).
#include <cstdint>
#include <string>
#include <vector>

namespace korvel::assetgen {

class MidiTrack {
  public:
    void name(const std::string& text);
    void tempo(std::uint32_t tick, double beatsPerMinute);
    void timeSignature(std::uint32_t tick, int beatsPerBar);
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    void note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
    std::string encode() const;  // the MTrk chunk

  private:
    struct Event {
        std::uint32_t tick;
        int order;  // at one tick: note-offs first, then set-up, then note-ons
        std::vector<std::uint8_t> bytes;
    };
    void add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
    std::vector<Event> events_;
};

std::string encodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace korvel::assetgen
