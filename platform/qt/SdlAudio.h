#pragma once
// The process's one SDL audio device, shared by the wave player and the sequencer. It is opened
// on first use; when that fails (no device, an unknown SDL_AUDIODRIVER) there is no device for
// the rest of the run and every sound is silent but keeps its pace.
struct Mix_Chunk;

namespace korvel {

class SdlAudio {
  public:
    // Opens SDL audio and the mixer the first time; whether a device is there.
    static bool ready();
    // Whether the device is open now, without opening it.
    static bool isOpen();
    // Closes the device; the next ready() opens it again and reads SDL_AUDIODRIVER anew. Only
    // when no player holds a sound (tests that switch drivers use it).
    static void close();
    // Counts the openings, so a player can tell that sounds it loaded belong to a closed device.
    static int generation();
    // Seconds of sound in a chunk loaded for the open device.
    static double chunkSeconds(const Mix_Chunk& chunk);
};

}  // namespace korvel
