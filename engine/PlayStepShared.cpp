/*
 * What follows once a seat takes a card: its groups go down, it plays or is skipped, and CurSeat
 * ends on the seat that acts next. Kinds are looked up through CurCard, so that must hold the card
 * in play first.
 */
#include "engine/Engine.h"
#include "engine/HandSlots.h"
#include "engine/PlayStepParts.h"
#include "engine/TakeWin.h"

namespace korvel::playstep {

int KindInPlay(const GameState& s) {
    checkCard(s.CurCard);
    return s.Deck[s.CurCard];
}

bool HoldsExactlyTwo(const GameState& s, int seat) {
    checkSeat(seat);
    int n = 0;
    for (const CardSlot& c : s.Hand[seat][KindInPlay(s)]) {
        n += c.State == 8 ? 1 : 0;
    }
    return n == 2;
}

void SetCurSeat(GameState& s, int seat) {
    checkSeat(seat);
    s.CurSeat = seat;
    // With three seats, the previous seat is two steps ahead, so PrevSeat is worked out from the
    // NextSeat just set.
    s.NextSeat = nextSeatOf(seat);
    s.PrevSeat = nextSeatOf(s.NextSeat);
}

bool IsPengCode(int code) {
    return code == 202 || code == 206;
}

bool WinTaken(Game& t, int seat) {
    EvaluateHand(t, seat);
    return TakeFoundWin(t, seat);
}

Then PaoTiEnding(Game& t) {
    GameState& s = t.s;
    ShowGroup(t, ShowGroupMode::吃牌);
    if (s.PaoCount[s.CurSeat] > 1) {
        SetCurSeat(s, nextSeatOf(s.CurSeat));
        return Then::CurSeatDraws;
    }
    PlayAfterTake(t);
    return Then::StepEnds;
}

void PlayAfterTake(Game& t) {
    GameState& s = t.s;
    const int seat = s.CurSeat;
    PlayCard(t, PlayCardAction::出手中牌);
    // PlayCard passes the turn itself when a card is played or the play is skipped. An unchanged
    // CurSeat therefore means no card was given up, unless the hand was won or aborted, which must
    // leave the turn alone.
    const bool turnStayed = s.CurSeat == seat && s.StatusText != TableStatus::胡牌 && !s.AbortFlag;
    if (turnStayed) {
        s.StepText = TableStep::摸起粑块;
        SetCurSeat(s, nextSeatOf(seat));
    }
}

void LayFurtherGroups(Game& t) {
    GameState& s = t.s;
    const int kind = KindInPlay(s);
    for (int copy = 1; copy <= kCopies; ++copy) {
        // The entry is read afresh for each copy, so changes made while laying an earlier group
        // count here.
        const CardSlot& c = s.Hand[s.CurSeat][kind][copy];
        const bool inPlay = c.State == 2 || c.State == 7 || c.State == 8;
        if (inPlay && c.Code != 0) {
            s.CurCode = c.Code;
            ShowGroup(t, ShowGroupMode::吃牌);
        }
    }
}

void AddCardEntry(Game& t, int seat, int code, int state) {
    GameState& s = t.s;
    AddEntry(s, seat, KindInPlay(s), CardSlot{code, s.CurCard, state});
}

}  // namespace korvel::playstep
