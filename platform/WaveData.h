#pragma once
// RIFF/WAVE images in memory: the short default sound that stands in for a missing wave, and
// the length of a wave file read from its header (what a wait-mode wave holds the thread for
// when there is no audio device to play it on).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

// A 16-bit mono PCM wave file holding `samples` at `rate` samples a second.
std::string waveFileBytes(const std::vector<std::int16_t>& samples, int rate);
// A sine tone that fades out, as a wave file.
std::string toneWave(double seconds, double frequency, int rate = 22050);

// The sound played for a wave file that is missing or cannot be read.
const std::string& defaultSoundWave();
double defaultSoundSeconds();

// Seconds of sound in a wave file image or file (data size / byte rate); nullopt when it is not
// a PCM wave with a readable header.
std::optional<double> waveSeconds(const std::string& bytes);
std::optional<double> waveFileSeconds(const std::string& path);

}  // namespace korvel
