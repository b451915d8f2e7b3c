/*
 * Keeps a run's counts of free copies in step with WorkHand and finds the copy for the card in
 * play. The counts come from a full recount or a kept load, and marking lowers them. Going back to
 * a snapshot needs the log set and no new load since the save.
 */
#include "engine/ArrangeRun.h"

#include "engine/HandSlots.h"

#include <bit>
#include <string>

namespace korvel::arrange {

int slotForCurrentCard(const KindCopies& copies) {
    int used = 0;
    for (int copy = 1; copy <= 3; ++copy) {
        used += copies[copy].State != 0 ? 1 : 0;
    }
    // Copies 1 and 3 in use give 3, a copy already taken.
    return used + 1;
}

int slotForCurrentCard(const KindCopies& copies, int card) {
    const int copy = FreeSlotFor(copies, card);
    return copy != 0 ? copy : slotForCurrentCard(copies);
}

bool holdsCurrentCard(const KindCopies& copies, int card) {
    for (const CardSlot& c : copies) {
        if (c.Card == card && c.State != 0) {
            return true;
        }
    }
    return false;
}

int Run::lookUpCurrentKind() {
    checkCard(s.CurCard);
    const int kind = s.Deck[s.CurCard];
    checkKind(kind);
    // Cached for the life of the run, so a later change of CurCard goes unnoticed.
    currentKind_ = kind;
    return kind;
}

void Run::recount() {
    counts_ = WorkCounts{};
    for (int kind = 1; kind <= kKinds; ++kind) {
        countKind(counts_, kind, kindBits(work(kind)));
    }
    countsKnown_ = true;
}

void Run::takeCounts(const Loaded& l) {
    counts_ = l.counts;
    countsKnown_ = true;
}

void Run::restore(const Snapshot& snap) {
    auto hand = s.WorkHand.begin();
    // With writesWork off the marks were only counted, so the loop starts at its end and leaves
    // WorkHand alone.
    for (int i = writesWork ? snap.logCount : log->count; i < log->count; ++i) {
        const MarkLog::Mark& m = log->marks[static_cast<std::size_t>(i)];
        // A logged mark holds a checked kind and a copy 1..4.
        (&*hand[m.kind - 1].begin())[m.copy - 1].Code = 0;
    }
    log->count = snap.logCount;
    counts_ = snap.counts;
    countsKnown_ = true;
    s.CurCode = snap.curCode;
    result = snap.result;
}

void Run::noFreeCopy(int kind) {
    failProgram("no free copy of kind " + std::to_string(kind) + " to group");
}

}  // namespace korvel::arrange
