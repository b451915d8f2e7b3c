// The strategy rows as the evaluation runs them. Every row starts from the same load of the
// seat, and many begin with the same ops (rows 4 and 6 are even equal): those ops are run once,
// as a tree walked depth first, and each row's trial is rebuilt from the copies it marked.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/EvaluateSteps.h"

namespace korvel::evaluate {

constexpr int kRows = StrategyTable::upper;

// A node of the tree as the rows are added to it.
struct TreeNode {
    int op = 0;
    std::uint32_t fixedKinds = 0;  // a fixed group's kinds: it forms nothing unless all are free
    std::vector<int> children;
    int leaf = -1;  // the outcome slot of the rows that end at this op
};

// The same node as the walk reads it: the children of a node are neighbours in the tree.
struct WalkNode {
    int op = 0;
    std::uint32_t fixedKinds = 0;
    int firstChild = 0;
    int childCount = 0;
    int leaf = -1;
};

// The grouping ops a load can leave out of the rows, as bits 0..10. One that can form nothing
// on the load never forms anything later (marking only lowers the counts), so the rows without
// it leave the same trials, and rows that differ only by such ops become one.
constexpr std::array<int, 11> kPrunableOps = {301, 302, 303, 304, 401, 402,
                                              207, 603, 501, 503, 703};
constexpr int kPrunableSets = 1 << kPrunableOps.size();

int prunableBit(int op) {
    switch (op) {
        case 301:
        case 302:
        case 303:
        case 304:
            return op - 301;
        case 401:
        case 402:
            return op - 401 + 4;
        case 207:
            return 6;
        case 603:
            return 7;
        case 501:
        case 502:
        case 504:
        case 505:
            return 8;
        case 503:
            return 9;
        case 701:
        case 702:
        case 703:
            return 10;
        default:
            return -1;
    }
}

// The rows as a tree of the ops they begin with alike, each row without the prunable ops
// outside one set.
struct RowTree {
    std::vector<WalkNode> nodes;  // node 0: the load every row starts with
    std::array<int, kRows + 1> leafOfRow{};
    int leaves = 0;
};

struct PreparedRows {
    unsigned generation = 0;  // a new number for every table prepared
    std::array<arrange::CompiledOps, kRows + 1> compiled;
    std::array<OpList, kRows + 1> rows;
    int rowCount = 0;
    bool shared = false;
    // By the set of prunable ops kept, built when a load first needs it: most sets never occur.
    mutable std::vector<std::unique_ptr<RowTree>> trees;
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

bool allGroupingRows(const ModuleState& m) {
    const int count = std::min(m.StrategyCount, kRows);
    for (int i = 1; i <= count; ++i) {
        if (!isGroupingRow(m.Strategies[i])) {
            return false;
        }
    }
    return true;
}

bool keeps(int opSet, int op) {
    const int bit = prunableBit(op);
    return bit < 0 || (opSet & (1 << bit)) != 0;
}

// The nodes laid out breadth first, so that the children of each node lie side by side.
std::vector<WalkNode> layOut(const std::vector<TreeNode>& built) {
    std::vector<WalkNode> nodes;
    std::vector<int> order{0};
    nodes.push_back({built[0].op, built[0].fixedKinds, 0, 0, built[0].leaf});
    for (std::size_t i = 0; i < order.size(); ++i) {
        const TreeNode& from = built[static_cast<std::size_t>(order[i])];
        nodes[i].firstChild = static_cast<int>(nodes.size());
        nodes[i].childCount = static_cast<int>(from.children.size());
        for (int child : from.children) {
            const TreeNode& c = built[static_cast<std::size_t>(child)];
            order.push_back(child);
            nodes.push_back({c.op, c.fixedKinds, 0, 0, c.leaf});
        }
    }
    return nodes;
}

RowTree buildTree(const PreparedRows& p, int opSet) {
    RowTree tree;
    std::vector<TreeNode> built{TreeNode{95, 0, {}, -1}};
    for (int i = 1; i <= p.rowCount; ++i) {
        const OpList& row = p.rows[static_cast<std::size_t>(i)];
        int node = 0;
        for (std::size_t pos = 1; pos < row.size(); ++pos) {
            if (!keeps(opSet, row[pos])) {
                continue;
            }
            node = childWithOp(built, node, row[pos]);
            if (endsRun(row[pos])) {
                break;
            }
        }
        TreeNode& end = built[static_cast<std::size_t>(node)];
        if (end.leaf < 0) {
            end.leaf = tree.leaves++;
        }
        tree.leafOfRow[static_cast<std::size_t>(i)] = end.leaf;
    }
    tree.nodes = layOut(built);
    return tree;
}

const RowTree& treeFor(const PreparedRows& p, int opSet) {
    std::unique_ptr<RowTree>& tree = p.trees[static_cast<std::size_t>(opSet)];
    if (!tree) {
        tree = std::make_unique<RowTree>(buildTree(p, opSet));
    }
    return *tree;
}

// The prunable ops that can still form a group on this load.
int actingOps(const arrange::WorkCounts& counts, int currentKind, int ruleVariant) {
    int set = 0;
    for (std::size_t bit = 0; bit < kPrunableOps.size(); ++bit) {
        if (arrange::canAct(kPrunableOps[bit], counts, currentKind, ruleVariant)) {
            set |= 1 << bit;
        }
    }
    return set;
}

PreparedRows prepare(const ModuleState& m) {
    thread_local unsigned generations = 0;
    PreparedRows p;
    p.generation = ++generations;
    for (int i = 1; i <= kRows; ++i) {
        p.compiled[static_cast<std::size_t>(i)] = arrange::compileOps(m.Strategies[i]);
        p.rows[static_cast<std::size_t>(i)] = m.Strategies[i];
    }
    p.rowCount = std::min(m.StrategyCount, kRows);
    p.shared = allGroupingRows(m);
    if (p.shared) {
        p.trees.resize(kPrunableSets);
    }
    return p;
}

}  // namespace

const PreparedRows& prepareRows(const ModuleState& m) {
    // Prepared again only for another table (or a changed one: a test's own rows).
    thread_local std::uint64_t seenRevision = 0;
    thread_local int seenCount = -1;
    thread_local PreparedRows prepared;
    if (m.Strategies.revision() != seenRevision || m.StrategyCount != seenCount) {
        prepared = prepare(m);
        seenRevision = m.Strategies.revision();
        seenCount = m.StrategyCount;
    }
    return prepared;
}

const arrange::CompiledOps& compiledRow(const PreparedRows& p, int row) {
    if (!StrategyTable::inRange(row)) {
        failProgram("strategy row " + std::to_string(row) + " outside 1..30");
    }
    return p.compiled[static_cast<std::size_t>(row)];
}

// What a walk of the tree reads: the free and in-hand copies of the load, the card in play's
// kind and source, the rule variant and the rows. A walk starts with CurCode 0 when the card in
// play is placed by the load; a card already placed in a group leaves CurCode from row to row,
// and the walk then marks the rows that keep the code they start with (kCarried).
constexpr int kCarried = -1;

struct WalkKey {
    std::array<std::uint8_t, kKinds + 1> freeCopies{};
    std::array<std::uint8_t, kKinds + 1> inHand{};
    int kind = 0;
    int source = 0;
    int ruleVariant = 0;
    unsigned generation = 0;  // 0: no walk kept
    bool operator==(const WalkKey&) const = default;

    std::size_t hash() const {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        for (std::size_t k = 1; k <= static_cast<std::size_t>(kKinds); ++k) {
            mix(static_cast<std::uint64_t>(freeCopies[k]) | (std::uint64_t{inHand[k]} << 8));
        }
        mix(static_cast<std::uint64_t>(kind) | (static_cast<std::uint64_t>(source) << 8) |
            (static_cast<std::uint64_t>(ruleVariant) << 16));
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// One walk's outcome for every leaf: the count, CurCode, what the marks add to the load's
// tally and the marks themselves (for the trials written afterwards). It depends on the
// WalkKey alone, so an equal position met again (the same seat offered another copy of a
// kind, or evaluated again after a step that changed nothing it reads) is not walked again.
struct WalkResult {
    // Small, as a walk's leaves are read again on every evaluation that meets its position:
    // counts of at most 80 cards, codes below 1000, at most 30 leaves of 80 marks each.
    struct Leaf {
        int total = 0;  // with the counts below, what the marks add to the load's tally
        std::int16_t curCode = 0;
        std::int16_t left = 0;  // a count, or the last group's code for a row ending in 100
        std::uint16_t firstMark = 0;
        std::uint8_t markCount = 0;
        std::int8_t loose = 0;
        std::int8_t pairs = 0;
        std::int8_t laid = 0;
        std::int8_t mixedBig = 0;
        std::int8_t mixedSmall = 0;

        void setAdded(const TrialTally& d) {
            total = d.sums.total;
            loose = static_cast<std::int8_t>(d.sums.loose);
            pairs = static_cast<std::int8_t>(d.sums.pairs);
            laid = static_cast<std::int8_t>(d.sums.laid);
            mixedBig = static_cast<std::int8_t>(d.mixedBig);
            mixedSmall = static_cast<std::int8_t>(d.mixedSmall);
        }
        TrialTally added() const {
            TrialTally d;
            d.sums = {total, loose, pairs, laid};
            d.mixedBig = mixedBig;
            d.mixedSmall = mixedSmall;
            return d;
        }
    };
    std::array<Leaf, kRows> leaves;
    std::vector<arrange::MarkLog::Mark> marks;
    const RowTree* tree = nullptr;  // the tree walked, which the key decides
};

// Room for the marks of a typical walk, taken at once.
constexpr std::size_t kMarksReserved = 256;

// The walks kept, by the hash of their key; a new walk replaces the one in its place.
struct SharedRows::Impl {
    // The positions met again are mostly met soon after (the same card offered to the next
    // step): a few hundred places keep nearly every walk worth keeping.
    static constexpr std::size_t kKept = 512;
    std::vector<WalkKey> keys = std::vector<WalkKey>(kKept);  // apart, to look up in few lines
    std::vector<WalkResult> kept = std::vector<WalkResult>(kKept);
    arrange::MarkLog log;
    const WalkResult* result = nullptr;    // the walk of the last run
    std::array<TrialScore, kRows> scores;  // of its leaves, for this evaluation

    // A row's leaf in the walk of the last run, and the copies it marked.
    const WalkResult::Leaf& leafOf(int row) const {
        const int leaf = result->tree->leafOfRow[static_cast<std::size_t>(row)];
        return result->leaves[static_cast<std::size_t>(leaf)];
    }
    std::span<const arrange::MarkLog::Mark> marksOf(const WalkResult::Leaf& l) const {
        return {result->marks.data() + l.firstMark, l.markCount};
    }

    static Impl& instance() {
        thread_local Impl impl;
        return impl;
    }
};

SharedRows::SharedRows(const PreparedRows& prepared, Game& t, int seat,
                       const arrange::Loaded& loaded, const TrialTally& base)
    : prepared_(prepared),
      t_(t),
      seat_(seat),
      loaded_(loaded),
      base_(base),
      impl_(Impl::instance()) {}

namespace {

TrialTally difference(const TrialTally& a, const TrialTally& b) {
    TrialTally d;
    d.sums.total = a.sums.total - b.sums.total;
    d.sums.loose = a.sums.loose - b.sums.loose;
    d.sums.pairs = a.sums.pairs - b.sums.pairs;
    d.sums.laid = a.sums.laid - b.sums.laid;
    d.mixedBig = a.mixedBig - b.mixedBig;
    d.mixedSmall = a.mixedSmall - b.mixedSmall;
    return d;
}

TrialTally sum(const TrialTally& a, const TrialTally& b) {
    TrialTally t;
    t.sums.total = a.sums.total + b.sums.total;
    t.sums.loose = a.sums.loose + b.sums.loose;
    t.sums.pairs = a.sums.pairs + b.sums.pairs;
    t.sums.laid = a.sums.laid + b.sums.laid;
    t.mixedBig = a.mixedBig + b.mixedBig;
    t.mixedSmall = a.mixedSmall + b.mixedSmall;
    return t;
}

// Depth first through the tree; the tally of the trial follows the copies marked on the way.
struct TreeWalk {
    arrange::Run& r;
    const std::vector<WalkNode>& tree;
    arrange::MarkLog& log;
    WalkResult& out;
    const TrialTally& base;
    TrialTally tally;
    bool failed = false;

    void record(int leaf) {
        WalkResult::Leaf& l = out.leaves[static_cast<std::size_t>(leaf)];
        l.left = static_cast<std::int16_t>(r.result);
        l.curCode = static_cast<std::int16_t>(r.s.CurCode);
        l.setAdded(difference(tally, base));
        l.firstMark = static_cast<std::uint16_t>(out.marks.size());
        l.markCount = static_cast<std::uint8_t>(log.count);
        out.marks.insert(out.marks.end(), log.marks.begin(), log.marks.begin() + log.count);
    }

    // A triple of the kind in play marked with the code an earlier row left: the rows must be
    // run in turn.
    bool needsEarlierRow(const WalkNode& node) {
        return node.op == 207 && r.s.CurCode == kCarried && r.s.CurSource != 7 &&
               r.s.CurSource != 2 && r.freeCount(r.currentKind()) == 3;
    }

    // Runs the node's op; true when it ends the run.
    bool runNode(const WalkNode& node) {
        if (node.fixedKinds != 0 && (r.masks().atLeast1 & node.fixedKinds) != node.fixedKinds) {
            return false;
        }
        if (needsEarlierRow(node)) {
            failed = true;
            return true;
        }
        const int marked = log.count;
        const bool ended = arrange::runOneOp(r, node.op);
        if (log.count != marked) {
            addMarks(tally, log, marked);
        }
        return ended;
    }

    void visit(int index) {
        for (;;) {
            const WalkNode& node = tree[static_cast<std::size_t>(index)];
            if (runNode(node)) {
                if (!failed) {
                    record(node.leaf);
                }
                return;
            }
            if (node.childCount != 1) {
                break;
            }
            index = node.firstChild;
        }
        const WalkNode& node = tree[static_cast<std::size_t>(index)];
        arrange::Run::Snapshot before;
        r.save(before);
        const TrialTally tallyBefore = tally;
        for (int i = 0; i < node.childCount && !failed; ++i) {
            if (i > 0) {
                r.restore(before);
                tally = tallyBefore;
            }
            visit(node.firstChild + i);
        }
    }
};

}  // namespace

bool SharedRows::run() {
    if (!prepared_.shared) {
        return false;
    }
    Impl& impl = impl_;
    WalkKey key;
    key.freeCopies = loaded_.counts.freeCopies;
    key.inHand = loaded_.counts.inHand;
    key.kind = t_.s.Deck[t_.s.CurCard];
    key.source = t_.s.CurSource;
    // Of the ops, only the triple of the kind in play reads where a placed card comes from, and
    // it can act only on three free copies: below that, an offered and a drawn card walk alike.
    const bool sourceRead = key.source == 1 || loaded_.counts.free(key.kind) >= 3;
    key.source = sourceRead ? t_.s.CurSource : 0;
    key.ruleVariant = t_.module.RuleVariant;
    key.generation = prepared_.generation;
    const std::size_t place = key.hash() % Impl::kKept;
    WalkKey& keptKey = impl.keys[place];
    WalkResult& walk = impl.kept[place];
    const int curCodeBefore = t_.s.CurCode;
    if (!(keptKey == key)) {
        keptKey = WalkKey{};  // not kept should the walk fail
        walk.marks.clear();
        walk.marks.reserve(kMarksReserved);
        impl.log.count = 0;
        impl.log.onLoad = true;  // the trials live in the log alone: nothing to clear
        arrange::Run r(t_, seat_);
        r.loaded = &loaded_;
        r.log = &impl.log;
        r.writesWork = false;  // WorkHand stays the load; the trials are rebuilt from the marks
        if (!loaded_.placedCard) {
            t_.s.CurCode = kCarried;
        }
        const int opSet = actingOps(loaded_.counts, t_.s.Deck[t_.s.CurCard], t_.module.RuleVariant);
        walk.tree = &treeFor(prepared_, opSet);
        TreeWalk w{r, walk.tree->nodes, impl.log, walk, base_, base_};
        w.visit(0);
        t_.s.CurCode = curCodeBefore;
        if (w.failed) {
            return false;
        }
        keptKey = key;
    }
    impl.result = &walk;
    // Scored once per leaf; a leaf that keeps the code of the row before is scored per row.
    std::array<TrialScore, kRows>& scores = impl.scores;
    for (int leaf = 0; leaf < walk.tree->leaves; ++leaf) {
        const WalkResult::Leaf& l = walk.leaves[static_cast<std::size_t>(leaf)];
        if (l.curCode != kCarried) {
            scores[static_cast<std::size_t>(leaf)] = finishScore(sum(base_, l.added()), l.curCode);
        }
    }
    int carried = curCodeBefore;
    for (int row = 1; row <= prepared_.rowCount; ++row) {
        const auto leaf =
            static_cast<std::size_t>(walk.tree->leafOfRow[static_cast<std::size_t>(row)]);
        const WalkResult::Leaf& l = walk.leaves[leaf];
        RowOutcome& out = outcomes_[static_cast<std::size_t>(row)];
        out.left = l.left;
        if (l.curCode == kCarried) {
            out.curCode = carried;
            out.score = finishScore(sum(base_, l.added()), carried);
        } else {
            out.curCode = l.curCode;
            out.score = scores[leaf];
        }
        carried = out.curCode;
    }
    return true;
}

void SharedRows::trialOf(int row, SeatHand& hand) const {
    hand = loaded_.work;
    for (const arrange::MarkLog::Mark& m : impl_.marksOf(impl_.leafOf(row))) {
        hand[m.kind][m.copy].Code = m.code;
    }
}

LeftOver SharedRows::leftOverOf(int row) const {
    // Every free copy of the load is loose until a row marks it; the load keeps no pair codes.
    LeftOver left;
    left.loose = loaded_.looseDrawnCount;
    for (int kind = 1; kind <= kKinds; ++kind) {
        left.loose += loaded_.counts.free(kind);
    }
    for (const arrange::MarkLog::Mark& m : impl_.marksOf(impl_.leafOf(row))) {
        left.loose -= m.code == 801 ? 0 : 1;
        left.pairs += m.code == 701 || m.code == 702 ? 1 : 0;
    }
    return left;
}

}  // namespace korvel::evaluate
