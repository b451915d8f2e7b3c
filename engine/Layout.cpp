/*
 * Works out where the card spots of the table lie and stacks the cards for a deal. DealAnimation
 * measures the window and the template card afresh, then either fills the geometry in GameState
 * and stacks cards 61 down to 1, or lays the stock down to card 62 and leaves the geometry alone.
 * Within the geometry the order matters: card steps first, then the rows, then the cursors, which
 * read slots the rows have just filled.
 */
#include "engine/Layout.h"

#include "engine/Engine.h"
#include "platform/Numeric.h"
#include "platform/ProgramPaths.h"
#include "platform/Twips.h"

namespace korvel {

namespace {

// The layout's factors are all tenths (1.1, 1.8, 0.2, ...). Working in whole tenths keeps
// every product exact, so a value that is a true half (307.5) rounds to the even neighbour
// instead of falling either side of it by a binary fraction.
int NearestTenths(long tenths) {
    return nearest(static_cast<double>(tenths) / 10.0);
}

struct RowOrigins {
    int HalfCardW = 0;
    int BottomRowTop = 0;
    int BottomRowLeft = 0;
    int RightColTop = 0;
    int RightColLeft = 0;
};

// Factors are passed in tenths: with TableH 9000 and CardH 1000, BottomRowTop is (90000 - 15000) /
// 10 = 7500, one and a half card heights above the bottom edge.
RowOrigins MeasureRows(const TableMetrics& m) {
    RowOrigins o;
    o.HalfCardW = NearestTenths(5L * m.CardW);
    o.BottomRowTop = NearestTenths(10L * m.TableH - 15L * m.CardH);
    o.BottomRowLeft = NearestTenths(18L * m.CardW);
    o.RightColTop = NearestTenths(10L * m.TableH - 18L * m.CardH);
    o.RightColLeft = NearestTenths(10L * m.TableW - 15L * m.CardW);
    return o;
}

// Leaves the spot's Card as it was; only the position changes.
void SetSpot(CardSpot& spot, int top, int left) {
    spot.Top = top;
    spot.Left = left;
}

// Seat 1's row runs left to right, seat 2's column climbs from the bottom, and seat 3's descends
// from the top edge.
void LayHandRows(GameState& s, const RowOrigins& o) {
    for (int slot = 1; slot <= 20; ++slot) {
        SetSpot(s.SlotTable[1][slot], o.BottomRowTop, o.BottomRowLeft + (slot - 1) * s.CardStepX);
        SetSpot(s.SlotTable[2][slot], o.RightColTop - (slot - 1) * s.CardStepY, o.RightColLeft);
        SetSpot(s.SlotTable[3][slot], (slot - 1) * s.CardStepY, o.HalfCardW);
    }
}

void LayCurrentCardSpots(GameState& s, const TableMetrics& m, const RowOrigins& o) {
    SetSpot(s.SlotTable[1][21], NearestTenths(10L * o.BottomRowTop - 11L * m.CardH),
            floorInt((o.HalfCardW + o.RightColLeft) / 2.0));
    // Twelve steps up puts both side spots level with slot 13 of seat 2's column.
    const int sideTop = o.RightColTop - 12 * s.CardStepY;
    SetSpot(s.SlotTable[2][21], sideTop, NearestTenths(10L * o.RightColLeft - 15L * m.CardW));
    SetSpot(s.SlotTable[3][21], sideTop, NearestTenths(15L * m.CardW + 10L * o.HalfCardW));
}

void LayCursors(GameState& s, const TableMetrics& m, const RowOrigins& o) {
    SetSpot(s.DiscardCursor[1], NearestTenths(10L * o.BottomRowTop - 12L * m.CardH),
            6 * s.CardStepX + o.BottomRowLeft);
    // Seat 2's spot is measured from the bottom row, not from its own column.
    SetSpot(s.DiscardCursor[2], NearestTenths(10L * o.BottomRowTop - 16L * m.CardH),
            o.RightColLeft - 2 * m.CardW);
    SetSpot(s.DiscardCursor[3], NearestTenths(5L * m.CardH),
            NearestTenths(20L * m.CardW + 10L * o.HalfCardW));

    s.WinRow.Top = NearestTenths(5L * m.TableH - 15L * m.CardH);
    s.WinRow.Left = NearestTenths(5L * m.TableW - 18L * m.CardW);

    // These need LayHandRows to have run, since the meld cursors start from each seat's first
    // slot.
    const CardSpot& first1 = s.SlotTable[1][1];
    const CardSpot& first2 = s.SlotTable[2][1];
    const CardSpot& first3 = s.SlotTable[3][1];
    SetSpot(s.MeldCursor[1], NearestTenths(2L * m.CardH + 10L * first1.Top), first1.Left);
    SetSpot(s.MeldCursor[2], first2.Top, NearestTenths(10L * first2.Left - 8L * s.CardStepX));
    SetSpot(s.MeldCursor[3], first3.Top, NearestTenths(10L * first3.Left - 8L * s.CardStepX));
}

// The action panel's rectangle in pixels, where the pointer is held while the human answers.
void MeasureChoiceClip(GameState& s) {
    const Control& panel = s.controls.Pic吃碰胡;
    // Right and bottom are edges, not sizes, so each sum is made in twips before it is converted.
    s.ChoiceClipRect =
        PixelRect{twipsToPixels(panel.Left), twipsToPixels(panel.Top),
                  twipsToPixels(panel.Width + panel.Left), twipsToPixels(panel.Height + panel.Top)};
}

void ComputeGeometry(GameState& s, const TableMetrics& m) {
    // Twenty slots have 19 gaps. Rounding down keeps seat 2's last slot on the table: with TableH
    // 9000 and CardH 1000 the step is 378, and slot 20 lies at 7200 - 19 * 378 = 18.
    s.CardStepX = floorInt((m.TableW - 5.0 * m.CardW) / 19.0);
    s.CardStepY = floorInt((10L * m.TableH - 18L * m.CardH) / 10.0 / 19.0);
    const RowOrigins o = MeasureRows(m);
    LayHandRows(s, o);
    LayCurrentCardSpots(s, m, o);
    LayCursors(s, m, o);
    MeasureChoiceClip(s);
}

// Stacked cards show the template's picture: none, so they lie face down.
void StackCard(Game& t, int card, int left, int top) {
    CardSprite& c = t.s.controls.cmdCARD[card];
    c.Tag = CardTag::Normal;
    t.s.controls.bringToFront(card);
    c.Picture = t.s.controls.cmdCARD[0].Picture;
    MoveCard(t, CardMotion::快速, card, left, top);
}

void StackCardsToDeal(Game& t, const TableMetrics& m) {
    for (auto& card : t.s.controls.cmdCARD) {
        card.Visible = false;
    }
    t.svc.waves.playWait(programPath("\\sound\\fapai.WAV").string());
    // Each card comes to the front as it is stacked, so counting down leaves card 1 on top. A card
    // is shown only once it is in place.
    for (int i = 61; i >= 1; --i) {
        StackCard(t, i, m.StackLeft + 2 * i, m.StackTop + m.DealStep * i);
        t.s.controls.cmdCARD[i].Visible = true;
    }
}

void LayStock(Game& t, const TableMetrics& m) {
    for (int i = kCards; i >= 62; --i) {
        t.s.controls.cmdCARD[i].Visible = true;
        StackCard(t, i, m.StackLeft + 3 * i, m.StockTop + m.DealStep * i);
    }
}

}  // namespace

TableMetrics MeasureTable(const GameState& s) {
    TableMetrics m;
    m.CardW = s.controls.cmdCARD[0].Width;
    m.CardH = s.controls.cmdCARD[0].Height;
    m.TableW = s.TableW;
    m.TableH = s.TableH;
    // The 61 stacked cards have 60 gaps, so the whole offset stays within half a card height:
    // CardH 1000 gives a step of 8 and a spread of 480.
    m.DealStep = floorInt(m.CardH / 2.0 / 60.0);
    m.StackLeft = floorInt((m.TableW - m.CardW) / 2.0);
    const int halfDown = floorInt(m.CardH / 2.0);
    m.StackTop = NearestTenths(10L * halfDown + 5L * m.CardH);
    m.StockTop = NearestTenths(10L * halfDown - 2L * m.CardH);
    return m;
}

void DealAnimation(Game& t, DealStage stage) {
    const TableMetrics m = MeasureTable(t.s);
    switch (stage) {
        case DealStage::发牌:
            ComputeGeometry(t.s, m);
            StackCardsToDeal(t, m);
            break;
        case DealStage::底牌:
            LayStock(t, m);
            break;
    }
}

}  // namespace korvel
