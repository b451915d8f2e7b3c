// Scoring a trial arrangement and the checks of the take on the kept arrangement.
#include "engine/Evaluation.h"
#include "engine/Scoring.h"

#include <array>

namespace korvel::evaluate {

namespace {

// GroupWeight and weightClass of every stored code, looked up once per card: the evaluation
// scores 29 trials per call.
struct CodeScore {
    int weight = -3;
    int mixedTakeWeight = -3;  // the weight while CurCode is 601 or 602
    WeightClass cls = WeightClass::Loose;
    // The same as counts to add up.
    int loose = 1;
    int pair = 0;
    int mixedBig = 0;
    int mixedSmall = 0;
};
constexpr int kCodeLimit = 1000;

std::array<CodeScore, kCodeLimit> BuildCodeScores() {
    std::array<CodeScore, kCodeLimit> t{};
    for (int code = 0; code < kCodeLimit; ++code) {
        const WeightClass cls = weightClass(code);
        t[static_cast<std::size_t>(code)] = {GroupWeight(code, 0),
                                             GroupWeight(code, 601),
                                             cls,
                                             cls == WeightClass::Loose ? 1 : 0,
                                             cls == WeightClass::Pair ? 1 : 0,
                                             code == 601 ? 1 : 0,
                                             code == 602 || code == 603 ? 1 : 0};
    }
    return t;
}

// Built before main; nothing evaluates a hand during static initialisation.
const std::array<CodeScore, kCodeLimit> kCodeScores = BuildCodeScores();
const CodeScore kOtherCode;  // codes outside the table weigh as loose cards

const CodeScore& ScoreOf(int code) {
    return code >= 0 && code < kCodeLimit ? kCodeScores[static_cast<std::size_t>(code)]
                                          : kOtherCode;
}

void AddCard(TrialTally& tally, int code, int sign) {
    const CodeScore& cs = ScoreOf(code);
    tally.sums.total += sign * cs.weight;
    tally.sums.loose += sign * cs.loose;
    tally.sums.pairs += sign * cs.pair;
    tally.mixedBig += sign * cs.mixedBig;
    tally.mixedSmall += sign * cs.mixedSmall;
}

}  // namespace

TrialTally TallyTrial(const SeatHand& trial) {
    TrialTally tally;
    for (const KindCopies& copies : trial) {
        for (const CardSlot& c : copies) {
            if (c.State == CardState::Laid || c.State == CardState::Offered ||
                c.State == CardState::InHand) {
                AddCard(tally, c.Code, 1);
                tally.sums.laid += c.State == CardState::Laid ? 1 : 0;
            }
        }
    }
    return tally;
}

// A marked copy was free (Code 0, in hand or in play) and now weighs as its group.
void AddMarks(TrialTally& tally, std::span<const arrange::Mark> marks) {
    const CodeScore& loose = ScoreOf(0);
    const int count = static_cast<int>(marks.size());
    tally.sums.total -= count * loose.weight;
    tally.sums.loose -= count;
    for (const arrange::Mark& m : marks) {
        AddCard(tally, m.code, 1);
    }
}

TrialScore FinishScore(const TrialTally& tally, int curCode) {
    TrialScore score = tally.sums;
    if (curCode == 601 || curCode == 602) {
        const CodeScore& big = ScoreOf(601);
        const CodeScore& small = ScoreOf(602);
        score.total -= tally.mixedBig * (big.weight - big.mixedTakeWeight) +
                       tally.mixedSmall * (small.weight - small.mixedTakeWeight);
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
            left.loose += held && (c.Code == 0 || c.Code == 801) ? 1 : 0;
            left.pairs += held && (c.Code == 701 || c.Code == 702) ? 1 : 0;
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
                if (undo.State != CardState::Laid && undo.Code != 201 && undo.Code != 205) {
                    undo.Code = 0;
                }
            }
            return;
        }
    }
}

}  // namespace korvel::evaluate
