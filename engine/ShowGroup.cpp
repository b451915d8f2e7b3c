#include "engine/Engine.h"
#include "engine/ShowGroupSteps.h"
#include "engine/WonHand.h"

namespace korvel {

namespace showgroup {

CardSprite& sprite(Game& t, int card) {
    checkCard(card);
    return t.s.controls.cmdCARD[card];
}

void prepareLaidCard(Game& t, int card, CardPicture picture) {
    CardSprite& c = sprite(t, card);
    c.Picture = picture;
    c.Enabled = true;
    t.s.controls.bringToFront(card);
    c.Tag = CardTag::亮出;
}

void placeLaidCard(Game& t, int seat, int card, bool won) {
    if (won) {
        WonHandPlaceCard(t, card);
        return;
    }
    const CardSpot cursor = t.s.MeldCursor[seat];
    MoveCard(t, CardMotion::动画, card, cursor.Left, cursor.Top);
    AdvanceMeldCursor(t.s, seat);
}

void closeUpRow(Game& t, int seat, int card, bool refront, bool fromSpot) {
    checkSeat(seat);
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
void restoreRow(Game& t) {
    GameState& s = t.s;
    s.CurCode = 0;
    checkSeat(s.CurSeat);
    const SlotRow& row = s.SlotTable[s.CurSeat];
    for (int i = 1; i <= 20; ++i) {
        if (row[i].Card != 0) {
            MoveCard(t, CardMotion::快速, row[i].Card, row[i].Left, row[i].Top);
            sprite(t, row[i].Card).Tag = CardTag::Normal;
        }
    }
}

std::vector<int> layFamily(Game& t, bool won) {
    switch (FamilyOf(t.s.CurCode)) {
        case GroupFamily::PaoTi:
            return layPaoTi(t, won);
        case GroupFamily::PengWei:
            return layPengWei(t, won);
        case GroupFamily::Chi:
            return layChi(t, won);
        case GroupFamily::None:
            break;
    }
    return {};
}

void layGroup(Game& t) {
    GameState& s = t.s;
    s.controls.Pic吃碰胡.Visible = false;
    s.controls.摸牌按钮.Visible = false;
    if (s.StatusText == TableStatus::胡牌) {
        WonHandRecord(t);
    }
    s.CurSource = 1;
    if (s.StatusText == TableStatus::开局) {
        openingReveal(t);
        return;
    }
    if (s.AbortFlag) {
        return;
    }
    PlayEventSound(t, s.CurCode);
    const int seat = s.CurSeat;
    const int code = s.CurCode;
    const bool won = s.StatusText == TableStatus::胡牌;
    const std::vector<int> laid = layFamily(t, won);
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
        restoreRow(t);
        return;
    }
    layGroup(t);
}

}  // namespace korvel
