// The waves and the music beside the program: the three voice sets of 26 waves, the effect waves
// and the six pieces of music, each readable by the players the game uses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ProgramPaths.h"
#include "tests/assets/AssetReaders.h"

namespace korvel::testing {
namespace {

// Twenty numbered words and six calls, 26 names, each to be put directly behind an entry of
// kVoiceSets.
std::vector<std::string> voiceNames() {
    std::vector<std::string> names;
    for (int k = 1; k <= 20; ++k)
        names.push_back(std::to_string(k) + ".WAV");
    for (const char* call : {"提.WAV", "跑.WAV", "粑块.WAV", "碰.WAV", "偎.WAV", "胡.WAV"})
        names.push_back(call);
    return names;
}

// These are beginnings of file names, not folders: the first with "1.WAV" gives \sound\男声1.WAV.
// The order man, woman, child matters, since tests below pick sets by index.
const char* const kVoiceSets[] = {"\\sound\\男声", "\\sound\\女声", "\\sound\\童声"};

TEST(VoiceWaves, EverySetHasItsTwentySixSpokenWaves) {
    for (const char* set : kVoiceSets) {
        for (const std::string& name : voiceNames()) {
            const auto wave = readPcmWave(programPath(set + name));
            ASSERT_TRUE(wave) << set << name;
            EXPECT_GE(wave->seconds(), 0.2) << set << name;
            EXPECT_LE(wave->seconds(), 2.0) << set << name;
            EXPECT_GT(wave->rms(), 0.05) << set << name;
        }
    }
}

TEST(VoiceWaves, TheTenIsNotTheZeroAndTheSetsSoundApart) {
    // The word for ten is stored as 10.WAV, so a file numbered 0 must not exist.
    EXPECT_FALSE(std::filesystem::exists(programPath("\\sound\\男声0.WAV")));
    for (const std::string& name : voiceNames()) {
        std::set<std::string> bodies;
        for (const char* set : kVoiceSets)
            bodies.insert(readFile(programPath(set + name)));
        // Equal files collapse into one entry of the set, so three entries mean that no voice is a
        // copy of another.
        EXPECT_EQ(bodies.size(), 3u) << name;
    }
    // Within a set, the kinds are different words.
    std::set<std::string> kinds;
    for (int k = 1; k <= 20; ++k)
        kinds.insert(
            readFile(programPath(std::string(kVoiceSets[2]) + std::to_string(k) + ".WAV")));
    EXPECT_EQ(kinds.size(), 20u);
}

// Zero crossings a second over the loud part: a rough pitch that orders the three voices.
double crossingRate(const PcmWave& wave) {
    int crossings = 0, loud = 0;
    for (size_t i = 1; i < wave.samples.size(); ++i) {
        // A pair is skipped only when both samples are quiet, so noise in the pauses adds no
        // crossings while a swing out of the quiet still counts.
        if (std::abs(wave.samples[i]) < 0.1 && std::abs(wave.samples[i - 1]) < 0.1)
            continue;
        ++loud;
        crossings += (wave.samples[i] >= 0) != (wave.samples[i - 1] >= 0) ? 1 : 0;
    }
    // Dividing by the loud pairs rather than the whole length keeps pauses from lowering the
    // result: 100 crossings in 4000 loud pairs at rate 8000 give 200 a second. A silent wave gives
    // 0.
    return loud > 0 ? static_cast<double>(crossings) * wave.rate / loud : 0;
}

TEST(VoiceWaves, TheManSpeaksLowestAndTheChildHighest) {
    // Sums over the same five words for each voice; with equal counts the sums order as the
    // averages would.
    double rates[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) {
        for (const char* name : {"1.WAV", "5.WAV", "15.WAV", "碰.WAV", "胡.WAV"}) {
            rates[s] += crossingRate(*readPcmWave(programPath(std::string(kVoiceSets[s]) + name)));
        }
    }
    EXPECT_LT(rates[0], rates[1]);
    EXPECT_LT(rates[1], rates[2]);
}

TEST(EffectWaves, EveryEffectSoundsBriefly) {
    // Each path comes with the longest time in seconds it may last.
    const std::pair<const char*, double> effects[] = {
        {"\\sound\\start0.WAV", 3.0}, {"\\sound\\fapai.WAV", 1.0},  // the deal holds the table
        {"\\sound\\click.WAV", 0.3},  {"\\sound\\click1.WAV", 0.3},
        {"\\sound\\click2.WAV", 0.3}, {"\\sound\\Menu.WAV", 0.5}};
    for (const auto& [literal, longest] : effects) {
        const auto wave = readPcmWave(programPath(literal));
        ASSERT_TRUE(wave) << literal;
        EXPECT_GT(wave->seconds(), 0.02) << literal;
        EXPECT_LE(wave->seconds(), longest) << literal;
        EXPECT_GT(wave->rms(), 0.03) << literal;
    }
}

// Returns the scale of the lowest tonic that holds all the classes, or an empty set if none does.
// {2, 4, 6, 9, 11} fails at 0 and 1 and fits at tonic 2. Fewer than five classes may fit too, and
// no classes at all fit at 0.
std::set<int> pentatonicOf(const std::set<int>& classes) {
    // The five classes must form a pentatonic set: some rotation of 0 2 4 7 9.
    for (int tonic = 0; tonic < 12; ++tonic) {
        std::set<int> scale;
        for (int step : {0, 2, 4, 7, 9})
            scale.insert((tonic + step) % 12);
        bool inside = true;
        for (int c : classes)
            inside = inside && scale.count(c) > 0;
        if (inside)
            return scale;
    }
    return {};
}

TEST(Music, SixPiecesOfValidMidiInAPentatonicMode) {
    std::set<double> tempos;
    for (int n = 1; n <= 6; ++n) {
        const std::string literal = "\\sound\\音乐" + std::to_string(n) + ".mid";
        const auto midi = readMidi(readFile(programPath(literal)));
        ASSERT_TRUE(midi) << literal;
        EXPECT_GE(midi->noteChannels.size(), 2u) << literal;
        EXPECT_GE(midi->seconds, 40.0) << literal;
        EXPECT_LE(midi->seconds, 90.0) << literal;
        EXPECT_GT(midi->notes, 60) << literal;
        EXPECT_FALSE(pentatonicOf(midi->pitchClasses).empty()) << literal << " leaves the mode";
        ASSERT_FALSE(midi->tempos.empty()) << literal;
        // Only the opening tempo counts; two pieces starting at the same one would leave fewer
        // than six entries.
        tempos.insert(midi->tempos.front());
    }
    EXPECT_EQ(tempos.size(), 6u) << "every piece has its own tempo";
}

TEST(Music, TheReaderRefusesBrokenFiles) {
    const std::string good = readFile(programPath("\\sound\\音乐1.mid"));
    ASSERT_TRUE(readMidi(good));
    EXPECT_FALSE(readMidi(good.substr(0, good.size() - 3)));
    EXPECT_FALSE(readMidi("MThd"));
    std::string badChunk = good;
    // A MIDI header chunk takes 14 bytes, 8 for tag and length and 6 of data, so byte 14 is the
    // first letter of the first track's tag.
    badChunk[14] = 'X';
    EXPECT_FALSE(readMidi(badChunk));
}

}  // namespace
}  // namespace korvel::testing
