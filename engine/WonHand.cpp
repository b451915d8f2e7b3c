#include "engine/WonHand.h"

#include "engine/Engine.h"
#include "engine/Pauses.h"
#include "engine/ShowGroupRules.h"
#include "engine/WonHandDisplay.h"
#include "platform/Numeric.h"

namespace korvel {

namespace {

// The win goes on top of the record list, which comes into view.
void RecordWin(GameState& s) {
    s.胡牌数 = s.胡牌数 + 1;
    ComboControl& record = s.controls.Cbo胡牌记录;
    record.Caption = s.胡牌类型;
    record.Items.insert(record.Items.begin(), s.胡牌类型);
    record.Visible = true;
    s.controls.Lbl胡牌记录.Visible = true;
}

// The winner gains twice the hand's 囤, each other seat pays it once.
void Settle(GameState& s) {
    const int winner = s.DealerSeat;
    if (winner < 1 || winner > kSeats) {
        return;
    }
    const int p = s.HandTun;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const int score = seat == winner ? 2 * p : -p;
        s.seatScore(seat) = score;
        s.seatTotal(seat) = s.seatTotal(seat) + score;
    }
}

}  // namespace

void WonHandRecord(Game& t) {
    GameState& s = t.s;
    RecordWin(s);
    t.observer->onWin(s, s.DealerSeat);
    Settle(s);
    t.observer->onSettle(s);
}

void WonHandPlaceCard(Game& t, int card) {
    GameState& s = t.s;
    CheckCard(card);
    MoveCard(t, CardMotion::动画, card, s.WinRow.Left, s.WinRow.Top);
    CardSprite& sprite = s.controls.cmdCARD[card];
    sprite.Picture = CardPicture::face(s.Deck[card]);
    sprite.Enabled = true;
    const double f = FamilyOf(s.CurCode) == GroupFamily::PaoTi ? 1.05 : 1.2;
    s.WinRow.Left = nearest(s.WinRow.Left + f * wonhand::kCardBackWidth);
}

void WonHandFinish(Game& t) {
    std::vector<int> placed = wonhand::KindPass(t);
    wonhand::BlinkWinningCard(t);
    placed.push_back(t.s.CurCard);
    t.observer->onLay(t.s, t.s.CurSeat, t.s.CurCode, placed);
    wonhand::ShowComputerRows(t);
    t.svc.host.showResultDialog(t.s);
    if (t.s.AutoPlay) {
        // The dialog has closed already; a round never ends while the computer plays.
        Delay(t.svc.pump, pause::kResultShown);
    } else {
        wonhand::EndRoundIfBroke(t);
    }
    wonhand::AskHowToDeal(t);
}

}  // namespace korvel
