// What the sound players read from files before playing them: wave lengths from headers, the
// default sound, and whether a file is a whole MIDI file.
#include <gtest/gtest.h>

#include "platform/MidiFile.h"
#include "platform/WaveData.h"
#include "tests/platform/MidiSample.h"
#include "tests/platform/TempFolder.h"

namespace korvel {
namespace {

// Builds a RIFF chunk and puts it between the format and the audio. "LIST" with "abc" makes 4 + 4
// + 3 + 1 = 12 bytes, so the data chunk's header moves from offset 36 to 48. A reader that expects
// the audio at a fixed place then goes wrong. The size in the RIFF header is left as it was.
std::string withChunkBeforeData(const std::string& wave, const std::string& id,
                                const std::string& body) {
    std::string chunk = id;
    // The size counts the body without its padding: 3 for "abc", although four bytes follow. A
    // reader must round odd sizes up to find the next chunk.
    const auto size = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i) {
        chunk.push_back(static_cast<char>((size >> (8 * i)) & 0xFF));
    }
    chunk += body;
    if (body.size() % 2 == 1) {
        chunk.push_back('\0');
    }
    std::string out = wave;
    out.insert(36, chunk);  // after RIFF header (12) and the fmt chunk (24)
    return out;
}

TEST(WaveData, LengthComesFromTheHeader) {
    // Half a second at 22050 samples of two bytes is 22050 bytes of audio. The truncated case
    // keeps 11025 of them after the 44-byte header, and 11025 / 44100 is 0.25 s. The odd last byte
    // is half a sample, about 0.00002 s, well inside the tolerance.
    const std::string tone = toneWave(0.5, 440, 22050);
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"tone", tone, 0.5},
        {"other rate", toneWave(1.25, 440, 11025), 1.25},
        {"odd chunk before data", withChunkBeforeData(tone, "LIST", "abc"), 0.5},
        {"truncated data", tone.substr(0, 44 + 11025), 0.25},
        {"default sound", defaultSoundWave(), defaultSoundSeconds()},
    };
    for (const auto& c : cases) {
        const auto seconds = waveSeconds(c.bytes);
        // Must be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(seconds.has_value()) << c.what;
        EXPECT_NEAR(*seconds, c.seconds, 1e-4) << c.what;
    }
}

TEST(WaveData, NoLengthForWhatIsNoWave) {
    std::string noFormat = toneWave(0.1, 440);
    // Renames the format chunk at offset 12 but leaves its size, so the chunks can still be walked
    // and only the format is missing.
    noFormat.replace(12, 4, "junk");
    // The AVI header is given its length of 16 explicitly, because a string made from the bare
    // literal would end at the first zero byte.
    for (const std::string& bytes : {std::string(), std::string("RIFF"),
                                     std::string("RIFF\x10\0\0\0AVI LIST", 16), noFormat}) {
        EXPECT_EQ(waveSeconds(bytes), std::nullopt) << bytes.size() << " bytes";
    }
    EXPECT_EQ(waveFileLength("/nonexistent/提.WAV").kind, WaveLength::Kind::NotAWave);
}

// The tone with one little-endian field of its header replaced.
std::string patched(std::string wave, std::size_t at, std::uint32_t value, int bytes) {
    // Writes the low byte first. The count must match the field: four bytes written to the
    // two-byte channel count at 22 would run into the sample rate at 24.
    for (int i = 0; i < bytes; ++i) {
        wave[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return wave;
}

// Header fields of a plain 16-bit wave, by offset.
constexpr std::size_t kTagAt = 20, kChannelsAt = 22, kRateAt = 24, kByteRateAt = 28, kBitsAt = 34,
                      kDataSizeAt = 40;

TEST(WaveData, LengthComesFromTheAudioTheFileHoldsNotFromWhatTheHeaderClaims) {
    using Kind = WaveLength::Kind;
    // For this uncompressed tone the length follows from the audio bytes, sample rate, channels
    // and bits, so a false byte rate or data size changes nothing. Senseless values in the other
    // fields leave no length and no wait. The compressed case divides 22050 bytes by a byte rate
    // of 1 and gets 22050 s, which the wait then cuts to its limit. What is no wave waits as long
    // as the default sound that stands in for it.
    const std::string tone = toneWave(0.5, 440, 22050);
    const struct {
        const char* what;
        std::string bytes;
        Kind kind;
        double seconds, wait;
    } cases[] = {
        {"byte rate 1", patched(tone, kByteRateAt, 1, 4), Kind::Sound, 0.5, 0.5},
        {"byte rate 0", patched(tone, kByteRateAt, 0, 4), Kind::Sound, 0.5, 0.5},
        {"data size beyond the file", patched(tone, kDataSizeAt, 0xFFFFFFF0, 4), Kind::Sound, 0.5,
         0.5},
        {"sample rate 1", patched(tone, kRateAt, 1, 4), Kind::Senseless, 0, 0},
        {"sample rate 0", patched(tone, kRateAt, 0, 4), Kind::Senseless, 0, 0},
        {"sample rate 4 GHz", patched(tone, kRateAt, 0xFFFFFFFF, 4), Kind::Senseless, 0, 0},
        {"no channels", patched(tone, kChannelsAt, 0, 2), Kind::Senseless, 0, 0},
        {"0 bits", patched(tone, kBitsAt, 0, 2), Kind::Senseless, 0, 0},
        // A compressed format has only its byte rate to go by; the wait stays bounded.
        {"compressed, byte rate 1", patched(patched(tone, kTagAt, 2, 2), kByteRateAt, 1, 4),
         Kind::Sound, 22050, kLongestWaveWait},
        {"longer than any wait", toneWave(kLongestWaveWait + 2, 440, 8000), Kind::Sound,
         kLongestWaveWait + 2, kLongestWaveWait},
        {"no wave", "RIFF but nothing else", Kind::NotAWave, 0, defaultSoundSeconds()},
    };
    for (const auto& c : cases) {
        // The bytes are the whole file here, so their own count goes in as the file's size.
        const WaveLength wave = waveLength(c.bytes, c.bytes.size());
        EXPECT_EQ(wave.kind, c.kind) << c.what;
        EXPECT_NEAR(wave.seconds, c.seconds, 1e-4) << c.what;
        EXPECT_NEAR(waveWaitSeconds(wave), c.wait, 1e-4) << c.what;
    }
}

TEST(WaveData, AFileIsMeasuredByItsSizeWithoutReadingItsAudio) {
    testing::TempFolder folder;
    // Two seconds are 88200 bytes of audio. The cut file keeps 22050 of them, a quarter, hence 0.5
    // s although its header still declares the full size.
    const std::string tone = toneWave(2.0, 440, 22050);
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"whole", tone, 2.0},
        {"cut to a quarter of its audio", tone.substr(0, 44 + 22050), 0.5},
        {"data size beyond the file", patched(tone, kDataSizeAt, 0xFFFFFFF0, 4), 2.0},
    };
    for (const auto& c : cases) {
        // Each round writes over the same file; opening it for writing drops the longer contents
        // of the round before.
        const WaveLength wave = waveFileLength(folder.write("w.WAV", c.bytes));
        EXPECT_EQ(wave.kind, WaveLength::Kind::Sound) << c.what;
        EXPECT_NEAR(wave.seconds, c.seconds, 1e-4) << c.what;
    }
}

TEST(WaveData, DefaultSoundIsShortAndAudible) {
    EXPECT_GT(defaultSoundSeconds(), 0.05);
    EXPECT_LT(defaultSoundSeconds(), 1.0);
    const std::string& wave = defaultSoundWave();
    bool loud = false;
    // Starts after the 44-byte header, whose fields would otherwise count as samples. Testing i +
    // 1 keeps the second byte of the pair inside the string.
    for (std::size_t i = 44; i + 1 < wave.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(wave[i]) |
                                                 (static_cast<unsigned char>(wave[i + 1]) << 8));
        // 4000 is about an eighth of the 16-bit full scale, so a file of silence or faint noise
        // does not pass.
        loud = loud || s > 4000 || s < -4000;
    }
    EXPECT_TRUE(loud);
}

TEST(MidiFile, OnlyWholeStandardMidiFilesPass) {
    const std::string good = testing::oneNoteMidi();
    std::string format3 = good;
    // MIDI header fields are big-endian: the format takes bytes 8 and 9, the track count 10 and
    // 11. Changing the low byte makes the format 3, while the standard ends at 2.
    format3[9] = 3;
    std::string noTracks = good;
    noTracks[11] = 0;
    // The header is 14 bytes: the id, a four-byte length and three two-byte fields. Cutting there
    // leaves a declared track that never comes. Cutting two bytes from the end leaves a track
    // shorter than its own length says. Bytes after the last track are allowed.
    const struct {
        const char* what;
        std::string bytes;
        bool passes;
    } cases[] = {
        {"one note", good, true},
        {"trailing padding", good + std::string(3, '\0'), true},
        {"truncated track", good.substr(0, good.size() - 2), false},
        {"header only", good.substr(0, 14), false},
        {"garbage after the magic", "MThd garbage that is no tune", false},
        {"format 3", format3, false},
        {"no tracks declared", noTracks, false},
        {"a wave", toneWave(0.1, 440), false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isStandardMidi(c.bytes), c.passes) << c.what;
    }
    EXPECT_FALSE(isStandardMidiFile("/nonexistent/音乐1.mid"));
}

}  // namespace
}  // namespace korvel
