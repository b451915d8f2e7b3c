#pragma once
// The steps of the won-hand display after the family pass: the kind pass, the winning card's
// blink, the computer rows face up, the round end and the deal question.
#include <vector>

#include "engine/Game.h"

namespace korvel::wonhand {

// The width of the card back in twips: the step of the win row.
constexpr int kCardBackWidth = 615;

// The winner's copies of the winning kind go into the win row; returns them in order.
std::vector<int> KindPass(Game& t);
// The winning card goes to the next free place of the win row and blinks there, greyed.
void BlinkWinningCard(Game& t);
// The rows of seats 2 and 3 turn face up.
void ShowComputerRows(Game& t);
// When a seat's total is 0 or below: the round's message, its line in the record and a fresh
// round from seat 1 at the current stake.
void EndRoundIfBroke(Game& t);
// Deal at once, or first show the rest of the stock.
void AskHowToDeal(Game& t);

}  // namespace korvel::wonhand
