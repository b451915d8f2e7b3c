#include "engine/TakeWin.h"

#include "engine/Engine.h"
#include "engine/StepOps.h"

namespace korvel {

namespace {
constexpr int kHuAnswer = 98;
}  // namespace

bool TakeFoundWin(Game& t, int seat) {
    GameState& s = t.s;
    if (s.StatusText != TableStatus::胡牌) {
        return false;
    }
    if (seat == 1 && AskHuman(t, HumanQuestion::是否胡牌) != kHuAnswer) {
        s.StatusText = TableStatus::忙;
        return false;
    }
    Delay(t.svc.pump, 0.8);
    整理牌列(t, seat, CommitBestOps());
    s.DealerSeat = seat;
    return true;
}

}  // namespace korvel
