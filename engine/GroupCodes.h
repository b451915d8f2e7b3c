#pragma once
// The group codes a card's Code holds, in one table: what group each names, the kinds it
// groups, how it weighs in a trial arrangement, its 息, whether it is a sentence and what the
// seat calls when it lays one. The first code of each pair is the group of big cards.
#include <array>
#include <cstddef>

namespace korvel {

// How a group is laid on the table: four of a kind, three of a kind, or the 吃 groups laid in
// their own order. A 坎, the runs without the card in play, pairs and marks are never laid.
enum class GroupFamily { None, PaoTi, PengWei, Chi };

// What the cards of a group are.
enum class GroupShape {
    None,      // loose, the keep mark
    SameKind,  // `count` copies of one kind
    Fixed,     // the three kinds in `kinds`
    Run,       // three kinds in a row
    Mixed,     // two of one number in one size and one in the other
    Pair,      // two of one kind
};

// What the seat calls when the group is made.
enum class GroupCall { None, 提, 跑, 碰, 偎 };

// Ranks of the trial arrangements' cards besides their weight.
enum class WeightClass { Group, Pair, Loose };

struct GroupCode {
    int code = 0;
    GroupFamily family = GroupFamily::None;
    GroupShape shape = GroupShape::None;
    bool big = false;            // of big cards; a mixed group: its two cards of one kind are big
    int count = 0;               // cards of the group
    std::array<int, 3> kinds{};  // Fixed: its kinds
    // Fixed: for the card in play at kinds[i], the indexes of the two kinds laid before it.
    std::array<std::array<int, 2>, 3> layFirst{};
    int runPlace = -1;         // Run: where the card in play sits, 0 bottom .. 2 top; -1 not in it
    int twin = 0;              // the same group in the other size, 0 for none
    int weight = -3;           // of one card in a trial, in 1/120 of a 息
    int weightMixedTake = -3;  // the same when the trial's take is a mixed group
    int xi = 0;                // of one card of a won hand, in 1/12 of a 息
    bool sentence = false;     // counts as a sentence group (句) of a win
    GroupCall call = GroupCall::None;
    WeightClass weightClass = WeightClass::Loose;
};

// The computer's mark on the two cards of a partial group it keeps.
constexpr int KeepMark = 801;
// The two codes of a group of one kind, for big and for small cards.
struct SizedCode {
    int big;
    int small;
    constexpr int of(bool isBig) const { return isBig ? big : small; }
};
constexpr SizedCode kTi{101, 103};
constexpr SizedCode kPao{102, 104};
constexpr SizedCode kKan{201, 205};
constexpr SizedCode kPeng{202, 206};
constexpr SizedCode kWei{203, 204};
constexpr SizedCode kPair{701, 702};
// The mixed groups by their doubled side.
constexpr SizedCode kMixed{601, 602};

// The row of `code`; a code that names no group (an op's own number, a bad value) gets the
// row of a loose card, code 0.
const GroupCode& GroupCodeOf(int code);

// Every row of the table, in code order.
const std::array<GroupCode, 28>& AllGroupCodes();

}  // namespace korvel
