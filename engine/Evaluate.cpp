// EvaluateHand: for one seat and the card in play, every strategy row arranges the seat's cards
// into a trial, the best trial is kept in WorkHand2, and the kept arrangement is then tested for
// a win and its take checked. The trials come from one walk of the rows' tree (RowWalk.h), or
// from each row run in turn through 整理牌列 when the rows cannot be walked so.
#include <string>

#include "engine/Engine.h"
#include "engine/Evaluation.h"
#include "engine/RowWalk.h"

namespace korvel {

namespace evaluate {

namespace {

// Each row run through 整理牌列 on WorkHand, its trial scored in full.
class TrialsInTurn final : public RowTrials {
  public:
    TrialsInTurn(Game& t, int seat) : t_(t), seat_(seat) {}
    int run(int row) override { return 整理牌列(t_, seat_, t_.module.Strategies[row]); }
    TrialScore score() override { return ScoreTrial(t_.s.WorkHand, t_.s.CurCode); }
    void keep() override { 整理牌列(t_, seat_, OpList{96}); }
    void finish() override {}

  private:
    Game& t_;
    int seat_;
};

// What WorkHand2 holds when no trial is kept: the seat's hand with the card in play, kept as
// its source says (and not a second time when the seat already holds it: the dealer's 21st card
// at the deal).
void CopyHandWithCurrentCard(GameState& s, int seat, int kind) {
    s.WorkHand2 = s.Hand[seat];
    if (s.CurSource == CardState::Laid) {
        return;
    }
    KindCopies& copies = s.WorkHand2[kind];
    if (!arrange::HoldsCurrentCard(copies, s.CurCard)) {
        copies[arrange::SlotForCurrentCard(copies, s.CurCard)] =
            CardSlot{0, s.CurCard, s.CurSource};
    }
    s.CurCode = 0;
}

void Evaluate(Game& t, int seat, bool inTurn) {
    CheckSeat(seat);
    GameState& s = t.s;
    t.observer->beforeEvaluate(s, seat);
    CheckCard(s.CurCard);
    const int kind = s.Deck[s.CurCard];
    CheckKind(kind);
    if (t.module.StrategyCount > StrategyTable::upper) {
        failProgram("StrategyCount " + std::to_string(t.module.StrategyCount) + " above " +
                    std::to_string(StrategyTable::upper));
    }

    CopyHandWithCurrentCard(s, seat, kind);

    // Every row in order; a later row must score more, with no more cards left over, and an
    // equal score keeps the earlier row.
    TrialsInTurn plain(t, seat);
    SharedTrials shared(t, seat);
    RowTrials& trials = !inTurn && shared.walk() ? static_cast<RowTrials&>(shared) : plain;
    const bool opening = s.StepText == TableStep::开牌;
    int bestLeft = 22;
    int bestTotal = 0;
    int keptCode = 0;
    int laidLastTried = 0;
    s.CanChi = false;
    for (int row = 1; row <= t.module.StrategyCount; ++row) {
        const int left = trials.run(row);
        if (s.CurCode != 0 && seat == 1) {
            s.CanChi = true;
        }
        const TrialScore score = trials.score();
        laidLastTried = score.laid;
        if (IsEligible(opening, s.CurCode, score) && left <= bestLeft && score.total > bestTotal) {
            trials.keep();
            keptCode = s.CurCode;
            bestLeft = left;
            bestTotal = score.total;
        }
    }
    trials.finish();

    s.CurCode = keptCode;
    const LeftOver left = CountLeftOver(s.WorkHand2);
    TestWin(t, seat, left);
    CheckTake(s, kind, left, laidLastTried);

    t.observer->afterEvaluate(s, seat);
}

}  // namespace

void EvaluateHandInTurn(Game& t, int seat) {
    Evaluate(t, seat, true);
}

}  // namespace evaluate

void EvaluateHand(Game& t, int seat) {
    evaluate::Evaluate(t, seat, false);
}

}  // namespace korvel
