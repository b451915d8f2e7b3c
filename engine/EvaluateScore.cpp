// Scoring a trial arrangement and the checks of the take on the kept arrangement.
#include "engine/Evaluation.h"
#include "engine/GroupCodes.h"

namespace korvel::evaluate {

namespace {

// One more card of a trial, weighed as without a mixed take.
void AddCard(TrialTally& tally, int code) {
    const GroupCode& g = GroupCodeOf(code);
    tally.sums.total += g.weight;
    tally.sums.loose += g.weightClass == WeightClass::Loose ? 1 : 0;
    tally.sums.pairs += g.weightClass == WeightClass::Pair ? 1 : 0;
    tally.mixedTakeLoss += g.weight - g.weightMixedTake;
}

}  // namespace

TrialTally TallyTrial(const SeatHand& trial) {
    TrialTally tally;
    for (const KindCopies& copies : trial) {
        for (const CardSlot& c : copies) {
            if (c.State == CardState::Laid || c.State == CardState::Offered ||
                c.State == CardState::InHand) {
                AddCard(tally, c.Code);
                tally.sums.laid += c.State == CardState::Laid ? 1 : 0;
            }
        }
    }
    return tally;
}

// A marked copy was free (Code 0, in hand or in play) and now weighs as its group.
void AddMarks(TrialTally& tally, std::span<const arrange::Mark> marks) {
    const GroupCode& loose = GroupCodeOf(0);
    for (const arrange::Mark& m : marks) {
        tally.sums.total -= loose.weight;
        tally.sums.loose -= 1;
        AddCard(tally, m.code);
    }
}

TrialScore FinishScore(const TrialTally& tally, int curCode) {
    TrialScore score = tally.sums;
    if (GroupCodeOf(curCode).shape == GroupShape::Mixed) {
        score.total -= tally.mixedTakeLoss;
    }
    if (score.loose == 0 && score.pairs <= 2 && score.total >= 1200) {
        score.total += 360;
    } else if (score.loose == 1 && score.pairs <= 2 && score.total >= 1320) {
        score.total += 120;
    }
    return score;
}

TrialScore ScoreTrial(const SeatHand& trial, int curCode) {
    return FinishScore(TallyTrial(trial), curCode);
}

bool IsEligible(bool opening, int curCode, const TrialScore& score) {
    return opening || curCode <= 602 || score.total >= 2160 ||
           (score.total >= 1440 && score.laid <= 7);
}

bool IsEligible(const GameState& s, const TrialScore& score) {
    return IsEligible(s.StepText == TableStep::开牌, s.CurCode, score);
}

LeftOver CountLeftOver(const SeatHand& kept) {
    LeftOver left;
    for (const KindCopies& copies : kept) {
        for (const CardSlot& c : copies) {
            const bool held = c.State == CardState::Offered || c.State == CardState::InHand ||
                              c.State == CardState::SelfDrawn;
            left.loose += held && (c.Code == 0 || c.Code == KeepMark) ? 1 : 0;
            left.pairs += held && GroupCodeOf(c.Code).shape == GroupShape::Pair ? 1 : 0;
        }
    }
    return left;
}

void CheckTake(GameState& s, int kind, const LeftOver& left, int laidCards) {
    if (s.StepText == TableStep::出手中牌 && left.complete()) {
        s.CurCode = 0;  // a card just played from a hand is not taken by a complete hand
    }
    if (s.CurCode == 0) {
        return;
    }
    KindCopies& copies = s.WorkHand2[kind];
    const bool tooManyLaid = s.StatusText != TableStatus::胡牌 && laidCards >= 15;
    for (const CardSlot& c : copies) {
        if (c.State == CardState::InHand && (c.Code == 0 || tooManyLaid)) {
            s.CurCode = 0;
            // Laid cards and a dealt 坎 keep their groups: only the take is undone.
            for (CardSlot& undo : copies) {
                if (!arrange::KeepsItsCode(undo)) {
                    undo.Code = 0;
                }
            }
            return;
        }
    }
}

}  // namespace korvel::evaluate
