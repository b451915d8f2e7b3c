#pragma once
// The voice each seat speaks with and the wave files of the calls.
#include <string>

#include "engine/Game.h"

namespace korvel {

// "\sound\男声", "\sound\女声" or "\sound\童声": seat 1 speaks in the player's own sex, seat 2
// in the other one, seat 3 always as a child.
std::string VoicePrefix(int seat, const std::string& playerSex);
// The full path of a wave of the seat's voice set, e.g. "7.WAV" or "碰.WAV".
std::string VoiceWavePath(int seat, const std::string& playerSex, const std::string& wave);

}  // namespace korvel
