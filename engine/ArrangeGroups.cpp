// The grouping ops: each looks for one kind of combination among the free copies of WorkHand
// and marks the copies it takes with the group's code. The scans test many kinds at once on
// the masks of kinds with free copies; each still tries its kinds in the order the op defines,
// and a kind that fails stays failed, since marking only ever lowers the counts.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/ArrangeOps.h"
#include "engine/GroupCodes.h"

namespace korvel::arrange {

namespace {

using Three = std::array<int, 3>;

constexpr std::uint32_t BitsOf(std::initializer_list<int> kinds) {
    std::uint32_t m = 0;
    for (int k : kinds) {
        m |= 1u << k;
    }
    return m;
}
constexpr std::uint32_t Kinds(int from, int to) {
    std::uint32_t m = 0;
    for (int k = from; k <= to; ++k) {
        m |= 1u << k;
    }
    return m;
}

constexpr std::uint32_t kSeqUpStarts = Kinds(2, 8) | Kinds(12, 18);
constexpr std::uint32_t kSeqDownStarts = Kinds(2, 8) | Kinds(11, 18);
constexpr std::uint32_t kSmall = Kinds(1, 10);

// Bit n set when kinds n, n + 1 and n + 2 all have a free copy.
std::uint32_t RunStarts(std::uint32_t atLeast1) {
    return atLeast1 & (atLeast1 >> 1) & (atLeast1 >> 2);
}

// Bit k set when the other size of kind k's number (k - 10 or k + 10) has a bit in m.
std::uint32_t OtherSize(std::uint32_t m) {
    return ((m >> 10) & kSmall) | ((m & kSmall) << 10);
}

int Lowest(std::uint32_t m) {
    return std::countr_zero(m);
}
int Highest(std::uint32_t m) {
    return std::bit_width(m) - 1;
}

// Marks one group of the three kinds, each of which has a free copy. The group is the take
// when it holds the card in play's kind and that kind had a single free copy; two or more free
// copies leave CurCode alone.
void FormThree(Run& r, const Three& group, int code) {
    const int current = r.currentKind();
    bool take = false;
    for (int kind : group) {
        take = take || (kind == current && r.freeCount(kind) == 1);
    }
    r.result = code;
    for (int kind : group) {
        r.takeFirst(kind, code);
    }
    if (take) {
        r.s.CurCode = code;
    }
}

struct FixedGroup {
    Three kinds;
    std::uint32_t mask;
};

// The op of a fixed group has the group's code.
FixedGroup FixedGroupOf(int op) {
    const Three& kinds = GroupCodeOf(op).kinds;
    return {kinds, BitsOf({kinds[0], kinds[1], kinds[2]})};
}

// A run n, n+1, n+2 is coded by where the card in play's kind sits in it, whichever copy the
// run takes.
int RunCode(int n, int current) {
    if (current == n) {
        return 502;
    }
    if (current == n + 1) {
        return 504;
    }
    if (current == n + 2) {
        return 505;
    }
    return 501;
}

void FormRun(Run& r, int n) {
    FormThree(r, {n, n + 1, n + 2}, RunCode(n, r.currentKind()));
}

}  // namespace

void FindTriple(Run& r) {
    const int kind = r.currentKind();
    if (r.freeCount(kind) != 3) {
        return;
    }
    const bool big = IsBigKind(kind);
    if (r.s.CurSource == CardState::Offered) {
        r.s.CurCode = kPeng.of(big);  // 碰 of an offered card
        r.result = r.s.CurCode;
    } else if (r.s.CurSource == CardState::SelfDrawn) {
        r.s.CurCode = kWei.of(big);  // 偎 of the seat's own draw
        r.result = r.s.CurCode;
    }
    r.takeAll(kind, r.s.CurCode);
}

namespace {

// The rules allow the group, and each of its kinds has a free copy.
bool FixedGroupFits(int op, const KindMasks& m, int ruleVariant) {
    const std::uint32_t kinds = FixedGroupOf(op).mask;
    return ((op != 303 && op != 304) || ruleVariant == 3) && (m.atLeast1 & kinds) == kinds;
}

}  // namespace

void FindFixedGroup(Run& r, int op) {
    if (FixedGroupFits(op, r.masks(), r.t.module.RuleVariant)) {
        FormThree(r, FixedGroupOf(op).kinds, op);
    }
}

bool CanAct(int op, const WorkCounts& c, int currentKind, int ruleVariant) {
    const KindMasks& m = c.masks;
    switch (op) {
        case 207:
            return c.free(currentKind) >= 3;
        case 301:
        case 302:
        case 303:
        case 304:
        case 401:
        case 402:
            return FixedGroupFits(op, m, ruleVariant);
        case 501:
        case 502:
        case 504:
        case 505:
            return (RunStarts(m.atLeast1) & kSeqUpStarts) != 0;
        case 503:
            return (RunStarts(m.atLeast1) & kSeqDownStarts) != 0;
        case 603:
            return (m.atLeast2 & OtherSize(m.atLeast1)) != 0;
        case 701:
        case 702:
        case 703:
            return m.atLeast2 != 0;  // exactly two can still come from three or four
        default:
            return true;
    }
}

// Upward, starts 2..8 then 12..18: never 1-2-3 or 11-12-13 (the fixed groups take those),
// never across 10 and 11.
void SeqUp(Run& r) {
    std::uint32_t untried = kSeqUpStarts;
    for (;;) {
        const std::uint32_t found = RunStarts(r.masks().atLeast1) & untried;
        if (found == 0) {
            return;
        }
        const int n = Lowest(found);
        untried &= ~((2u << n) - 1);  // n and every start below it are done
        FormRun(r, n);
    }
}

// Downward, starts 18..11 then 8..2: forms 11-12-13 as a plain run, never 1-2-3, never across
// 10 and 11.
void SeqDown(Run& r) {
    std::uint32_t untried = kSeqDownStarts;
    for (;;) {
        const std::uint32_t found = RunStarts(r.masks().atLeast1) & untried;
        if (found == 0) {
            return;
        }
        const int n = Highest(found);
        untried &= (1u << n) - 1;  // n and every start above it are done
        FormRun(r, n);
    }
}

// Two or more of a kind with one of the same number in the other size; k runs from 20 down to
// 1, so big kinds are tried as the doubled side first and every pair of kinds is looked at from
// both sides.
void FindMixed(Run& r) {
    std::uint32_t untried = Kinds(1, kKinds);
    for (;;) {
        const KindMasks& m = r.masks();
        const std::uint32_t found = m.atLeast2 & OtherSize(m.atLeast1) & untried;
        if (found == 0) {
            return;
        }
        const int k = Highest(found);
        untried &= (1u << k) - 1;
        const int other = k > 10 ? k - 10 : k + 10;
        const int freeK = r.freeCount(k);
        const int freeOther = r.freeCount(other);
        const int code = kMixed.of(IsBigKind(k));
        r.result = code;
        r.takeAll(k, code);
        r.takeFirst(other, code);
        const int current = r.currentKind();
        if ((current == k && freeK == 2) || (current == other && freeOther == 1)) {
            r.s.CurCode = code;
        }
    }
}

// Pairing a kind changes no other kind's count, so the kinds with two free copies are known at
// the start.
void FindPairs(Run& r) {
    for (std::uint32_t pairs = r.masks().exactly2; pairs != 0; pairs &= pairs - 1) {
        const int kind = Lowest(pairs);
        r.takeAll(kind, kPair.of(IsBigKind(kind)));
    }
}

}  // namespace korvel::arrange
