#include <string>

#include "engine/ArrangeRun.h"
#include "engine/Engine.h"

namespace korvel {

namespace arrange {

bool runOneOp(Run& r, int op) {
    switch (op) {
        case 90:
            loadSelection(r);
            return false;
        case 95:
            loadSeat(r);
            return false;
        case 96:
            keepBest(r);
            return true;
        case 97:
            commitBest(r);
            return true;
        case 99:
            countLeft(r);
            return true;
        case 100:
            return true;
        case 105:
            addFourth(r);
            return false;
        case 207:
            findTriple(r);
            return false;
        case 301:
        case 302:
        case 303:
        case 304:
        case 401:
        case 402:
            findFixedGroup(r, op);
            return false;
        case 501:
        case 502:
        case 504:
        case 505:
            seqUp(r);
            return false;
        case 503:
            seqDown(r);
            return false;
        case 603:
            findMixed(r);
            return false;
        case 701:
        case 702:
        case 703:
            findPairs(r);
            return false;
        default:
            return false;  // an op no list should hold does nothing
    }
}

namespace {

bool isFixedGroupOp(int op) {
    return (op >= 301 && op <= 304) || op == 401 || op == 402;
}
bool isSeqUpOp(int op) {
    return op == 501 || op == 502 || op == 504 || op == 505;
}

[[noreturn]] void ranPastEnd(std::size_t size) {
    failProgram("op list of " + std::to_string(size) +
                " ops ran past its end without 96, 97, 99 or 100");
}

}  // namespace

// Neighbouring fixed-group ops, and repeated run ops, become one step that runs them in turn.
CompiledOps compileOps(const OpList& ops) {
    using Step = CompiledOps::Step;
    CompiledOps compiled;
    compiled.opCount = ops.size();
    for (int op : ops) {
        Step* last = compiled.steps.empty() ? nullptr : &compiled.steps.back();
        if (isFixedGroupOp(op) && last != nullptr && last->family == Step::Family::FixedGroups &&
            last->count < static_cast<int>(last->fixed.size())) {
            last->fixedKinds[static_cast<std::size_t>(last->count)] = fixedGroupKinds(op);
            last->fixed[static_cast<std::size_t>(last->count++)] = op;
            continue;
        }
        if (last != nullptr && last->family == Step::Family::SeqUp && isSeqUpOp(op)) {
            ++last->count;
            continue;
        }
        if (last != nullptr && last->family == Step::Family::SeqDown && op == 503) {
            ++last->count;
            continue;
        }
        Step step;
        step.op = op;
        step.count = 1;
        if (isFixedGroupOp(op)) {
            step.family = Step::Family::FixedGroups;
            step.fixed[0] = op;
            step.fixedKinds[0] = fixedGroupKinds(op);
        } else if (isSeqUpOp(op)) {
            step.family = Step::Family::SeqUp;
        } else if (op == 503) {
            step.family = Step::Family::SeqDown;
        }
        compiled.steps.push_back(step);
    }
    return compiled;
}

int runOps(Run& r, const CompiledOps& ops) {
    using Family = CompiledOps::Step::Family;
    checkSeat(r.seat);
    for (const CompiledOps::Step& step : ops.steps) {
        switch (step.family) {
            case Family::FixedGroups:
                // Most of these ops find nothing: test their kinds before running them.
                for (int i = 0; i < step.count; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    if ((r.masks().atLeast1 & step.fixedKinds[k]) == step.fixedKinds[k]) {
                        findFixedGroup(r, step.fixed[k]);
                    }
                }
                break;
            case Family::SeqUp:
                for (int i = 0; i < step.count; ++i) {
                    seqUp(r);
                }
                break;
            case Family::SeqDown:
                for (int i = 0; i < step.count; ++i) {
                    seqDown(r);
                }
                break;
            case Family::Single:
                if (runOneOp(r, step.op)) {
                    return r.result;
                }
                break;
        }
    }
    ranPastEnd(ops.opCount);
}

int runOps(Run& r, const OpList& ops) {
    checkSeat(r.seat);
    for (int op : ops) {
        if (runOneOp(r, op)) {
            return r.result;
        }
    }
    ranPastEnd(ops.size());
}

}  // namespace arrange

int 整理牌列(Game& t, int seat, const OpList& ops) {
    checkSeat(seat);
    arrange::Run r(t, seat);
    return arrange::runOps(r, ops);
}

}  // namespace korvel
