// The strategy rows as the evaluation runs them. Every row starts from the same load of the
// seat, and many begin with the same ops (rows 4 and 6 are even equal): those ops are run once,
// as a tree walked depth first, and each row's trial is rebuilt from the copies it marked.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/EvaluateSteps.h"

namespace korvel::evaluate {

constexpr int kRows = StrategyTable::upper;

struct TreeNode {
    int op = 0;
    std::uint32_t fixedKinds = 0;  // a fixed group's kinds: it forms nothing unless all are free
    std::vector<int> children;
    int leaf = -1;  // the outcome slot of the rows that end at this op
};

struct PreparedRows {
    std::array<arrange::CompiledOps, kRows + 1> compiled;
    std::vector<TreeNode> tree;  // node 0: the load every row starts with
    std::array<int, kRows + 1> leafOfRow{};
    int leaves = 0;
    bool shared = false;
};

namespace {

bool endsRun(int op) {
    return op == 99 || op == 100;
}

// A row the tree can hold: it loads the seat once, ends with a count, and in between only
// groups.
bool isGroupingRow(const OpList& row) {
    if (row.empty() || row.front() != 95) {
        return false;
    }
    const auto end = std::find_if(row.begin(), row.end(), endsRun);
    return end != row.end() && std::none_of(row.begin() + 1, end, [](int op) {
               return op == 90 || op == 95 || op == 96 || op == 97 || op == 105;
           });
}

int childWithOp(std::vector<TreeNode>& tree, int node, int op) {
    for (int child : tree[static_cast<std::size_t>(node)].children) {
        if (tree[static_cast<std::size_t>(child)].op == op) {
            return child;
        }
    }
    const bool fixed = (op >= 301 && op <= 304) || op == 401 || op == 402;
    tree.push_back(TreeNode{op, fixed ? arrange::fixedGroupKinds(op) : 0u, {}, -1});
    const int child = static_cast<int>(tree.size()) - 1;
    tree[static_cast<std::size_t>(node)].children.push_back(child);
    return child;
}

void buildTree(PreparedRows& p, const ModuleState& m) {
    const int count = std::min(m.StrategyCount, kRows);
    for (int i = 1; i <= count; ++i) {
        if (!isGroupingRow(m.Strategies[i])) {
            return;
        }
    }
    p.tree.push_back(TreeNode{95, 0, {}, -1});
    for (int i = 1; i <= count; ++i) {
        const OpList& row = m.Strategies[i];
        int node = 0;
        for (std::size_t pos = 1; pos < row.size(); ++pos) {
            node = childWithOp(p.tree, node, row[pos]);
            if (endsRun(row[pos])) {
                break;
            }
        }
        TreeNode& end = p.tree[static_cast<std::size_t>(node)];
        if (end.leaf < 0) {
            end.leaf = p.leaves++;
        }
        p.leafOfRow[static_cast<std::size_t>(i)] = end.leaf;
    }
    p.shared = true;
}

PreparedRows prepare(const ModuleState& m) {
    PreparedRows p;
    for (int i = 1; i <= kRows; ++i) {
        p.compiled[static_cast<std::size_t>(i)] = arrange::compileOps(m.Strategies[i]);
    }
    buildTree(p, m);
    return p;
}

}  // namespace

const PreparedRows& prepareRows(const ModuleState& m) {
    // The table is fixed once built; a changed table (a test's own rows) is prepared again.
    thread_local StrategyTable seen;
    thread_local int seenCount = -1;
    thread_local PreparedRows prepared;
    if (seenCount != m.StrategyCount || !(seen == m.Strategies)) {
        seen = m.Strategies;
        seenCount = m.StrategyCount;
        prepared = prepare(m);
    }
    return prepared;
}

const arrange::CompiledOps& compiledRow(const PreparedRows& p, int row) {
    if (!StrategyTable::inRange(row)) {
        failProgram("strategy row " + std::to_string(row) + " outside 1..30");
    }
    return p.compiled[static_cast<std::size_t>(row)];
}

// Each leaf's outcome and the copies its rows marked, kept between calls to spare the
// allocation.
struct SharedRows::Impl {
    struct LeafMarks {
        std::array<arrange::MarkLog::Mark, kKinds * kCopies> marks;
        int count = 0;
    };
    std::array<RowOutcome, kRows> outcomes;
    std::array<LeafMarks, kRows> marks;
    arrange::MarkLog log;

    static Impl& instance() {
        thread_local Impl impl;
        return impl;
    }
};

SharedRows::SharedRows(const PreparedRows& prepared, Table& t, int seat,
                       const arrange::Loaded& loaded, const TrialTally& base)
    : prepared_(prepared), t_(t), seat_(seat), loaded_(loaded), base_(base) {}

namespace {

// Depth first through the tree; the tally of the trial follows the copies marked on the way.
struct TreeWalk {
    arrange::Run& r;
    const std::vector<TreeNode>& tree;
    SharedRows::Impl& impl;
    TrialTally tally;

    void record(int leaf) {
        const auto at = static_cast<std::size_t>(leaf);
        impl.outcomes[at] = {r.result, r.s.CurCode, finishScore(tally, r.s.CurCode)};
        auto& kept = impl.marks[at];
        kept.count = impl.log.count;
        std::copy_n(impl.log.marks.begin(), impl.log.count, kept.marks.begin());
    }

    // Runs the node's op; true when it ends the run.
    bool runNode(const TreeNode& node) {
        if (node.fixedKinds != 0 && (r.masks().atLeast1 & node.fixedKinds) != node.fixedKinds) {
            return false;
        }
        const int marked = impl.log.count;
        const bool ended = arrange::runOneOp(r, node.op);
        if (impl.log.count != marked) {
            addMarks(tally, impl.log, marked);
        }
        return ended;
    }

    void visit(int index) {
        for (;;) {
            const TreeNode& node = tree[static_cast<std::size_t>(index)];
            if (runNode(node)) {
                record(node.leaf);
                return;
            }
            if (node.children.size() != 1) {
                break;
            }
            index = node.children.front();
        }
        const TreeNode& node = tree[static_cast<std::size_t>(index)];
        arrange::Run::Snapshot before;
        r.save(before);
        const TrialTally tallyBefore = tally;
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0) {
                r.restore(before);
                tally = tallyBefore;
            }
            visit(node.children[i]);
        }
    }
};

}  // namespace

bool SharedRows::run() {
    if (!prepared_.shared || !loaded_.placedCard) {
        return false;  // a placed card keeps CurCode from row to row: run the rows in turn
    }
    Impl& impl = Impl::instance();
    impl.log.count = 0;
    impl.log.onLoad = true;  // loadOnce left WorkHand loaded
    arrange::Run r(t_, seat_);
    r.loaded = &loaded_;
    r.log = &impl.log;
    r.writesWork = false;  // WorkHand stays the load; the trials are rebuilt from the marks
    TreeWalk{r, prepared_.tree, impl, base_}.visit(0);
    return true;
}

const RowOutcome& SharedRows::outcome(int row) const {
    const int leaf = prepared_.leafOfRow[static_cast<std::size_t>(row)];
    return Impl::instance().outcomes[static_cast<std::size_t>(leaf)];
}

void SharedRows::trialOf(int row, SeatHand& hand) const {
    const int leaf = prepared_.leafOfRow[static_cast<std::size_t>(row)];
    const Impl::LeafMarks& kept = Impl::instance().marks[static_cast<std::size_t>(leaf)];
    hand = loaded_.work;
    for (int i = 0; i < kept.count; ++i) {
        const arrange::MarkLog::Mark& m = kept.marks[static_cast<std::size_t>(i)];
        hand[m.kind][m.copy].Code = m.code;
    }
}

}  // namespace korvel::evaluate
