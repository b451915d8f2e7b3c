#pragma once
// Background music, the seven music buttons with their running light, the help tips and the
// ticker of the status bar. Plain logic on the table state; the window draws the result.
#include <functional>
#include <optional>
#include <string>

#include "engine/Game.h"

namespace korvel {

class MusicTicker {
  public:
    // Asks for a MIDI file (the music button 7); nullopt when the player cancels.
    using ChooseMidi = std::function<std::optional<std::string>()>;

    MusicTicker(Game& table, ChooseMidi chooseMidi);

    // Applies the status-bar and music settings and restarts the music: "1".."6" a track,
    // "7" a file the player chooses.
    void ApplyMusicAndTicker(const std::string& music);

    void ImgFuncMenu_MouseDown(int index);
    void ImgFuncMenu_MouseMove(int index);
    void ImgFuncMenu_MouseUp(int index);
    void tmrFlashMusic_Timer();
    void tmrFlyword_Timer();

    int musicLightStep() const { return musicLightStep_; }
    int tipStep() const { return tipStep_; }

  private:
    Game& t_;
    ChooseMidi chooseMidi_;
    int musicLightStep_ = 0;
    int tipStep_ = 0;
};

// The `count` characters of UTF-8 `text` that begin at 1-based character `from`.
std::string utf8Mid(const std::string& text, int from, int count);

}  // namespace korvel
