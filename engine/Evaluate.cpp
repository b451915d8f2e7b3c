// EvaluateHand: tries every strategy row for one seat and the card in play, keeps the best
// arrangement in WorkHand2, then tests it for a win and checks the take.
#include <optional>
#include <string>

#include "engine/ArrangeRun.h"
#include "engine/Engine.h"
#include "engine/EvaluateSteps.h"

namespace korvel {

namespace {

using namespace evaluate;

// Steps 1 and 2: the seat's hand with the card in play, kept as its source says (and not a
// second time when the seat already holds it: the dealer's 21st card at the deal).
void copyHandWithCurrentCard(GameState& s, int seat, int kind) {
    s.WorkHand2 = s.Hand[seat];
    if (s.CurSource == 1) {
        return;
    }
    KindCopies& copies = s.WorkHand2[kind];
    if (!arrange::holdsCurrentCard(copies, s.CurCard)) {
        copies[arrange::slotForCurrentCard(copies, s.CurCard)] =
            CardSlot{0, s.CurCard, s.CurSource};
    }
    s.CurCode = 0;
}

struct Best {
    int left = 22;
    int total = 0;
    int curCode = 0;
    int laidLastTried = 0;
    std::optional<LeftOver> leftOver;  // of the kept trial, when known without counting it
};

// One row after another, each trial in WorkHand as the row leaves it. The rows start from one
// load of the seat, and a trial is scored from that load's tally and the copies the row marked;
// a row that changed the seat's Hand or reloaded WorkHand another way is run and scored in
// full, and so are the rows after it.
struct RowRunner {
    RowRunner(Game& table, int seatNumber, const arrange::Loaded& load, const TrialTally& tally)
        : t(table), seat(seatNumber), loaded(load), base(tally) {
        t.s.WorkHand = loaded.work;
        log.onLoad = true;  // WorkHand is the load
    }

    int run(const arrange::CompiledOps& row, TrialScore& score) {
        arrange::Run r(t, seat);
        if (preloaded) {
            r.loaded = &loaded;
            r.log = &log;
        }
        const int left = arrange::runOps(r, row);
        preloaded = preloaded && r.loaded != nullptr;
        if (preloaded && log.onLoad) {
            TrialTally tally = base;
            addMarks(tally, log);
            score = finishScore(tally, t.s.CurCode);
        } else {
            score = scoreTrial(t.s.WorkHand, t.s.CurCode);
        }
        return left;
    }

    Game& t;
    int seat;
    const arrange::Loaded& loaded;
    const TrialTally& base;
    arrange::MarkLog log;
    bool preloaded = true;
};

// The choice of step 4 for one row: an equal total never replaces an earlier row. True when
// the row is kept.
bool consider(GameState& s, int seat, bool opening, int left, const TrialScore& score, Best& best) {
    if (s.CurCode != 0 && seat == 1) {
        s.CanChi = true;
    }
    best.laidLastTried = score.laid;
    if (isEligible(opening, s.CurCode, score) && left <= best.left && score.total > best.total) {
        best.curCode = s.CurCode;
        best.left = left;
        best.total = score.total;
        return true;
    }
    return false;
}

void tryInTurn(Game& t, int seat, const PreparedRows& prepared, const arrange::Loaded& loaded,
               const TrialTally& base, Best& best) {
    RowRunner rows(t, seat, loaded, base);
    const bool opening = t.s.StepText == TableStep::开牌;
    for (int i = 1; i <= t.module.StrategyCount; ++i) {
        TrialScore score;
        const int left = rows.run(compiledRow(prepared, i), score);
        if (consider(t.s, seat, opening, left, score, best)) {
            整理牌列(t, seat, OpList{96});
        }
    }
}

// The rows run as a tree; the choice is then made in row order on their outcomes, and the
// trials that op 96 and the last row would have left are written afterwards.
bool tryShared(Game& t, int seat, const PreparedRows& prepared, const arrange::Loaded& loaded,
               const TrialTally& base, Best& best) {
    SharedRows shared(prepared, t, seat, loaded, base);
    if (!shared.run()) {
        return false;
    }
    GameState& s = t.s;
    const bool opening = s.StepText == TableStep::开牌;
    int kept = 0;
    for (int i = 1; i <= t.module.StrategyCount; ++i) {
        const RowOutcome& out = shared.outcome(i);
        s.CurCode = out.curCode;
        if (consider(s, seat, opening, out.left, out.score, best)) {
            kept = i;
        }
    }
    if (kept != 0) {
        shared.trialOf(kept, s.WorkHand2);
        best.leftOver = shared.leftOverOf(kept);
    }
    shared.trialOf(t.module.StrategyCount, s.WorkHand);
    return true;
}

// Step 4: every strategy row in order.
Best tryStrategies(Game& t, int seat) {
    Best best;
    t.s.CanChi = false;
    if (t.module.StrategyCount < 1) {
        return best;
    }
    if (t.module.StrategyCount > StrategyTable::upper) {
        failProgram("StrategyCount " + std::to_string(t.module.StrategyCount) + " above " +
                    std::to_string(StrategyTable::upper));
    }
    const PreparedRows& prepared = prepareRows(t.module);
    const arrange::Loaded& loaded = arrange::loadOnce(t, seat);
    const TrialTally base = tallyLoad(loaded);
    if (!tryShared(t, seat, prepared, loaded, base, best)) {
        tryInTurn(t, seat, prepared, loaded, base, best);
    }
    return best;
}

}  // namespace

void EvaluateHand(Game& t, int seat) {
    checkSeat(seat);
    GameState& s = t.s;
    t.observer->beforeEvaluate(s, seat);
    checkCard(s.CurCard);
    const int kind = s.Deck[s.CurCard];
    checkKind(kind);

    copyHandWithCurrentCard(s, seat, kind);
    const Best best = tryStrategies(t, seat);
    s.CurCode = best.curCode;
    const LeftOver left = best.leftOver ? *best.leftOver : countLeftOver(s.WorkHand2);
    testWin(t, seat, left);
    checkTake(s, kind, left, best.laidLastTried);

    t.observer->afterEvaluate(s, seat);
}

}  // namespace korvel
