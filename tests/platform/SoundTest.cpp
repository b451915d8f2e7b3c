// Waves and music: the recording doubles, and the SDL player on the dummy driver and with no
// audio device at all.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/RecordingSound.h"
#include "platform/WaveData.h"
#include "platform/qt/SdlAudio.h"
#include "platform/qt/SdlMidiSequencer.h"
#include "platform/qt/SdlWavePlayer.h"
#include "tests/platform/MidiSample.h"
#include "tests/platform/TempFolder.h"

namespace korvel {
namespace {

TEST(RecordingWavePlayer, OneWaveAtATime) {
    RecordingWavePlayer waves;
    std::vector<std::string> held;
    // The callback stands for the time a wait would hold the caller. It must run for playWait
    // only, so one path is expected in the list at the end.
    waves.onWait([&](const std::string& path) { held.push_back(path); });
    waves.playAsync("偎.WAV");
    waves.playAsync("胡.WAV");
    EXPECT_EQ(waves.playing, "胡.WAV");
    waves.playWait("碰.WAV");
    // A wait returns when its wave is over, so nothing is left playing, not even the wave that was
    // started before it.
    EXPECT_EQ(waves.playing, "");
    waves.playAsync("7.WAV");
    waves.stop();
    EXPECT_EQ(waves.playing, "");
    EXPECT_EQ(held, std::vector<std::string>{"碰.WAV"});
    EXPECT_EQ(waves.calls, (std::vector<SoundCall>{{"async", "偎.WAV"},
                                                   {"async", "胡.WAV"},
                                                   {"wait", "碰.WAV"},
                                                   {"async", "7.WAV"},
                                                   {"stop", ""}}));
}

TEST(RecordingMidiSequencer, RecordsOpenPlayClose) {
    RecordingMidiSequencer midi;
    EXPECT_TRUE(midi.open("音乐1.mid"));
    midi.play();
    EXPECT_TRUE(midi.isOpen());
    midi.close();
    EXPECT_FALSE(midi.isOpen());
    EXPECT_EQ(midi.calls,
              (std::vector<SoundCall>{
                  {"open", "音乐1.mid"}, {"play", "音乐1.mid"}, {"close", "音乐1.mid"}}));
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    // The steady clock is not moved by changes to the system time, which could otherwise make a
    // wait look too short or too long.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs each test on the audio driver it names, with the device opened afresh.
class AudioDriver {
  public:
    explicit AudioDriver(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            // Copied into a string before the variable is overwritten, since the pointer from
            // getenv may not survive setenv.
            saved_ = old;
        }
        setenv("SDL_AUDIODRIVER", driver, 1);
        // SDL picks its driver when audio is opened. A device left open by an earlier test would
        // stay on the old driver, so it is closed here and the next use opens it anew.
        SdlAudio::close();
    }
    ~AudioDriver() {
        // Closes the device opened on this test's driver, so that later code opens audio under the
        // restored setting.
        SdlAudio::close();
        if (saved_) {
            setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
        } else {
            // A variable that was not set before is removed rather than set to an empty string,
            // which is a different state.
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

  private:
    // Empty when the variable was not set at all.
    std::optional<std::string> saved_;
};

// Member order matters. The driver comes first, so it is in place before any player opens audio
// and goes last. The folder comes before the paths, because their initialisers write into it.
class SdlSound : public ::testing::Test {
  protected:
    AudioDriver driver{"dummy"};
    testing::TempFolder folder;
    const std::string shortWave = folder.write("碰.WAV", toneWave(0.3, 660));
    const std::string longWave = folder.write("音乐.WAV", toneWave(3.0, 330));
    // Only named, never written, so opening it fails.
    const std::string missing = folder.file("跑.WAV").string();
    const std::string broken = folder.write("偎.WAV", "RIFF but nothing else");
};

TEST_F(SdlSound, DummyDriverIsADevice) {
    EXPECT_TRUE(SdlAudio::ready());
}

TEST_F(SdlSound, WaitHoldsTheThreadForTheWaveWithoutServingEvents) {
    SdlWavePlayer waves;
    int served = 0;
    // Queued for the next turn of the event loop. If playWait served events, the counter would
    // already be 1 when it returns; the explicit processEvents afterwards shows that the timer was
    // ready all along.
    QTimer::singleShot(0, [&] { ++served; });
    const auto start = std::chrono::steady_clock::now();
    waves.playWait(shortWave);
    const double held = secondsSince(start);
    EXPECT_FALSE(waves.lastWasDefault());
    EXPECT_NEAR(waves.lastSeconds(), 0.3, 0.01);
    // Allows 10 ms for rounding below the wave's length. The upper limit is wide, so a busy
    // machine does not fail the test.
    EXPECT_GE(held, 0.29);
    EXPECT_LT(held, 2.0);
    EXPECT_EQ(served, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(served, 1);
}

TEST_F(SdlSound, MissingOrBrokenFilePlaysTheDefaultSoundInBothModes) {
    SdlWavePlayer waves;
    for (const std::string& file : {missing, broken}) {
        const auto start = std::chrono::steady_clock::now();
        waves.playWait(file);
        EXPECT_TRUE(waves.lastWasDefault()) << file;
        EXPECT_NEAR(waves.lastSeconds(), defaultSoundSeconds(), 0.01);
        EXPECT_GE(secondsSince(start), defaultSoundSeconds() - 0.01);

        // The asynchronous start shows the default sound while it plays; after playWait it is
        // already over. The stop below leaves the player idle for the next file.
        waves.playAsync(file);
        EXPECT_TRUE(waves.lastWasDefault()) << file;
        EXPECT_TRUE(waves.playing());
        waves.stop();
    }
}

// Waves whose headers lie, as files: what a request sounds and for how long it holds a wait.
struct LyingWave {
    const char* what;
    std::string bytes;
    double seconds;
    bool silent;
};

std::string withField(std::string wave, std::size_t at, std::uint32_t value) {
    // Writes all four bytes, low byte first, so it suits only the four-byte fields used below:
    // sample rate at 24, byte rate at 28 and data size at 40.
    for (int i = 0; i < 4; ++i) {
        wave[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return wave;
}

std::vector<LyingWave> lyingWaves() {
    const std::string tone = toneWave(0.3, 660);
    return {
        {"byte rate 1", withField(tone, 28, 1), 0.3, false},
        {"sample rate 1", withField(tone, 24, 1), 0, true},
        {"data size beyond the file", withField(tone, 40, 0x7FFFFFF0), 0.3, false},
    };
}

// Each request is measured by an asynchronous start, which holds nothing; the waits that follow
// end in the wave's own time, bounded however the header lies.
void playLyingWaves(SdlWavePlayer& waves, const testing::TempFolder& folder) {
    for (const LyingWave& w : lyingWaves()) {
        const std::string file = folder.write("fapai.WAV", w.bytes);
        // The length is known as soon as playback starts, so it can be checked without waiting for
        // the sound to end.
        waves.playAsync(file);
        EXPECT_NEAR(waves.lastSeconds(), w.seconds, 0.01) << w.what;
        EXPECT_EQ(waves.lastWasSilent(), w.silent) << w.what;
        // A senseless header is still a wave: it is met with silence, not with the default sound
        // that a missing or broken file gets.
        EXPECT_FALSE(waves.lastWasDefault()) << w.what;
        waves.stop();
        // No time is checked here. A wait that believed the byte rate of 1 would count a second
        // for each byte of audio and show up as a very slow run.
        waves.playWait(file);
    }
}

TEST_F(SdlSound, LyingHeadersSoundTheAudioTheFileHolds) {
    SdlWavePlayer waves;
    playLyingWaves(waves, folder);
}

TEST(SdlNoDevice, LyingHeadersKeepThePaceOfTheAudioTheFileHolds) {
    // No driver has this name, so opening audio fails. The same checks must hold, because length
    // and silence come from the file and not from the device.
    AudioDriver driver("no-such-driver");
    testing::TempFolder folder;
    SdlWavePlayer waves;
    playLyingWaves(waves, folder);
}

TEST_F(SdlSound, StartingAWaveEndsThePlayingOneAndStopCutsItOff) {
    SdlWavePlayer waves;
    const auto start = std::chrono::steady_clock::now();
    waves.playAsync(longWave);
    EXPECT_TRUE(waves.playing());
    waves.playWait(shortWave);  // ends the long wave, then holds for the short one only
    // Waiting for the 3 s wave to end first would take at least 3.3 s in all. The limit lies
    // between that and the 0.3 s of the short wave.
    EXPECT_LT(secondsSince(start), 2.5);
    EXPECT_FALSE(waves.playing());
    waves.playAsync(longWave);
    waves.stop();
    EXPECT_FALSE(waves.playing());
    waves.stop();  // with nothing playing
}

TEST_F(SdlSound, MidiFilePlaysOnceAndCloses) {
    SdlMidiSequencer midi;
    const std::string tune = folder.write("音乐1.mid", testing::oneNoteMidi());
    ASSERT_TRUE(midi.open(tune));
    midi.play();
    EXPECT_TRUE(midi.playing());
    midi.close();
    EXPECT_FALSE(midi.playing());
    EXPECT_FALSE(midi.isOpen());
    // The file is opened a second time on the same sequencer, so close must have left it ready for
    // reuse.
    ASSERT_TRUE(midi.open(tune));  // open again plays from the start
    midi.play();
    EXPECT_TRUE(midi.playing());
}

TEST_F(SdlSound, BrokenOrMissingMidiFileIsSilentWithoutError) {
    SdlMidiSequencer midi;
    // Begins with the right four letters, so it is turned down for what follows them and not for a
    // wrong start.
    const std::string garbage = folder.write("音乐2.mid", "MThd garbage that is no tune");
    for (const std::string& file : {garbage, folder.file("音乐9.mid").string()}) {
        EXPECT_FALSE(midi.open(file)) << file;
        // Play and close after a failed open must do nothing, so a caller may go on without
        // looking at the result.
        midi.play();
        EXPECT_FALSE(midi.playing());
        EXPECT_FALSE(midi.isOpen());
        midi.close();
    }
}

// Largest sample in SDL's disk driver output (signed 16-bit, the mixer's default format).
int loudestSample(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    int loudest = 0;
    char pair[2];
    // Ends at the first incomplete pair. A file that cannot be opened gives no pairs and a result
    // of 0, which fails the loudness checks below.
    while (in.read(pair, 2)) {
        const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(pair[0]) |
                                                 (static_cast<unsigned char>(pair[1]) << 8));
        // Widened to int before abs, so that -32768 becomes 32768, which 16 bits cannot hold.
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    return loudest;
}

TEST(SdlDiskDriver, WavesAndMusicReallySound) {
    testing::TempFolder folder;
    const std::string raw = folder.file("out.raw").string();
    const auto sounded = [&](const std::function<void()>& play) {
        // Set before audio is opened, because SDL's disk driver takes its output file name from
        // this variable at that moment.
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        {
            // The inner scope closes the device before the file is read. Samples still buffered
            // would otherwise be missing from the measurement.
            AudioDriver driver("disk");
            EXPECT_TRUE(SdlAudio::ready());
            play();
        }
        unsetenv("SDL_DISKAUDIOFILE");
        return loudestSample(raw);
    };
    const std::string wave = folder.write("碰.WAV", toneWave(0.3, 660));
    const std::string tune = folder.write("音乐1.mid", testing::oneNoteMidi());
    // The player is a temporary that ends with its statement, before the device is closed.
    EXPECT_GT(sounded([&] { SdlWavePlayer().playWait(wave); }), 2000);
    // The file does not exist, so what is heard here is the default sound.
    EXPECT_GT(sounded([&] { SdlWavePlayer().playWait(folder.file("跑.WAV").string()); }), 2000);
    EXPECT_GT(sounded([&] {
                  SdlMidiSequencer midi;
                  // ASSERT leaves only this lambda, not the test; the loudness is still measured
                  // afterwards.
                  ASSERT_TRUE(midi.open(tune));
                  midi.play();
                  // Play returns at once, so the note needs this time to reach the output before
                  // the sequencer is destroyed.
                  std::this_thread::sleep_for(std::chrono::milliseconds(600));
              }),
              1000);
}

TEST(SdlNoDevice, SilentButKeepsThePace) {
    AudioDriver driver("no-such-driver");
    testing::TempFolder folder;
    const std::string wave = folder.write("提.WAV", toneWave(0.3, 660));
    EXPECT_FALSE(SdlAudio::ready());
    SdlWavePlayer waves;
    const struct {
        std::string file;
        double seconds;
        bool isDefault;
    } cases[] = {{wave, 0.3, false}, {folder.file("跑.WAV").string(), defaultSoundSeconds(), true}};
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        waves.playWait(c.file);
        // The wait lasts as long as the sound would have, so a program that paces itself by its
        // sounds runs no faster without a device.
        EXPECT_GE(secondsSince(start), c.seconds - 0.01) << c.file;
        EXPECT_LT(secondsSince(start), 2.0) << c.file;
        EXPECT_EQ(waves.lastWasDefault(), c.isDefault) << c.file;
        waves.playAsync(c.file);
        // With no device nothing can be playing, even straight after a start.
        EXPECT_FALSE(waves.playing());
        waves.stop();
    }
    SdlMidiSequencer midi;
    // The tune itself is whole; open fails because there is no device to play it on.
    EXPECT_FALSE(midi.open(folder.write("音乐1.mid", testing::oneNoteMidi())));
    midi.play();
    midi.close();
}

}  // namespace
}  // namespace korvel
