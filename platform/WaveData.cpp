/*
 * Builds small RIFF/WAVE images in memory and works out how long a wave file sounds. Writing runs
 * from toneWave, which computes samples, to waveFileBytes, which puts the header before them.
 * Reading meets in waveLength: waveFileLength hands it the start of a file, waveSeconds a whole
 * image. It walks the chunks as far as "data", and lengthOf turns the format and the byte count
 * into seconds, which waveWaitSeconds limits to a wait. The only state kept is the default sound,
 * built once.
 */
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

// Lowest byte first, as RIFF stores its numbers: 22050 (0x5622) in 4 bytes goes out as 22 56 00
// 00.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// The inverse of putLe, taking the highest byte first. The caller makes sure that `bytes` bytes
// from `at` lie inside `in`.
std::uint32_t getLe(std::string_view in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        // Without the cast a byte from 0x80 up could be sign-extended and overwrite the bits
        // already gathered.
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    }
    return value;
}
}  // namespace

std::string waveFileBytes(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out the 8 bytes before "WAVE": 44 bytes of header less 8, plus the
    // samples.
    putLe(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, 1, 2);  // mono
    putLe(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes a second, then bytes a frame: one channel of 2 bytes.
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
    // A negative length counts as zero, and the loop that divides by `count` then never runs. A
    // quarter second at 22050 Hz is 5512.5, rounded to 5513 samples.
    const auto count = static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Used squared: halfway through, 0.5 leaves a quarter of the loudness.
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(count);
        const double v = std::sin(2.0 * std::numbers::pi * frequency * t) * fade * fade;
        samples[i] = static_cast<std::int16_t>(std::lround(v * 12000.0));
    }
    return waveFileBytes(samples, rate);
}

const std::string& defaultSoundWave() {
    // Made on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const std::string wave = toneWave(defaultSeconds, defaultFrequency);
    return wave;
}

double defaultSoundSeconds() {
    return defaultSeconds;
}

namespace {
// Rates outside these are no recording: 1 Hz stretches a short file over hours.
constexpr std::uint32_t kLowestRate = 4000, kHighestRate = 384000;
constexpr std::uint32_t kMostChannels = 8;

// Formats whose frames are channels x whole bytes per sample: PCM, IEEE float, A-law, mu-law.
bool isPlainSamples(std::uint32_t tag) {
    return tag == 1 || tag == 3 || tag == 6 || tag == 7;
}

struct Format {
    std::uint32_t tag = 0, channels = 0, rate = 0, byteRate = 0, bits = 0;
};

// Reads up to body + 16, which waveLength checks before calling.
Format formatAt(std::string_view in, std::size_t body, std::uint32_t size) {
    Format f;
    f.tag = getLe(in, body, 2);
    f.channels = getLe(in, body + 2, 2);
    f.rate = getLe(in, body + 4, 4);
    f.byteRate = getLe(in, body + 8, 4);
    f.bits = getLe(in, body + 14, 2);
    constexpr std::uint32_t kExtensible = 0xFFFE;
    // The longer format chunk keeps its real tag at offset 24; when those bytes are not in hand
    // the extensible tag stays, and lengthOf goes by the byte rate.
    if (f.tag == kExtensible && size >= 40 && body + 26 <= in.size()) {
        f.tag = getLe(in, body + 24, 2);  // the sub-format's tag
    }
    return f;
}

WaveLength lengthOf(const Format& f, std::uint64_t held) {
    if (f.channels == 0 || f.channels > kMostChannels || f.rate < kLowestRate ||
        f.rate > kHighestRate) {
        return {WaveLength::Kind::Senseless, 0};
    }
    if (isPlainSamples(f.tag)) {
        // Zero bits would make frameBytes zero, and the division below needs it above zero.
        if (f.bits == 0 || f.bits > 64) {
            return {WaveLength::Kind::Senseless, 0};
        }
        // Bits are rounded up to whole bytes, so 12 bits take 2. For 16-bit stereo a frame is 4
        // bytes: 88203 bytes hold 22050 whole frames, one second at 22050 Hz, and the 3 bytes left
        // over are dropped.
        const std::uint64_t frameBytes = f.channels * ((f.bits + 7) / 8);
        return {WaveLength::Kind::Sound,
                static_cast<double>(held / frameBytes) / static_cast<double>(f.rate)};
    }
    // A compressed format: only its byte rate tells the length. A lie there is bounded by the
    // wait's limit, and a device plays what its decoder makes of the file.
    if (f.byteRate == 0) {
        return {WaveLength::Kind::Senseless, 0};
    }
    return {WaveLength::Kind::Sound, static_cast<double>(held) / f.byteRate};
}
}  // namespace

WaveLength waveLength(std::string_view in, std::uint64_t fileSize) {
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
        return {};
    }
    std::optional<Format> format;
    std::size_t at = 12;
    // Each step moves on by at least the 8 bytes of a chunk header, so the walk ends even on
    // chunks of size 0.
    while (at + 8 <= in.size() && at < headerLimit) {
        const std::string_view id = in.substr(at, 4);
        const std::uint32_t size = getLe(in, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= in.size()) {
            format = formatAt(in, body, size);
        } else if (id == "data") {
            // The format has to come before the audio; data met first counts as no wave.
            if (!format) {
                return {};
            }
            // A file cut short sounds only what it holds.
            const std::uint64_t held = std::min<std::uint64_t>(size, fileSize - body);
            return lengthOf(*format, held);
        }
        // Chunks start on even offsets: one of 5 bytes is followed by a padding byte its size does
        // not count.
        at = body + size + (size & 1);
    }
    return {};
}

std::optional<double> waveSeconds(const std::string& bytes) {
    const WaveLength wave = waveLength(bytes, bytes.size());
    if (wave.kind != WaveLength::Kind::Sound) {
        return std::nullopt;
    }
    return wave.seconds;
}

WaveLength waveFileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    // Opened at the end, so the position is the file's size.
    const auto end = static_cast<std::streamoff>(in.tellg());
    if (end < 0) {
        return {};
    }
    const auto size = static_cast<std::uint64_t>(end);
    // Enough for the chunks before the audio; the audio itself is only counted.
    std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(size, headerLimit + 8)),
                     '\0');
    in.seekg(0);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short read must not leave zero bytes at the end to be taken for chunks.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return waveLength(head, size);
}

double waveWaitSeconds(const WaveLength& wave) {
    switch (wave.kind) {
        case WaveLength::Kind::NotAWave:
            return defaultSoundSeconds();
        case WaveLength::Kind::Senseless:
            return 0;
        case WaveLength::Kind::Sound:
            // Only a Sound gets past the switch: one of 12 seconds waits 5, one of 2 waits 2.
            break;
    }
    return std::min(wave.seconds, kLongestWaveWait);
}

}  // namespace korvel
