/*
 * Takes a won hand from its last laid cards to the choice before the next deal. KindPass and
 * BlinkWinningCard share the win row's next free place: the pass moves it on for each card it
 * lays, and the winning card lands where it stopped, so the pass must run first. The round check
 * reads the seat totals, so the hand must already be settled by then.
 */
#include "engine/WonHandDisplay.h"
#include "engine/Engine.h"
#include "engine/GroupCodes.h"
#include "engine/Pauses.h"
#include "engine/ShowGroupRules.h"
#include "engine/TurnState.h"
#include "platform/Numeric.h"

namespace korvel::wonhand {

namespace {

bool IsPairCode(int code) {
    return GroupCodeOf(code).shape == GroupShape::Pair;
}
bool IsFourCode(int code) {
    return GroupCodeOf(code).family == GroupFamily::PaoTi;
}

// Flies the card to the next free place of the win row with `picture` and moves the place on.
void IntoWinRow(Game& t, int card, CardPicture picture) {
    GameState& s = t.s;
    MoveCard(t, CardMotion::动画, card, s.WinRow.Left, s.WinRow.Top);
    CardSprite& sprite = s.controls.cmdCARD[card];
    sprite.Picture = picture;
    sprite.Enabled = true;
    // The step is 1.2 card widths, 738 twips, which leaves a gap of 123 between cards.
    s.WinRow.Left = s.WinRow.Left + nearest(1.2 * kCardBackWidth);
}

// Clears the scores, gives each seat the stake again and puts the phase back to the opening of a
// hand with seat 1 as dealer.
void ResetRound(GameState& s, int stake) {
    s.DealerSeat = 1;
    s.StepText = TableStep::开牌;
    s.StatusText = TableStatus::开局;
    s.AnimDelay = pause::kAnimationStep;
    for (int seat = 1; seat <= kSeats; ++seat) {
        s.seatScore(seat) = 0;
        s.seatTotal(seat) = stake;
    }
}

}  // namespace

std::vector<int> KindPass(Game& t) {
    GameState& s = t.s;
    CheckSeat(s.CurSeat);
    const int k = KindInPlay(s);
    std::vector<int> placed;
    for (const CardSlot& copy : s.Hand[s.CurSeat][k]) {
        if (copy.Card == 0) {
            continue;
        }
        if (IsPairCode(copy.Code)) {
            IntoWinRow(t, copy.Card, CardPicture::face(k));
            s.controls.cmdCARD[copy.Card].Tag = CardTag::亮出;
            placed.push_back(copy.Card);
            // A pair ends the pass, so further copies of the kind are not looked at.
            break;
        }
        // This tests the group in play, not the copy's own code: after a 偎 each copy reached here
        // goes down with its back up.
        if (IsWeiCode(s.CurCode)) {
            IntoWinRow(t, copy.Card, CardPicture::back());
            placed.push_back(copy.Card);
        } else if (IsFourCode(copy.Code)) {
            IntoWinRow(t, copy.Card, CardPicture::face(k));
            placed.push_back(copy.Card);
        }
    }
    return placed;
}

void BlinkWinningCard(Game& t) {
    GameState& s = t.s;
    const int card = s.CurCard;
    MoveCard(t, CardMotion::动画, card, s.WinRow.Left, s.WinRow.Top);
    // The sprite shows this picture only while disabled, so it is set before the blink starts.
    s.controls.cmdCARD[card].DisabledPicture = CardPicture::greyFace(s.Deck[card]);
    MoveCard(t, CardMotion::闪烁, card, 0, 0);
}

void ShowComputerRows(Game& t) {
    GameState& s = t.s;
    for (int seat : {2, 3}) {
        // The row is read from its upper end and stops at the first empty slot, so cards below a
        // gap would not be turned.
        for (int slot = 20; slot >= 1; --slot) {
            const int card = s.SlotTable[seat][slot].Card;
            if (card == 0) {
                break;
            }
            CardSprite& sprite = s.controls.cmdCARD[card];
            sprite.Picture = CardPicture::face(s.Deck[card]);
            sprite.Enabled = true;
        }
    }
}

void EndRoundIfBroke(Game& t) {
    GameState& s = t.s;
    // The round goes on only while all three totals are above 0; a seat at exactly 0 ends it.
    if (s.南家总分数 > 0 && s.东家总分数 > 0 && s.西家总分数 > 0) {
        return;
    }
    const int stake = t.module.Stake;
    const char* text = s.南家总分数 >= stake ? "恭喜您赢了,请再接再励" : "本轮游戏结束,请再战一轮";
    t.svc.host.messageBox(text, "胡牌", Host::Buttons::Ok);
    s.总轮数 = s.总轮数 + 1;
    // The human's net gain for the round: with a stake of 30, a total of 45 adds 15 and a total of
    // 0 takes off 30. It must be worked out before ResetRound puts the totals back to the stake.
    s.玩家得分数 = s.玩家得分数 + s.南家总分数 - stake;
    const std::string line = "========= 第 " + std::to_string(s.总轮数) + " 轮 =========";
    ComboControl& record = s.controls.Cbo胡牌记录;
    record.Items.insert(record.Items.begin(), line);
    record.Caption = line;
    ResetRound(s, stake);
    t.observer->onRound(s);
}

void AskHowToDeal(Game& t) {
    GameState& s = t.s;
    const Host::Answer answer =
        t.svc.host.messageBox(" 直接发牌请按YES,看底牌请按NO", "发牌", Host::Buttons::YesNo);
    // Every answer except No deals at once.
    if (answer != Host::Answer::No) {
        return;
    }
    const CardSpot& first = s.SlotTable[3][1];
    // The stock is what lies after DrawPos; when nothing is left, the loop does not run.
    for (int x = s.DrawPos + 1; x <= kCards; ++x) {
        CardSprite& card = s.controls.cmdCARD[x];
        card.Picture = CardPicture::face(s.Deck[x]);
        card.Enabled = true;
        s.controls.bringToFront(x);
        // Cards 615 wide lie 492 twips apart, each overlapping the one before, which is why each
        // is brought to the front in turn. The first lies 4 * 492 = 1968 to the right of the row's
        // first slot.
        const int left = nearest((x - s.DrawPos + 3) * card.Width * 0.8 + first.Left);
        const int top = nearest(card.Height / 4.0 + first.Top);
        MoveCard(t, CardMotion::亮底牌, x, left, top);
    }
    Delay(t.svc.pump, pause::kStockShown);
}

}  // namespace korvel::wonhand
