#pragma once
// The won-hand steps that ShowGroup runs when StatusText is 胡牌.
#include "engine/Game.h"

namespace korvel {

// Steps 1 and 2: record the win and settle the three totals (at ShowGroup's laying step 2).
void WonHandRecord(Game& t);
// Step 3: for every card the family pass lays, into the win row.
void WonHandPlaceCard(Game& t, int card);
// Steps 4 to 10: the blink, the computer rows face up, the result dialog, the round check and
// the deal question (at ShowGroup's laying step 8).
void WonHandFinish(Game& t);

}  // namespace korvel
