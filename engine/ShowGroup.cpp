/*
 * Lays the current group on the table, or puts the current seat's hand row back when the mode is
 * 复原. LayGroup hides the panel and the draw button, hands the opening to OpeningReveal, and
 * otherwise picks a laying function by the family of CurCode. The showgroup helpers prepare a
 * card's sprite, place it at the seat's MeldCursor or in the won hand, and close the gap it leaves
 * in SlotTable.
 */
#include "engine/Engine.h"
#include "engine/GroupLaying.h"
#include "engine/WonHand.h"

namespace korvel {

namespace showgroup {

CardSprite& Sprite(Game& t, int card) {
    CheckCard(card);
    return t.s.controls.cmdCARD[card];
}

void PrepareLaidCard(Game& t, int card, CardPicture picture) {
    CardSprite& c = Sprite(t, card);
    c.Picture = picture;
    c.Enabled = true;
    t.s.controls.bringToFront(card);
    c.Tag = CardTag::亮出;
}

// A won hand has its own placing, so the seat's MeldCursor is neither read nor advanced here for
// it.
void PlaceLaidCard(Game& t, int seat, int card, bool won) {
    if (won) {
        WonHandPlaceCard(t, card);
        return;
    }
    const CardSpot cursor = t.s.MeldCursor[seat];
    MoveCard(t, CardMotion::动画, card, cursor.Left, cursor.Top);
    AdvanceMeldCursor(t.s, seat);
}

// The shift changes only the Card of each slot; Left and Top belong to the slot, so a shifted card
// moves to the fixed place of its new slot.
void CloseUpRow(Game& t, int seat, int card, bool refront, bool fromSpot) {
    CheckSeat(seat);
    SlotRow& row = t.s.SlotTable[seat];
    TakeOutOfRow(row, card, fromSpot, [&](int shifted, int slot) {
        MoveCard(t, CardMotion::快速, shifted, row[slot].Left, row[slot].Top);
        if (refront) {
            t.s.controls.bringToFront(card);
        }
    });
}

}  // namespace showgroup

namespace {

using namespace showgroup;

// Puts the current seat's row back in place after a cancelled or restarted 吃 pick.
void RestoreRow(Game& t) {
    GameState& s = t.s;
    s.CurCode = 0;
    CheckSeat(s.CurSeat);
    const SlotRow& row = s.SlotTable[s.CurSeat];
    for (int i = 1; i <= 20; ++i) {
        if (row[i].Card != 0) {
            MoveCard(t, CardMotion::快速, row[i].Card, row[i].Left, row[i].Top);
            Sprite(t, row[i].Card).Tag = CardTag::Normal;
        }
    }
}

std::vector<int> LayFamily(Game& t, bool won) {
    switch (FamilyOf(t.s.CurCode)) {
        case GroupFamily::PaoTi:
            return LayPaoTi(t, won);
        case GroupFamily::PengWei:
            return LayPengWei(t, won);
        case GroupFamily::Chi:
            return LayChi(t, won);
        case GroupFamily::None:
            break;
    }
    return {};
}

void LayGroup(Game& t) {
    GameState& s = t.s;
    s.controls.Pic吃碰胡.Visible = false;
    s.controls.摸牌按钮.Visible = false;
    if (s.StatusText == TableStatus::胡牌) {
        // Runs before CurSource is overwritten below, while it still tells where the card in play
        // came from.
        WonHandRecord(t);
    }
    s.CurSource = CardState::Laid;
    if (s.StatusText == TableStatus::开局) {
        OpeningReveal(t);
        return;
    }
    if (s.AbortFlag) {
        return;
    }
    PlayEventSound(t, s.CurCode);
    // Seat and code are copied before laying because LayPaoTi sets CurCode to 0 outside a win, and
    // the observer would then be told code 0.
    const int seat = s.CurSeat;
    const int code = s.CurCode;
    const bool won = s.StatusText == TableStatus::胡牌;
    const std::vector<int> laid = LayFamily(t, won);
    if (!laid.empty()) {
        t.observer->onLay(s, seat, code, laid);
    }
    if (s.StatusText == TableStatus::胡牌) {
        WonHandFinish(t);
    }
}

}  // namespace

void ShowGroup(Game& t, ShowGroupMode mode) {
    if (mode == ShowGroupMode::复原) {
        RestoreRow(t);
        return;
    }
    LayGroup(t);
}

}  // namespace korvel
