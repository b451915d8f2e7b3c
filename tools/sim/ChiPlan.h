#pragma once
// The cards a player clicks for a 吃, read off the evaluation's best arrangement: the two hand
// cards of the group the card in play joins, then, for every further copy of the offered kind
// in hand (逼牌), the three hand cards of the group that copy lies in.
#include <optional>
#include <vector>

#include "engine/GameState.h"

namespace korvel::sim {

struct ChiPlan {
    std::vector<int> cards;  // card numbers in click order
    int forcedGroups = 0;    // further groups that carry a forced copy
};

// The group codes a 吃 can make with the card in play.
bool IsChiCode(int code);

// Reads WorkHand2 of seat 1 with CurCard and CurCode as the evaluation left them. No plan when
// the arrangement does not say which cards form the groups (a forced copy in a pair, say).
std::optional<ChiPlan> PlanChiPick(const GameState& s);

// Puts another card of the hand, of another kind than the one on offer, in place of the
// plan's last card: a pick the check should refuse.
void SpoilChiPlan(const GameState& s, ChiPlan& plan);

}  // namespace korvel::sim
