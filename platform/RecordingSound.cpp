/*
 * Logs each sound call and tracks which path is playing or open; it makes no sound and never
 * touches the files.
 */
#include "platform/RecordingSound.h"

namespace korvel {

void RecordingWavePlayer::playWait(const std::string& path) {
    calls.push_back({"wait", path});
    // A wait-mode wave is over when the call returns, so nothing counts as playing, even during
    // the hook.
    playing.clear();
    if (waitHook_) {
        waitHook_(path);
    }
}

void RecordingWavePlayer::playAsync(const std::string& path) {
    calls.push_back({"async", path});
    playing = path;
}

void RecordingWavePlayer::stop() {
    calls.push_back({"stop", ""});
    playing.clear();
}

bool RecordingMidiSequencer::open(const std::string& path) {
    calls.push_back({"open", path});
    openPath = path;
    return true;
}

void RecordingMidiSequencer::play() {
    calls.push_back({"play", openPath});
}

void RecordingMidiSequencer::close() {
    calls.push_back({"close", openPath});
    openPath.clear();
}

}  // namespace korvel
