#pragma once
// The parts of EvaluateHand (Evaluate.cpp): the trials of the strategy rows, their scores
// (EvaluateScore.cpp), the win test of the kept arrangement (EvaluateWin.cpp) and the checks of
// the take.
#include <span>
#include <string>

#include "engine/ArrangeOps.h"
#include "engine/Game.h"

namespace korvel::evaluate {

// One trial arrangement scored, the bonus of a (nearly) complete hand included.
struct TrialScore {
    int total = 0;
    int loose = 0;
    int pairs = 0;
    int laid = 0;
};
TrialScore ScoreTrial(const SeatHand& trial, int curCode);

// The sums of a trial before its CurCode is known: weights as without a mixed take, and what a
// mixed take would take off them.
struct TrialTally {
    TrialScore sums;
    int mixedTakeLoss = 0;
};
TrialTally TallyTrial(const SeatHand& trial);
// Free copies (Code 0) that the marks gave a group.
void AddMarks(TrialTally& tally, std::span<const arrange::Mark> marks);
TrialScore FinishScore(const TrialTally& tally, int curCode);
// The opening deal's step makes every trial eligible.
bool IsEligible(bool opening, int curCode, const TrialScore& score);
bool IsEligible(const GameState& s, const TrialScore& score);

// The trials of the strategy rows, in row order, as EvaluateHand reads them.
class RowTrials {
  public:
    virtual ~RowTrials() = default;
    // Row `row`'s trial: its op 99 count, and CurCode as the row leaves it.
    virtual int run(int row) = 0;
    // The score of the trial just run.
    virtual TrialScore score() = 0;
    // WorkHand2 becomes the trial just run (op 96).
    virtual void keep() = 0;
    // WorkHand as the last row run leaves it.
    virtual void finish() = 0;
};

// EvaluateHand with every row run in turn through 整理牌列 and every trial scored in full: the
// plain form of the evaluation, which EvaluateHand follows faster.
void EvaluateHandInTurn(Game& t, int seat);

// Loose and pair cards of the kept arrangement, among the cards in hand and in play.
struct LeftOver {
    int loose = 0;
    int pairs = 0;
    bool complete() const { return loose == 0 && pairs <= 2; }
};
LeftOver CountLeftOver(const SeatHand& kept);

// The win test of the kept arrangement: HandXi, and on a win StatusText, DealerSeat, HandTun
// and 胡牌类型.
void TestWin(Game& t, int seat, const LeftOver& left);
std::string WinText(int seat, int handXi, bool selfDrawn, const std::string& pattern, int tun);

// Drops the take when a card just played is not taken, or when the seat would keep a loose
// copy of the kind it takes (or has laid 15 cards and does not win).
void CheckTake(GameState& s, int kind, const LeftOver& left, int laidCards);

}  // namespace korvel::evaluate
