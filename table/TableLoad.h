#pragma once
// Opening the table window: the engine's opening with the window's music and ticker, and the
// window's close and portrait clicks.
#include "engine/Game.h"
#include "engine/OpenTable.h"

namespace korvel {

class MusicTicker;

// The load of the table window, apart from its pictures: OpenTable, starting the music and
// the ticker where the load starts them.
void TableForm_Load(Game& t, MusicTicker& music);
// Closing the table window: the pointer is freed.
void TableForm_Unload(Game& t);
// A click on any portrait: the computer stops playing for the human.
void picPhoto_Click(Game& t);

}  // namespace korvel
