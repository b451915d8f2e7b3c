#include "engine/ComputerChoice.h"
#include "engine/Engine.h"
#include "engine/PlayCardRules.h"
#include "engine/SeatDecision.h"
#include "engine/ShowGroupRules.h"
#include "engine/TakeWin.h"
#include "engine/TurnOpLists.h"
#include "engine/TurnState.h"

namespace korvel {

namespace {

CardSprite& Sprite(Game& t, int card) {
    CheckCard(card);
    return t.s.controls.cmdCARD[card];
}

// A seat whose last group was a 跑, 提 or 偎, and the human always, may still win before it
// plays. Returns true when the win is taken: nothing is played and the turn stays.
bool WinTakenBeforePlay(Game& t) {
    const int seat = t.s.CurSeat;
    EvaluateHand(t, seat);
    整理牌列(t, seat, CommitBestOps());
    return TakeFoundWin(t, seat);
}

// Waits, serving events, for the human's card. Empty when the human hands the choice to the
// computer (the play prompt, or the computer playing for the human).
std::optional<ChosenCopy> WaitForHumanCard(Game& t) {
    GameState& s = t.s;
    s.controls.摸牌按钮.Visible = false;
    s.controls.自动出牌按钮.Visible = true;
    s.WaitDiscard = true;
    for (;;) {
        WaitUntil(t.svc.pump, [&] { return !s.WaitDiscard || s.AutoDiscard || s.AutoPlay; });
        if (s.AutoDiscard || s.AutoPlay) {
            s.WaitDiscard = false;
            s.controls.自动出牌按钮.Visible = false;
            return std::nullopt;
        }
        if (auto pick = FindCardTaggedToPlay(s, s.CurSeat)) {
            Sprite(t, s.Hand[s.CurSeat][pick->kind][pick->copy].Card).Tag = CardTag::Normal;
            s.controls.自动出牌按钮.Visible = false;
            return pick;
        }
        // The accepted card lost its tag before we saw it: keep waiting for a card.
        s.WaitDiscard = true;
    }
}

std::optional<ChosenCopy> ComputerChoice(GameState& s) {
    MarkPartialGroups(s, s.CurSeat);
    auto pick = ChooseCardToPlay(s, s.CurSeat);
    if (pick) {
        s.Hand[s.CurSeat][pick->kind][pick->copy].Code = 0;
    }
    return pick;
}

// The card flies face up to the seat's discard spot and lies there greyed, taking no clicks.
void PlayCopy(Game& t, const ChosenCopy& pick) {
    GameState& s = t.s;
    CardSlot& copy = s.Hand[s.CurSeat][pick.kind][pick.copy];
    copy.State = CardState::Played;
    s.CurSource = CardState::Played;
    s.CurCode = 0;
    s.CurCard = copy.Card;
    PlayEventSound(t, pick.kind);
    CardSprite& card = Sprite(t, s.CurCard);
    card.Enabled = false;
    card.DisabledPicture = CardPicture::face(pick.kind);
    s.controls.bringToFront(s.CurCard);
    const CardSpot spot = s.DiscardCursor[s.CurSeat];
    MoveCard(t, CardMotion::出手中牌, s.CurCard, spot.Left, spot.Top);
    card.DisabledPicture = CardPicture::greyFace(pick.kind);
}

void CloseUpAfterPlay(Game& t) {
    GameState& s = t.s;
    SlotRow& row = s.SlotTable[s.CurSeat];
    auto moved = [&](int shifted, int slot) {
        MoveCard(t, CardMotion::快速, shifted, row[slot].Left, row[slot].Top);
        s.controls.bringToFront(s.CurCard);
    };
    if (s.StepText == TableStep::开牌) {
        PullRowFromSpot(row, s.CurCard, moved);
    } else {
        // A card lying only on the current-card spot leaves the row as it is.
        TakeOutOfRow(row, s.CurCard, false, moved);
    }
}

// The human's card, or the computer's (also when the human hands the choice over); empty when
// the seat has no card it may give up.
std::optional<ChosenCopy> CardToPlay(Game& t) {
    GameState& s = t.s;
    s.AutoDiscard = false;
    if (HumanDecides(s, s.CurSeat)) {
        if (auto pick = WaitForHumanCard(t)) {
            return pick;
        }
    }
    return ComputerChoice(s);
}

void PlayFromHand(Game& t) {
    GameState& s = t.s;
    CheckSeat(s.CurSeat);
    if ((s.LastMeldText == LastMeld::跑提偎 || s.CurSeat == 1) && WinTakenBeforePlay(t)) {
        return;
    }
    if (AdvanceSkipState(s)) {
        PlayEventSound(t, kSoundAgain);
        PassTurn(s);
        return;
    }
    const std::optional<ChosenCopy> pick = CardToPlay(t);
    if (!pick) {
        s.DealerSeat = s.CurSeat;
        return;
    }
    const int seat = s.CurSeat;
    PlayCopy(t, *pick);
    CloseUpAfterPlay(t);
    t.observer->onPlay(s, seat, s.CurCard);
    s.StepText = TableStep::出手中牌;
    PassTurn(s);
}

// The drawer leaves its drawn card: it goes face up onto the drawer's discard spot at once.
void ShowDrawnCard(Game& t) {
    GameState& s = t.s;
    CheckSeat(s.CurSeat);
    s.StepText = TableStep::出摸进牌;
    CardSprite& card = Sprite(t, s.CurCard);
    const int k = KindInPlay(s);
    card.Enabled = false;
    card.DisabledPicture = CardPicture::face(k);
    s.controls.bringToFront(s.CurCard);
    const CardSpot spot = s.DiscardCursor[s.CurSeat];
    MoveCard(t, CardMotion::出摸进牌, s.CurCard, spot.Left, spot.Top);
    card.DisabledPicture = CardPicture::greyFace(k);
    t.observer->onShow(s, s.CurSeat, s.CurCard);
    PassTurn(s);
}

}  // namespace

void PlayCard(Game& t, PlayCardAction action) {
    t.s.controls.Pic碰.Visible = false;
    if (t.s.AbortFlag) {
        return;
    }
    switch (action) {
        case PlayCardAction::出手中牌:
            PlayFromHand(t);
            break;
        case PlayCardAction::出摸进牌:
            ShowDrawnCard(t);
            break;
    }
}

}  // namespace korvel
