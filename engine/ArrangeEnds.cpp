// The ops that end a run (96 keep, 97 commit, 99 count) and op 105, which completes a 坎, 偎
// or 碰 of the seat's Hand with the card in play.
#include "engine/ArrangeOps.h"
#include "engine/GroupCodes.h"

namespace korvel::arrange {

void KeepBest(Run& r) {
    r.s.WorkHand2 = r.s.WorkHand;
}

void CommitBest(Run& r) {
    r.s.Hand[r.seat] = r.s.WorkHand2;
}

void CountLeft(Run& r) {
    r.result = r.counts().looseInHand;
}

namespace {

// The 提 or 跑 code the card in play makes on a group coded `c` at copy 1, or 0 for none.
int FourthCardCode(const GameState& s, int c, bool big) {
    const int ti = kTi.of(big);
    const int pao = kPao.of(big);
    const GroupCode& g = GroupCodeOf(c);
    if (g.shape != GroupShape::SameKind || g.count != 3) {
        return 0;
    }
    if (g.call == GroupCall::碰) {
        // A card played from a hand does not complete a laid 碰; the seat's own draw does.
        if (s.StepText == TableStep::出手中牌 && s.CurSource != CardState::SelfDrawn) {
            return 0;
        }
        return pao;
    }
    return s.CurSource == CardState::SelfDrawn ? ti : pao;  // a 坎 or a 偎
}

}  // namespace

void AddFourth(Run& r) {
    r.result = 0;
    const int kind = r.currentKind();
    KindCopies& copies = r.s.Hand[r.seat][kind];
    const int code = FourthCardCode(r.s, copies[1].Code, IsBigKind(kind));
    if (code == 0) {
        return;
    }
    r.result = code;
    r.s.CurCode = code;
    for (CardSlot& c : copies) {
        c.Code = code;
    }
    copies[4].Card = r.s.CurCard;
    copies[4].State = r.s.CurSource;
    r.s.PaoCount[r.seat] += 1;
}

}  // namespace korvel::arrange
