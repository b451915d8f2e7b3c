#pragma once
// The steps of EvaluateHand (Evaluate.cpp): scoring one trial arrangement, the win test of the
// kept arrangement (EvaluateWin.cpp) and the checks of the take.
#include <array>
#include <string>

#include "engine/ArrangeRun.h"
#include "engine/Game.h"

namespace korvel::evaluate {

// One trial arrangement scored, the bonus of a (nearly) complete hand included.
struct TrialScore {
    int total = 0;
    int loose = 0;
    int pairs = 0;
    int laid = 0;
};
TrialScore scoreTrial(const SeatHand& trial, int curCode);

// The sums of a trial before its CurCode is known: weights as without a mixed take, and the
// mixed-group cards whose weight a mixed take lowers. A trial is its load's tally plus the
// copies the row marked.
struct TrialTally {
    TrialScore sums;
    int mixedBig = 0;    // code 601
    int mixedSmall = 0;  // codes 602 and 603
};
TrialTally tallyTrial(const SeatHand& trial);
// The same for a load, from its free copies and the copies that kept their codes.
TrialTally tallyLoad(const arrange::Loaded& load);
// Adds the marks of the log from `first` on.
void addMarks(TrialTally& tally, const arrange::MarkLog& log, int first = 0);
TrialScore finishScore(const TrialTally& tally, int curCode);
bool isEligible(const GameState& s, const TrialScore& score);
// The same with the opening deal's step (every trial is eligible then) looked up once.
inline bool isEligible(bool opening, int curCode, const TrialScore& score) {
    return opening || curCode <= 602 || score.total >= 2160 ||
           (score.total >= 1440 && score.laid <= 7);
}

// The strategy table prepared once for the evaluation (EvaluateRows.cpp): every row with its
// steps looked up, and, when every row loads the seat, only groups and ends with a count, the
// rows as a tree of the ops they begin with alike.
struct PreparedRows;
const PreparedRows& prepareRows(const ModuleState& m);
const arrange::CompiledOps& compiledRow(const PreparedRows& p, int row);

// Loose and pair cards of the kept arrangement, among the cards in hand and in play.
struct LeftOver {
    int loose = 0;
    int pairs = 0;
    bool complete() const { return loose == 0 && pairs <= 2; }
};

// What one row left: its count, its CurCode and its trial's score.
struct RowOutcome {
    int left = 0;
    int curCode = 0;
    TrialScore score;
};
// Runs all rows over one load of the seat, each op that rows begin with alike once. Fills
// outcome(row) for every row; afterwards trialOf writes a row's trial into a hand. False (and
// nothing run) when the table cannot be run so.
class SharedRows {
  public:
    SharedRows(const PreparedRows& prepared, Game& t, int seat, const arrange::Loaded& loaded,
               const TrialTally& base);
    bool run();
    // Rows 1..StrategyCount, after run().
    const RowOutcome& outcome(int row) const { return outcomes_[static_cast<std::size_t>(row)]; }
    void trialOf(int row, SeatHand& hand) const;
    // countLeftOver of that trial, from the load and the copies the row marked.
    LeftOver leftOverOf(int row) const;

    struct Impl;

  private:
    const PreparedRows& prepared_;
    Game& t_;
    int seat_;
    const arrange::Loaded& loaded_;
    const TrialTally& base_;
    Impl& impl_;
    std::array<RowOutcome, StrategyTable::upper + 1> outcomes_{};
};

LeftOver countLeftOver(const SeatHand& kept);

// The win test of the kept arrangement: HandXi, and on a win StatusText, DealerSeat, HandTun
// and 胡牌类型.
void testWin(Game& t, int seat, const LeftOver& left);
std::string winText(int seat, int handXi, bool selfDrawn, const std::string& pattern, int tun);

// Drops the take when a card just played is not taken, or when the seat would keep a loose
// copy of the kind it takes (or has laid 15 cards and does not win).
void checkTake(GameState& s, int kind, const LeftOver& left, int laidCards);

}  // namespace korvel::evaluate
