#include "engine/ComputerChoice.h"

#include <algorithm>

namespace korvel {

namespace {

// Each two kinds of the fixed groups 壹贰叁, 贰柒拾, 一二三 and 二七十, completed by the third.
constexpr std::array<int, 4> kFixedPartials{401, 302, 402, 301};

PartialGroupRows BuildRows() {
    PartialGroupRows rows{{
        // Runs of big kinds: neighbours, then one apart.
        {13, 14, 15},
        {14, 15, 16},
        {15, 16, 17},
        {16, 17, 18},
        {17, 18, 19},
        {18, 19, 20},
        {19, 20, 18},
        {12, 14, 13},
        {13, 15, 14},
        {14, 16, 15},
        {15, 17, 16},
        {16, 18, 17},
        {17, 19, 18},
        {18, 20, 19},
        // Runs of small kinds.
        {2, 3, 4},
        {3, 4, 5},
        {4, 5, 6},
        {5, 6, 7},
        {6, 7, 8},
        {7, 8, 9},
        {8, 9, 10},
        {9, 10, 8},
        {2, 4, 3},
        {3, 5, 4},
        {4, 6, 5},
        {5, 7, 6},
        {6, 8, 7},
        {7, 9, 8},
        {8, 10, 9},
        // A small kind with the big kind of the same number.
        {1, 11, 0},
        {2, 12, 0},
        {3, 13, 0},
        {4, 14, 0},
        {5, 15, 0},
        {6, 16, 0},
        {7, 17, 0},
        {8, 18, 0},
        {9, 19, 0},
        {10, 20, 0},
    }};
    // The fixed groups go first.
    constexpr std::size_t fixedRows = 3 * kFixedPartials.size();
    std::move_backward(rows.begin(), rows.end() - fixedRows, rows.end());
    std::size_t i = 0;
    for (int code : kFixedPartials) {
        const auto& [a, b, c] = GroupCodeOf(code).kinds;
        for (const PartialGroup& row :
             {PartialGroup{a, b, c}, PartialGroup{a, c, b}, PartialGroup{b, c, a}}) {
            rows[i++] = row;
        }
    }
    return rows;
}

bool IsLooseInHand(const CardSlot& c) {
    return c.State == CardState::InHand && c.Code == 0;
}

// In hand, a taken card, or an own drawn card left in the hand by an earlier take.
bool IsHeld(const CardSlot& c) {
    return c.Card != 0 && (c.State == CardState::InHand || c.State == CardState::Offered ||
                           c.State == CardState::SelfDrawn);
}

// How many of the cards DrawPos..80 (the last card drawn included) are of each kind, counted
// once per call: marking never changes the deck.
std::array<int, kKinds + 1> RemainingByKind(const GameState& s) {
    std::array<int, kKinds + 1> count{};
    for (int j = std::max(s.DrawPos, 1); j <= kCards; ++j) {
        const int kind = s.Deck[j];
        if (kind >= 1 && kind <= kKinds) {
            ++count[static_cast<std::size_t>(kind)];
        }
    }
    return count;
}

// The loose cards of each kind of the hand, counted once per call; each mark then takes one
// loose card of its kind off the count.
std::array<int, kKinds + 1> LooseByKind(const SeatHand& hand) {
    std::array<int, kKinds + 1> count{};
    for (int kind = 1; kind <= kKinds; ++kind) {
        const KindCopies& copies = hand[kind];
        count[static_cast<std::size_t>(kind)] =
            static_cast<int>(std::count_if(copies.begin(), copies.end(), IsLooseInHand));
    }
    return count;
}

void MarkFirstLoose(KindCopies& copies) {
    for (auto& c : copies) {
        if (IsLooseInHand(c)) {
            c.Code = KeepMark;
            return;
        }
    }
}

// The single card of a group of two of one kind and one of the other size.
bool IsMixedGroupSingle(const CardSlot& c, int kind) {
    const GroupCode& g = GroupCodeOf(c.Code);
    return IsHeld(c) && g.shape == GroupShape::Mixed && g.big != IsBigKind(kind);
}

bool IsRunCard(const CardSlot& c, int /*kind*/) {
    return IsHeld(c) && GroupCodeOf(c.Code).shape == GroupShape::Run;
}

bool IsPairCard(const CardSlot& c, int /*kind*/) {
    return IsHeld(c) && GroupCodeOf(c.Code).shape == GroupShape::Pair;
}

// A played card keeps its code (the human's choice), so a mark must be on a card still held.
bool IsMarked(const CardSlot& c, int /*kind*/) {
    return IsHeld(c) && c.Code == KeepMark;
}

bool IsLooseCard(const CardSlot& c, int /*kind*/) {
    return c.Card != 0 && IsLooseInHand(c);
}

template <class Pred>
std::optional<ChosenCopy> scan(const SeatHand& hand, int from, int to, int rule, Pred qualifies) {
    const int step = from <= to ? 1 : -1;
    for (int kind = from; kind != to + step; kind += step) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            if (qualifies(hand[kind][copy], kind)) {
                return ChosenCopy{kind, copy, rule};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

const PartialGroupRows& PartialGroupTable() {
    static const PartialGroupRows rows = BuildRows();
    return rows;
}

void MarkPartialGroups(GameState& s, int seat) {
    CheckSeat(seat);
    SeatHand& hand = s.Hand[seat];
    const auto& rows = PartialGroupTable();
    const auto remaining = RemainingByKind(s);
    auto loose = LooseByKind(hand);
    for (const PartialGroup& row : rows) {
        if (row.completedBy != 0 && remaining[static_cast<std::size_t>(row.completedBy)] == 0) {
            continue;
        }
        int& looseFirst = loose[static_cast<std::size_t>(row.first)];
        int& looseSecond = loose[static_cast<std::size_t>(row.second)];
        if (looseFirst != 0 && looseSecond != 0) {
            MarkFirstLoose(hand[row.first]);
            MarkFirstLoose(hand[row.second]);
            --looseFirst;
            --looseSecond;
        }
    }
}

std::optional<ChosenCopy> ChooseCardToPlay(const GameState& s, int seat) {
    CheckSeat(seat);
    const SeatHand& hand = s.Hand[seat];
    if (auto c = scan(hand, 1, 20, 1, IsLooseCard)) {
        return c;
    }
    if (s.PaoCount[seat] >= 1) {
        if (auto c = scan(hand, 1, 20, 2, IsMixedGroupSingle)) {
            return c;
        }
    }
    if (auto c = scan(hand, 19, 1, 3, IsMarked)) {
        return c;
    }
    if (auto c = scan(hand, 1, 20, 4, IsRunCard)) {
        return c;
    }
    if (auto c = scan(hand, 1, 20, 5, IsPairCard)) {
        return c;
    }
    return scan(hand, 1, 20, 6, IsMixedGroupSingle);
}

}  // namespace korvel
