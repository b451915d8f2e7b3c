/*
 * Opens the process's SDL audio device on demand and keeps the outcome in one file-wide state.
 * ready() tries only from Closed, so a failed attempt is remembered as NoDevice and not repeated
 * until close() resets it. Loaded sounds are tied to one opening through generation().
 */
#include "platform/qt/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

namespace korvel {

namespace {
enum class State { Closed, Open, NoDevice };

State state = State::Closed;
int openings = 0;

// The General MIDI soundfonts Debian installs, best first. FluidSynth needs one to play MIDI.
void chooseSoundFont() {
    if (SDL_getenv("SDL_SOUNDFONTS") != nullptr) {
        return;
    }
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
          "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            Mix_SetSoundFonts(path);
            return;
        }
    }
}

bool open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // The subsystem is released here because close() does so only from Open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    chooseSoundFont();
    return true;
}
}  // namespace

bool SdlAudio::ready() {
    if (state == State::Closed) {
        state = open() ? State::Open : State::NoDevice;
        // Failed attempts count too, so the number changes with each try.
        ++openings;
        // The static initialiser runs once, so reopening after close() does not register the exit
        // handler again.
        static const bool closesAtExit = std::atexit([] { SdlAudio::close(); }) == 0;
        (void)closesAtExit;
    }
    return state == State::Open;
}

bool SdlAudio::isOpen() {
    return state == State::Open;
}

void SdlAudio::close() {
    if (state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Closed;
}

int SdlAudio::generation() {
    return openings;
}

double SdlAudio::chunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) {
        return 0;
    }
    // Bytes divided by bytes per second: 176400 bytes of 16-bit stereo at 44100 Hz give 176400 /
    // (44100 * 2 * 2) = 1 second.
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return static_cast<double>(chunk.alen) / (frequency * channels * bytesPerSample);
}

}  // namespace korvel
