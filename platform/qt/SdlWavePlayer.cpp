#include "platform/qt/SdlWavePlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/WaveData.h"
#include "platform/qt/SdlAudio.h"

namespace korvel {

namespace {
constexpr int waveChannel = 0;
// A device that stops consuming sound must not hold the thread for ever.
constexpr double drainAllowance = 1.0;

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

void sleepFor(double seconds) {
    if (seconds > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
}

ChunkPtr loadDefaultChunk() {
    const std::string& wave = defaultSoundWave();
    SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    return ChunkPtr(Mix_LoadWAV_RW(rw, 1));
}
}  // namespace

// The sounds loaded for the open device: the wave now on the channel (kept until the next one
// replaces it) and the default sound, loaded once.
struct SdlWavePlayer::Sounds {
    int generation = -1;
    ChunkPtr current;
    ChunkPtr fallback;

    // The wave to play for `path`: the file's, or the default sound when it cannot be loaded.
    Mix_Chunk* load(const std::string& path) {
        current.reset(Mix_LoadWAV(path.c_str()));
        if (current) {
            return current.get();
        }
        if (!fallback) {
            fallback = loadDefaultChunk();
        }
        return fallback.get();
    }

    void forgetIfStale() {
        if (generation != SdlAudio::generation()) {
            // Freed chunks of a closed device are plain memory; drop them unplayed.
            current.reset();
            fallback.reset();
            generation = SdlAudio::generation();
        }
    }
};

SdlWavePlayer::SdlWavePlayer() : sounds_(std::make_unique<Sounds>()) {}

SdlWavePlayer::~SdlWavePlayer() {
    stop();
}

bool SdlWavePlayer::playing() const {
    return SdlAudio::isOpen() && Mix_Playing(waveChannel) != 0;
}

void SdlWavePlayer::stop() {
    if (SdlAudio::isOpen()) {
        Mix_HaltChannel(waveChannel);
    }
    sounds_->forgetIfStale();
    sounds_->current.reset();
}

void SdlWavePlayer::start(const std::string& path) {
    const bool device = SdlAudio::ready();
    stop();
    const WaveLength wave = waveFileLength(path);
    lastWasDefault_ = false;
    lastWasSilent_ = wave.kind == WaveLength::Kind::Senseless;
    if (lastWasSilent_) {
        // Never handed to the mixer: converting a wave of 1 Hz to the device's rate would take
        // hours of sound and gigabytes.
        lastSeconds_ = 0;
        return;
    }
    if (!device) {
        // Nothing sounds, but a wait still lasts as long as the wave would.
        lastWasDefault_ = wave.kind == WaveLength::Kind::NotAWave;
        lastSeconds_ = lastWasDefault_ ? defaultSoundSeconds() : wave.seconds;
        return;
    }
    Mix_Chunk* chunk = sounds_->load(path);
    lastWasDefault_ = !sounds_->current;
    lastSeconds_ = chunk ? SdlAudio::chunkSeconds(*chunk) : defaultSoundSeconds();
    if (chunk) {
        Mix_PlayChannel(waveChannel, chunk, 0);
    }
}

void SdlWavePlayer::playAsync(const std::string& path) {
    start(path);
}

void SdlWavePlayer::playWait(const std::string& path) {
    const auto begin = std::chrono::steady_clock::now();
    start(path);
    // The wave's length at least; then, with a device, until it has played the wave out. A
    // long wave sounds on after the limit, as if it had been started without waiting.
    const double length = std::min(lastSeconds_, kLongestWaveWait);
    const double until = std::min(lastSeconds_ + drainAllowance, kLongestWaveWait);
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    sleepFor(length - elapsed());
    while (SdlAudio::isOpen() && Mix_Playing(waveChannel) != 0 && elapsed() < until) {
        sleepFor(0.005);
    }
}

}  // namespace korvel
