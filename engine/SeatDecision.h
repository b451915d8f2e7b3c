#pragma once
// Where a seat decides what it takes: the computer's choice, or the human's answer on the panel.
#include "engine/Engine.h"

namespace korvel {

// The human decides for seat 1 unless the computer plays for the human.
bool HumanDecides(const GameState& s, int seat);

// After EvaluateHand on `seat`: the group it takes the card in play with, 0 for none. A computer
// seat takes the evaluation's choice (CurCode); the human answers `question`, the 吃 question
// only when the evaluation found a 吃 the human may make (CanChi).
int ChooseTake(Game& t, int seat, HumanQuestion question);

// A win found for `seat`: a computer seat takes it; the human is always asked, and while the
// computer plays for the human the panel accepts by itself.
bool TakesWin(Game& t, int seat);

}  // namespace korvel
