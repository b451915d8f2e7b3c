/*
 * Runs the start of a hand, from shuffled deck to the dealer's first play. DealHand resets the
 * table, gives out the cards one by one through DealOneCard, has the dealer's hand evaluated and
 * played, then starts the play timer. StepText carries the progress and also keeps a second deal
 * from starting during the waits.
 */
#include "engine/DealCards.h"
#include "engine/Engine.h"
#include "engine/Pauses.h"
#include "engine/TurnOpLists.h"
#include "engine/TurnState.h"
#include "platform/Numeric.h"

namespace korvel {

namespace {

void ShowTotals(GameState& s) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        s.controls.lbl玩家分数[seat].Caption = "￥" + std::to_string(s.seatTotal(seat));
    }
}

void HidePrompts(GameState& s) {
    s.controls.Pic吃碰胡.Visible = false;
    s.controls.摸牌按钮.Visible = false;
    s.controls.Pic碰.Visible = false;
}

// From here on a disabled card shows the back.
void GiveEveryCardTheBack(GameState& s) {
    for (int card = 1; card <= kCards; ++card) {
        s.controls.cmdCARD[card].DisabledPicture = CardPicture::back();
    }
}

void ClearHands(GameState& s) {
    for (int seat = 1; seat <= kSeats; ++seat) {
        s.PaoCount[seat] = 0;
        for (CardSpot& spot : s.SlotTable[seat]) {
            spot.Card = 0;
        }
        // DealOneCard picks the copy by counting those that hold a card, so a leftover would shift
        // the new card and could mark a false 坎 or 提.
        for (KindCopies& copies : s.Hand[seat]) {
            copies.fill(CardSlot{});
        }
    }
}

void DealCards(Game& t) {
    GameState& s = t.s;
    CheckSeat(s.DealerSeat);
    s.DrawPos = 1;
    s.DealStart = s.DealerSeat;
    s.CurSeat = s.DealerSeat;
    t.observer->onDeal(s);
    for (;;) {
        DealOneCard(t);
        // Leaving before the advance keeps DrawPos at 61, so the first draw takes card 62, and
        // keeps CurSeat on the dealer, who gets cards 1, 4, 7 and so on to 61.
        if (s.DrawPos == kDealtCards) {
            return;
        }
        Delay(t.svc.pump, pause::kAfterDealtCard);
        s.CurSeat = NextSeatOf(s.CurSeat);
        s.DrawPos += 1;
    }
}

// The reveal of the dealt 提, the dealer's best arrangement and its first card.
void OpenHand(Game& t) {
    GameState& s = t.s;
    s.AbortFlag = false;
    s.StatusText = TableStatus::开局;
    ShowGroup(t, ShowGroupMode::吃牌);
    for (auto& kinds : s.ChouFlags) {
        kinds.fill(false);
    }
    s.AutoPlay = false;
    SetCurSeat(s, s.DealerSeat);
    EvaluateHand(t, s.DealerSeat);
    整理牌列(t, s.CurSeat, CommitBestOps());
    s.StepText = TableStep::开牌;
    PlayCard(t, PlayCardAction::出手中牌);
    // A win found on the way must keep its status; only otherwise does the table become idle.
    if (s.StatusText != TableStatus::胡牌) {
        s.StatusText = TableStatus::闲;
    }
}

void HandOverToPlayTimer(Game& t) {
    GameState& s = t.s;
    t.timers.tmrPlay->setEnabled(true);
    Control& counter = s.controls.剩余牌数;
    counter.Visible = true;
    // After the deal this shows 80 - 61 = 19.
    counter.Caption = "剩余牌数:" + signedText(kCards - s.DrawPos);
}

}  // namespace

void DealHand(Game& t) {
    GameState& s = t.s;
    ShowTotals(s);
    HidePrompts(s);
    s.牌局数 += 1;
    // A deal already under way (a tick or command served during its waits) is left to finish.
    if (s.StepText == TableStep::发牌) {
        return;
    }
    // Set before the first wait, so that a call served during the waits meets the check above;
    // OpenHand ends this state with 开牌.
    s.StepText = TableStep::发牌;
    t.timers.tmrPlay->setEnabled(false);
    s.controls.剩余牌数.Visible = false;
    GiveEveryCardTheBack(s);
    DealAnimation(t, DealStage::发牌);
    Delay(t.svc.pump, pause::kAfterDealStack);
    ClearHands(s);
    DealCards(t);
    DealAnimation(t, DealStage::底牌);
    OpenHand(t);
    HandOverToPlayTimer(t);
}

void StartNewGame(Game& t) {
    ShuffleDeck(t);
    DealHand(t);
}

}  // namespace korvel
