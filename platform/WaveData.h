#pragma once
// RIFF/WAVE images in memory: the short default sound that stands in for a missing wave, and
// the length of a wave file (what a wait-mode wave holds the thread for when there is no audio
// device to play it on, and whether it can be played at all).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

// A 16-bit mono PCM wave file holding `samples` at `rate` samples a second.
std::string waveFileBytes(const std::vector<std::int16_t>& samples, int rate);
// A sine tone that fades out, as a wave file.
std::string toneWave(double seconds, double frequency, int rate = 22050);

// The sound played for a wave file that is missing or cannot be read.
const std::string& defaultSoundWave();
double defaultSoundSeconds();

// The longest a wait-mode wave holds the thread, whatever its file says: the program's own
// waves last under two seconds.
constexpr double kLongestWaveWait = 5.0;

// What a wave file holds for the ear. The length counts the whole frames of audio the file
// really has, from its format (channels, bits, rate): the header's byte rate and data size are
// not believed.
struct WaveLength {
    enum class Kind {
        NotAWave,   // no RIFF WAVE with a format and a data chunk: the default sound stands in
        Senseless,  // a format no sound has (no channels, a rate of a few hertz): silence
        Sound,
    };
    Kind kind = Kind::NotAWave;
    double seconds = 0;  // of a Sound
};

// `head` is the start of a file of `fileSize` bytes (at least its chunks up to "data").
WaveLength waveLength(std::string_view head, std::uint64_t fileSize);
WaveLength waveFileLength(const std::string& path);
// Seconds of a Sound in a whole wave file image; nullopt for anything else.
std::optional<double> waveSeconds(const std::string& bytes);

// How long a wait-mode wave holds the thread when nothing plays it: its length up to
// kLongestWaveWait, the default sound's for what is no wave, nothing for a senseless one.
double waveWaitSeconds(const WaveLength& wave);

}  // namespace korvel
