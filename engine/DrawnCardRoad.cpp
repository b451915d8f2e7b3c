#include "engine/CardRoads.h"
#include "engine/Engine.h"
#include "engine/GroupCodes.h"
#include "engine/Pauses.h"
#include "engine/ShowGroupRules.h"
#include "engine/TurnOpLists.h"
#include "engine/TurnState.h"
#include "platform/Numeric.h"

namespace korvel::playstep {

namespace {

// The human draws only after pressing the draw button; the computer playing for the human
// presses it at the next serving of events.
void WaitForHumanDraw(Game& t) {
    GameState& s = t.s;
    s.DrawPressed = false;
    s.controls.摸牌按钮.Visible = true;
    bool served = false;
    WaitUntil(t.svc.pump, [&] {
        if (served && s.AutoPlay) {
            s.DrawPressed = true;
        }
        served = true;
        return s.DrawPressed;
    });
}

// The next card of the stock flies face down to the drawer's current-card spot. False when
// the stock is used up (a drawn hand).
bool DrawCard(Game& t) {
    GameState& s = t.s;
    s.StepText = TableStep::摸牌;
    if (s.AbortFlag) {
        return false;
    }
    s.DrawPos = s.DrawPos + 1;
    if (s.DrawPos > kCards) {
        s.StepText = TableStep::臭庄;
        return false;
    }
    CardSprite& card = s.controls.cmdCARD[s.DrawPos];
    card.Enabled = true;
    s.controls.bringToFront(s.DrawPos);
    const CardSpot& spot = s.SlotTable[s.CurSeat][21];
    MoveCard(t, CardMotion::摸牌, s.DrawPos, spot.Left, spot.Top);
    s.CurCode = 0;
    s.CurCard = s.DrawPos;
    s.CurSource = CardState::SelfDrawn;
    s.controls.剩余牌数.Caption = "剩余牌数:" + signedText(kCards - s.DrawPos);
    t.observer->onDraw(s, s.CurSeat, s.CurCard);
    return true;
}

// The drawer holds two of the kind: a 偎, at once, with no question and no pause.
void MakeWei(Game& t) {
    GameState& s = t.s;
    const int kind = KindInPlay(s);
    const int code = kWei.of(IsBigKind(kind));
    s.CurCode = code;
    for (CardSlot& c : s.Hand[s.CurSeat][kind]) {
        if (c.State == CardState::InHand) {
            c.Code = code;
        }
    }
    AddCardEntry(t, s.CurSeat, code, s.CurSource);
    ShowGroup(t, ShowGroupMode::吃牌);
    EvaluateHand(t, s.CurSeat);
    整理牌列(t, s.CurSeat, CommitBestOps());
    PlayAfterTake(t);
    // A win found by the play is shown from the 偎's code.
    s.CurCode = code;
}

// The copy of the drawer's kind that holds the drawn card (copy 4 after a 跑 onto a laid 碰).
CardSlot& DrawnCopy(GameState& s, int kind) {
    for (CardSlot& c : s.Hand[s.CurSeat][kind]) {
        if (c.Card == s.CurCard) {
            return c;
        }
    }
    return s.Hand[s.CurSeat][kind][kCopies];
}

// The drawn card turns face up. A 跑 the drawer made onto its own laid 碰 is recorded laid.
void TurnUp(Game& t) {
    GameState& s = t.s;
    const int kind = KindInPlay(s);
    s.controls.cmdCARD[s.CurCard].Picture = CardPicture::face(kind);
    Delay(t.svc.pump, pause::kTurnUp);
    s.CurSource = CardState::Offered;
    s.CurCode = 0;
    const int first = s.Hand[s.CurSeat][kind][1].Code;
    if (IsPaoCode(first)) {
        CardSlot& fourth = DrawnCopy(s, kind);
        fourth.Code = first;
        fourth.State = CardState::Laid;
        s.CurCode = first;
        s.CurSource = CardState::Laid;
    }
}

// The drawer first, then the two others; the first win taken ends the step. A card already
// recorded in the drawer's 跑 onto its laid 碰 is no longer on offer: another seat winning with
// it would hold a card that lies in the drawer's group.
bool WinOnDrawnCard(Game& t) {
    GameState& s = t.s;
    const bool inDrawersPao = s.CurSource == CardState::Laid;
    if (WinTaken(t, s.CurSeat)) {
        return true;
    }
    s.StepText = TableStep::出摸进牌;
    if (inDrawersPao) {
        return false;
    }
    for (int seat : {s.NextSeat, s.PrevSeat}) {
        s.CurSource = CardState::Offered;
        s.CurCode = 0;
        if (WinTaken(t, seat)) {
            return true;
        }
    }
    return false;
}

// 跑 of the drawn card by the other seats: a 坎, 偎 or laid 碰 takes it.
bool PaoByOthers(Game& t, Then& then) {
    GameState& s = t.s;
    s.StepText = TableStep::出摸进牌;
    for (int seat : {s.NextSeat, s.PrevSeat}) {
        s.CurSource = CardState::Offered;
        s.CurCode = 0;
        if (整理牌列(t, seat, AddFourthOps()) != 0) {
            SetCurSeat(s, seat);
            Delay(t.svc.pump, pause::kBeforeTake);
            then = PaoTiEnding(t);
            return true;
        }
    }
    return false;
}

// What nobody took stays face up at the drawer's discard spot for the next step.
void LeaveDrawnCard(Game& t) {
    GameState& s = t.s;
    AddCardEntry(t, s.CurSeat, 0, CardState::Played);
    s.CurCode = 0;
    PlayCard(t, PlayCardAction::出摸进牌);
}

// The drawn card after the win checks: the drawer's 跑, the others' 跑 and 碰, the drawer's 吃,
// or it is left face up.
Then OfferDrawnCard(Game& t) {
    GameState& s = t.s;
    const int first = s.Hand[s.CurSeat][KindInPlay(s)][1].Code;
    if (IsPaoCode(first)) {
        s.CurCode = first;
        return PaoTiEnding(t);
    }
    Then then = Then::StepEnds;
    if (PaoByOthers(t, then)) {
        return then;
    }
    // 碰 by the other seats, where a pass bars nothing; then 吃 by the drawer.
    for (int seat : {s.NextSeat, s.PrevSeat}) {
        if (OfferPeng(t, seat, kDrawnPeng)) {
            return Then::StepEnds;
        }
    }
    if (OfferChi(t, kDrawnChi)) {
        return Then::StepEnds;
    }
    LeaveDrawnCard(t);
    return Then::StepEnds;
}

}  // namespace

Then DrawTurn(Game& t) {
    GameState& s = t.s;
    if (s.CurSeat == 1) {
        WaitForHumanDraw(t);
        if (s.AbortFlag) {
            return Then::StepEnds;
        }
    }
    if (!DrawCard(t)) {
        return Then::StepEnds;
    }
    if (HoldsExactlyTwo(s, s.CurSeat)) {
        MakeWei(t);
        return Then::StepEnds;
    }
    PlayEventSound(t, KindInPlay(s));
    s.CurSource = CardState::SelfDrawn;
    s.CurCode = 0;
    整理牌列(t, s.CurSeat, AddFourthOps());
    if (IsTiCode(s.CurCode)) {
        Delay(t.svc.pump, pause::kBeforeTake);
        return PaoTiEnding(t);
    }
    TurnUp(t);
    if (WinOnDrawnCard(t) || s.DrawPos == kCards) {
        return Then::StepEnds;
    }
    return OfferDrawnCard(t);
}

}  // namespace korvel::playstep
