#pragma once
// The arrangement ops and the run they work on: the seat, the op list's result, and the counts
// of free copies in WorkHand that the ops test and lower as they mark copies (Arrange.cpp runs
// a list, ArrangeLoad.cpp, ArrangeGroups.cpp and ArrangeEnds.cpp hold the ops).
#include <array>
#include <bit>
#include <cstdint>

#include "engine/Game.h"

namespace korvel::arrange {

// A copy can still be grouped: no group code, and in hand (8) or the card in play (7).
inline bool IsFree(const CardSlot& c) {
    return c.Code == 0 && (c.State == CardState::InHand || c.State == CardState::Offered);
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
};

// Bits set in a four-bit set of copies (std::popcount is a library call on the baseline x86-64).
inline constexpr std::array<std::uint8_t, 16> kCopiesIn = {0, 1, 1, 2, 1, 2, 2, 3,
                                                           1, 2, 2, 3, 2, 3, 3, 4};

// What the ops read of WorkHand, kept up to date as they mark copies.
struct WorkCounts {
    std::array<std::uint8_t, kKinds + 1> freeCopies{};  // bit c - 1: copy c is free
    std::array<std::uint8_t, kKinds + 1> inHand{};      // bit c - 1: copy c is InHand
    KindMasks masks;
    int looseInHand = 0;  // Code 0 and InHand: what op 99 counts
    int free(int kind) const { return kCopiesIn[freeCopies[static_cast<std::size_t>(kind)]]; }
};

// The copies a run marked, in order, for a caller that undoes them or rebuilds the trial.
struct Mark {
    int code;
    std::uint8_t kind;
    std::uint8_t copy;
};
struct MarkLog {
    std::array<Mark, kKinds * kCopies> marks;
    int count = 0;
};

struct Run {
    Run(Game& table, int seatNumber) : t(table), s(table.s), seat(seatNumber) {}

    Game& t;
    GameState& s;
    int seat;
    int result = 0;
    MarkLog* log = nullptr;  // when set, every copy marked is noted in it

    // Kind of the card in play; a CurCard outside 1..80 is a programming error.
    int currentKind() { return currentKind_ != 0 ? currentKind_ : lookUpCurrentKind(); }

    // Free copies per kind in WorkHand as they were before the op marked anything of that kind.
    int freeCount(int kind) { return known().free(checkedKind(kind)); }
    const KindMasks& masks() { return known().masks; }
    const WorkCounts& counts() { return known(); }
    // WorkHand was rewritten: count it again.
    void recount();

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

    // The run between two ops, for going back to it: the copies marked since become free again.
    // Needs the log.
    struct Snapshot {
        WorkCounts counts;
        int curCode = 0;
        int result = 0;
        int logCount = 0;
    };
    Snapshot save() { return {known(), s.CurCode, result, log->count}; }
    void restore(const Snapshot& snap);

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
        s.WorkHand.begin()[kind - 1].begin()[copy - 1].Code = code;  // both known to be in range
        const unsigned left = counts_.freeCopies[k] & ~bit;
        counts_.freeCopies[k] = static_cast<std::uint8_t>(left);
        counts_.masks.set(kind, kCopiesIn[left]);
        counts_.looseInHand -= (counts_.inHand[k] & bit) != 0 ? 1 : 0;
        if (log != nullptr) {
            log->marks[static_cast<std::size_t>(log->count++)] = {
                code, static_cast<std::uint8_t>(kind), static_cast<std::uint8_t>(copy)};
        }
    }
    static int checkedKind(int kind) {
        if (static_cast<unsigned>(kind - 1) >= static_cast<unsigned>(kKinds)) [[unlikely]] {
            CheckKind(kind);
        }
        return kind;
    }

    WorkCounts counts_;
    bool countsKnown_ = false;
    int currentKind_ = 0;
};

// Runs one op; true when it ends the run.
bool RunOneOp(Run& r, int op);

// The ops, by their codes.
void LoadSelection(Run& r);           // 90
void LoadSeat(Run& r);                // 95
void KeepBest(Run& r);                // 96
void CommitBest(Run& r);              // 97
void CountLeft(Run& r);               // 99
void AddFourth(Run& r);               // 105
void FindTriple(Run& r);              // 207
void FindFixedGroup(Run& r, int op);  // 301..304, 401, 402
void SeqUp(Run& r);                   // 501, 502, 504, 505
void SeqDown(Run& r);                 // 503
void FindMixed(Run& r);               // 603
void FindPairs(Run& r);               // 701..703

// False when a grouping op can form nothing on these counts, nor on any counts a run reaches
// from them: the ops only ever mark free copies, so every count and mask can only go down.
bool CanAct(int op, const WorkCounts& counts, int currentKind, int ruleVariant);

// Laid cards and a dealt 坎 keep their group through a load and a dropped take.
bool KeepsItsCode(const CardSlot& c);

// The plain slot rule: 1 + the copies 1..3 of its kind that are in use. That copy may still
// hold another card's entry (a discard of the seat), which overwriting it would lose.
int SlotForCurrentCard(const KindCopies& copies);
// The copy the card in play takes among these copies: the slot rule wherever that loses
// nothing, else room found as a new entry of the seat's Hand finds it (FreeSlotFor), and the
// slot rule again only when all four copies hold cards that must stay.
int SlotForCurrentCard(const KindCopies& copies, int card);
// True when the card in play is already entered among these copies (the dealer's 21st card,
// dealt into its hand and in play at the same time).
bool HoldsCurrentCard(const KindCopies& copies, int card);

}  // namespace korvel::arrange
