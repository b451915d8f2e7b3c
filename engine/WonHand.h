#pragma once
// The won-hand steps that ShowGroup runs when StatusText is "胡牌".
#include "engine/Table.h"

namespace korvel {

// Steps 1 and 2: record the win and settle the three totals (at ShowGroup's laying step 2).
void WonHandRecord(Table& t);
// Step 3: for every card the family pass lays, into the win row.
void WonHandPlaceCard(Table& t, int card);
// Steps 4 to 10: the blink, the computer rows face up, the result dialog, the round check and
// the deal question (at ShowGroup's laying step 8).
void WonHandFinish(Table& t);

}  // namespace korvel
