#include "engine/TakeSequence.h"

#include "engine/Engine.h"
#include "engine/GroupCodes.h"
#include "engine/HandSlots.h"
#include "engine/SeatDecision.h"
#include "engine/TakeWin.h"
#include "engine/TurnOpLists.h"
#include "engine/TurnState.h"

namespace korvel::playstep {

namespace {

// After a 吃 (or a 碰): every further group of the taker's hand that holds a card of the kind
// goes down too. After a 碰 no copy of the kind is left in the taker's hand.
void LayFurtherGroups(Game& t) {
    GameState& s = t.s;
    const int kind = KindInPlay(s);
    for (int copy = 1; copy <= kCopies; ++copy) {
        const CardSlot& c = s.Hand[s.CurSeat][kind][copy];
        const bool inPlay = c.State == CardState::SelfDrawn || c.State == CardState::Offered ||
                            c.State == CardState::InHand;
        if (inPlay && c.Code != 0) {
            s.CurCode = c.Code;
            ShowGroup(t, ShowGroupMode::吃牌);
        }
    }
}

// The seat takes the card in play with the group in CurCode: its kept arrangement becomes its
// own, the group and any further group of the kind go down, and the seat plays.
void TakeCardInPlay(Game& t, int seat, double pause) {
    GameState& s = t.s;
    SetCurSeat(s, seat);
    if (pause > 0) {
        Delay(t.svc.pump, pause);
    }
    整理牌列(t, seat, CommitBestOps());
    ShowGroup(t, ShowGroupMode::吃牌);
    LayFurtherGroups(t);
    PlayAfterTake(t);
}

// The seat is evaluated and decides: StatusText becomes 忙 where the road says.
void Decide(Game& t, int seat, HumanQuestion question, const OfferRoad& road) {
    GameState& s = t.s;
    EvaluateHand(t, seat);
    if (road.busy == OfferRoad::Busy::BeforeQuestion) {
        s.StatusText = TableStatus::忙;
    }
    s.CurCode = ChooseTake(t, seat, question);
    if (road.busy == OfferRoad::Busy::AfterQuestion) {
        s.StatusText = TableStatus::忙;
    }
}

}  // namespace

bool OfferPeng(Game& t, int seat, const OfferRoad& road) {
    GameState& s = t.s;
    s.CurSource = road.source;
    s.CurCode = 0;
    if (臭牌(t, seat, ChouTake::碰)) {
        return false;
    }
    Decide(t, seat, HumanQuestion::碰牌, road);
    if (IsPengCode(s.CurCode)) {
        TakeCardInPlay(t, seat, road.pauseBeforeTake);
        return true;
    }
    if (road.passBarsPeng && HoldsExactlyTwo(s, seat)) {
        s.ChouFlags[seat][KindInPlay(s)] = true;
    }
    return false;
}

bool OfferChi(Game& t, const OfferRoad& road) {
    GameState& s = t.s;
    const int seat = s.CurSeat;
    s.CurSource = road.source;
    s.CurCode = 0;
    if (臭牌(t, seat, ChouTake::吃)) {
        return false;
    }
    Decide(t, seat, HumanQuestion::吃碰, road);
    // A 碰 through this offer is barred like a 碰 offer. (The drawer never holds two of its
    // drawn kind here: that was a 偎.)
    if (s.ChouFlags[seat][KindInPlay(s)] && IsPengCode(s.CurCode)) {
        s.CurCode = 0;
    }
    if (s.CurCode == 0) {
        return false;
    }
    TakeCardInPlay(t, seat, road.pauseBeforeTake);
    return true;
}

bool HoldsExactlyTwo(const GameState& s, int seat) {
    CheckSeat(seat);
    int n = 0;
    for (const CardSlot& c : s.Hand[seat][KindInPlay(s)]) {
        n += c.State == CardState::InHand ? 1 : 0;
    }
    return n == 2;
}

bool IsPengCode(int code) {
    return GroupCodeOf(code).call == GroupCall::碰;
}

bool WinTaken(Game& t, int seat) {
    EvaluateHand(t, seat);
    return TakeFoundWin(t, seat);
}

Then PaoTiEnding(Game& t) {
    GameState& s = t.s;
    ShowGroup(t, ShowGroupMode::吃牌);
    if (s.PaoCount[s.CurSeat] > 1) {
        SetCurSeat(s, NextSeatOf(s.CurSeat));
        return Then::CurSeatDraws;
    }
    PlayAfterTake(t);
    return Then::StepEnds;
}

void PlayAfterTake(Game& t) {
    GameState& s = t.s;
    const int seat = s.CurSeat;
    PlayCard(t, PlayCardAction::出手中牌);
    const bool turnStayed = s.CurSeat == seat && s.StatusText != TableStatus::胡牌 && !s.AbortFlag;
    if (turnStayed) {
        s.StepText = TableStep::摸起粑块;
        SetCurSeat(s, NextSeatOf(seat));
    }
}

void AddCardEntry(Game& t, int seat, int code, CardState state) {
    GameState& s = t.s;
    AddEntry(s, seat, KindInPlay(s), CardSlot{code, s.CurCard, state});
}

}  // namespace korvel::playstep
