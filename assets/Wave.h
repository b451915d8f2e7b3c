#pragma once
// Mono PCM waves: the 16-bit RIFF form the game plays, read and written by our own code.
#include <optional>
#include <string>
#include <vector>

namespace korvel::assetgen {

struct Wave {
    int rate = 22050;
    std::vector<float> samples;  // -1 .. 1
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

std::string encodeWave(const Wave& wave);  // 16-bit mono RIFF
// Reads a 16-bit PCM RIFF (the first channel of several); tolerates the unknown data size that
// a writer on a pipe leaves in the header.
std::optional<Wave> decodeWave(const std::string& bytes);

void saveWave(const Wave& wave, const std::string& literal);

// Cuts the quiet ends, scales the peak to the level and fades both ends over a few ms.
void trimAndNormalise(Wave& wave, float level);

}  // namespace korvel::assetgen
