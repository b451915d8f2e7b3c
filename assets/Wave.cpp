/*
 * Turns float samples into RIFF bytes and back, and tidies a recording in between. The small byte
 * helpers shift values in and out with the low byte first, so the result does not depend on the
 * machine's byte order. A recorded voice passes through decodeWave, then trimAndNormalise, which
 * changes it in place, and then saveWave, which encodes it and hands the bytes on. Nothing is kept
 * between calls, and input that cannot be decoded comes back as an empty optional that the caller
 * must test.
 */
#include "assets/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "assets/Output.h"

namespace korvel::assetgen {

namespace {
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t get32(const std::string& in, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        // The cast to unsigned char is needed where char is signed: a byte of 0x80 or more would
        // otherwise be sign-extended and overwrite the higher bits.
        v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    }
    return v;
}
std::uint16_t get16(const std::string& in, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}
}  // namespace

std::string encodeWave(const Wave& wave) {
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a size of
    // 236 here and 244 bytes in all.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(wave.rate));
    put32(out, static_cast<std::uint32_t>(wave.rate * 2));
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (float s : wave.samples) {
        // Without the clamp, a sample of 1.2 would become 39320 and wrap to -26216 in 16 bits, a
        // loud click.
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        put16(out, static_cast<std::uint16_t>(
                       static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
    }
    return out;
}

std::optional<Wave> decodeWave(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return std::nullopt;
    }
    Wave wave;
    int channels = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        std::uint32_t size = get32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            if (get16(bytes, body) != 1) {
                return std::nullopt;
            }
            channels = get16(bytes, body + 2);
            wave.rate = static_cast<int>(get32(bytes, body + 4));
            bits = get16(bytes, body + 14);
        } else if (id == "data") {
            // A data chunk that comes before the format chunk also ends here, since channels is
            // still 0.
            if (channels < 1 || bits != 16) {
                return std::nullopt;
            }
            const size_t available = bytes.size() - body;
            const size_t length = std::min<size_t>(size, available);
            const size_t frame = static_cast<size_t>(channels) * 2;
            // Steps by whole frames and reads the first channel only. In stereo a frame is 4
            // bytes, so 10 bytes yield two samples and the odd tail is dropped.
            for (size_t i = 0; i + frame <= length; i += frame) {
                const auto v = static_cast<std::int16_t>(get16(bytes, body + i));
                wave.samples.push_back(static_cast<float>(v) / 32768.0f);
            }
            return wave;
        }
        if (size > bytes.size()) {
            return std::nullopt;
        }
        // RIFF chunks are padded to even length, so a chunk of 5 bytes is stepped over as 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void saveWave(const Wave& wave, const std::string& literal) {
    saveBytes(encodeWave(wave), literal);
}

void trimAndNormalise(Wave& wave, float level) {
    auto& s = wave.samples;
    const float threshold = 0.02f;
    auto first =
        std::find_if(s.begin(), s.end(), [&](float v) { return std::fabs(v) > threshold; });
    auto last =
        std::find_if(s.rbegin(), s.rend(), [&](float v) { return std::fabs(v) > threshold; });
    // A silent or empty wave is left as it is, so noise below the threshold is not amplified.
    if (first == s.end()) {
        return;
    }
    // Keeps 10 ms before the first loud sample and 40 ms after the last, so soft onsets and
    // endings survive: 220 and 880 samples at 22050 Hz.
    const auto margin = static_cast<std::ptrdiff_t>(wave.rate / 100);
    const auto begin = std::max<std::ptrdiff_t>(0, (first - s.begin()) - margin);
    const auto end = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()),
                                              (s.rend() - last) + margin * 4);
    s = std::vector<float>(s.begin() + begin, s.begin() + end);
    float peak = 0;
    for (float v : s) {
        peak = std::max(peak, std::fabs(v));
    }
    const float gain = peak > 0 ? level / peak : 1.0f;
    // The quarter limit keeps the two fades apart in very short waves. A fade of 0 makes both
    // tests below false, so nothing is divided by zero.
    const size_t fade = std::min<size_t>(s.size() / 4, static_cast<size_t>(wave.rate / 200));
    for (size_t i = 0; i < s.size(); ++i) {
        float g = gain;
        if (i < fade) {
            g *= static_cast<float>(i) / static_cast<float>(fade);
        }
        if (s.size() - 1 - i < fade) {
            g *= static_cast<float>(s.size() - 1 - i) / static_cast<float>(fade);
        }
        s[i] *= g;
    }
}

}  // namespace korvel::assetgen
