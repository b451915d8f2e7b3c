#pragma once
// A cheap look at a Standard MIDI File's structure before it goes to the synthesiser, which
// would take a file that only begins like one and then play silence for ever.
#include <string>

namespace korvel {

// A header chunk of a known format with at least one track, and every chunk whole.
bool isStandardMidi(const std::string& bytes);
bool isStandardMidiFile(const std::string& path);

}  // namespace korvel
