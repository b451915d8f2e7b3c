/*
 * Works out the order, visibility and positions used when groups are laid, and touches no sprites.
 * ChiLayOrder turns a code and the kind in play into the kinds to lay. AdvanceMeldCursor after a
 * card and ApplyGroupGap after a group move the same MeldCursor, so for seat 1 their steps add up.
 * TakeOutOfRow shifts the cards within a row and leaves moving them on the table to its callback.
 */
#include "engine/ShowGroupRules.h"

#include <array>

#include "platform/Numeric.h"

namespace korvel {

namespace {

// The three kinds of the fixed group that holds k, the two laid first before k; the group is
// looked up in `code`'s row and in its twin of the other size.
std::vector<int> FixedOrder(int code, int k) {
    // The code's own row is searched first and the twin's only if k is not in it; when neither
    // holds k the order is empty and nothing is laid.
    for (int c : {code, GroupCodeOf(code).twin}) {
        const GroupCode& g = GroupCodeOf(c);
        for (std::size_t i = 0; i < g.kinds.size(); ++i) {
            if (g.kinds[i] == k) {
                const auto& [first, second] = g.layFirst[i];
                return {g.kinds[static_cast<std::size_t>(first)],
                        g.kinds[static_cast<std::size_t>(second)], k};
            }
        }
    }
    return {};
}

// A run or mixed group that would reach past kind 1 or 20 is no group: nothing to lay.
std::vector<int> ValidKindsOnly(std::vector<int> kinds) {
    for (int v : kinds) {
        if (v < 1 || v > kKinds) {
            return {};
        }
    }
    return kinds;
}

// The kind in play comes last in each case. With the big kind doubled, k = 3 gives 13, 13, 3 and k
// = 13 gives 3, 13, 13; with the small one doubled, k = 13 gives 3, 3, 13.
std::vector<int> MixedOrder(bool doubledBig, int k) {
    const bool kBig = IsBigKind(k);
    const int big = kBig ? k : k + 10;
    const int small = kBig ? k - 10 : k;
    if (doubledBig) {
        return kBig ? std::vector<int>{small, big, big} : std::vector<int>{big, big, small};
    }
    return kBig ? std::vector<int>{small, small, big} : std::vector<int>{big, small, small};
}

bool AnyCopyInState(const GameState& s, int seat, int k, CardState stateA, CardState stateB) {
    // A seat number outside 1..kSeats counts as holding no such card, and is caught before it can
    // index Hand.
    if (seat < 1 || seat > kSeats) {
        return false;
    }
    for (const auto& c : s.Hand[seat][k]) {
        if (c.State == stateA || c.State == stateB) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<int> ChiLayOrder(int code, int k) {
    if (k < 1 || k > kKinds) {
        return {};
    }
    const GroupCode& g = GroupCodeOf(code);
    if (g.family != GroupFamily::Chi) {
        return {};
    }
    switch (g.shape) {
        case GroupShape::Fixed:
            return FixedOrder(code, k);
        case GroupShape::Run: {
            // The other two kinds in the order they are laid, as for the fixed groups.
            const int bottom = k - g.runPlace;
            // Indexed by runPlace, the place of k in the run, as offsets from its bottom kind. For
            // k = 5, place 0 lays 7, 6, 5; place 1 lays 6, 4, 5; place 2 lays 3, 4, 5. For k = 1
            // at place 1 the bottom is 0, so the result is empty.
            const std::array<std::array<int, 2>, 3> first{{{2, 1}, {2, 0}, {0, 1}}};
            const auto& [a, b] = first[static_cast<std::size_t>(g.runPlace)];
            return ValidKindsOnly({bottom + a, bottom + b, k});
        }
        case GroupShape::Mixed:
            return ValidKindsOnly(MixedOrder(g.big, k));
        default:
            return {};
    }
}

bool WeiKindSeen(const GameState& s, int k) {
    CheckKind(k);
    // Giving the same state twice narrows the test to that one state for PrevSeat.
    return AnyCopyInState(s, s.PrevSeat, k, CardState::Discarded, CardState::Discarded) ||
           AnyCopyInState(s, s.NextSeat, k, CardState::Discarded, CardState::Played);
}

void AdvanceMeldCursor(GameState& s, int seat) {
    CardSpot& cursor = s.MeldCursor[seat];
    cursor.Left = nearest(cursor.Left + 0.6 * s.CardStepX);
}

void ApplyGroupGap(GameState& s, int seat, GroupFamily family) {
    CardSpot& cursor = s.MeldCursor[seat];
    if (seat == 1) {
        switch (family) {
            case GroupFamily::PaoTi:
                // Added to the steps of the cards themselves: with CardStepX 50, four cards
                // advance the cursor 4 × 30 = 120, and this gap of 45 makes 165.
                cursor.Left = nearest(cursor.Left + 0.9 * s.CardStepX);
                break;
            case GroupFamily::PengWei:
                cursor.Left = nearest(cursor.Left + 1.5 * s.CardStepX);
                break;
            case GroupFamily::Chi:
                cursor.Left = cursor.Left + s.CardStepX;
                break;
            case GroupFamily::None:
                break;
        }
        return;
    }
    if (family == GroupFamily::None) {
        return;
    }
    cursor.Top = seat == 2 ? cursor.Top - 2 * s.CardStepY : cursor.Top + 2 * s.CardStepY;
    // Measured from the seat's first hand slot, not from the cursor, so each new line starts at
    // the same Left however many cards the last one held.
    cursor.Left = nearest(s.SlotTable[seat][1].Left - 0.8 * s.CardStepX);
}

int TakeOutOfRow(SlotRow& row, int card, bool fromSpot,
                 const std::function<void(int card, int slot)>& moved) {
    int p = 0;
    for (int i = 1; i <= 20 && p == 0; ++i) {
        p = row[i].Card == card ? i : 0;
    }
    if (p == 0) {
        if (row[21].Card != card || card == 0) {
            return 0;
        }
        if (!fromSpot) {
            row[21].Card = 0;
            return 21;
        }
        p = 21;
    }
    const int found = p;
    // With A, B, C in slots 18 to 20, taking B copies A into 19, then finds 17 empty and clears
    // 18. On a full row the loop runs down to slot 1 and reads slot 0, which must be empty for
    // slot 1 to be cleared.
    for (int i = p; i >= 1; --i) {
        if (row[i - 1].Card == 0) {
            row[i].Card = 0;
            break;
        }
        row[i].Card = row[i - 1].Card;
        // Called after the slot is written, so the callback sees the row with this card already in
        // its new slot.
        if (moved) {
            moved(row[i].Card, i);
        }
    }
    return found;
}

}  // namespace korvel
