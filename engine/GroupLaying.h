#pragma once
// The pieces ShowGroup is made of, shared by its files: putting one card on the table, closing
// the hand row behind it, and the passes of the three families and the opening reveal.
#include <vector>

#include "engine/Game.h"
#include "engine/ShowGroupRules.h"

namespace korvel::showgroup {

CardSprite& Sprite(Game& t, int card);

// The card shows `picture`, takes clicks again, comes to the front and is tagged as laid.
void PrepareLaidCard(Game& t, int card, CardPicture picture);
// Flies the card to the seat's meld cursor and moves the cursor on; on a won hand the card goes
// to the win row instead.
void PlaceLaidCard(Game& t, int seat, int card, bool won);
// Takes the card out of the seat's row; with `refront` the laid card comes to the front again
// after each shifted card. `fromSpot` lets the dealer's 21st card leave the current-card spot.
void CloseUpRow(Game& t, int seat, int card, bool refront, bool fromSpot);

// The family passes of a laying call; each returns the cards it laid, in lay order.
std::vector<int> LayPaoTi(Game& t, bool won);
std::vector<int> LayPengWei(Game& t, bool won);
std::vector<int> LayChi(Game& t, bool won);

// Lays every four-of-a-kind the deal gave a seat, face down but the fourth card.
void OpeningReveal(Game& t);

}  // namespace korvel::showgroup
