#pragma once
// Opening the table: what every load of the table window does to the game, apart from its
// pictures and widgets, and the one-shot start of the first hand. The window and the headless
// table both open the table here, so the simulator plays from the state the game plays from.
#include <functional>

#include "engine/Game.h"

namespace korvel {

// The names of the computer seats: seat 2 by the player's sex, seat 3 always the same.
inline constexpr const char* kSeat2NameForMale = "春妹";
inline constexpr const char* kSeat2NameForFemale = "石头哥";
inline constexpr const char* kSeat3Name = "巧姑";

// Frees the pointer, runs `StartMusic` (the window's music and ticker; none without a window),
// then sets the portraits, names and scores, heads the win record with the round, resets the
// dealer and the table's status and switches the one-shot start timer on. The music runs before
// the status is reset: its sound code still sees the status the previous table left.
void OpenTable(Game& t, const std::function<void()>& StartMusic = {});
// The one-shot start: shuffle and deal the first hand.
void tmrStartGame_Timer(Game& t);

}  // namespace korvel
