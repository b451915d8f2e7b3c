#pragma once
// A minimal type-0 MIDI file: one note of a quarter at 120 beats a minute.
#include <string>

namespace korvel::testing {

inline std::string oneNoteMidi() {
    const std::string track(
        "\x00\xC0\x00"
        "\x00\x90\x45\x60"
        "\x60\x80\x45\x00"
        "\x00\xFF\x2F\x00",
        15);
    std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    file += "MTrk";
    file += std::string("\x00\x00\x00", 3) + static_cast<char>(track.size());
    return file + track;
}

}  // namespace korvel::testing
