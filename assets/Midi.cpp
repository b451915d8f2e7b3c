/*
 * Turns timed musical events into the bytes of a Standard MIDI File. The calls on a track store
 * finished event bytes with an absolute tick and a rank, so they may come in any order of time.
 * encode() sorts a copy, replaces ticks by the gaps between events and adds the end mark and chunk
 * header. encodeMidiFile() puts the file header in front of the encoded tracks.
 */
#include "assets/Midi.h"

#include <algorithm>
#include <cmath>

namespace korvel::assetgen {

namespace {
// Writes seven bits a byte, highest group first, with the top bit set on all but the last. The
// groups are collected from the low end and written backwards: 480 is stored as 83 60 in hex.
void putVariable(std::string& out, std::uint32_t value) {
    std::uint8_t bytes[5];
    int count = 0;
    bytes[count++] = static_cast<std::uint8_t>(value & 0x7F);
    while ((value >>= 7) != 0) {
        bytes[count++] = static_cast<std::uint8_t>(0x80 | (value & 0x7F));
    }
    while (count > 0) {
        out.push_back(static_cast<char>(bytes[--count]));
    }
}
void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v & 0xFF));
}
std::uint8_t clamp7(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 127));
}
}  // namespace

void MidiTrack::add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::name(const std::string& text) {
    // The length takes a single byte, so the text must stay below 128 bytes.
    std::vector<std::uint8_t> bytes = {0xFF, 0x03, static_cast<std::uint8_t>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(0, 1, bytes);
}

void MidiTrack::tempo(std::uint32_t tick, double beatsPerMinute) {
    // Microseconds for a quarter note: 132 beats a minute give 454545. Three bytes hold it for
    // tempos above about 3.6.
    const auto micro = static_cast<std::uint32_t>(std::lround(60000000.0 / beatsPerMinute));
    add(tick, 1,
        {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(micro >> 16),
         static_cast<std::uint8_t>((micro >> 8) & 0xFF), static_cast<std::uint8_t>(micro & 0xFF)});
}

void MidiTrack::timeSignature(std::uint32_t tick, int beatsPerBar) {
    add(tick, 1, {0xFF, 0x58, 0x04, static_cast<std::uint8_t>(beatsPerBar), 2, 24, 8});
}

void MidiTrack::program(std::uint32_t tick, int channel, int program) {
    add(tick, 1, {static_cast<std::uint8_t>(0xC0 | (channel & 0x0F)), clamp7(program)});
}

void MidiTrack::controller(std::uint32_t tick, int channel, int number, int value) {
    add(tick, 1,
        {static_cast<std::uint8_t>(0xB0 | (channel & 0x0F)), clamp7(number), clamp7(value)});
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
    const auto ch = static_cast<std::uint8_t>(channel & 0x0F);
    // A note-on with velocity 0 counts as a note-off, hence the minimum of 1.
    add(tick, 2,
        {static_cast<std::uint8_t>(0x90 | ch), clamp7(key), clamp7(std::max(1, velocity))});
    // Rank 0 releases a key before the same key is struck again at that tick; the other way round,
    // the new note would be cut off.
    add(tick + std::max<std::uint32_t>(1, length), 0,
        {static_cast<std::uint8_t>(0x80 | ch), clamp7(key), 0});
}

std::string MidiTrack::encode() const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    std::uint32_t now = 0;
    for (const Event& e : sorted) {
        putVariable(body, e.tick - now);
        now = e.tick;
        body.append(e.bytes.begin(), e.bytes.end());
    }
    putVariable(body, 0);
    body += "\xFF\x2F";
    // Added by itself, because appending a literal stops at its first zero byte.
    body.push_back('\0');
    std::string chunk = "MTrk";
    put32(chunk, static_cast<std::uint32_t>(body.size()));
    return chunk + body;
}

std::string encodeMidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
    std::string out = "MThd";
    put32(out, 6);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(tracks.size()));
    put16(out, static_cast<std::uint16_t>(ticksPerQuarter));
    for (const MidiTrack& track : tracks) {
        out += track.encode();
    }
    return out;
}

}  // namespace korvel::assetgen
