#pragma once
// How a computer seat (or the computer playing for the human) picks the card it gives up: it
// first marks the promising partial groups of its hand with KeepMark, then takes the first card
// that the rules of preference allow.
#include <array>
#include <optional>

#include "engine/GameState.h"
#include "engine/GroupCodes.h"

namespace korvel {

// Two kinds a seat may hold as a partial group and the kind that would complete it (0 for the
// small/big twins of one number, which need no particular card).
struct PartialGroup {
    int first;
    int second;
    int completedBy;
};

using PartialGroupRows = std::array<PartialGroup, 51>;
const PartialGroupRows& PartialGroupTable();

// Marks the two cards of each promising partial group of `seat` with KeepMark, row by row: a
// row marks when both kinds are held loose and unmarked and its completing kind is still among
// the cards DrawPos..80 (the twin rows always). A marked card is not counted again.
void MarkPartialGroups(GameState& s, int seat);

// The copy the rules choose, and which rule (1..6) found it.
struct ChosenCopy {
    int kind = 0;
    int copy = 0;
    int rule = 0;
    bool operator==(const ChosenCopy&) const = default;
};

// The first copy of `seat`'s hand that the rules of preference give up, in their order:
// 1 a loose unmarked card; 2 (only after a 跑 or 提) the single card of a mixed group;
// 3 a marked card, highest kind first, never a 拾; 4 a run card; 5 a pair card; 6 as 2.
// Reads only; empty when no card may go.
std::optional<ChosenCopy> ChooseCardToPlay(const GameState& s, int seat);

}  // namespace korvel
