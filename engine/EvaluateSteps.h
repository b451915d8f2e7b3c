#pragma once
// The steps of EvaluateHand (Evaluate.cpp): scoring one trial arrangement, the win test of the
// kept arrangement (EvaluateWin.cpp) and the checks of the take.
#include <array>
#include <string>

#include "engine/ArrangeRun.h"
#include "engine/Table.h"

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
void addMarks(TrialTally& tally, const arrange::MarkLog& log);
TrialScore finishScore(const TrialTally& tally, int curCode);
bool isEligible(const TableState& s, const TrialScore& score);

// The strategy rows with their steps looked up, and which rows repeat an earlier row of
// grouping ops only (none when a row of the table does anything else).
struct RowRepeats {
    std::array<arrange::CompiledOps, StrategyTable::upper + 1> rows;
    std::array<bool, StrategyTable::upper + 1> repeated{};
};
const RowRepeats& repeatedRows(const ModuleState& m);

// Loose and pair cards of the kept arrangement, among the cards in hand and in play.
struct LeftOver {
    int loose = 0;
    int pairs = 0;
    bool complete() const { return loose == 0 && pairs <= 2; }
};
LeftOver countLeftOver(const SeatHand& kept);

// The win test of the kept arrangement: HandXi, and on a win StatusText, DealerSeat, HandTun
// and 胡牌类型.
void testWin(Table& t, int seat, const LeftOver& left);
std::string winText(int seat, int handXi, bool selfDrawn, const std::string& pattern, int tun);

// Drops the take when a card just played is not taken, or when the seat would keep a loose
// copy of the kind it takes (or has laid 15 cards and does not win).
void checkTake(TableState& s, int kind, const LeftOver& left, int laidCards);

}  // namespace korvel::evaluate
