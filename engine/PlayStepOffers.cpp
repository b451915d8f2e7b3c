#include "engine/Engine.h"
#include "engine/PlayStepParts.h"
#include "engine/SeatDecision.h"
#include "engine/StepOps.h"
#include "platform/Numeric.h"

namespace korvel::playstep {

namespace {

// 跑 of the played card by `seat`: a 坎 or 偎 in hand takes the fourth card.
bool paoOfPlayedCard(Game& t, int seat, Then& then) {
    GameState& s = t.s;
    s.CurSource = 7;
    s.CurCode = 0;
    if (整理牌列(t, seat, AddFourthOps()) == 0) {
        return false;
    }
    SetCurSeat(s, seat);
    then = PaoTiEnding(t);
    return true;
}

// 碰 of the played card by NextSeat. Passing it while holding two bars that kind for the seat.
bool pengOfPlayedCard(Game& t) {
    GameState& s = t.s;
    const int seat = s.NextSeat;
    if (臭牌(t, seat, ChouTake::碰)) {
        return false;
    }
    EvaluateHand(t, seat);
    s.CurCode = ChooseTake(t, seat, HumanQuestion::碰牌);
    if (IsPengCode(s.CurCode)) {
        SetCurSeat(s, seat);
        整理牌列(t, s.CurSeat, CommitBestOps());
        ShowGroup(t, ShowGroupMode::吃牌);
        PlayAfterTake(t);
        return true;
    }
    if (HoldsExactlyTwo(s, seat)) {
        s.ChouFlags[seat][KindInPlay(s)] = true;
    }
    return false;
}

// The card nobody took joins the discard row of the seat that played or showed it; that
// seat's discard spot moves on for its next card.
void discard(Game& t) {
    GameState& s = t.s;
    const int seat = s.PrevSeat;
    AddCardEntry(t, seat, 0, 5);
    s.CurCode = 0;
    CardSpot& spot = s.DiscardCursor[seat];
    if (seat == 1) {
        spot.Left = spot.Left + s.CardStepX;
    } else if (seat == 2) {
        spot.Top = nearest(spot.Top - 1.4 * s.CardStepY);
    } else {
        spot.Top = nearest(spot.Top + 1.4 * s.CardStepY);
    }
    t.observer->onDiscard(s, seat, s.CurCard);
}

}  // namespace

Then OfferPlayedCard(Game& t) {
    GameState& s = t.s;
    Then then = Then::StepEnds;
    if (paoOfPlayedCard(t, s.NextSeat, then) || paoOfPlayedCard(t, s.CurSeat, then)) {
        return then;
    }
    if (pengOfPlayedCard(t)) {
        return Then::StepEnds;
    }
    return OfferToCurSeat(t);
}

Then OfferToCurSeat(Game& t) {
    GameState& s = t.s;
    s.CurSource = 7;
    s.CurCode = 0;
    if (!臭牌(t, s.CurSeat, ChouTake::吃)) {
        EvaluateHand(t, s.CurSeat);
        s.StatusText = TableStatus::忙;
        s.CurCode = ChooseTake(t, s.CurSeat, HumanQuestion::吃碰);
        if (s.ChouFlags[s.CurSeat][KindInPlay(s)] && IsPengCode(s.CurCode)) {
            s.CurCode = 0;
        }
        if (s.CurCode != 0) {
            整理牌列(t, s.CurSeat, CommitBestOps());
            ShowGroup(t, ShowGroupMode::吃牌);
            LayFurtherGroups(t);
            PlayAfterTake(t);
            return Then::StepEnds;
        }
    }
    discard(t);
    return Then::CurSeatDraws;
}

}  // namespace korvel::playstep
