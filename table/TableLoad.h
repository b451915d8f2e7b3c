#pragma once
// Opening the table: what every load of the table window sets, and the portrait clicks.
#include "engine/Game.h"

namespace korvel {

class MusicTicker;

// The names of the computer seats: seat 2 by the player's sex, seat 3 always the same.
inline constexpr const char* kSeat2NameForMale = "春妹";
inline constexpr const char* kSeat2NameForFemale = "石头哥";
inline constexpr const char* kSeat3Name = "巧姑";

// The load of the table window, apart from its pictures: resets what a load resets and
// switches the one-shot start timer on.
void TableForm_Load(Game& t, MusicTicker& music);
// Closing the table window: the pointer is freed.
void TableForm_Unload(Game& t);
// A click on any portrait: the computer stops playing for the human.
void picPhoto_Click(Game& t);
// The one-shot start: shuffle and deal the first hand.
void tmrStartGame_Timer(Game& t);

}  // namespace korvel
