/*
 * Works out which hand cards have to be picked to take the offered card with the current code.
 * PlanChiPick() first collects the rest of the offered card's own group, then a full group for
 * each card of the same kind left in hand; if either step fails there is no plan. The plan's card
 * list is both the result and the record of what is taken, so the order of the two steps matters.
 * SpoilChiPlan() turns a finished plan into a wrong one of the same length.
 */
#include "tools/sim/ChiPlan.h"

#include <array>

#include "engine/GroupCodes.h"

namespace korvel::sim {

namespace {

using Kinds = std::vector<int>;

// The kinds of a group of `code` that holds one card of `kind`, that card's kind included.
std::optional<Kinds> groupKinds(int code, int kind) {
    const GroupCode& g = GroupCodeOf(code);
    if (g.shape == GroupShape::Fixed) {
        for (const int k : g.kinds) {
            if (k == kind) {
                return Kinds(g.kinds.begin(), g.kinds.end());
            }
        }
        return std::nullopt;
    }
    // A run's code says where the offered kind sits in it.
    if (g.shape == GroupShape::Run && g.runPlace >= 0) {
        // Kind 5 at place 1 gives 4, 5, 6. Kind 1 at place 1 gives 0, 1, 2, which is not caught
        // here: take() refuses the 0.
        const int bottom = kind - g.runPlace;
        return Kinds{bottom, bottom + 1, bottom + 2};
    }
    // Two of the doubled kind and one of the other size.
    if (g.shape == GroupShape::Mixed) {
        // Kinds 1 to 10 are small and 11 to 20 big, ten apart. Kind 3 gives 3, 3, 13 when the
        // small size is doubled and 13, 13, 3 when the big one is.
        const bool doubledIsBig = g.big;
        const bool kindIsBig = kind > 10;
        const int other = kindIsBig ? kind - 10 : kind + 10;
        if (doubledIsBig == kindIsBig) {
            return Kinds{kind, kind, other};
        }
        return Kinds{other, other, kind};
    }
    return std::nullopt;
}

bool inRange(int kind) {
    return kind >= 1 && kind <= kKinds;
}

// Takes one hand card of `kind` with `code` that no earlier pick took.
class HandPicker {
  public:
    HandPicker(const GameState& s, ChiPlan& plan) : s_(s), plan_(plan) {}

    bool take(int kind, int code) {
        if (!inRange(kind)) {
            return false;
        }
        for (int copy = 1; copy <= kCopies; ++copy) {
            const CardSlot& c = s_.WorkHand2[kind][copy];
            // The code must match as well, so a card assigned to another group is not used. Asking
            // twice for one kind yields two different copies, since the first is then taken.
            if (c.State == CardState::InHand && c.Code == code && !taken(c.Card)) {
                plan_.cards.push_back(c.Card);
                return true;
            }
        }
        return false;
    }
    bool taken(int card) const {
        for (const int c : plan_.cards) {
            if (c == card) {
                return true;
            }
        }
        return false;
    }

  private:
    const GameState& s_;
    ChiPlan& plan_;
};

// Removes one `kind` from `kinds`: the member the card itself stands for.
bool dropOne(Kinds& kinds, int kind) {
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        if (*it == kind) {
            kinds.erase(it);
            return true;
        }
    }
    return false;
}

bool planMainGroup(const GameState& s, int kind, HandPicker& picker) {
    auto kinds = groupKinds(s.CurCode, kind);
    // The offered card fills one place of its group itself, so only the others come from the hand:
    // for 4, 5, 6 with kind 5 offered, 4 and 6.
    if (!kinds || !dropOne(*kinds, kind)) {
        return false;
    }
    for (const int k : *kinds) {
        if (!picker.take(k, s.CurCode)) {
            return false;
        }
    }
    return true;
}

bool planForcedGroups(const GameState& s, int kind, HandPicker& picker, ChiPlan& plan) {
    for (int copy = 1; copy <= kCopies; ++copy) {
        const CardSlot& c = s.WorkHand2[kind][copy];
        // Cards used by the main group or by an earlier round of this loop need no group of their
        // own.
        if (c.State != CardState::InHand || picker.taken(c.Card)) {
            continue;
        }
        auto kinds = groupKinds(c.Code, kind);
        if (!kinds || kinds->size() != 3 || !dropOne(*kinds, kind)) {
            return false;
        }
        // Added before the others are looked for; otherwise a group such as 3, 3, 13 could pick
        // this same card as its second 3.
        plan.cards.push_back(c.Card);
        for (const int k : *kinds) {
            if (!picker.take(k, c.Code)) {
                return false;
            }
        }
        ++plan.forcedGroups;
    }
    return true;
}

}  // namespace

bool IsChiCode(int code) {
    return GroupCodeOf(code).family == GroupFamily::Chi;
}

std::optional<ChiPlan> PlanChiPick(const GameState& s) {
    if (!IsChiCode(s.CurCode) || s.CurCard < 1 || s.CurCard > kCards) {
        return std::nullopt;
    }
    const int kind = s.Deck[s.CurCard];
    ChiPlan plan;
    HandPicker picker(s, plan);
    if (!planMainGroup(s, kind, picker) || !planForcedGroups(s, kind, picker, plan)) {
        return std::nullopt;
    }
    // A main group of three adds two cards and each forced group three, so two forced groups reach
    // 8 and a third would make 11.
    if (plan.cards.size() > 8) {
        return std::nullopt;
    }
    return plan;
}

void SpoilChiPlan(const GameState& s, ChiPlan& plan) {
    if (plan.cards.empty() || s.CurCard < 1 || s.CurCard > kCards) {
        return;
    }
    const int offered = s.Deck[s.CurCard];
    // Used only to ask what is taken; it adds nothing to the plan.
    HandPicker picker(s, plan);
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int copy = 1; copy <= kCopies; ++copy) {
            const CardSlot& c = s.WorkHand2[kind][copy];
            if (kind != offered && c.State == CardState::InHand && c.Code == 0 &&
                !picker.taken(c.Card)) {
                // The last pick gives way to an unpicked card of another kind with code 0. If the
                // hand has none, the plan stays as it was.
                plan.cards.back() = c.Card;
                return;
            }
        }
    }
}

}  // namespace korvel::sim
