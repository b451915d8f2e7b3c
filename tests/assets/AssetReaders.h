#pragma once
// Readers for the generated files, written apart from the generator so that the tests check
// the files as the game will meet them.
#include <QImage>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvel::testing {

std::string readFile(const std::filesystem::path& path);
QImage loadPicture(const std::string& literal);  // a null picture when unreadable
// A cell of a sheet cut into rows x columns of equal cells, numbered row by row.
QImage cell(const QImage& sheet, int rows, int columns, int index);

struct PcmWave {
    int rate = 0;
    int channels = 0;
    std::vector<double> samples;  // first channel, -1 .. 1
    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
    double rms() const;
};
std::optional<PcmWave> readPcmWave(const std::filesystem::path& path);

struct MidiSummary {
    int format = -1;
    int tracks = 0;
    std::set<int> noteChannels;  // 0-based channels that sound a note
    std::set<int> pitchClasses;  // of the notes outside the drum channel
    std::vector<double> tempos;  // beats per minute, in file order
    double seconds = 0;          // to the last note-off, through the tempo map
    int notes = 0;
};
// nullopt when the bytes are not a well-formed Standard MIDI File.
std::optional<MidiSummary> readMidi(const std::string& bytes);

}  // namespace korvel::testing
