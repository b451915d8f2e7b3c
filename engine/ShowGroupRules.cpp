#include "engine/ShowGroupRules.h"

#include <array>

#include "platform/Numeric.h"

namespace korvel {

namespace {

struct FixedOrder {
    int k;
    std::array<int, 3> kinds;
};

// For each member k of a fixed three-card group, the order the three are laid.
constexpr std::array<FixedOrder, 6> kErQiShi{{{2, {10, 7, 2}},
                                              {7, {2, 10, 7}},
                                              {10, {2, 7, 10}},
                                              {12, {20, 17, 12}},
                                              {17, {20, 12, 17}},
                                              {20, {12, 17, 20}}}};
constexpr std::array<FixedOrder, 6> kYiWuShi{{{1, {10, 5, 1}},
                                              {5, {1, 10, 5}},
                                              {10, {1, 5, 10}},
                                              {11, {20, 15, 11}},
                                              {15, {20, 11, 15}},
                                              {20, {11, 15, 20}}}};
constexpr std::array<FixedOrder, 6> kYiErSan{{{1, {2, 3, 1}},
                                              {2, {3, 1, 2}},
                                              {3, {1, 2, 3}},
                                              {11, {13, 12, 11}},
                                              {12, {11, 13, 12}},
                                              {13, {11, 12, 13}}}};

std::vector<int> fixedOrder(const std::array<FixedOrder, 6>& table, int k) {
    for (const auto& row : table) {
        if (row.k == k) {
            return {row.kinds.begin(), row.kinds.end()};
        }
    }
    return {};
}

// A run or mixed group that would reach past kind 1 or 20 is no group: nothing to lay.
std::vector<int> validKindsOnly(std::vector<int> kinds) {
    for (int v : kinds) {
        if (v < 1 || v > kKinds) {
            return {};
        }
    }
    return kinds;
}

std::vector<int> mixedOrder(int code, int k) {
    const bool kBig = isBigKind(k);
    const int big = kBig ? k : k + 10;
    const int small = kBig ? k - 10 : k;
    if (code == 601) {
        return kBig ? std::vector<int>{small, big, big} : std::vector<int>{big, big, small};
    }
    return kBig ? std::vector<int>{small, small, big} : std::vector<int>{big, small, small};
}

bool anyCopyInState(const GameState& s, int seat, int k, CardState stateA, CardState stateB) {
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

GroupFamily FamilyOf(int code) {
    switch (code) {
        case 101:
        case 102:
        case 103:
        case 104:
            return GroupFamily::PaoTi;
        case 202:
        case 203:
        case 204:
        case 206:
            return GroupFamily::PengWei;
        case 301:
        case 302:
        case 303:
        case 304:
        case 401:
        case 402:
        case 502:
        case 504:
        case 505:
        case 601:
        case 602:
            return GroupFamily::Chi;
        default:
            return GroupFamily::None;
    }
}

std::vector<int> ChiLayOrder(int code, int k) {
    if (k < 1 || k > kKinds) {
        return {};
    }
    switch (code) {
        case 301:
        case 302:
            return fixedOrder(kErQiShi, k);
        case 303:
        case 304:
            return fixedOrder(kYiWuShi, k);
        case 401:
        case 402:
            return fixedOrder(kYiErSan, k);
        case 502:
            return validKindsOnly({k + 2, k + 1, k});
        case 504:
            return validKindsOnly({k + 1, k - 1, k});
        case 505:
            return validKindsOnly({k - 2, k - 1, k});
        case 601:
        case 602:
            return validKindsOnly(mixedOrder(code, k));
        default:
            return {};
    }
}

bool WeiKindSeen(const GameState& s, int k) {
    checkKind(k);
    return anyCopyInState(s, s.PrevSeat, k, CardState::Discarded, CardState::Discarded) ||
           anyCopyInState(s, s.NextSeat, k, CardState::Discarded, CardState::Played);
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
    for (int i = p; i >= 1; --i) {
        if (row[i - 1].Card == 0) {
            row[i].Card = 0;
            break;
        }
        row[i].Card = row[i - 1].Card;
        if (moved) {
            moved(row[i].Card, i);
        }
    }
    return found;
}

}  // namespace korvel
