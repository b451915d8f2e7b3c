#include "platform/WaveData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

namespace korvel {

namespace {
constexpr double defaultSeconds = 0.25;
constexpr double defaultFrequency = 880.0;
// A header larger than this is not a header: the reader stops looking for "data".
constexpr std::size_t headerLimit = 64 * 1024;

void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

std::uint32_t getLe(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return value;
}
}  // namespace

std::string waveFileBytes(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    putLe(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, static_cast<std::uint32_t>(rate), 4);
    putLe(out, static_cast<std::uint32_t>(rate) * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, dataSize, 4);
    for (std::int16_t s : samples) {
        putLe(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

std::string toneWave(double seconds, double frequency, int rate) {
    const auto count = static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(count);
        const double v = std::sin(2.0 * std::numbers::pi * frequency * t) * fade * fade;
        samples[i] = static_cast<std::int16_t>(std::lround(v * 12000.0));
    }
    return waveFileBytes(samples, rate);
}

const std::string& defaultSoundWave() {
    static const std::string wave = toneWave(defaultSeconds, defaultFrequency);
    return wave;
}

double defaultSoundSeconds() {
    return defaultSeconds;
}

std::optional<double> waveSeconds(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size() && at < headerLimit) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = getLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            byteRate = getLe(bytes, body + 8, 4);
        } else if (id == "data") {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // A truncated file sounds only what it holds.
            const std::size_t held = std::min<std::size_t>(size, bytes.size() - body);
            return static_cast<double>(held) / byteRate;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<double> waveFileSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return waveSeconds(bytes);
}

}  // namespace korvel
