#include "platform/qt/SdlMidiSequencer.h"

#include <SDL_mixer.h>

#include "platform/MidiFile.h"
#include "platform/qt/SdlAudio.h"

namespace korvel {

struct SdlMidiSequencer::Music {
    struct Free {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    std::unique_ptr<Mix_Music, Free> file;
    int generation = -1;

    bool live() const { return file && generation == SdlAudio::generation() && SdlAudio::isOpen(); }
};

SdlMidiSequencer::SdlMidiSequencer() : music_(std::make_unique<Music>()) {}

SdlMidiSequencer::~SdlMidiSequencer() {
    close();
}

bool SdlMidiSequencer::open(const std::string& path) {
    close();
    if (!SdlAudio::ready() || !isStandardMidiFile(path)) {
        return false;
    }
    music_->file.reset(Mix_LoadMUS(path.c_str()));
    music_->generation = SdlAudio::generation();
    return music_->file != nullptr;
}

void SdlMidiSequencer::play() {
    if (music_->live()) {
        // Loops 0 plays the file once; nothing starts it again.
        Mix_PlayMusic(music_->file.get(), 0);
    }
}

void SdlMidiSequencer::close() {
    if (music_->live()) {
        Mix_HaltMusic();
    }
    if (music_->generation != SdlAudio::generation()) {
        // Music of a closed device: its decoder went with the device, so it is only let go.
        (void)music_->file.release();
    }
    music_->file.reset();
}

bool SdlMidiSequencer::isOpen() const {
    return music_->live();
}

bool SdlMidiSequencer::playing() const {
    return music_->live() && Mix_PlayingMusic() != 0;
}

}  // namespace korvel
