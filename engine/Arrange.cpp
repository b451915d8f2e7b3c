// 整理牌列: runs an op list over one seat's cards. The list is read op by op until an op ends
// it; an op the list should not hold does nothing.
#include <string>

#include "engine/ArrangeOps.h"
#include "engine/Engine.h"

namespace korvel {

namespace arrange {

// Returns true when the op ends the run. Ops 501, 502, 504 and 505 behave alike, since SeqUp works
// out the group's code itself, while a fixed group needs its op number passed on.
bool RunOneOp(Run& r, int op) {
    switch (op) {
        case 90:
            LoadSelection(r);
            return false;
        case 95:
            LoadSeat(r);
            return false;
        case 96:
            KeepBest(r);
            return true;
        case 97:
            CommitBest(r);
            return true;
        case 99:
            CountLeft(r);
            return true;
        // Ends the run with the result the earlier ops left.
        case 100:
            return true;
        case 105:
            AddFourth(r);
            return false;
        case 207:
            FindTriple(r);
            return false;
        case 301:
        case 302:
        case 303:
        case 304:
        case 401:
        case 402:
            FindFixedGroup(r, op);
            return false;
        case 501:
        case 502:
        case 504:
        case 505:
            SeqUp(r);
            return false;
        case 503:
            SeqDown(r);
            return false;
        case 603:
            FindMixed(r);
            return false;
        case 701:
        case 702:
        case 703:
            FindPairs(r);
            return false;
        default:
            return false;
    }
}

int Run::lookUpCurrentKind() {
    // CurCard is checked before it indexes Deck, and the kind before it is kept.
    CheckCard(s.CurCard);
    const int kind = s.Deck[s.CurCard];
    CheckKind(kind);
    currentKind_ = kind;
    return kind;
}

void Run::recount() {
    counts_ = WorkCounts{};
    for (int kind = 1; kind <= kKinds; ++kind) {
        unsigned free = 0;
        unsigned inHand = 0;
        unsigned bit = 1;
        // Copy n sets bit n - 1, so copies 1 and 3 free give free = 5; ANDed with inHand it leaves
        // the copies that are both free and in the hand.
        for (const CardSlot& c : s.WorkHand[kind]) {
            free |= IsFree(c) ? bit : 0u;
            inHand |= c.State == CardState::InHand ? bit : 0u;
            bit <<= 1;
        }
        const auto k = static_cast<std::size_t>(kind);
        counts_.freeCopies[k] = static_cast<std::uint8_t>(free);
        counts_.inHand[k] = static_cast<std::uint8_t>(inHand);
        counts_.masks.set(kind, kCopiesIn[free]);
        counts_.looseInHand += kCopiesIn[free & inHand];
    }
    countsKnown_ = true;
}

void Run::restore(const Snapshot& snap) {
    // Undoes the marks logged since the snapshot: with logCount 2 then and 5 now, entries 2, 3 and
    // 4 lose their code. Hand and PaoCount are not restored, so ops 97 and 105 cannot be undone
    // this way.
    for (int i = snap.logCount; i < log->count; ++i) {
        const Mark& m = log->marks[static_cast<std::size_t>(i)];
        s.WorkHand.begin()[m.kind - 1].begin()[m.copy - 1].Code = 0;  // a logged copy is in range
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

}  // namespace arrange

// For example {105, 100} returns the code AddFourth set, or 0 when the card completes no group,
// and a list ending in 99 returns the count of loose cards.
int 整理牌列(Game& t, int seat, const OpList& ops) {
    CheckSeat(seat);
    arrange::Run r(t, seat);
    for (int op : ops) {
        if (arrange::RunOneOp(r, op)) {
            return r.result;
        }
    }
    failProgram("op list of " + std::to_string(ops.size()) +
                " ops ran past its end without 96, 97, 99 or 100");
}

}  // namespace korvel
