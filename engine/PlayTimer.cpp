#include "engine/Engine.h"
#include "engine/Pauses.h"

namespace korvel {

namespace {

// A won hand is shown and settled, then after a short pause the next hand is dealt.
void EndHand(Game& t) {
    GameState& s = t.s;
    const bool won = s.StatusText == TableStatus::胡牌;
    if (won) {
        s.CurSeat = s.DealerSeat;
        ShowGroup(t, ShowGroupMode::吃牌);
    }
    t.timers.tmrPlay->setEnabled(false);
    s.StatusText = TableStatus::开局;
    t.observer->onHandEnd(s, won);
    Delay(t.svc.pump, pause::kBetweenHands);
    ShuffleDeck(t);
    DealHand(t);
}

}  // namespace

void tmrPlay_Timer(Game& t) {
    GameState& s = t.s;
    if (s.StatusText != TableStatus::闲 && s.StatusText != TableStatus::胡牌) {
        return;
    }
    if (s.StatusText != TableStatus::胡牌) {
        PlayStep(t);
    }
    if (s.StatusText != TableStatus::胡牌 && s.DrawPos < kCards) {
        if (s.AbortFlag) {
            DealHand(t);
        } else {
            s.StatusText = TableStatus::闲;
        }
        return;
    }
    EndHand(t);
}

}  // namespace korvel
