#include "engine/RowWalk.h"

#include <algorithm>

namespace korvel::evaluate {

namespace {

// The prunable ops that can still form a group on the counts of a load.
unsigned ActingOps(arrange::Run& r) {
    unsigned acting = 0;
    for (std::size_t bit = 0; bit < kPrunableOps.size(); ++bit) {
        if (arrange::CanAct(kPrunableOps[bit], r.counts(), r.currentKind(),
                            r.t.module.RuleVariant)) {
            acting |= 1u << bit;
        }
    }
    return acting;
}

}  // namespace

// Depth first through the tree, going back to the branching point before each next child.
struct SharedTrials::Walk {
    SharedTrials& out;
    arrange::Run& r;
    arrange::MarkLog& log;
    TrialTally tally;  // of the trial as the ops so far leave it
    bool failed = false;

    // A triple of the kind in play marked with the code an earlier row left: the rows must be
    // run in turn.
    bool needsEarlierRow(int op) {
        return op == 207 && r.s.CurCode == kCarried && r.s.CurSource != CardState::Offered &&
               r.s.CurSource != CardState::SelfDrawn && r.freeCount(r.currentKind()) == 3;
    }

    void record(int leaf) {
        Leaf& l = out.leaves_[static_cast<std::size_t>(leaf)];
        l = {r.result, r.s.CurCode, out.markCount_, log.count, tally};
        std::copy_n(log.marks.begin(), log.count, out.marks_.begin() + out.markCount_);
        out.markCount_ += log.count;
    }

    void visit(const RowTree::Node& node) {
        if (needsEarlierRow(node.op)) {
            failed = true;
            return;
        }
        const int marked = log.count;
        const bool ends = arrange::RunOneOp(r, node.op);
        if (log.count != marked) {
            AddMarks(tally, {log.marks.begin() + marked, log.marks.begin() + log.count});
        }
        if (ends) {
            record(node.leaf);
            return;
        }
        const RowTree::Node& child = out.tree_->nodes[static_cast<std::size_t>(node.firstChild)];
        if (child.nextSibling < 0) {
            visit(child);  // one way on: the branching point above goes back
        } else {
            visitChildren(node);
        }
    }

    // Leaves the run as it found it.
    void visitChildren(const RowTree::Node& node) {
        const arrange::Run::Snapshot before = r.save();
        const TrialTally tallyBefore = tally;
        const std::vector<RowTree::Node>& nodes = out.tree_->nodes;
        for (int c = node.firstChild; c >= 0 && !failed;
             c = nodes[static_cast<std::size_t>(c)].nextSibling) {
            visit(nodes[static_cast<std::size_t>(c)]);
            r.restore(before);
            tally = tallyBefore;
        }
    }
};

bool SharedTrials::walk() {
    if (!t_.rowTrees.walkable(t_.module)) {
        return false;
    }
    GameState& s = t_.s;
    const int curCodeBefore = s.CurCode;
    arrange::MarkLog log;
    arrange::Run r(t_, seat_);
    r.log = &log;
    arrange::LoadSeat(r);
    tree_ = &t_.rowTrees.treeFor(t_.module, ActingOps(r));
    const TrialTally load = TallyTrial(s.WorkHand);
    if (s.CurSource == CardState::Laid) {
        s.CurCode = kCarried;  // the load placed no card and left CurCode as the rows found it
    }
    Walk w{*this, r, log, load};
    w.visitChildren(tree_->nodes[0]);
    s.CurCode = curCodeBefore;
    return !w.failed;
}

int SharedTrials::run(int row) {
    current_ = &leaves_[static_cast<std::size_t>(tree_->leafOfRow[static_cast<std::size_t>(row)])];
    if (current_->curCode != kCarried) {
        t_.s.CurCode = current_->curCode;
    }
    return current_->left;
}

TrialScore SharedTrials::score() {
    return FinishScore(current_->tally, t_.s.CurCode);
}

void SharedTrials::keep() {
    // WorkHand holds the load until finish().
    t_.s.WorkHand2 = t_.s.WorkHand;
    for (const arrange::Mark& m : marksOf(*current_)) {
        t_.s.WorkHand2[m.kind][m.copy].Code = m.code;
    }
}

void SharedTrials::finish() {
    for (const arrange::Mark& m : marksOf(*current_)) {
        t_.s.WorkHand[m.kind][m.copy].Code = m.code;
    }
}

}  // namespace korvel::evaluate
