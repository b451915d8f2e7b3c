/*
 * Walks a MIDI file's chunks by their stated lengths, without looking at the events inside the
 * tracks.
 */
#include "platform/MidiFile.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace korvel {

namespace {
// Reads a big-endian number and checks no bounds: the caller must know that the bytes exist.
std::uint32_t getBe(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return value;
}
}  // namespace

bool isStandardMidi(const std::string& bytes) {
    // 14 bytes cover the 8-byte chunk head and the three 2-byte fields read below.
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0 || getBe(bytes, 4, 4) < 6) {
        return false;
    }
    const std::uint32_t format = getBe(bytes, 8, 2);
    const std::uint32_t declaredTracks = getBe(bytes, 10, 2);
    const std::uint32_t division = getBe(bytes, 12, 2);
    if (format > 2 || declaredTracks == 0 || division == 0) {
        return false;
    }
    // The header's own length places the next chunk: a length of 6 puts it at byte 14.
    std::size_t at = 8 + getBe(bytes, 4, 4);
    int tracks = 0;
    // One to seven bytes left at the end cannot hold a chunk head and are ignored.
    while (at + 8 <= bytes.size()) {
        const std::size_t end = at + 8 + getBe(bytes, at + 4, 4);
        if (end > bytes.size()) {
            return false;
        }
        // Empty tracks do not count, and chunks of other types are stepped over.
        if (bytes.compare(at, 4, "MTrk") == 0 && end > at + 8) {
            ++tracks;
        }
        at = end;
    }
    return tracks > 0;
}

bool isStandardMidiFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return isStandardMidi(bytes);
}

}  // namespace korvel
