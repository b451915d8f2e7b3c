#pragma once
// The working state of one run of an arrangement op list, shared by the op families
// (ArrangeLoad.cpp, ArrangeEnds.cpp, ArrangeGroups.cpp) and by the evaluation, which runs the
// strategy rows over one load of the seat (Evaluate.cpp, EvaluateRows.cpp).
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/Game.h"

namespace korvel::arrange {

// A copy can still be grouped: no group code, and in hand (8) or the card in play (7).
inline bool isFree(const CardSlot& c) {
    return c.Code == 0 && (c.State == 8 || c.State == 7);
}

// The kinds (bit k for kind k) with at least one, at least two and exactly two free copies:
// the ops test whole groups of kinds at once with them.
struct KindMasks {
    std::uint32_t atLeast1 = 0;
    std::uint32_t atLeast2 = 0;
    std::uint32_t exactly2 = 0;
    void set(int kind, int freeCopies) {
        const std::uint32_t bit = 1u << kind;
        atLeast1 = freeCopies >= 1 ? atLeast1 | bit : atLeast1 & ~bit;
        atLeast2 = freeCopies >= 2 ? atLeast2 | bit : atLeast2 & ~bit;
        exactly2 = freeCopies == 2 ? exactly2 | bit : exactly2 & ~bit;
    }
    // The kind's count has just gone down by one to `freeCopies`.
    void lowered(int kind, int freeCopies) {
        const std::uint32_t bit = 1u << kind;
        atLeast1 &= freeCopies == 0 ? ~bit : ~0u;
        atLeast2 &= freeCopies == 1 ? ~bit : ~0u;
        exactly2 = (exactly2 & (freeCopies == 1 ? ~bit : ~0u)) | (freeCopies == 2 ? bit : 0u);
    }
};

// Bits set in a four-bit set of copies (std::popcount is a library call on the baseline x86-64).
inline constexpr std::array<std::uint8_t, 16> kCopiesIn = {0, 1, 1, 2, 1, 2, 2, 3,
                                                           1, 2, 2, 3, 2, 3, 3, 4};

// Everything a run keeps up to date about WorkHand as the ops mark copies.
struct WorkCounts {
    std::array<std::uint8_t, kKinds + 1> freeCopies{};  // bit c - 1: copy c is free
    std::array<std::uint8_t, kKinds + 1> inHand{};      // bit c - 1: copy c has State 8
    KindMasks masks;
    int looseInHand = 0;  // Code 0 and State 8: what op 99 counts
    int free(int kind) const { return kCopiesIn[freeCopies[static_cast<std::size_t>(kind)]]; }
};

// One kind's free copies and copies in hand (State 8), bit c - 1 for copy c.
struct KindBits {
    unsigned free = 0;
    unsigned inHand = 0;
};
inline KindBits kindBits(const KindCopies& copies) {
    KindBits b;
    unsigned bit = 1;
    for (const CardSlot& c : copies) {
        b.free |= isFree(c) ? bit : 0u;
        b.inHand |= c.State == 8 ? bit : 0u;
        bit <<= 1;
    }
    return b;
}

// Adds one kind to counts that do not hold the kind yet.
inline void countKind(WorkCounts& counts, int kind, KindBits b) {
    const auto k = static_cast<std::size_t>(kind);
    const int n = kCopiesIn[b.free];
    counts.freeCopies[k] = static_cast<std::uint8_t>(b.free);
    counts.inHand[k] = static_cast<std::uint8_t>(b.inHand);
    counts.masks.set(kind, n);
    counts.looseInHand += kCopiesIn[b.free & b.inHand];  // Code 0 and State 8
}

// What op 95 loads for a seat. The evaluation loads once and lets every strategy row start
// from a copy: the load depends only on the seat's Hand and the card in play, which the rows
// do not change.
struct Loaded {
    SeatHand work;
    WorkCounts counts;
    bool placedCard = false;
    // The laid, in-play and in-hand copies that are not free, by kind: laid cards and dealt 坎
    // keep their codes through the load. With the free copies they are all a trial's score
    // reads of the load.
    struct KeptCodes {
        std::array<int, kCopies> codes{};
        std::uint8_t count = 0;
        std::uint8_t laid = 0;
    };
    std::array<KeptCodes, kKinds + 1> kept{};
    // Copies with State 2 and no code, per kind and in all: loose, yet no op groups them.
    std::array<std::uint8_t, kKinds + 1> looseDrawn{};
    int looseDrawnCount = 0;
};

// The copies a run marked since its last load, for a caller that scores the trial from them.
// While `onLoad` holds, WorkHand is the Loaded arrangement plus these marks, so the next load
// only has to clear them again.
struct MarkLog {
    struct Mark {
        int code;
        std::uint8_t kind;
        std::uint8_t copy;
    };
    std::array<Mark, kKinds * kCopies> marks{};
    int count = 0;
    bool onLoad = false;
};

struct Run {
    Run(Game& table, int seatNumber) : t(table), s(table.s), seat(seatNumber) {}

    Game& t;
    GameState& s;
    int seat;
    int result = 0;
    const Loaded* loaded = nullptr;  // a load to copy instead of loading the seat again
    MarkLog* log = nullptr;
    // False while a caller rebuilds the trials from the log itself: the marks then only count.
    bool writesWork = true;

    // Kind of the card in play; a CurCard outside 1..80 is a programming error.
    int currentKind() { return currentKind_ != 0 ? currentKind_ : lookUpCurrentKind(); }

    // Free copies per kind in WorkHand, kept up to date as the ops mark copies, so that an op
    // reads the counts as they were before it marked anything of that kind.
    int freeCount(int kind) { return known().free(checkedKind(kind)); }
    const KindMasks& masks() { return known().masks; }
    int looseInHand() { return known().looseInHand; }
    // WorkHand was rewritten: count it again / take the counts of a copied load.
    void recount();
    void takeCounts(const Loaded& l);

    // The state of a run between two ops, for runs that start with the same ops.
    struct Snapshot {
        WorkCounts counts;
        int curCode = 0;
        int result = 0;
        int logCount = 0;
    };
    void save(Snapshot& snap) {
        snap.counts = known();
        snap.curCode = s.CurCode;
        snap.result = result;
        snap.logCount = log->count;
    }
    // Back to a saved state of this load: the copies marked since are free again.
    void restore(const Snapshot& snap);

    // Marks the first free copy of a kind (there must be one) / every free copy.
    void takeFirst(int kind, int code) {
        const unsigned copies = known().freeCopies[static_cast<std::size_t>(checkedKind(kind))];
        if (copies == 0) [[unlikely]] {
            noFreeCopy(kind);
        }
        mark(kind, std::countr_zero(copies) + 1, code);
    }
    void takeAll(int kind, int code) {
        if (code == 0) {
            return;  // a triple marked with an empty CurCode stays loose
        }
        unsigned copies = known().freeCopies[static_cast<std::size_t>(checkedKind(kind))];
        for (; copies != 0; copies &= copies - 1) {
            mark(kind, std::countr_zero(copies) + 1, code);
        }
    }

  private:
    WorkCounts& known() {
        if (!countsKnown_) {
            recount();
        }
        return counts_;
    }
    int lookUpCurrentKind();
    [[noreturn]] static void noFreeCopy(int kind);
    // `kind` is checked and `copy` (1..4) comes from its free-copy bits.
    void mark(int kind, int copy, int code) {
        const auto k = static_cast<std::size_t>(kind);
        const unsigned bit = 1u << (copy - 1);
        if (writesWork) {
            (&*work(kind).begin())[copy - 1].Code = code;
        }
        const unsigned left = counts_.freeCopies[k] & ~bit;
        counts_.freeCopies[k] = static_cast<std::uint8_t>(left);
        counts_.masks.lowered(kind, kCopiesIn[left]);
        counts_.looseInHand -= (counts_.inHand[k] & bit) != 0 ? 1 : 0;
        if (log != nullptr) {
            log->marks[static_cast<std::size_t>(log->count++)] = {
                code, static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(copy)};
        }
    }
    KindCopies& work(int kind) { return (&*s.WorkHand.begin())[checkedKind(kind) - 1]; }
    static int checkedKind(int kind) {
        if (static_cast<unsigned>(kind - 1) >= static_cast<unsigned>(kKinds)) [[unlikely]] {
            checkKind(kind);
        }
        return kind;
    }

    WorkCounts counts_;
    bool countsKnown_ = false;
    int currentKind_ = 0;
};

// A list prepared once for running again and again: neighbouring fixed-group ops, and
// repeated run ops, are one step each, which runs them in their order.
struct CompiledOps {
    struct Step {
        enum class Family { Single, FixedGroups, SeqUp, SeqDown };
        Family family = Family::Single;
        int op = 0;
        int count = 0;                // ops in this step
        std::array<int, 12> fixed{};  // the fixed-group ops, in order
        std::array<std::uint32_t, 12> fixedKinds{};
    };
    std::vector<Step> steps;
    std::size_t opCount = 0;
};
CompiledOps compileOps(const OpList& ops);

// Runs one op; true when it ends the run.
bool runOneOp(Run& r, int op);
// Runs an op list; 整理牌列 is this with no load to copy and no log.
int runOps(Run& r, const OpList& ops);
int runOps(Run& r, const CompiledOps& ops);
// Op 95's load for the seat, done once and kept (WorkHand is left as it was). The load returned
// stays as it is until the next load of the seat.
const Loaded& loadOnce(Game& t, int seat);

// Op families.
void loadSeat(Run& r);                // 95
void loadSelection(Run& r);           // 90
void keepBest(Run& r);                // 96
void commitBest(Run& r);              // 97
void countLeft(Run& r);               // 99
void addFourth(Run& r);               // 105
void findTriple(Run& r);              // 207
void findFixedGroup(Run& r, int op);  // 301..304, 401, 402
// The kinds of a fixed group's op as bits, for a quick check before the op runs (which may
// still form nothing: 303 and 304 need RuleVariant 3).
std::uint32_t fixedGroupKinds(int op);
// False when a grouping op can form nothing on these counts, nor on any counts a run reaches
// from them: the ops only ever mark free copies, so every count and mask can only go down.
bool canAct(int op, const WorkCounts& counts, int currentKind, int ruleVariant);
void seqUp(Run& r);      // 501, 502, 504, 505
void seqDown(Run& r);    // 503
void findMixed(Run& r);  // 603
void findPairs(Run& r);  // 701..703

// The plain slot rule: 1 + the copies 1..3 of its kind that are in use. That copy may still
// hold another card's entry (a discard of the seat), which overwriting it would lose.
int slotForCurrentCard(const KindCopies& copies);
// The copy the card in play takes among these copies: the slot rule wherever that loses
// nothing, else room found as a new entry of the seat's Hand finds it (FreeSlotFor), and the
// slot rule again only when all four copies hold cards that must stay.
int slotForCurrentCard(const KindCopies& copies, int card);
// True when the card in play is already entered among these copies (the dealer's 21st card,
// dealt into its hand and in play at the same time).
bool holdsCurrentCard(const KindCopies& copies, int card);

}  // namespace korvel::arrange
